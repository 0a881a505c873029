// The installation the exchange tests work on: a small built-in dictionary, user files written by
// the dictionary builder, and a started main window with the export dialog and the progress window.
//
//   ExchangeTest: dictionary() is the user dictionary of the tests (number 1), written before start-up;
//   start() runs start-up; export_vud(path) runs the exchange-file export through the dialog.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/user_files.h"

class TfMain;

// The built-in entries the tests' pairs refer to.
struct ExchangeBuiltins {
  dictbuild::Dictionary d;
  int32_t dom = 0;    // до'м, with one translation 家 [いえ]
  int32_t ie = 0;     // the Japanese headword 家 [いえ]
  // and стол, whose note 家具 is a built-in note
  ExchangeBuiltins();
};

// The user dictionary 1 "動物" with user words (one with a note, one with ё, a verb), a user phrase
// with a comma, a pair of a built-in word with a new translation, two pairs sharing a note and two
// sharing a Japanese word, a built-in Japanese word, a subject field and kanji above U+7FFF (語,
// 読), with its dictionary lists and word list.
dictbuild::UserDictionary sample_user_dictionary(const ExchangeBuiltins& b);

// A dictionary row (lb_dic_num) of the documented layout.
UnicodeString dic_row(int32_t number, const UnicodeString& flag, const UnicodeString& stamp, const UnicodeString& id,
                      int32_t count, const UnicodeString& owner);

class ExchangeTest : public testing::Test {
 protected:
  ExchangeTest();
  ~ExchangeTest() override;

  // Writes the user files of d (and the empty others) into the installation.
  void write_user(const dictbuild::UserDictionary& d);
  // Sets the value "VERSION" of section "2.0".
  void set_version(const UnicodeString& version);
  // Runs start-up and makes the export dialog and progress window.
  void start();
  // Ends the window and starts it again on a second installation of the same built-in dictionary
  // whose user side is empty (no dictionaries); voice_dir() is then that installation's.
  void restart_on_second_installation();
  std::string voice_dir() const { return second_ ? second_->voice_dir() : install_.voice_dir(); }
  TfMain& m();
  ScriptedDialogs& dialogs() { return window_->dialogs(); }

  // Opens the export dialog on a dictionary (its two hidden captions) as the list's export button does.
  void select_for_export(const UnicodeString& name, const UnicodeString& row);
  // Answers Yes and the file `path` (and `more` answers after them), then runs the exchange-file
  // export button of the dialog.
  void export_vud(const std::string& path);

  ExchangeBuiltins builtins_;
  dictbuild::FixtureInstallation install_;
  TempDir out_;  // exported files

 private:
  void end_window();

  std::string settings_;
  std::unique_ptr<MainWindowFixture> window_;
  std::unique_ptr<dictbuild::FixtureInstallation> second_;
};
