// Test fixture: the program's nine windows as the entry makes them (create_windows), on an
// installation of the test's own that a settings file of the test's own names. The windows are
// destroyed after the test, and the settings store points where it pointed before.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/app_main.h"
#include "platform/registry.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/installation.h"

class ProgramWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("VIRELKO_SETTINGS", settings_path_.c_str(), 1);
    name_installation();
  }
  void TearDown() override {
    destroy_windows();
    unsetenv("VIRELKO_SETTINGS");
  }
  // Stores the installation as the value "INSTALLDIR" of the settings file.
  void name_installation() { TRegIniFile().WriteString(u"2.0", u"INSTALLDIR", Utf8ToUnicode(install_.dir())); }

  TempDir dir_;
  std::string settings_path_ = dir_.file("settings.ini");
  dictbuild::TempInstallation install_;
};
