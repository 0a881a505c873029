// Grabs the main window in each interface language to PNG files, for a person to look at the
// captions (clipped or overlapping texts). The files go to $VIRELKO_GRAB_DIR when it is set, else
// to a temporary folder that the test removes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/captions.h"
#include "app/fonts.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_windows.h"

namespace {

bool is_png(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char signature[8] = {};
  in.read(signature, sizeof signature);
  return in && std::string(signature, 8) == "\x89PNG\r\n\x1a\n";
}

using WindowGrab = UiWindowsTest;

TEST_F(WindowGrab, MainWindowInBothLanguages) {
  const char* wanted = std::getenv("VIRELKO_GRAB_DIR");
  TempDir temp;
  const std::filesystem::path dir = wanted != nullptr ? std::filesystem::path(wanted) : std::filesystem::path(temp.path());
  std::filesystem::create_directories(dir);
  // As start-up leaves it: the maintenance controls hidden.
  s_mainte_show(m());
  m().Show();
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
  for (const uint8_t mode : {1, 0}) {
    m().disp_mode = mode;
    s_ui_lang(m());
    for (const auto& page : pages) {
      m().PageControl2->SetActivePage(m().*page.sheet);
      if (page.settings_sheet != nullptr) m().PageControl5->SetActivePage(m().*page.settings_sheet);
      const auto file = dir / (std::string(mode ? "jp_" : "en_") + page.name + ".png");
      EXPECT_TRUE(m().GrabToPng(file.string())) << file;
      EXPECT_TRUE(is_png(file)) << file;
    }
  }
}

}  // namespace
