/*
 * Drives the input box as a user does and checks the look-ahead list that follows a change of its
 * text. Setting the text runs a chain: the text is checked and cut if too long, the input mode is
 * chosen, the last word is looked up, and the list is shown or hidden. Choosing a row writes back
 * into the box; a group row then narrows the list, while a whole word standing alone is searched.
 * Since a look-ahead and a search can follow the same click, tests call forget_search first and
 * then ask searched() or candidates() which of the two took place.
 */
#include "search/input_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/main_form.h"
#include "platform/clipboard.h"
#include "platform/keys.h"
#include "platform/user_actions.h"
#include "search/select_head.h"
#include "store/word_key_lookup.h"
#include "tests/search/search_fixture.h"
#include "tests/support/main_window_fixture.h"

namespace {

using Rows = std::vector<UnicodeString>;

// Russian headwords кот (with the stored form кота), котенок, котлета, котлы, ко'шка, and
// Japanese headwords 猫 ねこ, 猫舌 ねこじた.
dictbuild::Dictionary cat_dictionary() {
  // The words are picked for how they branch after кот: one form with а, one word with е, and two
  // with л, which is what makes a group row. кота is stored as a form of кот, so searching it
  // leads to that headword. The ё of котёнок is listed as е.
  dictbuild::Dictionary d;
  d.add(dictbuild::RuHeadword{.text = u"ко'т", .pos = 1, .forms = {{.code = 10, .text = u"кота'"}}});
  for (const UnicodeString word : {u"котёнок", u"котле'та", u"котлы'", u"ко'шка"}) {
    d.add(dictbuild::RuHeadword{.text = word, .pos = 1});
  }
  d.add(dictbuild::JpHeadword{.written = u"猫", .reading = u"ねこ", .pos = 1});
  d.add(dictbuild::JpHeadword{.written = u"猫舌", .reading = u"ねこじた", .pos = 1});
  return d;
}

class InputBoxTest : public SearchFixture {
 protected:
  void SetUp() override { install(cat_dictionary()); }

  void type(const UnicodeString& text) { m().eInput->SetText(text); }
  // The user's click on the assist list row that reads `row`.
  void choose(const UnicodeString& row) {
    // Works on a copy of the rows and returns right after the click, because the click can rewrite
    // the list while the loop would still be counting through it. A missing row is recorded as a
    // failure, but the calling test goes on.
    const Rows rows = assist_rows();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i] == row) {
        UserSelectItem(m().lbAssistSelect, static_cast<int>(i));
        return;
      }
    }
    ADD_FAILURE() << "no row " << UnicodeToUtf8(row);
  }
  // True only when both the list and its close button are visible. A false result therefore does
  // not prove that both are hidden.
  bool assist_shown() { return m().lbAssistSelect->Visible() && m().b_AssistSelect->Visible(); }
};

// A word that is alone in its branch stands whole however long it is: котенок is four letters
// longer than the key, but no other word goes on with е.
TEST_F(InputBoxTest, OffersTheWordsThatBeginLikeTheInputInIndexOrder) {
  // Gives the header a recognisable value, [1/3], so that a look-ahead that rewrote it would be
  // noticed.
  s_select_head(m(), 3);
  const int panel_height = m().p_input->Height();
  type(u"кот");
  // Words of the key's length or one letter longer stand whole; котлета and котлы share a group row.
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"кота", u"котенок", u"котл*"}));
  EXPECT_TRUE(assist_shown());
  EXPECT_TRUE(m().rbInputMode0->Checked());
  // The look-ahead leaves the candidate header and the panel as they were.
  EXPECT_EQ(m().lbSelA->Caption(), u"[1/3]");
  EXPECT_EQ(m().p_input->Height(), panel_height);
  EXPECT_TRUE(candidates().empty());
}

