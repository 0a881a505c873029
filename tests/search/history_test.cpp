/*
 * Checks how words enter the three history lists and what a click on an entry or on a clear button
 * does. Typically a test fills a list box directly, acts through s_history_add or a simulated
 * click, and compares the whole list, so that a wrong order or a leftover row shows as clearly as
 * a missing word. The clicks that search need a dictionary installed beforehand, because the
 * candidates come from it, and the search adds the searched word to the history itself.
 */
#include "search/history.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/main_form.h"
#include "platform/user_actions.h"
#include "tests/search/search_fixture.h"
#include "tests/support/main_window_fixture.h"

namespace {

using Rows = std::vector<UnicodeString>;

// Russian headwords дом, кот, лес and Japanese headwords 猫 ねこ, 犬 いぬ.
dictbuild::Dictionary pet_dictionary() {
  // The apostrophe marks the stressed vowel before it. The look-ups and the listed rows go without
  // it: до'м is found and shown as дом.
  dictbuild::Dictionary d;
  for (const UnicodeString word : {u"до'м", u"ко'т", u"ле'с"}) d.add(dictbuild::RuHeadword{.text = word, .pos = 1});
  d.add(dictbuild::JpHeadword{.written = u"猫", .reading = u"ねこ", .pos = 2});
  d.add(dictbuild::JpHeadword{.written = u"犬", .reading = u"いぬ", .pos = 2});
  return d;
}

class HistoryTest : public SearchFixture {
 protected:
  // Writes the rows straight into the list, past s_history_add, so neither trimming nor the
  // maximum applies. That is how a test gets a list longer than its maximum or an entry with
  // spaces around it.
  static void fill(TListBox* list, const Rows& rows) {
    list->Items().Clear();
    for (const UnicodeString& row : rows) list->Items().Add(row);
  }
  static Rows rows_of(TListBox* list) { return list_items(list); }
  // Entries "w0", "w1", ... "w<n-1>".
  static Rows numbered(int n) {
    Rows rows;
    for (int i = 0; i < n; ++i) rows.push_back(u"w" + IntToStr(i));
    return rows;
  }
};

TEST_F(HistoryTest, AddsANewWordOnTopAndLeavesAKnownWordWhereItIs) {
  fill(m().lbHistoryRu, numbered(8));
  s_history_add(m(), u"w5", 0);
  EXPECT_EQ(rows_of(m().lbHistoryRu), numbered(8));

  // The spaces and the line break around the word go before it is stored, so the new top row is
  // plain кот.
  s_history_add(m(), u"  кот\r\n ", 0);
  Rows expected = numbered(8);
  expected.insert(expected.begin(), u"кот");
  EXPECT_EQ(rows_of(m().lbHistoryRu), expected);

  // Each number goes to its own list.
  s_history_add(m(), u"ねこ", 1);
  s_history_add(m(), u"コト", 2);
  EXPECT_EQ(rows_of(m().lbHistoryJp), Rows{u"ねこ"});
  EXPECT_EQ(rows_of(m().lbHistoryYomi), Rows{u"コト"});
}

TEST_F(HistoryTest, KeepsEachListWithinItsMaximum) {
  struct Case {
    int maximum;
    int entries;
    int after;
  };
  // K = 30: entry 31 goes, the new word comes on top; K lowered to 10: entries 11 to 31 go.
  // A long list (left by another maximum) is cut in the same way.
  const Case cases[] = {{30, 32, 32}, {10, 32, 12}, {30, 5, 6}, {30, 20000, 32}};
  // The form is shared by the cases, so both the list and its maximum are set anew in each round.
  for (const Case& c : cases) {
    fill(m().lbHistoryJp, numbered(c.entries));
    m().ud_his_max_jpn->SetPosition(c.maximum);
    s_history_add(m(), u"新しい", 1);
    const Rows rows = rows_of(m().lbHistoryJp);
    // A wrong count ends the test here, which keeps front() and back() below from running on an
    // empty vector.
    ASSERT_EQ(static_cast<int>(rows.size()), c.after) << c.maximum << "/" << c.entries;
    EXPECT_EQ(rows.front(), u"新しい");
    // The new word takes one row and the old entries count from w0, so the last of 32 rows is w30,
    // and the last of 12 is w10.
    EXPECT_EQ(rows.back(), u"w" + IntToStr(c.after - 2));
  }
}

TEST_F(HistoryTest, AKnownWordBeyondTheMaximumIsKept) {
  fill(m().lbHistoryRu, numbered(15));
  m().ud_his_max_rus->SetPosition(10);
  // w13 is already listed, so nothing is put on top, yet the list is still cut. With a maximum of
  // 10, w0 to w10 stay, and of the entries behind them w11, w12 and w14 go while the word just
  // used survives.
  s_history_add(m(), u"w13", 0);
  EXPECT_EQ(rows_of(m().lbHistoryRu), (Rows{u"w0", u"w1", u"w2", u"w3", u"w4", u"w5", u"w6", u"w7", u"w8",
                                            u"w9", u"w10", u"w13"}));
}

TEST_F(HistoryTest, LineBreaksAreTakenOutOfALongWordToo) {
  // Positions are not held in a byte: a break after the 255th character goes as well.
  const UnicodeString long_word(300, u'ж');
  // The two breaks stand at positions 300 and 602, counted from 0. Nothing takes the place of the
  // inner one: the halves join into a single word of 600 letters.
  s_history_add(m(), long_word + u"\r\n" + long_word + u"\r\n", 0);
  EXPECT_EQ(rows_of(m().lbHistoryRu), Rows{long_word + long_word});
}

TEST_F(HistoryTest, RecordsNothingWhileRecordingIsOff) {
  m().his_rec = 0;
  s_history_add(m(), u"кот", 0);
  EXPECT_TRUE(rows_of(m().lbHistoryRu).empty());
}

TEST_F(HistoryTest, AClickSearchesTheEntryAgainInItsModeAndFont) {
  struct Case {
    TListBox* list;
    TRadioButton* mode;
    uint8_t charset;
    Rows rows;
    Rows after;
    const char16_t* found;  // the candidate that the search lists
  };
  install(pet_dictionary());
  // The middle entry carries spaces on purpose. Three rows are expected afterwards, so its trimmed
  // form has to replace it; a second кот beside the padded one would fail the comparison.
  const Case cases[] = {
      {m().lbHistoryRu, m().rbInputMode0, RUSSIAN_CHARSET, {u"дом", u" кот ", u"лес"}, {u"кот", u"дом", u"лес"}, u"кот"},
      {m().lbHistoryJp, m().rbInputMode1, SHIFTJIS_CHARSET, {u"犬", u"猫"}, {u"猫", u"犬"}, u"猫 [ねこ]"},
  };
  for (const Case& c : cases) {
    (c.mode == m().rbInputMode0 ? m().rbInputMode1 : m().rbInputMode0)->SetChecked(true);
    // The other input mode and the history page are set before the click, so the checks below can
    // pass only if the click itself changes both.
    m().PageControl2->SetActivePage(m().ts_history);
    forget_search();
    fill(c.list, c.rows);
    UserSelectItem(c.list, 1);
    EXPECT_EQ(rows_of(c.list), c.after);
    EXPECT_EQ(c.list->ItemIndex(), 0);
    EXPECT_TRUE(c.mode->Checked());
    EXPECT_EQ(m().eInput->Font().Charset(), c.charset);
    EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_find);
    EXPECT_EQ(candidates(), Rows{c.found});
  }
}

