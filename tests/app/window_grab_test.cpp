// Grabs every window of the program as start-up leaves it on an installation (the main window page
// by page, the About box, the word forms, the tutor, the keyboard on each page, the export dialog,
// the pop-up lists and the progress window), in each interface language, to PNG files for a person
// to look at the captions (clipped or overlapping texts). The files go to $VIRELKO_GRAB_DIR when it
// is set, else to a temporary folder. Run it on a real display to see what a user sees:
//   VIRELKO_GRAB_DIR=/tmp/grab QT_QPA_PLATFORM=xcb build/tests/app/app_test --gtest_filter='WindowGrab.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/app_main.h"
#include "app/main_form.h"
#include "app/small_windows.h"
#include "exchange/export_form.h"
#include "keyboard/keyboard_form.h"
#include "platform/registry.h"
#include "tests/support/program_windows.h"
#include "tools/dictbuild/installation.h"
#include "tutor/tutor_form.h"
#include "wordforms/henka_form.h"

namespace {

bool is_png(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char signature[8] = {};
  in.read(signature, sizeof signature);
  return in && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
}

// One picture: the window, what is put in front before it is taken, and the file's name.
struct Shot {
  std::function<TForm*()> window;
  std::function<void()> prepare;
  const char* name;
};

// The main window on one page (and, for the settings, one settings sheet).
Shot main_page(TTabSheet* TfMain::*sheet, TTabSheet* TfMain::*settings_sheet, const char* name) {
  return {[] { return fMain; },
          [sheet, settings_sheet] {
            fMain->PageControl2->SetActivePage(fMain->*sheet);
            if (settings_sheet != nullptr) fMain->PageControl5->SetActivePage(fMain->*settings_sheet);
          },
          name};
}

Shot keyboard_page(TTabSheet* TfKeyboard::*page, const char* name) {
  return {[] { return fKeyboard; }, [page] { fKeyboard->PageControl1->SetActivePage(fKeyboard->*page); }, name};
}

Shot tutor_page(TTabSheet* TfTutor::*page, const char* name) {
  return {[] { return fTutor; }, [page] { fTutor->PageControl1->SetActivePage(fTutor->*page); }, name};
}

template <class T>
Shot window(T** instance, const char* name) {
  return {[instance] { return static_cast<TForm*>(*instance); }, [] {}, name};
}

using WindowGrab = ProgramWindowsTest;

TEST_F(WindowGrab, EveryWindowInBothLanguages) {
  const char* wanted = std::getenv("VIRELKO_GRAB_DIR");
  const std::filesystem::path dir = wanted != nullptr ? std::filesystem::path(wanted) : std::filesystem::path(dir_.path());
  std::filesystem::create_directories(dir);
  create_windows();
  fMain->Show();
  fMain->AboutVIRELKO1Click(nullptr);  // sets the version text (the box closes at once in a test)

  const Shot shots[] = {
      main_page(&TfMain::ts_find, nullptr, "main_search"),
      main_page(&TfMain::ts_browser, nullptr, "main_results"),
      main_page(&TfMain::ts_history, nullptr, "main_history"),
      main_page(&TfMain::ts_set, &TfMain::ts_set0, "main_settings1"),
      main_page(&TfMain::ts_set, &TfMain::ts_set01, "main_settings2"),
      main_page(&TfMain::ts_set, &TfMain::ts_set1, "main_sound"),
      main_page(&TfMain::ts_user_list, nullptr, "main_userdic"),
      main_page(&TfMain::ts_user, nullptr, "main_entry"),
      main_page(&TfMain::ts_mainte, nullptr, "main_maintenance"),
      window(&fVersion, "about"),
      window(&fHenka, "wordforms"),
      tutor_page(&TfTutor::ts_word, "tutor_words"),
      tutor_page(&TfTutor::ts_talk, "tutor_phrasebook"),
      keyboard_page(&TfKeyboard::ts_ru, "keyboard_russian"),
      keyboard_page(&TfKeyboard::ts_jp, "keyboard_kana"),
      keyboard_page(&TfKeyboard::ts_en, "keyboard_latin"),
      window(&f_export, "export"),
      window(&fWordTrans, "popup_translations"),
      window(&fWordPhrase, "popup_phrases"),
      window(&f_progress, "progress"),
  };
  // The display-mode buttons relabel the windows as the user's click does.
  for (TRadioButton* TfMain::*mode : {&TfMain::rbDispMode1, &TfMain::rbDispMode0}) {
    (fMain->*mode)->SetChecked(true);
    for (const Shot& shot : shots) {
      shot.prepare();
      TForm* form = shot.window();
      form->Show();
      const auto file = dir / (std::string(fMain->disp_mode == 1 ? "jp_" : "en_") + shot.name + ".png");
      EXPECT_TRUE(form->GrabToPng(file.string())) << file;
      EXPECT_TRUE(is_png(file)) << file;
      if (form != fMain) form->Hide();
    }
  }
}

}  // namespace