// The capital belongs to what the user typed, not to the rows. It is carried through both choices,
// from Кот to Котл to Котлы, and into the history, while the candidate is listed in the
// dictionary's lower case. The asterisk of a group row is dropped when the row is put into the
// box.
TEST_F(InputBoxTest, AGroupRowNarrowsAndAWholeWordIsSearchedWithItsCapitals) {
  forget_search();
  type(u"Кот");
  choose(u"котл*");
  EXPECT_EQ(m().eInput->Text(), u"Котл");
  EXPECT_EQ(assist_rows(), (Rows{u"котлета", u"котлы"}));
  EXPECT_FALSE(searched());

  choose(u"котлы");
  EXPECT_EQ(m().eInput->Text(), u"Котлы");
  EXPECT_EQ(candidates(), Rows{u"котлы"});
  EXPECT_GE(m().lbHistoryRu->Items().IndexOf(u"Котлы"), 0);
}

TEST_F(InputBoxTest, LooksAheadTheLastWordOfAPhraseAndKeepsTheWordsBeforeIt) {
  forget_search();
  type(u"мой и ко");
  // Counted from 0: the five characters of "мой и" and the space after them come before ко. A
  // chosen row replaces the text from this position on, so a wrong value would damage the words in
  // front.
  EXPECT_EQ(m().pred_word_start, 6);
  // кот is one letter longer than ко; кота, котенок, котлета and котлы go on with т alike.
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"кот*", u"кошка"}));
  choose(u"кошка");
  EXPECT_EQ(m().eInput->Text(), u"мой и кошка");
  EXPECT_FALSE(assist_shown());
  // Completing a word inside a phrase closes the list but starts no search, unlike a whole word
  // chosen when it is the only one in the box.
  EXPECT_FALSE(searched());
}

TEST_F(InputBoxTest, OnlyHeadwordsLeavesOutTheFormsButAGroupRowNarrowsOverAllForms) {
  // Leaves stored forms out of a typed look-ahead: кота is missing below. The setting stays on for
  // the rest of the test, so its return after кот* is chosen comes from the group row and not from
  // the switch.
  m().rbAhead0->SetChecked(true);
  type(u"кот");
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"котенок", u"котл*"}));
  type(u"ко");
  choose(u"кот*");
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"кота", u"котенок", u"котл*"}));
}

TEST_F(InputBoxTest, UserWordsFollowTheBuiltInRows) {
  m().ud_use = 1;
  // Stores котик as a user word; the built-in dictionary does not have it. Without a positive
  // result there would be no row to look for, so the test stops here.
  ASSERT_GT(f_key_find(m(), u"котик", 8, 1, 0), 0);
  type(u"кот");
  // User words are appended, not sorted in: by its letters котик would stand before котл*.
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"кота", u"котенок", u"котл*", u"котик"}));
}

TEST_F(InputBoxTest, JapaneseInputLooksAheadReadingsThenWrittenWords) {
  struct Case {
    const char16_t* text;
    Rows rows;
  };
  const Case cases[] = {
      {u"ねこ", {u"ねこ", u"ねこじた"}},
      {u"猫", {u"猫", u"猫舌"}},  // no reading: the written words are looked up
  };
  for (const Case& c : cases) {
    // The mode is not set by the test. Neither text has a Russian letter, so typing it has to
    // switch to Japanese.
    type(c.text);
    EXPECT_TRUE(m().rbInputMode1->Checked()) << UnicodeToUtf8(c.text);
    EXPECT_EQ(assist_rows(), c.rows) << UnicodeToUtf8(c.text);
  }
}

TEST_F(InputBoxTest, AReadingCandidateSwitchesToRussianAndRemembersTheReading) {
  type(u"Кот");  // leaves a capital in the mask of the last Russian key
  forget_search();
  // With this box checked, kana is taken as the sound of a Russian word, so こた offers кота instead
  // of Japanese readings.
  m().cb_yomi->SetChecked(true);
  type(u"こた");
  EXPECT_EQ(assist_rows(), Rows{u"кота"});
  choose(u"кота");
  // The word arrives in lower case although the last Russian key began with a capital. A mask left
  // from Кот and applied here would give Кота.
  EXPECT_EQ(m().eInput->Text(), u"кота");
  EXPECT_TRUE(m().rbInputMode0->Checked());
  EXPECT_FALSE(m().cb_yomi->Checked());
  ASSERT_EQ(m().lbHistoryYomi->Items().Count(), 1);
  EXPECT_EQ(m().lbHistoryYomi->Items()[0], u"こた");
  EXPECT_EQ(candidates(), Rows{u"кот"});
}

