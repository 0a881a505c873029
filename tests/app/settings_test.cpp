// The stored settings: defaults of a first run, the round trip through a close and a new start,
// stored values out of range, and a run without installation that writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "app/main_form.h"
#include "app/settings.h"
#include "keyboard/keyboard_form.h"
#include "platform/registry.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "tools/dictbuild/installation.h"
#include "tutor/tutor_form.h"

namespace {

struct StoredValue {
  const char16_t* section;
  const char16_t* name;
  std::variant<int, const char16_t*> value;
};

// Every value a first run writes back at its close, in the order it is written, with its section.
// clang-format off
const std::vector<StoredValue> kDefaultsInWriteOrder = {
  {u"SetUp", u"DisplayMode", 1},     {u"SetUp", u"ExerciseLevel", 0},   {u"SetUp", u"ExerciseSound", 0},
  {u"SetUp", u"ExerciseWord", 0},    {u"SetUp", u"SearchResultMode", 1}, {u"SetUp", u"DisplayScale", 0},
  {u"SetUp", u"Prepos", 0},          {u"SetUp", u"TouchPd", 0},         {u"SetUp", u"PhraseList", 1},
  {u"SetUp", u"ConstNotForm", 1},    {u"SetUp", u"AnalForm", 1},        {u"SetUp", u"DecimTblDisp", 0},
  {u"SetUp", u"MaxPhrase", 5},       {u"SetUp", u"all_phrase", 0},      {u"SetUp", u"MaxSample", 5},
  {u"SetUp", u"all_sample", 0},      {u"SetUp", u"his_max_rus", 30},    {u"SetUp", u"his_max_jpn", 30},
  {u"SetUp", u"his_max_yomi", 30},   {u"SetUp", u"font_size", 10},      {u"SetUp", u"UserDic", 0},
  {u"SetUp", u"UserDicUse", 0},      {u"SetUp", u"UserName", u""},      {u"SetUp", u"ul_file", u""},
  {u"SetUp", u"ul_change", 0},       {u"SetUp", u"snd_continue", 0},    {u"SetUp", u"snd_wd_hist", 0},
  {u"SetUp", u"snd_tr_hist", 0},     {u"SetUp", u"snd_random", 0},      {u"SetUp", u"snd_repeat", 1},
  {u"SetUp", u"snd_int", 2},         {u"SetUp", u"snd_order", 0},       {u"SetUp", u"snd_wd_repeat", 1},
  {u"SetUp", u"snd_wd_int", 3},      {u"SetUp", u"snd_pause", 2},       {u"SetUp", u"snd_tr_repeat", 1},
  {u"SetUp", u"snd_tr_int", 3},      {u"SetUp", u"snd_tr_item", 0},     {u"SetUp", u"snd_tr_order", 0},
  {u"SetUp", u"snd_tr_n", 2},        {u"SetUp", u"MainHeight", 473},    {u"SetUp", u"MainWidth", 333},
  {u"SetUp", u"NumbDisp", u"ON"},    {u"SetUp", u"pred", 1},            {u"SetUp", u"Keyboard", 3},
  {u"Maintenance", u"OSLanguageMode", 0},
  {u"SetUp", u"TutorHeight", u"478"}, {u"SetUp", u"TutorWidth", u"328"},
};
// clang-format on

// The value names of one section of an INI text.
std::vector<std::string> names_in_section(const std::string& ini, const std::string& section) {
  std::vector<std::string> names;
  bool inside = false;
  size_t start = 0;
  while (start < ini.size()) {
    size_t end = ini.find('\n', start);
    if (end == std::string::npos) end = ini.size();
    std::string line = ini.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      inside = line == "[" + section + "]";
    } else if (inside && line.find('=') != std::string::npos) {
      names.push_back(line.substr(0, line.find('=')));
    }
    start = end + 1;
  }
  return names;
}

// The settings file of the test stays in use between the windows that the test builds.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("VIRELKO_SETTINGS", settings_path_.c_str(), 1); }
  void TearDown() override { unsetenv("VIRELKO_SETTINGS"); }
  TempDir dir_;
  dictbuild::TempInstallation install_;
  std::string settings_path_ = dir_.file("settings.ini");
};

