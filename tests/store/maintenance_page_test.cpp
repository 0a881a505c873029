/*
 * Drives the dump page of the form as a user would: it chooses an entry in lbDB, raises a click
 * and reads the outcome from Memo2. Tests that need records write small data files and open them
 * first. A dump that runs replaces the memo, and one that is turned down or throws must leave both
 * the memo and the active page as they were, which keep_memo_and_page and expect_unchanged check
 * together.
 */
#include "store/maintenance_page.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "platform/exceptions.h"
#include "tests/store/store_fixture.h"

namespace {

using store_test::be;
using store_test::Bytes;
using store_test::counted;

class MaintenancePage : public store_test::StoreTest {
 protected:
  // Chooses the lbDB entry that starts with `number_text` (" 5", "11", ...).
  void choose(const std::u16string& number_text) {
    // Entries are found by their text because position and number part after 38: number 40 sits at
    // position 39. Numbers below ten carry a leading blank, so two characters identify an entry.
    TStrings& items = m.lbDB->Items();
    for (int i = 0; i < items.Count(); ++i) {
      if (items.Strings(i).substr(0, 2) == number_text) {
        m.lbDB->SetItemIndex(i);
        return;
      }
    }
    // FAIL returns from this helper only; the calling test goes on with whatever was selected
    // before.
    FAIL() << "no entry " << UnicodeToUtf8(number_text);
  }
  std::string memo() const { return UnicodeToUtf8(m.Memo2->Text()); }
  void keep_memo_and_page() {
    // TabSheet7 is not the page a dump brings forward, so a change of page would show as well as a
    // change of text.
    m.Memo2->SetText(u"before");
    m.PageControl4->SetActivePage(m.TabSheet7);
  }
  void expect_unchanged() {
    EXPECT_EQ(memo(), "before");
    EXPECT_EQ(m.PageControl4->ActivePage(), m.TabSheet7);
  }

