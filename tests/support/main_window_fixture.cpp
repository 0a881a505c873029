#include "tests/support/main_window_fixture.h"

#include <cstdlib>
#include <stdexcept>

#include "app/main_form.h"
#include "keyboard/keyboard_form.h"
#include "platform/registry.h"
#include "tutor/tutor_form.h"

MainWindowFixture::MainWindowFixture(const std::string& settings_path, bool with_other_windows)
    : with_other_windows_(with_other_windows) {
  if (const char* old = std::getenv("VIRELKO_SETTINGS")) {
    had_settings_ = true;
    old_settings_ = old;
  }
  setenv("VIRELKO_SETTINGS", settings_path.c_str(), 1);
  if (TestDialogs() != nullptr) TestDialogs()->Reset();
  fMain = new TfMain(nullptr);
  if (with_other_windows_) {
    fKeyboard = new TfKeyboard(nullptr);
    fTutor = new TfTutor(nullptr);
  }
}

MainWindowFixture::~MainWindowFixture() {
  delete fTutor;
  fTutor = nullptr;
  delete fKeyboard;
  fKeyboard = nullptr;
  delete fMain;
  fMain = nullptr;
  if (had_settings_) {
    setenv("VIRELKO_SETTINGS", old_settings_.c_str(), 1);
  } else {
    unsetenv("VIRELKO_SETTINGS");
  }
}

TfMain& MainWindowFixture::m() { return *fMain; }

void MainWindowFixture::Start() {
  fMain->FormCreate(fMain);
  if (with_other_windows_) {
    fKeyboard->FormCreate(fKeyboard);
    fTutor->FormCreate(fTutor);
  }
}

void MainWindowFixture::Close() {
  TCloseAction action = caHide;
  fMain->FormClose(fMain, action);
}

ScriptedDialogs& MainWindowFixture::dialogs() {
  if (TestDialogs() == nullptr) throw std::logic_error("the test main installs no scripted dialogs");
  return *TestDialogs();
}

void MainWindowFixture::SetInstallDir(const std::string& install_dir) {
  TRegIniFile reg;
  reg.WriteString(u"2.0", u"INSTALLDIR", Utf8ToUnicode(install_dir));
}

std::vector<UnicodeString> list_items(const TListBox* list) {
  std::vector<UnicodeString> out;
  for (int i = 0; i < list->Items().Count(); ++i) out.push_back(list->Items()[i]);
  return out;
}