TEST_F(InputBoxTest, TheListIsHiddenWhenThereIsNothingToLookAhead) {
  struct Case {
    const char16_t* text;
    const char* why;
  };
  const Case cases[] = {{u"кот ", "a final space"}, {u"   ", "spaces only"}, {u"", "an empty input"}};
  for (const Case& c : cases) {
    // Brings the list back before each case, and the ASSERT proves it, so a hidden list afterwards
    // is the effect of the new text and not left from the case before.
    type(u"кот");
    ASSERT_TRUE(assist_shown());
    type(c.text);
    EXPECT_FALSE(assist_shown()) << c.why;
  }
  type(u"кот");
  UserClick(m().b_AssistSelect);
  EXPECT_FALSE(assist_shown()) << "the close button";
}

TEST_F(InputBoxTest, TheLookAheadSwitchHidesAtOnceAndRecomputesWhenOn) {
  type(u"кот");
  m().cb_pred->SetChecked(false);
  EXPECT_FALSE(assist_shown());
  // Typed while the switch is off, so it must not open the list. The rows expected at the end
  // belong to котл, which shows that switching on looks up the present text instead of showing the
  // old rows for кот.
  type(u"котл");
  EXPECT_FALSE(assist_shown());
  m().cb_pred->SetChecked(true);
  EXPECT_TRUE(assist_shown());
  EXPECT_EQ(assist_rows(), (Rows{u"котлета", u"котлы"}));
}

TEST_F(InputBoxTest, EnterSearchesOnlyRussianInput) {
  struct Case {
    const char16_t* text;
    bool reading;
    uint16_t key;
    bool searches;
  };
  const Case cases[] = {
      {u"кот", false, VK_RETURN, true},
      {u"猫", false, VK_RETURN, false},  // Japanese mode
      {u"ねこ", true, VK_RETURN, false}, // reading mode
      {u"кот", false, VK_SPACE, false},
  };
  for (const Case& c : cases) {
    forget_search();
    // Set before the text, because the look-ahead that typing starts already depends on it.
    m().cb_yomi->SetChecked(c.reading);
    type(c.text);
    uint16_t key = c.key;
    m().eInputKeyUp(m().eInput, key, {});
    EXPECT_EQ(searched(), c.searches) << UnicodeToUtf8(c.text);
  }
  forget_search();
  m().eInput->SetText(u"  ");
  // Has to come after the text: a text without Russian letters can switch the mode to Japanese,
  // and then the mode, not the blank input, would be what stops Enter.
  m().rbInputMode0->SetChecked(true);
  uint16_t enter = VK_RETURN;
  m().eInputKeyUp(m().eInput, enter, {});
  EXPECT_FALSE(searched()) << "blank input";
}

TEST_F(InputBoxTest, TheFindButtonAndCtrlFSearchInEveryMode) {
  type(u"猫");
  // The button, the shortcut and the menu item. Japanese text is used because Enter does not
  // search it, so these three are its way to a search.
  const std::function<void()> commands[] = {
      [this] { UserClick(m().bFind); },
      [this] { EXPECT_TRUE(m().MainMenu1->IsShortCut(ShortCut('F', {ssCtrl}))); },
      [this] { m().m1Translate1->Click(); },
  };
  for (const auto& command : commands) {
    forget_search();
    command();
    EXPECT_EQ(candidates(), Rows{u"猫 [ねこ]"});
  }
}

TEST_F(InputBoxTest, EditCommandsActOnTheInputBox) {
  type(u"кошка");
  // Copy, Clear and Cut act on the selection, so the whole text is selected before them.
  m().m1SelectAll1->Click();
  EXPECT_EQ(m().eInput->SelText(), u"кошка");
  m().m1Copy1->Click();
  EXPECT_EQ(Clipboard()->AsText(), u"кошка");
  m().m1Clear1->Click();
  EXPECT_EQ(m().eInput->Text(), u"");
  m().m1Paste1->Click();
  EXPECT_EQ(m().eInput->Text(), u"кошка");
  m().m1SelectAll1->Click();
  // The clipboard still holds кошка from the copy above. Emptying it makes sure that the last
  // check sees what Cut put there.
  Clipboard()->SetAsText(u"");
  m().m1Cut1->Click();
  EXPECT_EQ(m().eInput->Text(), u"");
  EXPECT_EQ(Clipboard()->AsText(), u"кошка");
}

