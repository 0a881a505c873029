/*
 * Puts the main window and the keyboard through a complete start-up and then drives them by
 * simulated user actions. start() stores the settings before it starts the window, and the other
 * helpers reach the result through the globals fMain and fKeyboard, so they need a start() first.
 * The installation is shared by all tests, the settings file is not.
 */
#include "tests/keyboard/keyboard_fixture.h"

#include "platform/registry.h"
#include "platform/user_actions.h"

dictbuild::TempInstallation& KeyboardTest::installation() {
  // One installation serves every test: the keyboard never writes into it.
  static dictbuild::TempInstallation install(dictbuild::sample_dictionary());
  return install;
}

const std::string& KeyboardTest::voice_dir() const {
  static const std::string dir = installation().voice_dir();
  return dir;
}

void KeyboardTest::start(int keyboard_value, int display_mode) {
  // Destroys the old window first; assignment alone would build the new one while the old still
  // existed.
  window_.reset();
  window_ = std::make_unique<MainWindowFixture>(dir_.file("settings.ini"), /*with_other_windows=*/true);
  window_->SetInstallDir(installation().dir());
  TRegIniFile reg;
  reg.WriteInteger(u"SetUp", u"Keyboard", keyboard_value);
  reg.WriteInteger(u"SetUp", u"DisplayMode", display_mode);
  window_->Start();
  // A failed ASSERT leaves only start(); the calling test runs on.
  ASSERT_TRUE(window_->dialogs().Shown().empty()) << "start-up reports nothing";
}

void KeyboardTest::close_program() { window_->Close(); }

int KeyboardTest::stored_keyboard_value() const { return TRegIniFile().ReadInteger(u"SetUp", u"Keyboard", -12345); }

TButton* KeyboardTest::key(const UnicodeString& name) {
  // Null both for an unknown name and for a component that is no TButton.
  auto* button = dynamic_cast<TButton*>(fKeyboard->FindComponent(name));
  EXPECT_NE(button, nullptr) << UnicodeToUtf8(name);
  return button;
}

void KeyboardTest::press(const UnicodeString& name) {
  if (TButton* button = key(name)) UserClick(button);
}

void KeyboardTest::hover(const UnicodeString& name) {
  if (TButton* button = key(name)) UserMouseEnter(button);
}

void KeyboardTest::choose_page(TTabSheet* page) { UserSelectPage(fKeyboard->PageControl1, page); }
