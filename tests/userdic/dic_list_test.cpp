// Loading the two user-dictionary lists at start-up: UTF-8, the legacy code page of older
// installations, the developer setting, and files that are not there yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/strings.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "userdic/dic_list.h"
#include "userdic/list_files.h"

namespace {

const std::string kBom = "\xEF\xBB\xBF";
// The row ends in Cyrillic letters, so reading it in the wrong encoding changes the text and fails
// the comparison.
const UnicodeString kRow = u"  10202501011200000000000000000000000000000000000000000000000001 4Анна";

// Both list paths point into a fresh folder, so a test that writes no files finds none. The folder
// is declared before the window and therefore outlives it.
class DicListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_.path_dc_0 = Utf8ToUnicode(dir_.file("dc_0rrr.mp3"));
    m_.path_dc_1 = Utf8ToUnicode(dir_.file("dc_1rrr.mp3"));
  }
  void write_lists(const std::string& names, const std::string& rows) {
    write_file(dir_.file("dc_0rrr.mp3"), names);
    write_file(dir_.file("dc_1rrr.mp3"), rows);
  }
  TempDir dir_;
  TfMain m_;
};

TEST_F(DicListTest, ListsLoadInEveryEncodingTheyWereWrittenIn) {
  const std::string row = UnicodeToUtf8(kRow);
  struct Case {
    const char* what;
    std::string names;
    std::string rows;
  };
  // The last two rows carry no mark, so the loader has to tell UTF-8 from the legacy code page by
  // the bytes alone.
  const std::vector<Case> cases = {
      {"UTF-8 with its mark", kBom + "Мой словарь\r\n", kBom + row + "\r\n"},
      {"UTF-8 without a mark", "Мой словарь\r\n", row + "\r\n"},
      {"legacy code page of an older installation", EncodeCodePage(u"Мой словарь", kLegacyCodePage) + "\r\n",
       EncodeCodePage(kRow, kLegacyCodePage) + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_lists(c.names, c.rows);
    // The same window serves every row, so each load must replace the items of the one before. If
    // it added to them, the second row would find two names instead of one.
    s_dic_list_load(m_);
    EXPECT_EQ(list_items(m_.lb_dic_name), std::vector<UnicodeString>{u"Мой словарь"});
    EXPECT_EQ(list_items(m_.lb_dic_num), std::vector<UnicodeString>{kRow});
  }
}

TEST_F(DicListTest, TheDeveloperSettingReadsTheLegacyCodePageButHonoursAMark) {
  m_.rbMainte1->SetChecked(true);
  m_.rbUnicode0->SetChecked(true);
  // One load covers both halves of the rule: the names have no mark and are read in the legacy
  // code page, while the rows begin with a mark and are read as UTF-8 despite the setting.
  write_lists(EncodeCodePage(u"辞書", kLegacyCodePage) + "\r\n", kBom + UnicodeToUtf8(kRow) + "\r\n");
  s_dic_list_load(m_);
  EXPECT_EQ(list_items(m_.lb_dic_name), std::vector<UnicodeString>{u"辞書"});
  EXPECT_EQ(list_items(m_.lb_dic_num), std::vector<UnicodeString>{kRow});
}

TEST_F(DicListTest, MissingListFilesGiveEmptyListsSilently) {
  // An item is put in beforehand because an empty list at the end would otherwise prove nothing. A
  // missing file has to clear the list, not leave it as it was.
  m_.lb_dic_name->Items().Add(u"left over");
  if (TestDialogs() != nullptr) TestDialogs()->Reset();
  s_dic_list_load(m_);
  EXPECT_EQ(m_.lb_dic_name->Count(), 0);
  EXPECT_EQ(m_.lb_dic_num->Count(), 0);
  // TestDialogs may return null, in which case only the empty lists are checked and the silence is
  // not.
  if (TestDialogs() != nullptr) {
    EXPECT_TRUE(TestDialogs()->Shown().empty());
  }
}

}  // namespace