  // d04_1 holds two texts of d04_0 by number; d04_0 has a path but a length of its own.
  void write_descriptions() {
    const Bytes text = store_test::jp_codes(u"猫");
    // Each text is a language byte, a two-byte character count and two-byte codes. The first takes
    // 1 + 2 + 2 = 5 bytes, so the second starts at address 5.
    write_main("d04_0", be(0, 1) + be(1, 2) + text + be(1, 1) + be(1, 2) + text);
    write_main("d04_1", counted({be(1, 4) + be(0, 4), be(2, 4) + be(static_cast<uint32_t>(3 + text.size()), 4)}));
    open_main({mf::d04_0, mf::d04_1});
  }
};

TEST_F(MaintenancePage, ListsTheDictionaryFilesInOrder) {
  // The comparison is exact, blanks and stars included, so "30. d2_0  " must keep its two trailing
  // blanks. The numbers skip 39, 53 and 54.
  const char16_t* const expected[] = {
      u" 0. d03_0 *", u" 1. d03_1 *", u" 2. d03_2 *", u" 3. du03_1", u" 4. du03_2", u" 5. d04_0 *",
      u" 6. d04_1 *", u" 7. du04_0", u" 8. du04_1", u" 9. d05_0 *", u"10. d05_1 *", u"11. d1_0  *",
      u"12. du1_1 ", u"13. d1_2 *", u"14. d1_3", u"15. d1_4", u"16. d1_5", u"17. d1_6", u"18. du1_8",
      u"19. du1_9", u"20. d1b_0 *", u"21. d1b_1", u"22. d1b_8", u"23. d1b_9", u"24. d1c_0 *",
      u"25. du1c_1", u"26. d1c_2 *", u"27. d1c_3 *", u"28. du1c_8", u"29. du1c_9", u"30. d2_0  ",
      u"31. d2_2", u"32. d3c_0 *", u"33. d3c_1 *", u"34. d4c_0 *", u"35. d5a_0", u"36. d5a_2",
      u"37. d53_0 *", u"38. d61_0", u"40. d61_2", u"41. d61_3", u"42. d61_4", u"43. d61_6",
      u"44. du61_8", u"45. du61_9", u"46. d62_0", u"47. d62_2 *", u"48. d62_3 *", u"49. d681_0 *",
      u"50. d681_1 *", u"51. d681_2 * ", u"52. d681_3 *", u"55. d682_0", u"56. d682_1", u"57. d682_2",
      u"58. d682_3", u"59. d682_8", u"60. d682_9", u"61. d7_0 *", u"62. d7_1 *", u"63. d7_2 *",
      u"64. d8_0 *", u"65. d8_1 *", u"66. d8_2", u"67. du8_8", u"68. du8_9", u"69. d81_0",
      u"70. d81_1", u"71. d81_2", u"72. d71b_0", u"73. d71a_2", u"74. d72b_0", u"75. d72a_2",
  };
  const TStrings& items = m.lbDB->Items();
  // The loop below indexes expected by list position, so a longer list has to stop the test here.
  ASSERT_EQ(items.Count(), static_cast<int>(std::size(expected)));
  for (int i = 0; i < items.Count(); ++i) EXPECT_EQ(items.Strings(i), expected[i]) << i;
}

TEST_F(MaintenancePage, ChoosingAnEntryDumpsItsFileIntoTheMemo) {
  write_descriptions();
  keep_memo_and_page();
  choose(u" 5");
  m.lbDBClick(m.lbDB);
  // The header names d04_0 and counts the records of d04_1, whose addresses the dump follows.
  EXPECT_EQ(memo(), "[" + path_of("d04_0") + "] - 2 records\r\n [1] i_dsc:1 address:0 lang:0 (n:1) (0)" +
                        std::to_string(0x732B + kKeyShift - 0x10000) + " 猫\r\n [2] i_dsc:2 address:5 lang:1 (n:1) (0)" +
                        std::to_string(0x732B + kKeyShift - 0x10000) + " 猫");
  EXPECT_EQ(m.PageControl4->ActivePage(), m.TabSheet2);

  m.cb_kensu->SetChecked(true);
  m.ei_rec_b->SetText(u"not a number");  // not read when only the count is shown
  m.b_dispClick(m.b_disp);
  EXPECT_EQ(memo(), "[" + path_of("d04_0") + "] - 2 records");
}

TEST_F(MaintenancePage, TheRangeEditsChooseTheRecordsShown) {
  // These records hold only a number and an address, four bytes each. The addresses are printed
  // and not followed, so no second file is opened.
  write_main("d03_2", counted({be(7, 4) + be(0, 4), be(8, 4) + be(9, 4), be(9, 4) + be(18, 4)}));
  open_main({mf::d03_2});
  const std::string header = "[" + path_of("d03_2") + "] - 3 records";
  const std::string lines[] = {"\r\n [1] i_mid_jp:7 address:0", "\r\n [2] i_mid_jp:8 address:9",
                               "\r\n [3] i_mid_jp:9 address:18"};
  struct Case {
    const char16_t* first;
    const char16_t* last;
    std::string shown;
  };
  // A last record of 10 stops at the third, 0 means up to the end, and the empty range 5 to 4
  // still shows the header. The blank in " 2" does not upset the conversion.
  const Case cases[] = {
      {u"1", u"10", lines[0] + lines[1] + lines[2]},
      {u" 2", u"0", lines[1] + lines[2]},
      {u"5", u"4", ""},
  };
  choose(u" 2");
  for (const Case& c : cases) {
    m.ei_rec_b->SetText(c.first);
    m.ei_rec_e->SetText(c.last);
    m.b_dispClick(m.b_disp);
    EXPECT_EQ(memo(), header + c.shown) << UnicodeToUtf8(c.first) << ".." << UnicodeToUtf8(c.last);
  }
}

TEST_F(MaintenancePage, CasesThatChangeNothing) {
  write_descriptions();
  struct Case {
    const char* what;
    const char16_t* entry;  // list number to choose; nullptr: no entry chosen
    int dictionary;         // rgDic item
    const char16_t* first;
  };
  // Each row departs in one point from entry 5, dictionary item 0 and first record 1, so that
  // point alone must turn the dump down.
  const Case cases[] = {
      {"no entry chosen", nullptr, 0, u"1"},
      {"user dictionary chosen", u" 5", 1, u"1"},
      {"first record 0", u" 5", 0, u"0"},
      {"a number without a file", u" 3", 0, u"1"},
      {"a number without a file", u"44", 0, u"1"},
  };
  for (const Case& c : cases) {
    keep_memo_and_page();
    // The selection outlives a row, so it is cleared before the row chooses its own entry or none.
    m.lbDB->SetItemIndex(-1);
    if (c.entry != nullptr) choose(c.entry);
    m.rgDic->SetItemIndex(c.dictionary);
    m.ei_rec_b->SetText(c.first);
    m.lbDBClick(m.lbDB);
    m.b_dispClick(m.b_disp);
    // The checks sit in a shared helper, so without the trace a failure would not tell which row
    // it came from.
    SCOPED_TRACE(c.what);
    expect_unchanged();
  }
}

TEST_F(MaintenancePage, AnEditThatIsNotANumberStopsTheDumpWithAConversionError) {
  write_descriptions();
  choose(u" 5");
  for (TEdit* edit : {m.eMaxChars, m.ei_rec_b, m.ei_rec_e}) {
    // An unchanged memo here means that the edits are converted before anything on the page is
    // altered.
    keep_memo_and_page();
    const UnicodeString old = edit->Text();
    edit->SetText(u"12a");
    EXPECT_THROW(m.b_dispClick(m.b_disp), EConvertError) << UnicodeToUtf8(edit->Name());
    expect_unchanged();
    // The old text goes back so that the next round has only its own edit wrong.
    edit->SetText(old);
  }
}

TEST_F(MaintenancePage, FilesThatAreNeverOpenedSaySo) {
  // Nothing is opened in this test, yet the choice is not ignored: unlike a number without a file,
  // it writes its message to the memo.
  for (const char16_t* entry : {u"14", u"32"}) {
    choose(entry);
    m.b_dispClick(m.b_disp);
    EXPECT_NE(memo().find("] - not open"), std::string::npos) << memo();
  }
}

TEST_F(MaintenancePage, UserDictionaryLinesGoToTheMemoAndClearEmptiesIt) {
  m.Memo2->SetText(u"trace");
  m.lb_dic_numClick(m.lb_dic_num);  // an empty list adds nothing
  EXPECT_EQ(memo(), "trace");
  m.lb_dic_num->Items().Add(u"1\tfirst");
  m.lb_dic_num->Items().Add(u"2\tsecond");
  m.lb_dic_num->SetItemIndex(-1);
  m.lb_dic_numClick(m.lb_dic_num);  // nothing chosen
  EXPECT_EQ(memo(), "trace");
  m.lb_dic_num->SetItemIndex(1);
  m.lb_dic_numClick(m.lb_dic_num);
  // The chosen line is added after a line break, with its tab kept and the earlier text left in
  // place.
  EXPECT_EQ(memo(), "trace\r\n2\tsecond");
  m.b_clear_memo2Click(m.b_clear_memo2);
  EXPECT_EQ(memo(), "");
}

}  // namespace
