// The three history files: their bytes after saving, the line ends and marks they load with, and
// the failures that start-up and shutdown ride over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/history_files.h"
#include "app/main_form.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"

namespace {

const std::string kBom = "\xEF\xBB\xBF";

class HistoryFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_.path_his_ru = Utf8ToUnicode(dir_.file("historyr"));
    m_.path_his_jp = Utf8ToUnicode(dir_.file("historyj"));
    m_.path_his_yomi = Utf8ToUnicode(dir_.file("historyy"));
  }
  TempDir dir_;
  TfMain m_;
};

TEST_F(HistoryFilesTest, SavedFilesHoldAMarkAndCrLfAfterEveryEntry) {
  for (const char16_t* entry : {u"дом", u"", u"книга"}) m_.lbHistoryRu->Items().Add(entry);
  m_.lbHistoryJp->Items().Add(u"家");
  history_save(m_);
  EXPECT_EQ(read_file(dir_.file("historyr")), kBom + "дом\r\n\r\nкнига\r\n");
  EXPECT_EQ(read_file(dir_.file("historyj")), kBom + "家\r\n");
  EXPECT_EQ(read_file(dir_.file("historyy")), kBom);  // a cleared list: the mark alone
}

TEST_F(HistoryFilesTest, FilesLoadLineByLineWhateverTheirMarkAndLineEnds) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<UnicodeString> lines;
  };
  const std::vector<Case> cases = {
      {"mark, CR LF", kBom + "дом\r\nкот\r\n", {u"дом", u"кот"}},
      {"no mark, LF", "дом\nкот\n", {u"дом", u"кот"}},
      {"CR only, no final break", "дом\rкот", {u"дом", u"кот"}},
      {"an empty line is an entry", kBom + "дом\r\n\r\nкот\r\n", {u"дом", u"", u"кот"}},
      {"mark only", kBom, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_file(dir_.file("historyr"), c.bytes);
    history_load(m_);
    EXPECT_EQ(list_items(m_.lbHistoryRu), c.lines);
  }
}

// A file far longer than its list may grow (edited by hand, or saved under a larger maximum) loads
// only the entries the list can hold: its maximum + 2, from the top.
TEST_F(HistoryFilesTest, ALongFileLoadsNoMoreThanTheListHolds) {
  std::string lines = kBom;
  for (int i = 0; i < 50000; ++i) lines += "слово" + std::to_string(i) + "\r\n";
  for (int maximum : {30, 100}) {
    SCOPED_TRACE(maximum);
    write_file(dir_.file("historyr"), lines);
    m_.ud_his_max_rus->SetPosition(maximum);
    history_load(m_);
    const std::vector<UnicodeString> loaded = list_items(m_.lbHistoryRu);
    ASSERT_EQ(static_cast<int>(loaded.size()), maximum + 2);
    EXPECT_EQ(loaded.front(), u"слово0");
    EXPECT_EQ(loaded.back(), u"слово" + IntToStr(maximum + 1));
  }
}

TEST_F(HistoryFilesTest, AMissingFileLeavesItsListEmptyAndTheOthersLoad) {
  write_file(dir_.file("historyj"), kBom + "家\r\n");
  history_load(m_);
  EXPECT_EQ(m_.lbHistoryRu->Count(), 0);
  EXPECT_EQ(list_items(m_.lbHistoryJp), std::vector<UnicodeString>{u"家"});
  EXPECT_EQ(m_.lbHistoryYomi->Count(), 0);
}

TEST_F(HistoryFilesTest, AListThatCannotBeWrittenIsReportedAndTheNextIsStillSaved) {
  m_.path_his_ru = Utf8ToUnicode(dir_.file("no-such-folder/historyr"));
  m_.lbHistoryRu->Items().Add(u"дом");
  m_.lbHistoryJp->Items().Add(u"家");
  ASSERT_NE(TestDialogs(), nullptr);
  TestDialogs()->Reset();
  history_save(m_);
  EXPECT_EQ(TestDialogs()->ShownTexts(),
            std::vector<UnicodeString>{u"FormClose: File " + m_.path_his_ru + u" cannot be opened."});
  EXPECT_EQ(read_file(dir_.file("historyj")), kBom + "家\r\n");
  EXPECT_EQ(read_file(dir_.file("historyy")), kBom);
}

}  // namespace
