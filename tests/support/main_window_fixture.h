// A main window for tests of every folder: built on a settings file of the test's own (whose
// "INSTALLDIR" names the test's installation, or is missing), with the scripted dialogs at hand.
//
//   MainWindowFixture w(settings_path);   // builds fMain; nothing read yet
//   w.SetInstallDir(install_dir);         // or any TRegIniFile write: it goes to settings_path
//   w.Start();                            // runs its start-up (FormCreate) to its end
//   w.m().eInput->SetText(u"дом");
//   w.Close();                            // runs its shutdown (FormClose)
//
// Only one fixture may exist at a time: it sets the global fMain (and the other windows it makes).
#pragma once

#include <string>
#include <vector>

#include "platform/dialogs.h"

class TfMain;
class TListBox;

// The items of a list box, top to bottom.
std::vector<UnicodeString> list_items(const TListBox* list);

class MainWindowFixture {
 public:
  // Points the settings store at `settings_path` and builds the main window. With
  // `with_other_windows` the keyboard and tutor windows are built too, as the program does after
  // the main window (their start-up runs when Start() has run the main window's).
  explicit MainWindowFixture(const std::string& settings_path, bool with_other_windows = false);
  ~MainWindowFixture();
  MainWindowFixture(const MainWindowFixture&) = delete;
  MainWindowFixture& operator=(const MainWindowFixture&) = delete;

  TfMain& m();
  // Runs the main window's start-up, then (with the other windows) theirs.
  void Start();
  // Runs the main window's close handler (settings, tutor, files, histories).
  void Close();

  // Stores `install_dir` as the value "INSTALLDIR" of section "2.0" of the settings file.
  void SetInstallDir(const std::string& install_dir);

  // The scripted dialogs of the test main: what was shown, and answers to queue.
  ScriptedDialogs& dialogs();

 private:
  std::string old_settings_;
  bool had_settings_ = false;
  bool with_other_windows_;
};