TEST_F(InputBoxTest, UndoAndClearHaveTheirShortcuts) {
  type(u"кот");
  // Puts the caret behind the last letter, so the typed а gives кота. It is entered as a keystroke
  // to leave an edit that Ctrl+Z can take back; the undo changes the text and so runs the
  // look-ahead again.
  m().eInput->SetSelStart(3);
  UserType(m().eInput, u"а");
  EXPECT_EQ(m().eInput->Text(), u"кота");
  EXPECT_TRUE(m().MainMenu1->IsShortCut(ShortCut('Z', {ssCtrl})));
  EXPECT_EQ(m().eInput->Text(), u"кот");
  EXPECT_TRUE(assist_shown());

  EXPECT_TRUE(m().MainMenu1->IsShortCut(ShortCut(VK_F5, {})));
  EXPECT_EQ(m().eInput->Text(), u"");
  EXPECT_FALSE(assist_shown());
}

TEST_F(InputBoxTest, F4SearchesTheClipboardTextWithItsLinesSideBySide) {
  m().PageControl2->SetActivePage(m().ts_history);
  Clipboard()->SetAsText(u"кот\r\nи\r\nкошка");
  EXPECT_TRUE(m().MainMenu1->IsShortCut(ShortCut(VK_F4, {})));
  // No phrase holds the three lines: they are explained on the sentence pages.
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_browser);
  // Each line break becomes " | ", which keeps the three lines apart in a box of one line. The
  // history gets this joined text as well.
  EXPECT_EQ(m().eInput->Text(), u"кот | и | кошка");
  EXPECT_EQ(list_items(m().lbHistoryRu).front(), u"кот | и | кошка");
  EXPECT_TRUE(m().Memo1->Text().empty());
}

TEST_F(InputBoxTest, AnOverLongClipboardTextIsReportedOnceAndCutBeforeTheSearch) {
  UnicodeString text;
  while (text.size() < 600) text += u"кошка ";
  Clipboard()->SetAsText(text);
  m().mmTranslateTextfromClipboard1->Click();
  // The last space within 500 characters is at 498: 497 characters are kept.
  EXPECT_EQ(m().eInput->Text(), text.substr(0, 497));
  // The cut text goes back into the box, which is a change of text too. It is within the limit by
  // then, so no second message may appear.
  EXPECT_EQ(dialogs().Shown().size(), 1u);
  EXPECT_EQ(list_items(m().lbHistoryRu).front(), text.substr(0, 497));
}

TEST_F(InputBoxTest, AnInputCutAtTheLimitLooksAheadItsNewLastWord) {
  UnicodeString text;
  for (int i = 0; i < 125; ++i) text += u"кот ";
  type(text + u"кошк");  // 504 characters: cut before the space at 500
  EXPECT_EQ(m().eInput->Text(), text.substr(0, 499));
  // The cut leaves 125 words without the final space. The last кот follows 124 groups of four
  // characters, so it starts at 496, and the rows belong to it and no longer to кошк.
  EXPECT_EQ(m().pred_word_start, 496);
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"кота", u"котенок", u"котл*"}));
}

TEST_F(InputBoxTest, AWordLongerThanAnIndexKeyListsNothing) {
  struct Case {
    const char16_t* before;
    UnicodeString text;
    const char* why;
  };
  const Case cases[] = {
      {u"кот", u"кот" + UnicodeString(600, u'а'), "over the input limit, without a space: kept whole"},
      {u"кот", u"кот" + UnicodeString(300, u'а'), "a Russian key holds 227 letters"},
      {u"猫", UnicodeString(150, u'猫'), "a written Japanese key holds 113 characters"},
  };
  for (const Case& c : cases) {
    // Shows the list first, so that hiding it is a visible effect of the long word. The second and
    // third texts, with 303 and 150 characters, stay under the input limit of 500 and are stopped
    // by the key length alone.
    type(c.before);
    ASSERT_TRUE(assist_shown()) << c.why;
    type(c.text);
    EXPECT_EQ(m().eInput->Text(), c.text) << c.why;
    EXPECT_FALSE(assist_shown()) << c.why;
  }
}

}  // namespace
