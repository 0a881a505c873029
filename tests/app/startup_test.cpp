// Start-up of the main window: the dictionary files it opens or reports, the base offsets from the
// d53_0 trailer, the paths built from the install directory, and the window it ends on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "store/file_catalogue.h"
#include "store/user_journal.h"
#include "store/write_points.h"
#include "tests/support/folder_snapshot.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "tools/dictbuild/installation.h"

namespace {

// The files start-up opens, in the order it opens them.
// clang-format off
const std::vector<std::string> kOpenedInOrder = {
  "d03_0", "d03_1", "d03_2", "d04_0", "d04_1", "d05_0", "d05_1", "d1_0", "d1_2", "d1b_0", "d1c_0",
  "d1c_2", "d1c_3", "d2_0", "d2_2", "d4c_0", "d5a_0", "d5a_2", "d53_0", "d61_0", "d61_2", "d61_3",
  "d61_6", "d681_0", "d681_1", "d681_2", "d682_0", "d682_1", "d682_2", "d7_0", "d7_1", "d7_2",
  "d8_0", "d8_1", "d8_2",
};
// clang-format on

std::string big_endian(uint32_t value) {
  // Most significant byte first: the shift runs 24, 16, 8, 0, so big_endian(2) gives the bytes 00
  // 00 00 02. The string is made four bytes long at once because the zero bytes must count in its
  // length.
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
  return bytes;
}

// gtest makes a new fixture object for each test, so no settings carry over from one test to the
// next. Windows made one after another inside the same test do share the settings file.
class StartupTest : public ::testing::Test {
 protected:
  TempDir dir_;
  // Built from dir_, so dir_ has to stay declared above it: members are initialised in the order
  // of their declaration.
  std::string settings_path_ = dir_.file("settings.ini");
};

TEST_F(StartupTest, EveryMissingFileIsReportedOnceInOrderAndTheSearchPageStillOpens) {
  TempDir empty_install;  // no voice folder at all: no data files, no user-dictionary lists
  MainWindowFixture w(settings_path_);
  w.SetInstallDir(empty_install.path());
  w.Start();
  TfMain& m = w.m();

  std::vector<UnicodeString> expected;
  // The list is compared whole and in order, so a file reported twice, left out or reported out of
  // turn fails the test. The "/" is added here because the folder is handed to the window without
  // one, while data_file_path puts the file's place straight after its argument.
  for (const std::string& base : kOpenedInOrder) {
    expected.push_back(u"File " + Utf8ToUnicode(data_file_path(empty_install.path() + "/", base)) +
                       u" cannot be opened.");
  }
  EXPECT_EQ(w.dialogs().ShownTexts(), expected);
  EXPECT_EQ(m.PageControl2->ActivePage(), m.ts_find);
  EXPECT_TRUE(m.ts_find->TabVisible());
  EXPECT_FALSE(m.ts_set->TabVisible());
  EXPECT_TRUE(m.Translate1->Enabled());
  EXPECT_EQ(m.not_installed, 0);
  EXPECT_EQ(m.his_rec, 1);
  EXPECT_EQ(m.input_max, 500);
  EXPECT_EQ(m.lb_dic_name->Count(), 0);
  EXPECT_EQ(m.lbHistoryRu->Count(), 0);
  for (int slot = 0; slot < mf::kCount; ++slot) EXPECT_EQ(m.fp_main[slot], nullptr);
  // These bases are read from d53_0, which is missing here, so they must stay 0. Counting starts
  // at 1, as in the trailer test below.
  for (size_t i = 1; i <= 6; ++i) EXPECT_EQ(m.base_d7_0[i], 0);
}

TEST_F(StartupTest, AnInstalledDictionaryOpensWithoutAMessage) {
  dictbuild::TempInstallation install;
  MainWindowFixture w(settings_path_);
  w.SetInstallDir(install.dir());
  w.Start();
  TfMain& m = w.m();
  EXPECT_TRUE(w.dialogs().Shown().empty());
  for (int slot = 0; slot < mf::kCount; ++slot) {
    SCOPED_TRACE(main_file_entry(slot).base);
    // Checked in both directions: a slot marked as opened must hold a handle, and a slot with
    // another use must stay null, so a file opened without need fails as well.
    EXPECT_EQ(m.fp_main[slot] != nullptr, main_file_entry(slot).use == MainUse::opened);
  }
  EXPECT_EQ(m.PageControl2->ActivePage(), m.ts_find);
  EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]");  // no candidate yet
  EXPECT_EQ(m.p_input->Height(), m.p_input1->Height());
  EXPECT_EQ(m.crlf, "\r\n");
  EXPECT_EQ(m.rtf_head.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
  EXPECT_EQ(m.w_d1_0, 49);
  EXPECT_EQ(m.wid_bound1, 0x1000000);
  EXPECT_FALSE(m.PageHead.empty());
  EXPECT_EQ(m.voice_digits_ru.size(), 36u) << "the recordings' alphabets of the installation";
  EXPECT_EQ(m.voice_digits_jp.size(), 36u);
  // Both alphabets have 36 entries, so the size checks alone would still pass if one of them were
  // loaded into both fields.
  EXPECT_NE(m.voice_digits_ru, m.voice_digits_jp);

  // The window as it stands after start-up, kept in $VIRELKO_GRAB_DIR for a person to look at.
  const char* grab_dir = std::getenv("VIRELKO_GRAB_DIR");
  if (grab_dir != nullptr) std::filesystem::create_directories(grab_dir);
  const std::filesystem::path png =
      std::filesystem::path(grab_dir != nullptr ? grab_dir : dir_.path()) / "main_window_after_startup.png";
  m.Show();
  EXPECT_TRUE(m.GrabToPng(png.string()));
  EXPECT_TRUE(std::filesystem::exists(png));
}

// A change of the dictionary list that a crash cut short: before its commit record it is undone, after
// it finished, and the list shown is the one the files then hold.
TEST_F(StartupTest, AChangeOfTheUserDictionariesCutShortIsPutRightBeforeTheListsAreRead) {
  dictbuild::TempInstallation install;
  const std::string names = install.voice_dir() + "dc_0rrr.mp3";
  write_file(names, "\xEF\xBB\xBFOld name\r\n");
  write_file(install.voice_dir() + "dc_1rrr.mp3", "\xEF\xBB\xBF  10" + std::string(53, '0') + "10 4Ivan\r\n");
  FolderBytes uncommitted, committed;
  {
    // This window is never started. The transaction needs only install_dir, which is set by hand
    // with the closing slash that start-up would otherwise append.
    MainWindowFixture w(settings_path_);
    w.m().install_dir = install.dir() + "/";
    // The hook photographs the folder during a real commit. The journal snapshot is overwritten at
    // each journal write and so keeps the last one; the rename snapshot keeps only the first, when
    // the commit is decided but not finished. Returning true lets the commit run to its end.
    set_write_point_hook([&](WriteKind kind, const std::string&) {
      if (kind == WriteKind::journal) uncommitted = snapshot_folder(install.voice_dir());
      if (kind == WriteKind::rename && committed.empty()) committed = snapshot_folder(install.voice_dir());
      return true;
    });
    UserTransaction tx(w.m(), u"rename");
    ASSERT_TRUE(tx.stage(names, "\xEF\xBB\xBFNew name\r\n"));
    ASSERT_EQ(tx.commit(), UserTransaction::Commit::done);
    // The hook holds references to local variables and would go on taking snapshots during the
    // start-ups below, so it is removed before they begin.
    set_write_point_hook({});
  }
  struct Case {
    const FolderBytes& files;
    const char16_t* shown;
  };
  // Both folder states still contain the journal, and start-up has to tell them apart. From the
  // snapshot at the journal write it must go back to "Old name"; from the one at the first rename
  // it must go forward to "New name".
  for (const Case& c : {Case{uncommitted, u"Old name"}, Case{committed, u"New name"}}) {
    SCOPED_TRACE(UnicodeToUtf8(c.shown));
    restore_folder(install.voice_dir(), c.files);
    ASSERT_TRUE(file_exists(install.voice_dir() + "du_undo.jnl"));
    MainWindowFixture w(settings_path_);
    w.SetInstallDir(install.dir());
    w.Start();
    EXPECT_EQ(list_items(w.m().lb_dic_name), std::vector<UnicodeString>{c.shown});
    // In either direction nothing of the transaction may remain: a journal left behind would be
    // found again by the next start-up.
    EXPECT_FALSE(file_exists(install.voice_dir() + "du_undo.jnl"));
    EXPECT_FALSE(file_exists(names + ".tmp"));
    EXPECT_TRUE(w.dialogs().Shown().empty());
  }
}

TEST_F(StartupTest, BaseOffsetsComeFromTheTrailerOfD53) {
  TempDir install;
  std::filesystem::create_directories(install.file("voice"));
  // The trailer begins after the count and the records, at byte 4 + 2 * 10 = 24. The first six
  // bases fill bytes 24 to 47, the next five 52 to 71 and the last six 76 to 99. The 7F filling
  // makes a base read from inside the records show up as a wrong value.
  std::string d53 = big_endian(2) + std::string(20, '\x7F');  // two records of 10 bytes
  for (uint32_t v : {11, 12, 13, 14, 15, 16}) d53 += big_endian(v);
  // This word lies between two groups and belongs to neither. A reader that does not skip it
  // shifts all later bases by one and fails the comparison.
  d53 += big_endian(0xDEADBEEF);
  for (uint32_t v : {21, 22, 23, 24, 25}) d53 += big_endian(v);
  d53 += big_endian(0xDEADBEEF);
  // The last value has its top bit set: it must arrive with all 32 bits unchanged, as the negative
  // int32_t -2147483647.
  for (uint32_t v : {31u, 32u, 33u, 34u, 35u, 0x80000001u}) d53 += big_endian(v);
  write_file(data_file_path(install.path() + "/", "d53_0"), d53);

  MainWindowFixture w(settings_path_);
  w.SetInstallDir(install.path());
  w.Start();
  TfMain& m = w.m();
  ASSERT_NE(m.fp_main[mf::d53_0], nullptr);
  // Element 0 is left out because the bases are numbered from 1. Comparing up to end() also fixes
  // the arrays' lengths: six, five and six usable entries.
  EXPECT_EQ((std::vector<int32_t>(m.base_d7_0.begin() + 1, m.base_d7_0.end())),
            (std::vector<int32_t>{11, 12, 13, 14, 15, 16}));
  EXPECT_EQ((std::vector<int32_t>(m.base_d7_1.begin() + 1, m.base_d7_1.end())),
            (std::vector<int32_t>{21, 22, 23, 24, 25}));
  EXPECT_EQ((std::vector<int32_t>(m.base_d7_2.begin() + 1, m.base_d7_2.end())),
            (std::vector<int32_t>{31, 32, 33, 34, 35, static_cast<int32_t>(0x80000001)}));
}

TEST_F(StartupTest, PathsAppendTheSeparatorEvenWhenTheValueEndsWithOne) {
  struct Case {
    std::string stored;
    std::string install_dir;
  };
  // The separator is appended without a look at the last character, so the second value ends in
  // two slashes. The folders need not exist, since only the built strings are compared.
  const std::vector<Case> cases = {{"/opt/virelko", "/opt/virelko/"}, {"/opt/virelko/", "/opt/virelko//"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    MainWindowFixture w(settings_path_);
    w.SetInstallDir(c.stored);
    w.Start();
    TfMain& m = w.m();
    EXPECT_EQ(m.install_dir, c.install_dir);
    EXPECT_EQ(m.path_main[mf::d03_0], c.install_dir + "voice/d03_0rr.mp3");
    EXPECT_EQ(m.path_main[mf::d1_3], c.install_dir + "voice/d1_3rrr.mp3");  // a path, never opened
    // Some slots have no file path at all; they must stay empty rather than hold the bare folder
    // name.
    EXPECT_TRUE(m.path_main[mf::d1_p1].empty());
    EXPECT_TRUE(m.path_main[mf::d3c_0].empty());
    EXPECT_EQ(m.path_user[uf::du8_9], c.install_dir + "voice/du8_9rr.mp3");
    EXPECT_TRUE(m.path_user[uf::du681_3].empty());
    EXPECT_EQ(m.path_dc_0, Utf8ToUnicode(c.install_dir + "voice/dc_0rrr.mp3"));
    EXPECT_EQ(m.path_his_yomi, Utf8ToUnicode(c.install_dir + "historyy"));
    EXPECT_EQ(m.path_sample, c.install_dir + "sample");
    EXPECT_EQ(m.lv_prefix, c.install_dir + "voice/lv_");
    for (const AnsiString* folder : {&m.dir_voice_ru, &m.dir_voice_jp, &m.dir_kb_ru, &m.dir_kb_kana, &m.dir_uwl,
                                     &m.dir_tutor}) {
      EXPECT_EQ(*folder, c.install_dir + "voice/");
    }
  }
}

TEST_F(StartupTest, ClosingClosesEveryHandleOnce) {
  dictbuild::TempInstallation install;
  MainWindowFixture w(settings_path_);
  w.SetInstallDir(install.dir());
  w.Start();
  w.Close();
  for (int slot = 0; slot < mf::kCount; ++slot) EXPECT_EQ(w.m().fp_main[slot], nullptr);
  w.Close();  // a second close finds every handle empty and closes nothing again
  EXPECT_TRUE(w.dialogs().Shown().empty());
}

TEST_F(StartupTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheHistoriesAreStillSaved) {
  dictbuild::TempInstallation install;
  MainWindowFixture w(settings_path_);
  w.SetInstallDir(install.dir());
  w.Start();
  w.m().lbHistoryRu->Items().Add(u"дом");
  // A folder where the settings file was: it cannot be replaced.
  std::filesystem::remove(settings_path_);
  // The inner folder keeps the obstacle from being empty, so even a plain remove of the settings
  // path fails.
  std::filesystem::create_directories(settings_path_ + "/inner");
  w.Close();
  EXPECT_EQ(w.dialogs().ShownTexts(),
            std::vector<UnicodeString>{u"FormClose: File " + Utf8ToUnicode(settings_path_) + u" cannot be opened."});
  // The failed settings write must not cut the close short: the history is still written, with its
  // byte order mark and CR LF, and the file handles are still released.
  EXPECT_EQ(read_file(install.dir() + "/historyr"), "\xEF\xBB\xBFдом\r\n");
  for (int slot = 0; slot < mf::kCount; ++slot) EXPECT_EQ(w.m().fp_main[slot], nullptr);
}

}  // namespace
