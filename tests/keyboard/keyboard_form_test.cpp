// The keyboard window at creation (by the stored "Keyboard" value and the display language) and the
// value the program stores for it at shutdown.
#include "platform/user_actions.h"
#include "tests/keyboard/keyboard_fixture.h"

namespace {

using KeyboardWindow = KeyboardTest;

// Values 0 to 3 each choose a page, and 2 and 3 share the English page but differ in alphabet. The
// values -1 and 4 lie outside that range and end up like 2, on the English page in Latin.
TEST_F(KeyboardWindow, TheStoredValueChoosesTheStartPageAndTheOtherPagesStartInTheirFirstStates) {
  const struct {
    int stored;
    TTabSheet* TfKeyboard::*page;
    // The toggle's caption names the alphabet now shown, not the one a click would lead to.
    const char16_t* toggle;
    const char16_t* b_e_a;
  } cases[] = {
      {-1, &TfKeyboard::ts_en, u"Eng", u"a"}, {0, &TfKeyboard::ts_ru, u"Eng", u"a"},
      {1, &TfKeyboard::ts_jp, u"Eng", u"a"},  {2, &TfKeyboard::ts_en, u"Eng", u"a"},
      {3, &TfKeyboard::ts_en, u"Rus", u"ф"},  {4, &TfKeyboard::ts_en, u"Eng", u"a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    start(c.stored);
    // The page is held as a pointer to member because each start() builds a new keyboard; a plain
    // pointer kept in the table would belong to an earlier one.
    EXPECT_EQ(k().PageControl1->ActivePage(), k().*c.page);
    EXPECT_EQ(k().b_e_zER->Caption(), c.toggle);
    EXPECT_EQ(k().b_e_a->Caption(), c.b_e_a);
    EXPECT_EQ(k().b_r_a->Caption(), u"а");
    EXPECT_EQ(k().b_j_a->Caption(), u"あ");
    // A user's change to the English page hides this box, so finding it visible in the rows that
    // start on ts_en shows that the page was set without the change handler.
    EXPECT_TRUE(k().cb_voice->Visible()) << "creation runs no page change";
    EXPECT_FALSE(k().cb_voice->Checked());
    EXPECT_TRUE(m().rbInputMode0->Checked()) << "creation leaves the input mode alone";
  }
}

// The case is not stored: Latin lower and upper both give 2, Russian lower and upper on the
// English page both give 3.
TEST_F(KeyboardWindow, ShutdownStoresThePageShownAndForTheEnglishPageItsAlphabet) {
  const struct {
    const char* state;
    std::vector<const char16_t*> keys;  // pressed after choosing the page
    TTabSheet* TfKeyboard::*page;
    int stored;
  } cases[] = {
      {"Russian page", {}, &TfKeyboard::ts_ru, 0},
      {"Russian page in upper case", {u"b_paste"}, &TfKeyboard::ts_ru, 0},
      {"kana page", {u"b_j_shift"}, &TfKeyboard::ts_jp, 1},
      {"Latin lower", {}, &TfKeyboard::ts_en, 2},
      {"Latin upper", {u"b_e_shift"}, &TfKeyboard::ts_en, 2},
      {"Russian lower", {u"b_e_zER"}, &TfKeyboard::ts_en, 3},
      {"Russian upper", {u"b_e_zER", u"b_e_shift"}, &TfKeyboard::ts_en, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // Rows expecting 0 start from 1, the kana page, and the others from 0, the Russian page. A
    // shutdown that merely left the old value in place would therefore fail in every row.
    start(c.stored == 0 ? 1 : 0);  // start elsewhere, so the value comes from the window
    choose_page(k().*c.page);
    for (const char16_t* name : c.keys) press(name);
    close_program();
    // Read only after close_program(), since the shutdown is what writes the value.
    EXPECT_EQ(stored_keyboard_value(), c.stored);
  }
}

TEST_F(KeyboardWindow, WindowAndStripInBothDisplayLanguages) {
  EXPECT_EQ(k().Caption(), u"fKeyboard");
  EXPECT_EQ(k().Left(), 0);
  EXPECT_EQ(k().Top(), 0);
  UserClick(m().SpeedButton1);  // the toolkit lays a window's client area out when it shows
  EXPECT_EQ(k().ClientWidth(), 606);
  EXPECT_EQ(k().ClientHeight(), 301);

  const struct {
    int display_mode;
    std::vector<const char16_t*> captions;  // b_paste, cb_voice, b_clear, b_cancel, ts_ru, ts_en, ts_jp
  } cases[] = {
      {1, {u"ｸﾘｯﾌﾟﾎﾞｰﾄﾞから貼付", u"音声", u"ｸﾘｱ", u"閉じる", u"ロシア語", u"英語/ロシア語", u"日本語"}},
      {0, {u"Paste from Clipboard", u"voice", u"Clear", u"Close", u"Russian", u"English/Russian", u"Japanese"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display_mode);
    start(2, c.display_mode);
    // Collected anew in each round, because start() has replaced the keyboard and its controls.
    // The order must match that of the captions, as the two lists are compared index by index.
    const TControl* controls[] = {k().b_paste, k().cb_voice, k().b_clear, k().b_cancel,
                                  k().ts_ru,   k().ts_en,    k().ts_jp};
    for (size_t i = 0; i < std::size(controls); ++i) EXPECT_EQ(controls[i]->Caption(), c.captions[i]);
    EXPECT_EQ(key(u"b_r_a")->Caption(), u"а") << "key captions are the same in both languages";
    EXPECT_EQ(key(u"b_e_zbs")->Caption(), u"BS");
    EXPECT_EQ(key(u"b_j_shift")->Caption(), u"shift");
  }
}

}  // namespace