TEST_F(HistoryTest, AClickBelowTheEntriesStillSearchesTheInput) {
  install(pet_dictionary());
  m().eInput->SetText(u"лес");
  m().PageControl2->SetActivePage(m().ts_history);
  fill(m().lbHistoryRu, {u"дом"});
  // With no row selected the handler has no entry to move or to copy into the box, so it searches
  // the text that is already there. It is called directly because a simulated selection needs a
  // row.
  m().lbHistoryRu->SetItemIndex(-1);
  m().lbHistoryRuClick(m().lbHistoryRu);
  // No entry moves; the search itself puts the searched word on top.
  EXPECT_EQ(rows_of(m().lbHistoryRu), (Rows{u"лес", u"дом"}));
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_find);
  EXPECT_EQ(candidates(), Rows{u"лес"});
}

TEST_F(HistoryTest, AReadingClickListsTheRussianWordsOfThatSoundWithoutSearching) {
  install({u"кот", u"код", u"корт"});
  forget_search();
  fill(m().lbHistoryYomi, {u"ねこ", u"こと"});
  // All three Russian words sound like こと to the reading look-up. The click fills the box and the
  // assist list but stops there, since the user still has to pick which word was meant.
  UserSelectItem(m().lbHistoryYomi, 1);
  EXPECT_EQ(rows_of(m().lbHistoryYomi), (Rows{u"こと", u"ねこ"}));
  EXPECT_EQ(m().eInput->Text(), u"こと");
  EXPECT_TRUE(m().cb_yomi->Checked());
  EXPECT_TRUE(m().rbInputMode0->Checked());
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"код", u"корт"}));
  EXPECT_TRUE(m().lbAssistSelect->Visible());
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_find);
  EXPECT_FALSE(searched());
}

TEST_F(HistoryTest, EachClearButtonEmptiesOnlyItsOwnList) {
  struct Case {
    TButton* button;
    TListBox* cleared;
  };
  const Case cases[] = {{m().b_clear_ru, m().lbHistoryRu},
                        {m().b_clear_jp, m().lbHistoryJp},
                        {m().b_clear_yomi, m().lbHistoryYomi}};
  for (const Case& c : cases) {
    // The lists are refilled for each button. Otherwise a list emptied in an earlier round would
    // hide a button that clears too much.
    for (TListBox* list : {m().lbHistoryRu, m().lbHistoryJp, m().lbHistoryYomi}) fill(list, {u"a", u"b"});
    UserClick(c.button);
    for (TListBox* list : {m().lbHistoryRu, m().lbHistoryJp, m().lbHistoryYomi}) {
      EXPECT_EQ(list->Items().Count(), list == c.cleared ? 0 : 2) << UnicodeToUtf8(list->Name());
    }
  }
}

}  // namespace
