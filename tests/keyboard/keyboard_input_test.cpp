// What the keyboard does to the main window's input box (append at the end, backspace, clear,
// close) and how the window follows the user from page to page.
#include <algorithm>
#include <vector>

#include "app/fonts.h"
#include "platform/user_actions.h"
#include "tests/keyboard/keyboard_fixture.h"

namespace {

using KeyboardInput = KeyboardTest;

TEST_F(KeyboardInput, KeysAppendAtTheEndWhateverTheCaretOrSelection) {
  set_input(u"abc");
  m().eInput->SetSelStart(0);
  press(u"b_e_x");
  EXPECT_EQ(input(), u"abcx") << "caret at the start";

  m().eInput->SetSelStart(0);
  m().eInput->SetSelLength(2);
  press(u"b_e_y");
  EXPECT_EQ(input(), u"abcxy") << "the selection is neither replaced nor typed over";
}

TEST_F(KeyboardInput, TypingRunsTheLookAheadAsTheKeyboardOfTheMachineDoes) {
  choose_page(k().ts_ru);
  for (const char16_t* letter : {u"b_r_p", u"b_r_r", u"b_r_i"}) press(letter);
  ASSERT_EQ(input(), u"при");
  EXPECT_TRUE(m().lbAssistSelect->Visible());
  const std::vector<UnicodeString> rows = list_items(m().lbAssistSelect);
  EXPECT_NE(std::find(rows.begin(), rows.end(), u"привет"), rows.end());
}

TEST_F(KeyboardInput, BackspaceTakesOffTheLastCharacter) {
  const struct {
    const char16_t* before;
    const char16_t* after;
  } cases[] = {
      {u"", u""},
      {u"да", u"д"},
      {u"д", u""},
      {u"д\U00020BB7", u"д"},      // a character outside the BMP goes whole, leaving no lone surrogate
      {u"\U00020BB7", u""},
      {u"мука\u0301", u"мука"},     // a combining stress mark goes on its own
      {u"\xD842", u""},            // a lone surrogate is one unit
  };
  for (const char16_t* bs : {u"b_e_zbs", u"b_j_zbs", u"b_r_zbs"}) {
    for (const auto& c : cases) {
      set_input(c.before);
      press(bs);
      EXPECT_EQ(input(), c.after) << UnicodeToUtf8(bs) << " on \"" << UnicodeToUtf8(c.before) << "\"";
    }
  }
}

TEST_F(KeyboardInput, ClearEmptiesTheInputAndCloseHidesTheLookAheadList) {
  set_input(u"дом");
  press(u"b_clear");
  EXPECT_EQ(input(), u"");

  UserClick(m().SpeedButton1);
  ASSERT_TRUE(k().Visible());
  s_assist_show(m(), true);
  press(u"b_cancel");
  EXPECT_FALSE(m().lbAssistSelect->Visible()) << "also when the keyboard typed nothing";
  EXPECT_FALSE(m().b_AssistSelect->Visible());
  EXPECT_FALSE(k().Visible());

  // The window's own close button only hides the keyboard.
  UserClick(m().SpeedButton1);
  s_assist_show(m(), true);
  UserCloseForm(&k());
  EXPECT_FALSE(k().Visible());
  EXPECT_TRUE(m().lbAssistSelect->Visible());
}

TEST_F(KeyboardInput, ChoosingAPageSetsTheVoiceBoxAndTheMainWindowsInputMode) {
  choose_page(k().ts_jp);
  EXPECT_TRUE(m().rbInputMode1->Checked()) << "kana are Japanese input";
  EXPECT_TRUE(k().cb_voice->Visible());

  choose_page(k().ts_en);
  EXPECT_FALSE(k().cb_voice->Visible());
  choose_page(k().ts_ru);
  EXPECT_TRUE(m().rbInputMode0->Checked());
  EXPECT_TRUE(k().cb_voice->Visible());

  m().cb_yomi->SetChecked(true);
  choose_page(k().ts_jp);
  EXPECT_TRUE(m().rbInputMode0->Checked()) << "kana for a Russian word in its reading";
}

TEST_F(KeyboardInput, TheEnglishPageTurnsToLatinOnlyInJapaneseInputMode) {
  press(u"b_e_zER");  // Russian lower; the input mode turns Russian
  choose_page(k().ts_ru);
  choose_page(k().ts_en);
  EXPECT_EQ(k().b_e_zER->Caption(), u"Rus") << "Russian input mode: the page stays as it was";
  EXPECT_EQ(k().b_e_a->Caption(), u"ф");

  press(u"b_e_shift");  // Russian upper
  choose_page(k().ts_jp);
  choose_page(k().ts_en);
  EXPECT_EQ(k().b_e_zER->Caption(), u"Eng") << "Japanese input mode";
  EXPECT_EQ(k().b_e_a->Caption(), u"a");
}

TEST_F(KeyboardInput, PagesSetFromCodeRunNoPageChange) {
  m().rbInputMode1->SetChecked(true);
  k().PageControl1->SetActivePage(k().ts_ru);
  EXPECT_TRUE(m().rbInputMode1->Checked());
  k().PageControl1->SetActivePage(k().ts_en);
  EXPECT_TRUE(k().cb_voice->Visible());
}

}  // namespace
