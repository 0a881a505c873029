/*
 * Puts the main window into Japanese or English from tables that pair a target with a text in each
 * language. s_ui_lang reads disp_mode once and walks the tables in turn: captions, hints, memo
 * text, label slots and the titles of the pop-up lists. The label slots are shared with the detail
 * view, so their texts go into the window's state first and from there onto the four controls that
 * show them. The two display-mode handlers set disp_mode and then call s_ui_lang, which relabels
 * the window at once. The OS language handlers store a number and touch no caption.
 */
#include "app/captions.h"

#include "app/control_table.h"
#include "app/main_form.h"
#include "app/small_windows.h"

namespace {

// One text pair for one control. The row does not say which property it sets: the table it stands
// in does, since s_ui_lang calls SetCaption for kCaptions and kPopupTitles, SetHint for kHints and
// SetText for kMemoTexts. A control may therefore have a row in more than one table, as b_voice
// has for its caption "Voice" and its hint "Voice Output".
struct CaptionRow {
  // A function, not a stored pointer, so the constant tables can be set up before the window
  // exists and each call reads the member as it is then. In the caption, hint and memo tables the
  // result is used unchecked and must not be null; only the pop-up rows may return null.
  ControlAccess control;
  // Text for disp_mode 1. The rows hold bare pointers, so they need texts that live as long as the
  // program, as string literals do.
  const char16_t* jp;
  // Text for every disp_mode but 1. A row that leaves it out still compiles and holds a null
  // pointer here, so a new row must give both languages.
  const char16_t* en;
};

// One text pair for a label that is kept in the window's state instead of going straight to a
// control. The detail view can add a count to such a label, and b_impf_word can change its role,
// so the bare text in the current language has to stay at hand.
struct SlotRow {
  // Names a field of UiState, not an address, so the table is tied to no particular window. It is
  // applied to the window at hand as m.*row.slot, which works because UiState is a base of TfMain.
  UnicodeString UiState::*slot;
  const char16_t* jp;
  // Stored in the slot unless disp_mode is 1: cap_tan_gen holds "Reference" then, and 関連語 in
  // Japanese.
  const char16_t* en;
};

// clang-format off
// Captions of the main window (for a tab sheet or group box its title).
//   control                         Japanese                                English
const CaptionRow kCaptions[] = {
    // Search page and main tabs
    {ctl<&TfMain::ts_find>,          u"辞書検索",                             u"Dictionary"},
    {ctl<&TfMain::ts_browser>,       u"一括検索",                             u"Collective Search"},
    {ctl<&TfMain::ts_history>,       u"履歴",                                 u"History"},
    {ctl<&TfMain::bFind>,            u"検索",                                 u"Search"},
    {ctl<&TfMain::gbInputMode>,      u"入力言語",                             u"Input Language"},
    {ctl<&TfMain::cb_yomi>,          u"読み",                                 u"J->R"},
    {ctl<&TfMain::cb_pred>,          u"先読み",                               u"Pred"},
    {ctl<&TfMain::b_tutor>,          u"演習",                                 u"Tutor"},
    {ctl<&TfMain::l_select>,         u"選択欄",                               u"Select"},
    {ctl<&TfMain::b_voice>,          u"音声",                                 u"Voice"},
    {ctl<&TfMain::b_henka>,          u"変化形",                               u"Wordforms"},
    {ctl<&TfMain::b_sep>,            u"別窓",                                 u"Windows"},
    {ctl<&TfMain::ts_detail>,        u"詳細翻訳",                             u"Details"},
    {ctl<&TfMain::ts_list>,          u"リスト表示",                           u"List"},
    {ctl<&TfMain::lbNumDisp>,        u"番号表示",                             u"Number Display"},
    // History page
    {ctl<&TfMain::l_history_ru>,     u"ロシア語履歴",                         u"Russian History"},
    {ctl<&TfMain::l_history_jp>,     u"日本語履歴",                           u"Japanese History"},
    {ctl<&TfMain::l_history_yomi>,   u"読み履歴",                             u"J->R Hisroty"},
    {ctl<&TfMain::b_clear_ru>,       u"クリア",                               u"Clear"},
    {ctl<&TfMain::b_clear_jp>,       u"クリア",                               u"Clear"},
    {ctl<&TfMain::b_clear_yomi>,     u"クリア",                               u"Clear"},
    // User-dictionary list page
    {ctl<&TfMain::ts_dic_list>,      u"ユーザ辞書リスト",                     u"User Dic List"},
    {ctl<&TfMain::ts_word_list>,     u"単語･熟語リスト",                      u"Word/Phrase List"},
    {ctl<&TfMain::b_dic_add>,        u"追加",                                 u"Add"},
    {ctl<&TfMain::b_dic_edit>,       u"名称編集",                             u"Name Edit"},
    {ctl<&TfMain::b_dic_del>,        u"削除",                                 u"Del"},
    {ctl<&TfMain::b_dic_export>,     u"ｴｸｽﾎﾟｰﾄ",                              u"Export"},
    {ctl<&TfMain::b_dic_import>,     u"ｲﾝﾎﾟｰﾄ",                               u"Import"},
    {ctl<&TfMain::b_word_add>,       u"追加",                                 u"Add"},
    {ctl<&TfMain::b_word_edit>,      u"編集",                                 u"Edit"},
    {ctl<&TfMain::b_word_del>,       u"削除",                                 u"Del"},
    {ctl<&TfMain::lb_sort>,          u"ソート",                               u"Sort"},
    {ctl<&TfMain::l_user_dic_name1>, u"ユーザ辞書名:",                        u"User Dic Name:"},
    {ctl<&TfMain::gbUserDic>,        u"ユーザ辞書",                           u"User Dictionary"},
    // User-dictionary entry page
    {ctl<&TfMain::l_user_dic_mnt>,   u"ユーザ辞書保守画面",                   u"User Dictionary Maintenance"},
    {ctl<&TfMain::l_user_dic_mnt1>,  u"(*は必須入力項目)",                    u"(* - Enevitable Input Items)"},
    {ctl<&TfMain::b_word_reg>,       u"新規登録",                             u"Add"},
    {ctl<&TfMain::b_word_save>,      u"上書登録",                             u"Save"},
    {ctl<&TfMain::b_word_cancel>,    u"ｷｬﾝｾﾙ",                                u"Cancel"},
    {ctl<&TfMain::l_word_ru>,        u"ロシア語原形*",                        u"Russian Word/Phrase*"},
    {ctl<&TfMain::gb_rik>,           u"力点位置:",                            u"Accent:"},
    {ctl<&TfMain::l_hinsi>,          u"品詞",                                 u"Part of Speech"},
    {ctl<&TfMain::l_cate>,           u"分類",                                 u"Category"},
    {ctl<&TfMain::l_desc_ru>,        u"ロシア語単語の解説",                   u"Description about Russian Word"},
    {ctl<&TfMain::l_desc_jp>,        u"日本語訳の解説",                       u"Description about Japanese Word"},
    {ctl<&TfMain::l_word_jp>,        u"日本語訳語*",                          u"Japanese Word*"},
    {ctl<&TfMain::l_word_furi>,      u"日本語読み(ひらがな)*",                u"Japanese (Hirakana)*"},
    // First settings page
    {ctl<&TfMain::ts_set0>,          u"一般設定1",                            u"General Settings 1"},
    {ctl<&TfMain::gbDispMode>,       u"表示モード",                           u"Display Mode"},
    {ctl<&TfMain::rbDispMode0>,      u"英語",                                 u"English"},
    {ctl<&TfMain::rbDispMode1>,      u"日本語",                               u"Japanese"},
    {ctl<&TfMain::gbExerciseSound>,  u"演習時の音声使用",                     u"Exercise Sound"},
    {ctl<&TfMain::rbExerciseSound0>, u"音声無",                               u"OFF"},
    {ctl<&TfMain::rbExerciseSound1>, u"音声有",                               u"ON"},
    {ctl<&TfMain::rbExerciseSound2>, u"音声+回答",                            u"ON+ANS"},
    {ctl<&TfMain::gbDisplayScale>,   u"表示スケール",                         u"Scale of Display"},
    {ctl<&TfMain::gbResultMode>,     u"検索結果の表示",                       u"Display of Search Results"},
    {ctl<&TfMain::rbResultMode0>,    u"変更なし",                             u"No Change"},
    {ctl<&TfMain::rbResultMode1>,    u"詳細",                                 u"Details"},
    {ctl<&TfMain::rbResultMode2>,    u"リスト",                               u"List"},
    {ctl<&TfMain::gbPhraseList>,     u"関連熟語リストの作成",                 u"Phrase List"},
    {ctl<&TfMain::rbPhraseList0>,    u"しない",                               u"OFF"},
    {ctl<&TfMain::rbPhraseList1>,    u"する",                                 u"ON"},
    {ctl<&TfMain::l_disp_detail>,    u"詳細欄の表示",                         u"Display in Detail Translation"},
    {ctl<&TfMain::cbAllPhrase>,      u"全関連熟語の表示",                     u"All Phrases Display"},
    {ctl<&TfMain::l_max_phrase>,     u"<- 関連熟語の最大表示数",              u"<- Max. No. of Phrases"},
    {ctl<&TfMain::cbAllSample>,      u"全文例の表示",                         u"All Sample Sentences Display"},
    {ctl<&TfMain::l_max_sample>,     u"<- 文例の最大表示数",                  u"<- Max. No. of Sample sentences"},
    {ctl<&TfMain::l_his_max>,        u"最大履歴数",                           u"History Max"},
    {ctl<&TfMain::l_his_max_rus>,    u"ロシア語",                             u"Russian"},
    {ctl<&TfMain::l_his_max_jpn>,    u"日本語",                               u"Japanese"},
    {ctl<&TfMain::l_his_max_yomi>,   u"読み",                                 u"Yomi"},
    {ctl<&TfMain::l_font_size>,      u"詳細表示フォントサイズ",               u"Detail Display Font Size"},
    // Second settings page
    {ctl<&TfMain::ts_set01>,         u"一般設定2",                            u"General Settings 2"},
    {ctl<&TfMain::gbTouchPad>,       u"タッチパッド",                         u"Touch Pad"},
    {ctl<&TfMain::rbTouchPad0>,      u"無",                                   u"No"},
    {ctl<&TfMain::rbTouchPad1>,      u"有",                                   u"Yes"},
    {ctl<&TfMain::gbAhead>,          u"ロシア語先読み入力対象語",             u"Subject of Look-ahead Input"},
    {ctl<&TfMain::rbAhead0>,         u"見出語のみ",                           u"Only Headwords"},
    {ctl<&TfMain::rbAhead1>,         u"全変化形",                             u"All Variations"},
    {ctl<&TfMain::gbPrepos>,         u"前置詞の関連熟語リスト作成",           u"Phrase List Making of Preposition"},
    {ctl<&TfMain::rbPrepos0>,        u"しない",                               u"OFF"},
    {ctl<&TfMain::rbPrepos1>,        u"する",                                 u"ON"},
    {ctl<&TfMain::cbConstNotForm>,   u"不変化名詞の変化形名称は表示しない",   u"No Wordform Display of Constant Word"},
    {ctl<&TfMain::cbAnalForm>,       u"変化形未登録単語は推定変化形を表示する", u"Presumed Wordform Display of None Registered"},
    {ctl<&TfMain::lbAnalForm>,       u"(カッコ付きで表示)",                   u"(in Parentheses)"},
    {ctl<&TfMain::b_ud_reset>,       u"ユーザ辞書の全クリア",                 u"User's Dictionaries All Clear"},
    // Sound-exercise settings page
    {ctl<&TfMain::ts_set1>,          u"音声演習設定",                         u"Sound Exercise Settings"},
    {ctl<&TfMain::l_snd_wdtr>,       u"0. １つの見出し語と翻訳語に対して",    u"0. Word and Translations"},
    {ctl<&TfMain::gb_snd_random>,    u"見出し語選択方法",                     u"Word Choice"},
    {ctl<&TfMain::rb_snd_random0>,   u"ランダム",                             u"Random"},
    {ctl<&TfMain::rb_snd_random1>,   u"並び順",                               u"Array order"},
    {ctl<&TfMain::cb_snd_continue>,  u"連続再生",                             u"Continuous Play"},
    {ctl<&TfMain::l_snd_repeat>,     u"繰り返し回数",                         u"Repeat (times)"},
    {ctl<&TfMain::l_snd_int>,        u"間隔(秒)",                             u"Interval (sec)"},
    {ctl<&TfMain::gb_snd_order>,     u"読み上げ順",                           u"Play Order"},
    {ctl<&TfMain::rb_snd_order0>,    u"見出し語->翻訳語",                     u"Word->Translations"},
    {ctl<&TfMain::rb_snd_order1>,    u"翻訳語->見出し語",                     u"Translations->Word"},
    {ctl<&TfMain::l_snd_wd>,         u"1. 見出し語",                          u"1. Word"},
    {ctl<&TfMain::cb_snd_wd_hist>,   u"見出し語を履歴に追加",                 u"Add Word to History"},
    {ctl<&TfMain::l_snd_wd_repeat>,  u"繰り返し回数",                         u"Repeat (times)"},
    {ctl<&TfMain::l_snd_wd_int>,     u"間隔(秒)",                             u"Interval (sec)"},
    {ctl<&TfMain::l_snd_pause>,      u"2. 見出し語と翻訳間の間隔(秒)",        u"2. Pause between Word and Translations (sec)"},
    {ctl<&TfMain::l_snd_tr>,         u"3. 翻訳語",                            u"3. Translations"},
    {ctl<&TfMain::cb_snd_tr_hist>,   u"翻訳語を履歴に追加",                   u"Add Translations to History"},
    {ctl<&TfMain::l_snd_tr_repeat>,  u"繰り返し回数",                         u"Repeat (times)"},
    {ctl<&TfMain::l_snd_tr_int>,     u"間隔(秒)",                             u"Interval (sec)"},
    {ctl<&TfMain::gb_snd_tr_item>,   u"翻訳語の読み上げアイテム",             u"Translations Play Items"},
    {ctl<&TfMain::rb_snd_tr_item0>,  u"始めのN個の翻訳だけ",                  u"Only First N Translations"},
    {ctl<&TfMain::rb_snd_tr_item1>,  u"全部の翻訳",                           u"All Translations"},
    {ctl<&TfMain::gb_snd_tr_order>,  u"翻訳語の読み上げ順",                   u"Translations Repeat Order"},
    {ctl<&TfMain::rb_snd_tr_order0>, u"翻訳を順番に読み上げこれをｎ回繰り返す", u"All*n"},
    {ctl<&TfMain::rb_snd_tr_order1>, u"全翻訳をｎ回づつ順番に読み上げる",     u"Each*n"},
};

// Hints (tooltips) of the main window's controls.
//   control                         Japanese                                English
const CaptionRow kHints[] = {
    {ctl<&TfMain::bFind>,            u"入力欄文字列の検索実行",               u"Input Word Search"},
    {ctl<&TfMain::b_detail>,         u"詳細翻訳の未表示の内容を表示",         u"Additional display of detail translations"},
    {ctl<&TfMain::b_voice>,          u"音声出力",                             u"Voice Output"},
    {ctl<&TfMain::cb_yomi>,          u"ロシア語をカナ入力してそのロシア語を入力補助リストに表示", u"Russian Word Input by Japanese Kana"},
    {ctl<&TfMain::b_tutor>,          u"ロシア語演習",                         u"Russian Exercise"},
    {ctl<&TfMain::b_henka>,          u"変化形テーブル表示",                   u"Wordforms Table Display"},
    {ctl<&TfMain::ts_detail>,        u"詳細翻訳表示",                         u"Detailed Translation"},
    {ctl<&TfMain::ts_list>,          u"翻訳リスト表示",                       u"Translation List"},
    {ctl<&TfMain::ts_phrase>,        u"関連熟語リスト表示",                   u"Related Phrase List"},
    {ctl<&TfMain::b_sep>,            u"リスト表示、関連熟語リストを個別ウィンドウに表示", u"Display of List, Phrase in Separate Windows"},
    {ctl<&TfMain::SpeedButton1>,     u"入力用スクリーンキーボード",           u"Screen Keyboard"},
};

// The whole text of the memo beside the user-dictionary reset button.
const CaptionRow kMemoTexts[] = {
    {ctl<&TfMain::m_ud_reset>,
     u"このボタンは登録されている全てのユーザ辞書を削除します。ユーザ辞書が壊れた時などやむをえないときのみ使用してください。",
     u"All the User's Dictionaries shall be deleted. Use this button only in the case User's dictionaries have been crushed."},
};

// Label slots that the detail view puts on its buttons and its phrase tab.
//   slot                            Japanese                                English
const SlotRow kLabelSlots[] = {
    {&UiState::cap_detail,           u"詳細全表示",                           u"All Details"},
    {&UiState::cap_pf_word,          u"完了体動詞",                           u"pf word"},
    {&UiState::cap_impf_word,        u"不完了体動詞",                         u"impf word"},
    {&UiState::cap_phrase,           u"関連熟語リスト",                       u"Phrase"},
    {&UiState::cap_tan_gen,          u"関連語",                               u"Reference"},
};

// Titles of the two pop-up list windows.
//   window                          Japanese                                English
const CaptionRow kPopupTitles[] = {
    {[](TfMain&) -> TControl* { return fWordTrans; },  u"リスト表示",     u"List"},
    {[](TfMain&) -> TControl* { return fWordPhrase; }, u"関連熟語リスト", u"Phrase"},
};
// clang-format on

const char16_t* pick(const CaptionRow& row, bool japanese) { return japanese ? row.jp : row.en; }

}  // namespace