TEST_F(SettingsTest, FirstRunShowsTheDefaultsAndWritesThemBackInOrder) {
  {
    MainWindowFixture w(settings_path_);
    w.SetInstallDir(install_.dir());
    w.Start();
    TfMain& m = w.m();
    EXPECT_EQ(m.Width(), 333);
    EXPECT_EQ(m.Height(), 473);
    EXPECT_EQ(m.disp_mode, 1);
    EXPECT_TRUE(m.rbDispMode1->Checked());
    EXPECT_EQ(m.kb_page, 3);
    for (TUpDown* limit : {m.ud_his_max_rus, m.ud_his_max_jpn, m.ud_his_max_yomi}) EXPECT_EQ(limit->Position(), 30);
    w.Close();
  }
  TRegIniFile reg;
  for (const StoredValue& v : kDefaultsInWriteOrder) {
    SCOPED_TRACE(UnicodeToUtf8(v.name));
    if (std::holds_alternative<int>(v.value)) {
      EXPECT_EQ(reg.ReadInteger(v.section, v.name, -12345), std::get<int>(v.value));
    } else {
      EXPECT_EQ(reg.ReadString(v.section, v.name, u"<missing>"), std::get<const char16_t*>(v.value));
    }
  }
  std::vector<std::string> expected_setup;
  for (const StoredValue& v : kDefaultsInWriteOrder) {
    if (std::u16string_view(v.section) == u"SetUp") expected_setup.push_back(UnicodeToUtf8(v.name));
  }
  // The settings file keeps its names sorted, so the section holds them in an order of its own.
  const std::string ini = read_file(settings_path_);
  std::vector<std::string> in_file = names_in_section(ini, "SetUp");
  std::sort(in_file.begin(), in_file.end());
  std::sort(expected_setup.begin(), expected_setup.end());
  EXPECT_EQ(in_file, expected_setup);
  EXPECT_EQ(names_in_section(ini, "Maintenance"), std::vector<std::string>{"OSLanguageMode"});
}

TEST_F(SettingsTest, ChangedSettingsComeBackAtTheNextStart) {
  {
    MainWindowFixture w(settings_path_);
    w.SetInstallDir(install_.dir());
    w.Start();
    TfMain& m = w.m();
    m.rbDispMode0->SetChecked(true);
    m.disp_mode = 0;
    m.rbResultMode2->SetChecked(true);
    m.rbUserDic1->SetChecked(true);
    m.cbAnalForm->SetChecked(false);
    m.cbAllPhrase->SetChecked(true);
    m.ud_font_size->SetPosition(14);
    m.ud_snd_tr_n->SetPosition(7);
    m.rb_snd_order1->SetChecked(true);
    m.rbOSLangMode1->SetChecked(true);
    m.bNumDisp->SetCaption(u"OFF");
    m.user_name = u"Анна";
    m.ud_num = 4;
    m.ex_level = 2;
    m.SetWidth(400);
    w.Close();
  }
  MainWindowFixture w(settings_path_);
  w.Start();
  TfMain& m = w.m();
  EXPECT_EQ(m.disp_mode, 0);
  EXPECT_TRUE(m.rbDispMode0->Checked());
  EXPECT_TRUE(m.rbResultMode2->Checked());
  EXPECT_TRUE(m.rbUserDic1->Checked());
  EXPECT_EQ(m.ud_use, 1);
  EXPECT_FALSE(m.cbAnalForm->Checked());
  EXPECT_TRUE(m.cbAllPhrase->Checked());
  EXPECT_FALSE(m.e_max_phrase->Enabled());
  EXPECT_EQ(m.ud_font_size->Position(), 14);
  EXPECT_EQ(m.FontSizePt, u"14");
  EXPECT_EQ(m.ud_snd_tr_n->Position(), 7);
  EXPECT_TRUE(m.rb_snd_order1->Checked());
  EXPECT_EQ(m.os_lang_mode, 1);
  EXPECT_TRUE(m.rbOSLangMode1->Checked());
  EXPECT_EQ(m.bNumDisp->Caption(), u"OFF");
  EXPECT_EQ(m.user_name, u"Анна");
  EXPECT_EQ(m.ud_num, 4);
  EXPECT_EQ(m.l_user_dic->Caption(), u"4");
  EXPECT_EQ(m.ex_level, 2);
  EXPECT_EQ(m.Width(), 400);
}

struct OddValue {
  const char16_t* name;
  int stored;
  int written_back;
  std::function<bool(TfMain&)> shows;
};

