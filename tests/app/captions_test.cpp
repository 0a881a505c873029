/*
 * Checks that the window texts follow disp_mode, both when s_ui_lang is called directly and when
 * the display mode buttons are checked. A table pairs controls with their Japanese and English
 * texts, and the tests run the whole table after a switch or look at single cases beside it: label
 * slots, counts in captions, buttons that change their role, and captions that stay fixed. The
 * last test brings up its own main window for each stored mode, because the mode must be in the
 * settings before the window starts.
 */
#include "app/captions.h"

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_windows.h"

namespace {

enum class Shows { Caption, Hint, Text };

// One row of the sample: how to reach the control, which of its texts to read, and that text in
// both languages. A control may have several rows, as bFind has one for its caption and one for
// its hint.
struct Expected {
  // A function rather than a pointer, because the table is built before any window exists. The
  // control is looked up at each check, so rows for fWordTrans and fWordPhrase read the globals as
  // they are then.
  TControl* (*control)(TfMain&);
  Shows what;
  const char16_t* jp;
  const char16_t* en;
};

// Picks the property a row speaks of; Shows::Caption is handled by the default branch, which also
// gives the function a return value on each path.
UnicodeString shown(TControl* control, Shows what) {
  switch (what) {
    case Shows::Hint:
      return control->Hint();
    case Shows::Text:
      return control->Text();
    default:
      return control->Caption();
  }
}

// A sample of every page: captions, hints and the memo text, written out here as the user sees
// them (not read from the program's own tables).
// clang-format off
const Expected kSample[] = {
    {[](TfMain& m) -> TControl* { return m.ts_find; },          Shows::Caption, u"辞書検索",          u"Dictionary"},
    {[](TfMain& m) -> TControl* { return m.bFind; },            Shows::Caption, u"検索",              u"Search"},
    {[](TfMain& m) -> TControl* { return m.cb_yomi; },          Shows::Caption, u"読み",              u"J->R"},
    {[](TfMain& m) -> TControl* { return m.lbNumDisp; },        Shows::Caption, u"番号表示",          u"Number Display"},
    {[](TfMain& m) -> TControl* { return m.l_history_yomi; },   Shows::Caption, u"読み履歴",          u"J->R Hisroty"},
    {[](TfMain& m) -> TControl* { return m.b_clear_jp; },       Shows::Caption, u"クリア",            u"Clear"},
    {[](TfMain& m) -> TControl* { return m.ts_word_list; },     Shows::Caption, u"単語･熟語リスト",   u"Word/Phrase List"},
    {[](TfMain& m) -> TControl* { return m.b_dic_import; },     Shows::Caption, u"ｲﾝﾎﾟｰﾄ",            u"Import"},
    {[](TfMain& m) -> TControl* { return m.gbUserDic; },        Shows::Caption, u"ユーザ辞書",        u"User Dictionary"},
    {[](TfMain& m) -> TControl* { return m.l_user_dic_mnt1; },  Shows::Caption, u"(*は必須入力項目)", u"(* - Enevitable Input Items)"},
    {[](TfMain& m) -> TControl* { return m.l_word_furi; },      Shows::Caption, u"日本語読み(ひらがな)*", u"Japanese (Hirakana)*"},
    {[](TfMain& m) -> TControl* { return m.l_desc_ru; },        Shows::Caption, u"ロシア語単語の解説", u"Description about Russian Word"},
    {[](TfMain& m) -> TControl* { return m.rbDispMode0; },      Shows::Caption, u"英語",              u"English"},
    {[](TfMain& m) -> TControl* { return m.rbExerciseSound2; }, Shows::Caption, u"音声+回答",         u"ON+ANS"},
    {[](TfMain& m) -> TControl* { return m.l_max_sample; },     Shows::Caption, u"<- 文例の最大表示数", u"<- Max. No. of Sample sentences"},
    {[](TfMain& m) -> TControl* { return m.ts_set01; },         Shows::Caption, u"一般設定2",         u"General Settings 2"},
    {[](TfMain& m) -> TControl* { return m.cbAnalForm; },       Shows::Caption, u"変化形未登録単語は推定変化形を表示する", u"Presumed Wordform Display of None Registered"},
    {[](TfMain& m) -> TControl* { return m.rbTouchPad1; },      Shows::Caption, u"有",                u"Yes"},
    {[](TfMain& m) -> TControl* { return m.ts_set1; },          Shows::Caption, u"音声演習設定",      u"Sound Exercise Settings"},
    {[](TfMain& m) -> TControl* { return m.l_snd_pause; },      Shows::Caption, u"2. 見出し語と翻訳間の間隔(秒)", u"2. Pause between Word and Translations (sec)"},
    {[](TfMain& m) -> TControl* { return m.rb_snd_tr_order1; }, Shows::Caption, u"全翻訳をｎ回づつ順番に読み上げる", u"Each*n"},
    {[](TfMain& m) -> TControl* { return m.bFind; },            Shows::Hint,    u"入力欄文字列の検索実行", u"Input Word Search"},
    {[](TfMain& m) -> TControl* { return m.ts_phrase; },        Shows::Hint,    u"関連熟語リスト表示", u"Related Phrase List"},
    {[](TfMain& m) -> TControl* { return m.SpeedButton1; },     Shows::Hint,    u"入力用スクリーンキーボード", u"Screen Keyboard"},
    {[](TfMain& m) -> TControl* { return m.m_ud_reset; },       Shows::Text,
     u"このボタンは登録されている全てのユーザ辞書を削除します。ユーザ辞書が壊れた時などやむをえないときのみ使用してください。",
     u"All the User's Dictionaries shall be deleted. Use this button only in the case User's dictionaries have been crushed."},
    {[](TfMain& m) -> TControl* { return m.b_detail; },         Shows::Caption, u"詳細全表示",        u"All Details"},
    {[](TfMain& m) -> TControl* { return m.ts_phrase; },        Shows::Caption, u"関連熟語リスト",    u"Phrase"},
    {[](TfMain&) -> TControl* { return fWordTrans; },           Shows::Caption, u"リスト表示",        u"List"},
    {[](TfMain&) -> TControl* { return fWordPhrase; },          Shows::Caption, u"関連熟語リスト",    u"Phrase"},
};
// clang-format on

class Captions : public UiWindowsTest {
 protected:
  // Goes through the whole sample without stopping at a mismatch, so one run reports each wrong
  // text. The caller must have switched the language already; this only reads the controls.
  void expect_language(bool japanese) {
    for (const auto& row : kSample) {
      const UnicodeString want = japanese ? row.jp : row.en;
      EXPECT_EQ(UnicodeToUtf8(shown(row.control(m()), row.what)), UnicodeToUtf8(want));
    }
  }
};

TEST_F(Captions, EachLanguageShowsItsTexts) {
  // Japanese comes first and English second, so the second turn starts from Japanese texts, and a
  // control that the switch misses still shows its Japanese text and fails.
  for (const uint8_t mode : {1, 0}) {
    SCOPED_TRACE(mode);
    m().disp_mode = mode;
    s_ui_lang(m());
    expect_language(mode == 1);
  }
}

TEST_F(Captions, DisplayModeButtonsSwitchToTheOtherLanguageAndBack) {
  // s_ui_lang is not called here: checking the button must by itself set disp_mode and relabel the
  // windows.
  m().rbDispMode0->SetChecked(true);
  EXPECT_EQ(m().disp_mode, 0);
  {
    SCOPED_TRACE("English");
    expect_language(false);
  }
  m().rbDispMode1->SetChecked(true);
  EXPECT_EQ(m().disp_mode, 1);
  {
    SCOPED_TRACE("Japanese again");
    expect_language(true);
  }
}

// These slots are strings in the window's state, not controls, so the sample table does not reach
// them.
TEST_F(Captions, LabelSlotsFollowTheLanguage) {
  struct Case {
    uint8_t mode;
    const char16_t* detail;
    const char16_t* pf;
    const char16_t* impf;
    const char16_t* phrase;
    const char16_t* tan_gen;
  };
  const Case cases[] = {
      {1, u"詳細全表示", u"完了体動詞", u"不完了体動詞", u"関連熟語リスト", u"関連語"},
      {0, u"All Details", u"pf word", u"impf word", u"Phrase", u"Reference"},
  };
  for (const auto& c : cases) {
    m().disp_mode = c.mode;
    s_ui_lang(m());
    EXPECT_EQ(m().cap_detail, c.detail);
    EXPECT_EQ(m().cap_pf_word, c.pf);
    EXPECT_EQ(m().cap_impf_word, c.impf);
    EXPECT_EQ(m().cap_phrase, c.phrase);
    EXPECT_EQ(m().cap_tan_gen, c.tan_gen);
  }
}

TEST_F(Captions, OnlyModeOneIsJapanese) {
  // A value that is neither 0 nor 1 tells a test for "equal to 1" from a test for "not 0": the
  // second would give Japanese here.
  m().disp_mode = 2;
  s_ui_lang(m());
  EXPECT_EQ(m().bFind->Caption(), u"Search");
}

TEST_F(Captions, SwitchDropsTheCountsOfAShownDetailPage) {
  // Captions with a count, as a shown detail page leaves them, are set by hand. The switch must
  // write the whole caption anew, so "(12)" and "(3)" are gone and not carried over to the English
  // text.
  m().b_detail->SetCaption(u"詳細全表示(12)");
  m().ts_phrase->SetCaption(u"関連熟語リスト(3)");
  m().rbDispMode0->SetChecked(true);
  EXPECT_EQ(m().b_detail->Caption(), u"All Details");
  EXPECT_EQ(m().ts_phrase->Caption(), u"Phrase");
}

TEST_F(Captions, PartnerButtonsKeepTheirRoleAcrossTheSwitch) {
  m().rbDispMode1->SetChecked(true);
  EXPECT_EQ(m().b_impf_word->Caption(), u"不完了体動詞");
  EXPECT_EQ(m().b_tan_gen->Caption(), u"関連語");
  // The detail view made the partner button lead to a perfective verb.
  m().impf_word_caption = &UiState::cap_pf_word;
  // impf_word_caption is a pointer to a member that says which slot labels the button. The switch
  // must read the label through it: a switch that took cap_impf_word regardless would show "impf
  // word" here instead of "pf word".
  m().rbDispMode0->SetChecked(true);
  EXPECT_EQ(m().b_impf_word->Caption(), u"pf word");
  EXPECT_EQ(m().b_tan_gen->Caption(), u"Reference");
  // The third role borrows the slot of the neighbouring button b_tan_gen, so after the switch back
  // to Japanese the button carries that button's text.
  m().impf_word_caption = &UiState::cap_tan_gen;
  m().rbDispMode1->SetChecked(true);
  EXPECT_EQ(m().b_impf_word->Caption(), u"関連語");
}

TEST_F(Captions, MenusAndFixedCaptionsStayAsTheyAre) {
  // Japanese is the mode that can show a fault here: in English mode, texts such as "Exit" would
  // look right even if the switch had translated them.
  m().disp_mode = 1;
  s_ui_lang(m());
  EXPECT_EQ(m().Translate1->Caption(), u"Translate");
  EXPECT_EQ(m().mmExit1->Caption(), u"Exit");
  EXPECT_EQ(m().AboutVIRELKO1->Caption(), u"About VIRELKO");
  EXPECT_EQ(m().m1SelectAll1->Caption(), u"Select All");
  EXPECT_EQ(m().rbInputMode1->Caption(), u"Jp");
  EXPECT_EQ(m().rbDisplayScale1->Caption(), u"125%");
  EXPECT_EQ(m().b_AssistSelect->Caption(), u"x");
}

TEST_F(Captions, PopupTitlesWaitUntilTheWindowsExist) {
  // At start-up the main window sets its captions before the pop-up windows are created.
  delete fWordTrans;
  // The pointer is cleared after the delete, so that s_ui_lang meets a missing window and not a
  // freed one. It must skip that window and still label fWordPhrase.
  fWordTrans = nullptr;
  m().disp_mode = 0;
  s_ui_lang(m());
  EXPECT_EQ(fWordPhrase->Caption(), u"Phrase");
  // The new window comes after the switch and still bears its initial caption, which shows that
  // the skipped title is not made up for by itself. It also leaves the global pointing to a live
  // window when the test ends.
  fWordTrans = new TfWordTrans(nullptr);
  EXPECT_EQ(fWordTrans->Caption(), u"fWordTrans");
}

TEST_F(Captions, OsLanguageModeButtonsOnlySetTheMode) {
  // The mode goes to 1 and then back to 0, so neither check can pass on a value left from before
  // both clicks.
  m().rbOSLangMode1->SetChecked(true);
  EXPECT_EQ(m().os_lang_mode, 1);
  m().rbOSLangMode0->SetChecked(true);
  EXPECT_EQ(m().os_lang_mode, 0);
}

}  // namespace

namespace {

TEST(CaptionsAtStartUp, StoredDisplayModeLabelsTheWindowFromTheStart) {
  struct Case {
    int stored;
    const char16_t* find;
    const char16_t* settings_tab;
    bool english_checked;
  };
  const Case cases[] = {{0, u"Search", u"General Settings 1", true}, {1, u"検索", u"一般設定1", false}};
  for (const auto& c : cases) {
    // A fresh folder and settings file for each turn, so the mode stored by the first case cannot
    // reach the second.
    TempDir dir;
    const std::string settings = dir.file("settings.ini");
    MainWindowFixture w(settings);
    // Stored after the fixture has been given its settings path and before Start(), which has to
    // pick the value up; stored any later, it would not test the start-up.
    TRegIniFile(u"Software\\Quillmarsh\\Virelko").WriteInteger(u"SetUp", u"DisplayMode", c.stored);
    w.Start();
    EXPECT_EQ(w.m().disp_mode, c.stored);
    EXPECT_EQ(w.m().bFind->Caption(), c.find);
    EXPECT_EQ(w.m().ts_set0->Caption(), c.settings_tab);
    EXPECT_EQ(w.m().rbDispMode0->Checked(), c.english_checked);
  }
}

}  // namespace