// The controls must have been built, because the first three loops use them without a check. The
// old texts are not read, so the call can be repeated and the last one decides. The label slots
// must be filled before the four captions at the end read them, or those controls would keep the
// former language. Example with disp_mode 0: bFind gets the caption "Search" and the hint "Input
// Word Search", cap_phrase becomes "Phrase", and ts_phrase then takes its title from that slot.
void s_ui_lang(TfMain& m) {
  // Fixed once for the whole pass, so that the tables agree on one language. Only 1 means
  // Japanese: 0 gives English, and so would a stray 2.
  const bool japanese = m.disp_mode == 1;
  // b_detail, ts_phrase, b_impf_word and b_tan_gen have no row in this table, since their captions
  // come from the label slots below. Any other new control whose caption depends on the language
  // needs a row in kCaptions.
  for (const auto& row : kCaptions) row.control(m)->SetCaption(pick(row, japanese));
  // Hints are independent of captions: b_detail and ts_phrase have a row here although their
  // captions are set further down, and their hints stay as they are when the detail view adds a
  // count to the caption.
  for (const auto& row : kHints) row.control(m)->SetHint(pick(row, japanese));
  // A memo's content is its text, not a caption, hence SetText. It replaces the whole content, so
  // anything else written into m_ud_reset is lost at a language change.
  for (const auto& row : kMemoTexts) row.control(m)->SetText(pick(row, japanese));
  // Both cap_pf_word and cap_impf_word are stored although b_impf_word shows one label at a time,
  // so the other is already in the right language when the button's role changes. The choice
  // between them, impf_word_caption, is left alone.
  for (const auto& row : kLabelSlots) m.*row.slot = japanese ? row.jp : row.en;
  // The pop-up windows are created after the main window's start-up has run this the first time.
  for (const auto& row : kPopupTitles) {
    // The row's function reads the global pointer at the moment of the call. A null pointer means
    // that the pop-up has not been made yet or that destroy_windows has already deleted it, and
    // the row is skipped. Once the window exists, a language change reaches it: fWordPhrase gets
    // the title "Phrase" when disp_mode is 0.
    if (TControl* window = row.control(m)) window->SetCaption(pick(row, japanese));
  }
  // From here on the slots just filled are read, so these lines must stay below that loop; above
  // it, b_detail would get the label of the language before.
  m.b_detail->SetCaption(m.cap_detail);
  // The tab and the pop-up window fWordPhrase carry the same title, but from two tables: 関連熟語リスト
  // and "Phrase" stand in kLabelSlots and again in kPopupTitles, and must be changed together to
  // stay alike.
  m.ts_phrase->SetCaption(m.cap_phrase);
  // impf_word_caption tells which slot applies, not its text, so the button keeps its role through
  // a language change. If it points to cap_pf_word, going from disp_mode 1 to 0 turns 完了体動詞 into
  // "pf word". The expression reads as m.*(m.impf_word_caption), and the pointer must be set
  // before the first call, as applying a null member pointer is undefined.
  m.b_impf_word->SetCaption(m.*m.impf_word_caption);
  // Unlike b_impf_word, this button takes a fixed slot here, so no pointer has to choose it.
  m.b_tan_gen->SetCaption(m.cap_tan_gen);
}

// Sets disp_mode before the call, because s_ui_lang takes the language from there and not from the
// radio buttons. The handler also runs when code checks rbDispMode0, so that relabels the whole
// window too.
void TfMain::rbDispMode0Click(TObject*) {
  disp_mode = 0;
  // s_ui_lang is a free function that works on the window it is given; the pop-up titles change in
  // the same call through their global pointers.
  s_ui_lang(*this);
}

// The Japanese counterpart: 1 is the one value that s_ui_lang takes as Japanese, so bFind goes
// from "Search" to 検索. A repeated click runs the whole pass again with the same texts and puts the
// bare labels back on b_detail and ts_phrase.
void TfMain::rbDispMode1Click(TObject*) {
  disp_mode = 1;
  s_ui_lang(*this);
}

// The OS language mode is only kept for the next run; nothing else reads it.
void TfMain::rbOSLangMode0Click(TObject*) { os_lang_mode = 0; }

// Does not call s_ui_lang, so no caption changes: the interface language follows disp_mode alone,
// and os_lang_mode can be 1 while the window is in English.
void TfMain::rbOSLangMode1Click(TObject*) { os_lang_mode = 1; }
