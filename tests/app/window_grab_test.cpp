// Grabs the main window as start-up leaves it on an installation, page by page and in each
// interface language, to PNG files for a person to look at the captions (clipped or overlapping
// texts). The files go to $VIRELKO_GRAB_DIR when it is set, else to a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/main_form.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/installation.h"

namespace {

bool is_png(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char signature[8] = {};
  in.read(signature, sizeof signature);
  return in && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
}

TEST(WindowGrab, MainWindowInBothLanguages) {
  const char* wanted = std::getenv("VIRELKO_GRAB_DIR");
  TempDir temp;
  const std::filesystem::path dir = wanted != nullptr ? std::filesystem::path(wanted) : std::filesystem::path(temp.path());
  std::filesystem::create_directories(dir);

  dictbuild::TempInstallation install;
  MainWindowFixture w(temp.file("settings.ini"));
  w.SetInstallDir(install.dir());
  w.Start();
  TfMain& m = w.m();
  m.Show();

  struct Page {
    TTabSheet* TfMain::*sheet;
    TTabSheet* TfMain::*settings_sheet;  // the settings page shown, for the settings pages
    const char* name;
  };
  const Page pages[] = {
      {&TfMain::ts_find, nullptr, "search"},           {&TfMain::ts_history, nullptr, "history"},
      {&TfMain::ts_set, &TfMain::ts_set0, "settings1"}, {&TfMain::ts_set, &TfMain::ts_set01, "settings2"},
      {&TfMain::ts_set, &TfMain::ts_set1, "sound"},     {&TfMain::ts_user_list, nullptr, "userdic"},
      {&TfMain::ts_user, nullptr, "entry"},
  };
  // The display-mode buttons relabel the window as the user's click does.
  for (TRadioButton* TfMain::*mode : {&TfMain::rbDispMode1, &TfMain::rbDispMode0}) {
    (m.*mode)->SetChecked(true);
    for (const auto& page : pages) {
      m.PageControl2->SetActivePage(m.*page.sheet);
      if (page.settings_sheet != nullptr) m.PageControl5->SetActivePage(m.*page.settings_sheet);
      const auto file = dir / (std::string(m.disp_mode == 1 ? "jp_" : "en_") + page.name + ".png");
      EXPECT_TRUE(m.GrabToPng(file.string())) << file;
      EXPECT_TRUE(is_png(file)) << file;
    }
  }
}

}  // namespace
