// The main window and the windows it talks to, on an installation folder of the test's own whose
// user files are as a fresh installation has them (all empty, no dictionaries), with the paths that
// start-up builds and a user name set.
#pragma once

#include <string>

#include "app/main_form.h"
#include "app/startup.h"
#include "store/file_slots.h"
#include "tests/support/temp_dir.h"
#include "tests/support/udic_check.h"
#include "tests/support/ui_windows.h"
#include "tools/dictbuild/installation.h"

// The paths of an installation's dictionary lists and word lists, as start-up sets them, and a user
// name, so that no question about it comes.
inline void point_at_lists(TfMain& w, const std::string& voice) {
  w.dir_uwl = voice;
  w.path_dc_0 = Utf8ToUnicode(voice + "dc_0rrr.mp3");
  w.path_dc_1 = Utf8ToUnicode(voice + "dc_1rrr.mp3");
  w.user_name = u"Ivan";
}

class UserDicTest : public UiWindowsTest {
 protected:
  void SetUp() override {
    UiWindowsTest::SetUp();
    dictbuild::write_empty_user_files(voice());
    dictbuild::write_dictionary_lists(voice());
    point_at_installation(m());
  }
  void TearDown() override {
    close_store_files(m());
    UiWindowsTest::TearDown();
  }

  // The paths of the installation, as start-up sets them.
  void point_at_installation(TfMain& w) {
    w.install_dir = dir_.path() + "/";
    point_at_lists(w, voice());
    build_user_paths(w);
  }

  std::string voice() const { return dir_.path() + "/voice/"; }
  std::string voice_file(const std::string& name) const { return voice() + name; }

  // The checker's findings over the installation, one a line ("" when consistent).
  std::string problems() const { return udic_check::join(udic_check::check_user_dictionaries(voice())); }

  TempDir dir_;
};
