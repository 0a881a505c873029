/*
 * Runs the dictionary builder against temporary installations and checks what it does to files
 * that may already hold a user's data. Settings, user files and word lists are written, changed as
 * a user would change them, then written again. The optional last argument of the writers decides
 * whether existing files survive that second pass. The last test feeds in a model the builder
 * refuses and looks for leftovers on disk.
 */
#include "tools/dictbuild/installation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/registry.h"
#include "tests/support/test_files.h"
#include "tools/dictbuild/encode.h"

namespace dictbuild {
namespace {

TEST(InstallationTest, TheSettingsFileNamesTheInstallationAndKeepsWhatElseItHolds) {
  TempInstallation fx;
  const std::string path = fx.dir() + "/settings/settings.ini";
  write_settings_file(path, fx.dir());
  setenv("VIRELKO_SETTINGS", path.c_str(), 1);
  {
    TRegIniFile settings;
    EXPECT_EQ(settings.ReadString(u"2.0", u"INSTALLDIR", u""), Utf8ToUnicode(fx.dir()));
    EXPECT_EQ(settings.ReadString(u"2.0", u"VERSION", u""), u"2.09.050") << "the version exchange files carry";
    settings.WriteInteger(u"SetUp", u"font_size", 14);
  }
  // Only the installation folder may change here; font_size was stored by the program and has to
  // outlive the rewrite.
  write_settings_file(path, "/elsewhere");
  {
    TRegIniFile settings;
    EXPECT_EQ(settings.ReadString(u"2.0", u"INSTALLDIR", u""), u"/elsewhere");
    EXPECT_EQ(settings.ReadInteger(u"SetUp", u"font_size", 0), 14);
  }
  unsetenv("VIRELKO_SETTINGS");
}

TEST(InstallationTest, KeepingUserFilesLeavesTheUsersDictionariesAsTheyAre) {
  TempInstallation fx;
  // The length is passed because the bytes start with NUL: built from the bare literal, the string
  // would be empty. 4 + 6 bytes give the 10 checked below.
  write_file(fx.data_file("du1_0"), std::string("\0\0\0\1record", 10));
  write_empty_user_files(fx.voice_dir(), true);
  EXPECT_EQ(read_file(fx.data_file("du1_0")).size(), 10u);
  std::filesystem::remove(fx.data_file("du8_0"));
  write_empty_user_files(fx.voice_dir(), true);
  EXPECT_TRUE(std::filesystem::exists(fx.data_file("du8_0"))) << "a missing one is made";
  write_empty_user_files(fx.voice_dir());
  EXPECT_EQ(read_file(fx.data_file("du1_0")), std::string(4, '\0')) << "without keeping, every file is reset";
}

TEST(InstallationTest, TheTutorsListsAreThereAndKeptWithTheUsersFiles) {
  TempInstallation fx;
  for (int level = 0; level <= 3; ++level) {
    const std::string list = read_file(fx.voice_dir() + "lv_" + std::to_string(level) + ".mp3");
    // Three bytes of mark and two spaces make the 5; a marked word has "* " in place of those
    // spaces.
    EXPECT_EQ(list.substr(0, 5), "\xEF\xBB\xBF  ") << "level " << level << ": UTF-8 with its mark, unmarked words";
  }
  EXPECT_EQ(read_file(fx.voice_dir() + "lv_4.mp3"), "") << "the user word list starts empty";
  const std::string marked = "\xEF\xBB\xBF* дом\r\n";
  for (const char* name : {"lv_0.mp3", "lv_4.mp3"}) write_file(fx.voice_dir() + name, marked);
  write_dictionary_lists(fx.voice_dir(), true);
  copy_fixed_files(fixed_files_dir(), fx.dir(), true);
  EXPECT_EQ(read_file(fx.voice_dir() + "lv_0.mp3"), marked) << "a level list with the user's marks is kept";
  EXPECT_EQ(read_file(fx.voice_dir() + "lv_4.mp3"), marked);
  copy_fixed_files(fixed_files_dir(), fx.dir());
  EXPECT_NE(read_file(fx.voice_dir() + "lv_0.mp3"), marked) << "without keeping, the installation's list comes back";
}

TEST(InstallationTest, ARefusedModelLeavesNoFolderBehind) {
  // A private temporary folder, so that the installations of tests running beside this one do
  // not count.
  std::string own = (std::filesystem::temp_directory_path() / "virelko-tmp-XXXXXX").string();
  ASSERT_NE(mkdtemp(own.data()), nullptr);
  const char* tmpdir = std::getenv("TMPDIR");
  // Copied before setenv, which may invalidate the pointer getenv returned; afterwards tmpdir only
  // tells whether the variable was set.
  const std::string saved = tmpdir == nullptr ? std::string() : tmpdir;
  setenv("TMPDIR", own.c_str(), 1);
  Dictionary bad;
  // The first letter is a Latin T among Cyrillic ones, which makes the builder throw.
  bad.add(RuHeadword{.text = u"Tокио", .pos = 1});
  EXPECT_THROW(TempInstallation{bad}, BuildError);
  EXPECT_TRUE(std::filesystem::is_empty(own));
  tmpdir == nullptr ? unsetenv("TMPDIR") : setenv("TMPDIR", saved.c_str(), 1);
  std::filesystem::remove_all(own);
}

}  // namespace
}  // namespace dictbuild