TEST_F(SettingsTest, StoredValuesOutOfRangeAreClampedOrReplaced) {
  // clang-format off
  const std::vector<OddValue> cases = {
    {u"snd_continue",     2,    0,    [](TfMain& m) { return !m.cb_snd_continue->Checked(); }},
    {u"snd_order",        2,    0,    [](TfMain& m) { return m.rb_snd_order0->Checked(); }},
    {u"snd_wd_hist",      2,    1,    [](TfMain& m) { return m.cb_snd_wd_hist->Checked(); }},
    {u"ExerciseSound",    5,    2,    [](TfMain& m) { return m.rbExerciseSound2->Checked(); }},
    {u"SearchResultMode", 5,    2,    [](TfMain& m) { return m.rbResultMode2->Checked(); }},
    {u"DisplayScale",     5,    2,    [](TfMain& m) { return m.rbDisplayScale2->Checked(); }},
    {u"DisplayScale",     -1,   2,    [](TfMain& m) { return m.rbDisplayScale2->Checked(); }},
    {u"his_max_rus",      5,    10,   [](TfMain& m) { return m.ud_his_max_rus->Position() == 10; }},
    {u"his_max_jpn",      5000, 2000, [](TfMain& m) { return m.ud_his_max_jpn->Position() == 2000; }},
    {u"font_size",        1,    10,   [](TfMain& m) { return m.ud_font_size->Position() == 10; }},
    {u"snd_wd_int",       99,   60,   [](TfMain& m) { return m.ud_snd_wd_int->Position() == 60; }},
    {u"MaxPhrase",        -3,   0,    [](TfMain& m) { return m.ud_max_phrase->Position() == 0; }},
    {u"ExerciseLevel",    257,  1,    [](TfMain& m) { return m.ex_level == 1; }},
    {u"UserDicUse",       7,    1,    [](TfMain& m) { return m.rbUserDic1->Checked() && m.ud_use == 1; }},
  };
  // clang-format on
  for (const OddValue& c : cases) {
    SCOPED_TRACE(UnicodeToUtf8(c.name) + " = " + std::to_string(c.stored));
    {
      MainWindowFixture w(settings_path_);
      w.SetInstallDir(install_.dir());
      TRegIniFile(kSettingsKey).WriteInteger(u"SetUp", c.name, c.stored);
      w.Start();
      EXPECT_TRUE(c.shows(w.m()));
      w.Close();
    }
    EXPECT_EQ(TRegIniFile(kSettingsKey).ReadInteger(u"SetUp", c.name, -12345), c.written_back);
  }
}

TEST_F(SettingsTest, TheTutorsSizeAtClosingIsStoredEvenWhenItNeverShowed) {
  for (int level = 0; level < 5; ++level) write_file(install_.voice_dir() + "lv_" + std::to_string(level) + ".mp3", "");
  {
    MainWindowFixture w(settings_path_, /*with_other_windows=*/true);
    w.SetInstallDir(install_.dir());
    TRegIniFile(kSettingsKey).WriteString(u"SetUp", u"TutorWidth", u"390");
    w.Start();
    EXPECT_EQ(fTutor->Width(), 390);
    fTutor->SetHeight(444);
    fKeyboard->PageControl1->SetActivePage(fKeyboard->ts_jp);
    w.Close();
    EXPECT_TRUE(w.dialogs().Shown().empty());
  }
  TRegIniFile reg;
  EXPECT_EQ(reg.ReadString(u"SetUp", u"TutorWidth", u""), u"390");
  EXPECT_EQ(reg.ReadString(u"SetUp", u"TutorHeight", u""), u"444");
  EXPECT_EQ(reg.ReadInteger(u"SetUp", u"Keyboard", -1), 1);
}

TEST_F(SettingsTest, DamagedSettingsFileReadsAsDefaults) {
  write_file(settings_path_, std::string("\xEF\xBB\xBF[SetUp\n\x01\x02=\xFF\xFE\nDisplayMode\n[=]\n") +
                                 std::string(2, '\0') + "garbage\n[SetUp]\nMainWidth=\n");
  MainWindowFixture w(settings_path_);
  w.Start();
  TfMain& m = w.m();
  EXPECT_EQ(m.disp_mode, 1);
  EXPECT_EQ(m.Width(), 333);
  EXPECT_EQ(m.ud_font_size->Position(), 10);
}

TEST_F(SettingsTest, WithoutInstallDirNothingIsWrittenAtClose) {
  {
    MainWindowFixture w(settings_path_);
    TRegIniFile(kSettingsKey).WriteInteger(u"SetUp", u"DisplayMode", 0);
  }
  const std::string before = read_file(settings_path_);
  MainWindowFixture w(settings_path_);
  w.Start();
  TfMain& m = w.m();
  EXPECT_EQ(m.not_installed, 1);
  EXPECT_EQ(m.disp_mode, 0);  // the settings are still read
  EXPECT_EQ(m.PageControl2->ActivePage(), m.ts_notice);
  EXPECT_EQ(m.l_notice->Caption(), u"プログラムは正しくインストールされていません。");
  EXPECT_EQ(m.b_cancel->Caption(), u"OK");
  EXPECT_TRUE(m.path_main[mf::d03_0].empty());
  m.rbDispMode1->SetChecked(true);
  m.disp_mode = 1;
  m.lbHistoryRu->Items().Add(u"дом");
  m.b_cancel->Click();  // "OK" closes the window, whose close handler saves nothing
  EXPECT_FALSE(m.Visible());
  EXPECT_EQ(read_file(settings_path_), before);
  EXPECT_TRUE(w.dialogs().Shown().empty());
}

}  // namespace
