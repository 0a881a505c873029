// The on-screen keyboard as the program runs it: the main window and the keyboard started on an
// installation of the sample dictionary, with a stored "Keyboard" value, driven by the user's
// clicks and hovers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_form.h"
#include "keyboard/keyboard_form.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/installation.h"

class KeyboardTest : public testing::Test {
 protected:
  // Starts with the English/Russian page in Latin lower case.
  void SetUp() override { start(2); }

  // Builds the main window and the keyboard afresh and starts them with "Keyboard" stored as
  // `keyboard_value` (and the display language `display_mode`).
  void start(int keyboard_value, int display_mode = 1);
  // Runs the main window's shutdown, which stores the settings.
  void close_program();
  // The value "Keyboard" of section "SetUp" in the settings file (-12345 when missing).
  int stored_keyboard_value() const;

  TfMain& m() { return *fMain; }
  TfKeyboard& k() { return *fKeyboard; }
  MainWindowFixture& window() { return *window_; }
  const std::string& voice_dir() const;

  // The keyboard's key (or other control) of that name; fails the test when there is none.
  TButton* key(const UnicodeString& name);
  // The user clicks the key / moves the mouse onto it / chooses the page.
  void press(const UnicodeString& name);
  void hover(const UnicodeString& name);
  void choose_page(TTabSheet* page);

  UnicodeString input() const { return fMain->eInput->Text(); }
  void set_input(const UnicodeString& text) { fMain->eInput->SetText(text); }

 private:
  TempDir dir_;
  static dictbuild::TempInstallation& installation();
  std::unique_ptr<MainWindowFixture> window_;
};
