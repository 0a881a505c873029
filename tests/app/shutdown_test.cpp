// Ending the program: every way of closing the main window (Exit in the Translate menu, the
// window's close button, the desktop's request at log-out) runs the shutdown once, with the
// program's nine windows as the entry makes them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "app/main_form.h"
#include "app/small_windows.h"
#include "platform/registry.h"
#include "platform/timer.h"
#include "platform/user_actions.h"
#include "tests/support/program_windows.h"
#include "tests/support/test_files.h"
#include "tools/dictbuild/installation.h"

namespace {

struct ClosePath {
  const char* name;
  std::function<void()> close;
};
const ClosePath kClosePaths[] = {
    {"Translate > Exit", [] { UserChooseMenu(fMain->mmExit1); }},
    {"close button", [] { UserCloseForm(fMain); }},
    {"log-out", [] { DesktopEndSession(); }},
};

class ShutdownTest : public ProgramWindowsTest {
 protected:
  void TearDown() override {
    ProgramWindowsTest::TearDown();
    SetModalRunner([](TForm& f) { return f.ModalResult() != mrNone ? f.ModalResult() : mrCancel; });
  }

  // Starts the program's windows on settings that hold only the installation, with one Russian
  // word in the history and a font size to save.
  void start(int font_size) {
    std::filesystem::remove(settings_path_);
    std::filesystem::remove(install_.dir() + "/historyr");
    name_installation();
    create_windows();
    fMain->Show();
    fMain->lbHistoryRu->Items().Add(u"дом");
    fMain->ud_font_size->SetPosition(font_size);
  }
  int stored_font_size() const { return TRegIniFile().ReadInteger(u"SetUp", u"font_size", -1); }
  std::string history_ru() const { return read_file(install_.dir() + "/historyr"); }
};

TEST_F(ShutdownTest, EveryWayOfClosingSavesOnceAndEndsTheProgram) {
  for (const ClosePath& path : kClosePaths) {
    SCOPED_TRACE(path.name);
    start(14);
    path.close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(stored_font_size(), 14);
    EXPECT_EQ(history_ru(), "\xEF\xBB\xBFдом\r\n");
    // The shutdown has run: a second request, by any path, saves nothing again.
    fMain->ud_font_size->SetPosition(15);
    fMain->lbHistoryRu->Items().Add(u"кот");
    for (const ClosePath& again : kClosePaths) again.close();
    ProcessUserEvents();
    EXPECT_EQ(stored_font_size(), 14);
    EXPECT_EQ(history_ru(), "\xEF\xBB\xBFдом\r\n");
    destroy_windows();
  }
}

// The program's own message loop ends when Exit is chosen while it runs; a loop that outlives its
// time fails the test instead of hanging it.
TEST_F(ShutdownTest, ExitEndsTheRunningMessageLoop) {
  start(14);
  TTimer exit_soon(nullptr, u"exit_soon");
  exit_soon.SetInterval(10);
  exit_soon.OnTimer = [&](TObject*) {
    exit_soon.SetEnabled(false);
    UserChooseMenu(fMain->mmExit1);
  };
  TTimer too_late(nullptr, u"too_late");
  too_late.SetInterval(5000);
  too_late.OnTimer = [](TObject*) {
    std::fprintf(stderr, "the message loop still runs 5 s after Exit\n");
    std::_Exit(1);
  };
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(stored_font_size(), 14);
}

TEST_F(ShutdownTest, ACloseRefusedByTheCloseQueryChangesNothing) {
  for (const ClosePath& path : kClosePaths) {
    SCOPED_TRACE(path.name);
    start(14);
    fMain->OnCloseQuery = [](TObject*, bool& can_close) { can_close = false; };
    path.close();
    ProcessUserEvents();
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(fMain->Showing());
    EXPECT_EQ(stored_font_size(), -1);
    EXPECT_FALSE(file_exists(install_.dir() + "/historyr"));
    destroy_windows();
  }
}

// The About box is open when the close comes: it ends first, the menu handler that opened it
// returns, and the shutdown follows.
TEST_F(ShutdownTest, TheAboutBoxOpenAtTheCloseEndsFirst) {
  for (const ClosePath& path : kClosePaths) {
    SCOPED_TRACE(path.name);
    start(14);
    std::vector<std::string> steps;
    SetModalRunner([&](TForm& box) {
      path.close();
      steps.push_back(box.ModalResult() == mrCancel ? "About box ended" : "About box still open");
      steps.push_back(stored_font_size() == -1 ? "nothing saved yet" : "saved too early");
      return box.ModalResult();
    });
    UserChooseMenu(fMain->AboutVIRELKO1);
    steps.push_back("menu handler returned");
    ProcessUserEvents();
    EXPECT_EQ(steps, (std::vector<std::string>{"About box ended", "nothing saved yet", "menu handler returned"}));
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(stored_font_size(), 14);
    destroy_windows();
  }
}

}  // namespace
