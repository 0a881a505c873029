// The settings store: where its file is, round trips, wrong types, damaged files, safe writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "platform/exceptions.h"
#include "platform/registry.h"
#include "tests/support/temp_dir.h"

namespace {

// Points the settings at a file in a fresh folder for the test, and puts the environment back.
class RegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::getenv("VIRELKO_SETTINGS") ? std::getenv("VIRELKO_SETTINGS") : "";
    path_ = dir_.file("settings/Virelko.ini");
    setenv("VIRELKO_SETTINGS", path_.c_str(), 1);
  }
  void TearDown() override {
    if (saved_.empty()) unsetenv("VIRELKO_SETTINGS");
    else setenv("VIRELKO_SETTINGS", saved_.c_str(), 1);
  }
  TempDir dir_;
  std::string path_;
  std::string saved_;
};

TEST_F(RegistryTest, ValuesRoundTripThroughTheFile) {
  {
    TRegIniFile reg;
    EXPECT_EQ(reg.FileName(), path_);
    reg.WriteInteger(u"SetUp", u"FontSize", 12);
    reg.WriteInteger(u"SetUp", u"Negative", -7);
    reg.WriteString(u"2.0", u"INSTALLDIR", u"C:\\Program Files\\Virelko\\");
    reg.WriteString(u"SetUp", u"Word", u"словарь, 辞書 = \"x\"");
    reg.WriteString(u"Maintenance", u"Empty", u"");
    reg.WriteString(u"SetUp", u"At", u"@Variant(1)");
  }
  TRegIniFile reg;
  EXPECT_EQ(reg.ReadInteger(u"SetUp", u"FontSize", 0), 12);
  EXPECT_EQ(reg.ReadInteger(u"SetUp", u"Negative", 0), -7);
  EXPECT_EQ(reg.ReadString(u"2.0", u"INSTALLDIR", u""), u"C:\\Program Files\\Virelko\\");
  EXPECT_EQ(reg.ReadString(u"SetUp", u"Word", u""), u"словарь, 辞書 = \"x\"");
  EXPECT_EQ(reg.ReadString(u"Maintenance", u"Empty", u"default"), u"");
  EXPECT_EQ(reg.ReadString(u"SetUp", u"At", u""), u"@Variant(1)");
  EXPECT_EQ(reg.ReadString(u"SetUp", u"Missing", u"default"), u"default");
  EXPECT_EQ(reg.ReadInteger(u"Other", u"FontSize", 5), 5) << "sections are apart";
}

// A hand-written file: each value reads back as the text that stands in it, after the quoting
// rules: quotes around the whole value and backslash escapes; ',', ';' and '"' inside stand as
// they are.
TEST_F(RegistryTest, HandWrittenValuesReadAsTheyStand) {
  struct Case {
    const char* in_file;
    const char16_t* reads;
  };
  const Case cases[] = {
      {"dict,v2", u"dict,v2"},
      {"a;b", u"a;b"},
      {"/opt/словарь, 辞書; v2", u"/opt/словарь, 辞書; v2"},
      {"say \"hi\" or \"bye\"", u"say \"hi\" or \"bye\""},
      {"say \\\"hi\\\"", u"say \"hi\""},
      {"\"quoted, ; = value\"", u"quoted, ; = value"},
      {"\"  kept blanks  \"", u"  kept blanks  "},
      {"   trimmed blanks   ", u"trimmed blanks"},
      {"\"unclosed", u"\"unclosed"},
      {"\"\"", u""},
      {"", u""},
      {"=x", u"=x"},
      {"C:\\Program Files\\Virelko\\", u"C:\\Program Files\\Virelko\\"},
      {"C:\\\\dir\\\\", u"C:\\dir\\"},
      {"\"ends in a backslash\\\\\"", u"ends in a backslash\\"},
      {"two\\nlines", u"two\nlines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in_file);
    dir_.write("settings/Virelko.ini", std::string("; written by hand\n[2.0]\nINSTALLDIR=") + c.in_file + "\n");
    EXPECT_EQ(TRegIniFile().ReadString(u"2.0", u"INSTALLDIR", u"<missing>"), c.reads);
  }
}

// Whatever a value holds, it comes back as written, and the file stays readable by hand.
TEST_F(RegistryTest, WrittenValuesComeBackWhateverTheyHold) {
  const UnicodeString values[] = {
      u"dict,v2", u"a;b", u"\"", u"say \"hi\"", u"\\", u"ends\\", u"\\\"", u" lead", u"trail ", u"#hash",
      u"a=b", u"x\n\ty\r", u"\x01" u"5", u"@Variant(1)", u"", u"словарь 辞書", u"[not a section]",
  };
  {
    TRegIniFile reg;
    for (size_t i = 0; i < std::size(values); ++i) reg.WriteString(u"SetUp", u"V" + IntToStr(i), values[i]);
  }
  TRegIniFile reg;
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(UnicodeToUtf8(values[i]));
    EXPECT_EQ(reg.ReadString(u"SetUp", u"V" + IntToStr(i), u"<missing>"), values[i]);
  }
  EXPECT_NE(TempDir::read(path_).find("V0=\"dict,v2\"\n"), std::string::npos) << "a value with a comma is quoted";
}

