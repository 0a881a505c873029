// Grabs the main window in each interface language to PNG files, for a person to look at the
// captions (clipped or overlapping texts). The files go to $VIRELKO_GRAB_DIR when it is set, else
// to a temporary folder that the test removes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/captions.h"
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
  std::filesystem::path dir;
  if (wanted != nullptr) {
    dir = wanted;
    std::filesystem::create_directories(dir);
  } else {
    char dir_template[] = "/tmp/virelko_grab_XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    dir = dir_template;
  }
  m().Show();
  struct Page {
    TTabSheet* TfMain::*sheet;
    const char* name;
  };
  const Page pages[] = {{&TfMain::ts_find, "search"},   {&TfMain::ts_history, "history"},
                        {&TfMain::ts_set, "settings1"}, {&TfMain::ts_user_list, "userdic"},
                        {&TfMain::ts_user, "entry"}};
  for (const uint8_t mode : {1, 0}) {
    m().disp_mode = mode;
    s_ui_lang(m());
    for (const auto& page : pages) {
      m().PageControl2->SetActivePage(m().*page.sheet);
      const auto file = dir / (std::string(mode ? "jp_" : "en_") + page.name + ".png");
      EXPECT_TRUE(m().GrabToPng(file.string())) << file;
      EXPECT_TRUE(is_png(file)) << file;
    }
    for (TTabSheet* sheet : {m().ts_set01, m().ts_set1}) {
      m().PageControl2->SetActivePage(m().ts_set);
      m().PageControl5->SetActivePage(sheet);
      const auto file = dir / (std::string(mode ? "jp_" : "en_") + UnicodeToUtf8(sheet->Name()) + ".png");
      EXPECT_TRUE(m().GrabToPng(file.string())) << file;
    }
  }
  if (wanted == nullptr) std::filesystem::remove_all(dir);
}

}  // namespace