// Held writes reach the file together at EndUpdate; two objects writing one file keep each other's
// values.
TEST_F(RegistryTest, HeldWritesReachTheFileInOneReplacement) {
  TRegIniFile reg;
  reg.WriteInteger(u"SetUp", u"A", 1);
  reg.BeginUpdate();
  reg.WriteInteger(u"SetUp", u"A", 2);
  reg.WriteString(u"SetUp", u"B", u"b");
  EXPECT_EQ(reg.ReadInteger(u"SetUp", u"A", 0), 2) << "a held value reads as written";
  EXPECT_EQ(TRegIniFile().ReadInteger(u"SetUp", u"A", 0), 1) << "the file is as it was";
  TRegIniFile().WriteString(u"2.0", u"INSTALLDIR", u"/opt/virelko/");
  reg.EndUpdate();
  TRegIniFile after;
  EXPECT_EQ(after.ReadInteger(u"SetUp", u"A", 0), 2);
  EXPECT_EQ(after.ReadString(u"SetUp", u"B", u""), u"b");
  EXPECT_EQ(after.ReadString(u"2.0", u"INSTALLDIR", u""), u"/opt/virelko/");

  const std::string blocked = dir_.write("blocker", "a file where a folder should be") + "/Virelko.ini";
  setenv("VIRELKO_SETTINGS", blocked.c_str(), 1);
  TRegIniFile cannot;
  cannot.BeginUpdate();
  cannot.WriteInteger(u"SetUp", u"A", 1);
  EXPECT_THROW(cannot.EndUpdate(), EFOpenError);
}

TEST_F(RegistryTest, ValueOfTheWrongTypeReadsAsMissing) {
  TRegIniFile reg;
  reg.WriteString(u"SetUp", u"Text", u"abc");
  reg.WriteString(u"SetUp", u"Number", u"42");
  EXPECT_EQ(reg.ReadInteger(u"SetUp", u"Text", -1), -1);
  EXPECT_EQ(reg.ReadInteger(u"SetUp", u"Number", -1), 42);
  reg.WriteInteger(u"SetUp", u"Int", 3);
  EXPECT_EQ(reg.ReadString(u"SetUp", u"Int", u""), u"3");
}

TEST_F(RegistryTest, HandWrittenAndDamagedFilesReadAsFarAsTheyCan) {
  dir_.write("settings/Virelko.ini",
             "[2.0]\nINSTALLDIR=/opt/virelko/\n"
             "\x01\xFF garbage line without equals\n"
             "[SetUp\nBroken=1\n"
             "[SetUp]\nFontSize=11\nDispMode=not a number\n");
  TRegIniFile reg;
  EXPECT_EQ(reg.ReadString(u"2.0", u"INSTALLDIR", u""), u"/opt/virelko/");
  EXPECT_EQ(reg.ReadInteger(u"SetUp", u"FontSize", 0), 11);
  EXPECT_EQ(reg.ReadInteger(u"SetUp", u"DispMode", 9), 9);
  // Writing after a damaged read still gives a file that reads back.
  reg.WriteInteger(u"SetUp", u"FontSize", 14);
  TRegIniFile again;
  EXPECT_EQ(again.ReadInteger(u"SetUp", u"FontSize", 0), 14);
  EXPECT_EQ(again.ReadString(u"2.0", u"INSTALLDIR", u""), u"/opt/virelko/");
  EXPECT_NE(TempDir::read(path_ + ".damaged").find("garbage line"), std::string::npos)
      << "the damaged file is kept beside";
}

TEST_F(RegistryTest, WriteLeavesNoHalfFileAndFailureIsReported) {
  {
    TRegIniFile reg;
    reg.WriteInteger(u"SetUp", u"A", 1);
  }
  // Only the settings file is in its folder: the write went through a temporary file.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_.file("settings"))) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "Virelko.ini");
  }
  EXPECT_EQ(files, 1);

  // A settings file that cannot be written: the write raises, nothing pretends it worked.
  const std::string blocked = dir_.write("blocker", "a file where a folder should be") + "/Virelko.ini";
  setenv("VIRELKO_SETTINGS", blocked.c_str(), 1);
  TRegIniFile reg;
  EXPECT_THROW(reg.WriteInteger(u"SetUp", u"A", 1), EFOpenError);
}

TEST_F(RegistryTest, FileLivesUnderTheConfigurationFolder) {
  unsetenv("VIRELKO_SETTINGS");
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string saved_xdg = xdg ? xdg : "";
  setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1);
  EXPECT_EQ(TRegIniFile::SettingsPath(), dir_.path() + "/Quillmarsh/Virelko.ini");
  setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
  EXPECT_EQ(TRegIniFile::SettingsPath(), std::string(std::getenv("HOME")) + "/.config/Quillmarsh/Virelko.ini");
  if (saved_xdg.empty()) unsetenv("XDG_CONFIG_HOME");
  else setenv("XDG_CONFIG_HOME", saved_xdg.c_str(), 1);
}

}  // namespace
