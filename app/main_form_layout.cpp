// The main window's controls and their design state: where each stands, its first caption, its
// range and whether it starts hidden. Start-up then reads the settings into them and sets the
// captions of the chosen interface language.
#include <array>

#include "app/control_layout.h"
#include "app/main_form.h"
#include "store/field_codes.h"
#include "view/detail_lists.h"

namespace {

// Makes a control of kind T aligned on `parent` (its height or width given for top/bottom or
// left/right alignment).
template <class T>
T* align(TfMain* form, TWinControl* parent, const char16_t* name, TAlign where, int size = 0) {
  T* control = new T(form, parent, name);
  control->SetAlign(where);
  // The size is set only where it is free. For alClient neither test holds and the size is
  // ignored, so callers leave it out; for the four edge alignments leaving it out would give a
  // control of size 0.
  if (where == alTop || where == alBottom) control->SetHeight(size);
  if (where == alLeft || where == alRight) control->SetWidth(size);
  return control;
}

// No page index is passed, so the order of the tabs rests on the order in which the callers make
// their sheets. The page control must exist already, so whatever makes it has to run before the
// builders of its pages.
TTabSheet* page(TfMain* form, TPageControl* pages, const char16_t* name, const UnicodeString& caption) {
  TTabSheet* sheet = new TTabSheet(form, pages, name);
  sheet->SetCaption(caption);
  return sheet;
}

// An up-down spinner bound to its number edit, standing right of it.
TUpDown* spinner(TfMain* form, TWinControl* parent, const char16_t* name, TEdit* edit, int min, int max,
                 int position) {
  // The edit's bounds are read at this moment, so the edit has to be placed first; moving it later
  // does not move the spinner. e_max_phrase at left 8 with width 40 puts its spinner at 48, and
  // with its 16 pixels it ends at 64, clear of the label at 70.
  TUpDown* ud = place<TUpDown>(form, parent, name, edit->Left() + edit->Width(), edit->Top(), 16, edit->Height());
  // Range before position: a VCL up-down clamps its position to the range in force, which is 0 to
  // 100 by default, so the other order could alter a start value.
  ud->SetMin(min);
  ud->SetMax(max);
  ud->SetPosition(position);
  // The edit is tied on last, when range and position are final, so the text it takes over is the
  // start value, 5 for e_max_phrase.
  ud->SetAssociate(edit);
  return ud;
}

// The parent is either the root Items() of a menu or another entry, which then opens as a submenu.
// That is why Translate1 is made first and then passed as parent to the entries under it.
TMenuItem* item(TfMain* form, TMenuItem* parent, const char16_t* name, const UnicodeString& caption,
                TShortCut shortcut = 0) {
  TMenuItem* entry = new TMenuItem(form, parent, name);
  entry->SetCaption(caption);
  if (shortcut != 0) entry->SetShortCut(shortcut);
  return entry;
}

// A hidden control still exists and keeps its text, items and checked state. Controls that serve
// as storage, such as lbSelect and lTutorWidth, depend on this.
void hide(TControl* control) { control->SetVisible(false); }

// The files that the maintenance page's record dump can show (the leading blank of the first ten
// and the trailing blanks belong to the texts).
// clang-format off
constexpr std::array<const char16_t*, 73> kDumpFiles = {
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
  u"64. d8_0 *", u"65. d8_1 *", u"66. d8_2", u"67. du8_8", u"68. du8_9", u"69. d81_0", u"70. d81_1",
  u"71. d81_2", u"72. d71b_0", u"73. d71a_2", u"74. d72b_0", u"75. d72a_2",
};
// clang-format on

// The parts of speech the pair editor offers, "-----" for none.
// clang-format off
constexpr std::array<const char16_t*, 23> kPartOfSpeechChoices = {
  u"-----", u"男性名詞", u"女性名詞", u"中性名詞", u"複数名詞", u"男・女名詞", u"形容詞", u"不完了体動詞",
  u"完了体動詞", u"完・不完了体動詞", u"副詞", u"物主代名詞", u"前置詞句", u"接続詞", u"間投詞", u"挿入語",
  u"助詞", u"述語", u"平叙文", u"疑問文", u"感嘆文", u"従属文", u"命令文",
};
// clang-format on

// The subject fields the pair editor offers: "----" for none, then fields 1 to 53 by name.
constexpr uint8_t kOfferedFields = 53;

// Works on the form's two combo boxes and checks neither pointer, so both must have been placed.
// It appends and does not clear, so a second call would list every choice twice.
void fill_choices(TfMain* form) {
  // The 23 names go in as they stand in the table, so the item index is the table index: 0 is
  // ----- and 1 is 男性名詞. Reordering the table changes what each index means.
  for (const char16_t* name : kPartOfSpeechChoices) form->cb_hin->Items().Add(name);
  // The placeholder is added before the names so that it takes index 0 and field n lands at index
  // n: field 1 at 1, field 53 at 53, 54 items in all.
  form->cb_cate->Items().Add(u"----");
  // The counter is a uint8_t and the test is <=, which ends only because the limit is below 255;
  // with 255 as the limit the counter would wrap to 0 and never pass it.
  for (uint8_t field = 1; field <= kOfferedFields; ++field) form->cb_cate->Items().Add(f_field_name(*form, field));
  // An item can be selected only once it is in the list, so this comes after both fills. The
  // editor then starts with none chosen in either box.
  form->cb_hin->SetItemIndex(0);
  form->cb_cate->SetItemIndex(0);
}

}  // namespace

// Builds the menu bar, the pop-up menus and the parts that belong to no page. The order inside a
// menu is the order of the calls, since item() takes no position.
void TfMain::build_menus() {
  MainMenu1 = new TMainMenu(this, u"MainMenu1");
  SetMenu(MainMenu1);
  Translate1 = item(this, MainMenu1->Items(), u"Translate1", u"Translate");
  // ShortCut takes a virtual-key code, and for letters that is the code of the capital. 'Z' with
  // ssCtrl is Ctrl+Z, while the code of a small 'z' is that of F11.
  mmUndo1 = item(this, Translate1, u"mmUndo1", u"Undo", ShortCut('Z', {ssCtrl}));
  mmTranslate2 = item(this, Translate1, u"mmTranslate2", u"Translate", ShortCut('F', {ssCtrl}));
  // The empty shift set stands for the bare key. F4 alone is therefore bound to this entry, and
  // Alt+F4 remains the Windows key for closing the window.
  mmTranslateTextfromClipboard1 = item(this, Translate1, u"mmTranslateTextfromClipboard1",
                                       u"Translate Text from Clipboard", ShortCut(VK_F4, {}));
  mmClear1 = item(this, Translate1, u"mmClear1", u"Input Text Clear", ShortCut(VK_F5, {}));
  mmExercize1 = item(this, Translate1, u"mmExercize1", u"Exercize", ShortCut(VK_F6, {}));
  mmPhasebook1 = item(this, Translate1, u"mmPhasebook1", u"Phasebook", ShortCut(VK_F7, {}));
  mmExit1 = item(this, Translate1, u"mmExit1", u"Exit");
  Tools1 = item(this, MainMenu1->Items(), u"Tools1", u"Tools");
  UserDic1 = item(this, Tools1, u"UserDic1", u"User Dic");
  UserDic1->SetVisible(false);
  Settings1 = item(this, Tools1, u"Settings1", u"Settings");
  Help1 = item(this, MainMenu1->Items(), u"Help1", u"Help");
  AboutVIRELKO1 = item(this, Help1, u"AboutVIRELKO1", u"About VIRELKO");

  PopupMenu1 = new TPopupMenu(this, u"PopupMenu1");
  m1Cut1 = item(this, PopupMenu1->Items(), u"m1Cut1", u"Cut");
  m1Copy1 = item(this, PopupMenu1->Items(), u"m1Copy1", u"Copy");
  m1Paste1 = item(this, PopupMenu1->Items(), u"m1Paste1", u"Paste");
  m1Clear1 = item(this, PopupMenu1->Items(), u"m1Clear1", u"Clear");
  m1SelectAll1 = item(this, PopupMenu1->Items(), u"m1SelectAll1", u"Select All");
  m1Undo1 = item(this, PopupMenu1->Items(), u"m1Undo1", u"Undo");
  m1Translate1 = item(this, PopupMenu1->Items(), u"m1Translate1", u"Translate");
  m1TranslateTextfromClipboard1 =
      item(this, PopupMenu1->Items(), u"m1TranslateTextfromClipboard1", u"Translate Text from Clipboard");

  PopupMenu2 = new TPopupMenu(this, u"PopupMenu2");
  m2Copy = item(this, PopupMenu2->Items(), u"m2Copy", u"Copy");
  m2SelectAll = item(this, PopupMenu2->Items(), u"m2SelectAll", u"Select All");
  m2Translate = item(this, PopupMenu2->Items(), u"m2Translate", u"Translate");
  PopupMenu3 = new TPopupMenu(this, u"PopupMenu3");
  m3Copy = item(this, PopupMenu3->Items(), u"m3Copy", u"Copy");
  m3SelectAll = item(this, PopupMenu3->Items(), u"m3SelectAll", u"Select All");
  m3Translate = item(this, PopupMenu3->Items(), u"m3Translate", u"Translate");

  // The player is a control and so needs a parent, the form itself, and is then hidden. The
  // dialogs are made without a parent because they open as windows of their own.
  MediaPlayer1 = new TMediaPlayer(this, this, u"MediaPlayer1");
  hide(MediaPlayer1);
  OpenDialog1 = new TOpenDialog(this, u"OpenDialog1");
  SaveDialog1 = new TSaveDialog(this, u"SaveDialog1");
}

// Stacks three bands on the sheet: the input panel, the button panel and the page control, which
// takes the rest. The look-ahead list floats above them with fixed bounds. PageControl2 and the
// three pop-up menus must have been made before, since their pointers are used here.
void TfMain::build_search_page() {
  ts_find = page(this, PageControl2, u"ts_find", u"辞書検索");

  p_input = align<TPanel>(this, ts_find, u"p_input", alTop, 68);
  p_input1 = align<TPanel>(this, p_input, u"p_input1", alTop, 68);
  // The first row of the panel is laid out edge to edge: the input box covers 4 to 232, the KB
  // button 234 to 264 and the search button 266 to 324. Widening one means moving the ones to its
  // right.
  eInput = place<TEdit>(this, p_input1, u"eInput", 4, 2, 228, 26);
  eInput->Font().SetName(u"Arial");
  // A negative font height gives the height of the characters without the extra leading, in
  // pixels. At 96 dots per inch, 21 pixels are 21 * 72 / 96 = 15.75, or about 16 points.
  eInput->Font().SetHeight(-21);
  eInput->Font().SetCharset(RUSSIAN_CHARSET);
  eInput->SetPopupMenu(PopupMenu1);
  SpeedButton1 = place<TSpeedButton>(this, p_input1, u"SpeedButton1", 234, 2, 30, 26, u"KB");
  SpeedButton1->SetShowHint(true);
  bFind = place<TButton>(this, p_input1, u"bFind", 266, 2, 58, 26, u"検索");
  bFind->SetShowHint(true);
  gbInputMode = place<TGroupBox>(this, p_input1, u"gbInputMode", 2, 28, 92, 38, u"入力言語");
  rbInputMode0 = place<TRadioButton>(this, gbInputMode, u"rbInputMode0", 4, 16, 42, 18, u"Rs");
  rbInputMode1 = place<TRadioButton>(this, gbInputMode, u"rbInputMode1", 46, 16, 42, 18, u"Jp");
  // Set once both buttons exist. Radio buttons exclude one another inside one parent, so each
  // choice on these pages has a group box of its own.
  rbInputMode0->SetChecked(true);
  cb_yomi = place<TCheckBox>(this, p_input1, u"cb_yomi", 98, 44, 52, 18, u"読み");
  cb_yomi->SetShowHint(true);
  cb_pred = place<TCheckBox>(this, p_input1, u"cb_pred", 150, 44, 58, 18, u"先読み");
  cb_pred->SetChecked(true);
  b_tutor = place<TButton>(this, p_input1, u"b_tutor", 208, 40, 46, 24, u"演習");
  b_tutor->SetShowHint(true);
  l_select = place<TLabel>(this, p_input1, u"l_select", 256, 46, 36, 16, u"選択欄");
  lbSelA = place<TLabel>(this, p_input1, u"lbSelA", 292, 46, 38, 16, u"[0/0]");
  lbWordSelect = align<TListBox>(this, p_input, u"lbWordSelect", alClient);
  lbSelect = place<TListBox>(this, p_input, u"lbSelect", 0, 0, 10, 10);
  hide(lbSelect);

  p_btn_list = align<TPanel>(this, ts_find, u"p_btn_list", alTop, 28);
  b_detail = place<TButton>(this, p_btn_list, u"b_detail", 2, 2, 110, 24, u"詳細全表示");
  b_detail->SetShowHint(true);
  b_henka = place<TButton>(this, p_btn_list, u"b_henka", 114, 2, 78, 24, u"変化形");
  b_henka->SetShowHint(true);
  b_voice = place<TButton>(this, p_btn_list, u"b_voice", 194, 2, 64, 24, u"音声");
  b_voice->SetShowHint(true);
  // The one button of this row that starts disabled; something has to enable it before it can be
  // clicked.
  b_voice->SetEnabled(false);
  b_sep = place<TButton>(this, p_btn_list, u"b_sep", 260, 2, 71, 24, u"別窓");
  b_sep->SetShowHint(true);
  // Starts as the text 0, so that a conversion to a number works before anything has been written
  // here and finds no flag set.
  lPrePos = place<TLabel>(this, p_btn_list, u"lPrePos", 0, 0, 10, 10, u"0");
  hide(lPrePos);

  PageControl3 = align<TPageControl>(this, ts_find, u"PageControl3", alClient);
  ts_detail = page(this, PageControl3, u"ts_detail", u"詳細翻訳");
  ts_detail->SetShowHint(true);
  wbTrans = align<TWebBrowser>(this, ts_detail, u"wbTrans", alClient);
  // Has to come after ts_detail, on which the rows stand. That the client-aligned view is made
  // earlier does no harm: alignment gives out the edges first and the client area last, so the
  // rows still get their strip at the bottom.
  build_partner_rows();
  ts_list = page(this, PageControl3, u"ts_list", u"リスト表示");
  ts_list->SetShowHint(true);
  lbWordTrans = align<TListBox>(this, ts_list, u"lbWordTrans", alClient);
  lbWordTrans->SetPopupMenu(PopupMenu2);
  lbTrans = place<TListBox>(this, ts_list, u"lbTrans", 0, 0, 10, 10);
  hide(lbTrans);
  ts_phrase = page(this, PageControl3, u"ts_phrase", u"関連熟語リスト");
  ts_phrase->SetShowHint(true);
  lbWordPhrase = align<TListBox>(this, ts_phrase, u"lbWordPhrase", alClient);
  // Arial Unicode MS has both Cyrillic and Japanese characters, so a row can mix the two without a
  // change of font.
  lbWordPhrase->Font().SetName(u"Arial Unicode MS");
  lbWordPhrase->Font().SetHeight(-12);
  lbWordPhrase->Font().SetCharset(RUSSIAN_CHARSET);
  lbWordPhrase->SetItemHeight(15);
  lbWordPhrase->SetPopupMenu(PopupMenu3);
  lbPhrase = place<TListBox>(this, ts_phrase, u"lbPhrase", 0, 0, 10, 10);
  hide(lbPhrase);
  PageControl3->SetActivePage(ts_detail);

  // The look-ahead list stands over the candidate list, below the input box, until it is shown.
  lbAssistSelect = place<TListBox>(this, ts_find, u"lbAssistSelect", 4, 32, 228, 150);
  hide(lbAssistSelect);
  b_AssistSelect = place<TButton>(this, ts_find, u"b_AssistSelect", 232, 32, 20, 20, u"x");
  hide(b_AssistSelect);
}

// The partner rows under the detail page: the related word above the aspect partner, each a button
// and a one-line rich-text view of the word. The detail page shows the panel and sets its height.
void TfMain::build_partner_rows() {
  // High enough for exactly two rows, one docked at each end. If the panel is cut to one row's
  // height, the row not used must be hidden, or both would claim the same strip.
  p_impf_tan = align<TPanel>(this, ts_detail, u"p_impf_tan", alBottom, 2 * kPartnerRowHeight);
  // A bevel is drawn inside the panel and would take pixels from the rows, which together need the
  // full height.
  p_impf_tan->SetBevelOuter(TBevelCut::bvNone);
  hide(p_impf_tan);
  struct Row {
    // References to the form's own fields, bound in the table below. Assigning through them in the
    // loop fills p_tan_gen, b_tan_gen and the rest; plain pointers would only change the copy in
    // the table.
    TPanel*& panel;
    TButton*& button;
    TRichEdit*& view;
    const char16_t* names[3];
    TAlign where;
    const char16_t* caption;
  };
  const Row rows[] = {
      {p_tan_gen, b_tan_gen, re_tan_gen, {u"p_tan_gen", u"b_tan_gen", u"re_tan_gen"}, alTop, u"関連語"},
      {p_impf_word, b_impf_word, re_impf_word, {u"p_impf_word", u"b_impf_word", u"re_impf_word"}, alBottom,
       u"不完了体動詞"},
  };
  // The rows are const, yet the loop may write through them: const fixes which field a reference
  // stands for, not what is in that field.
  for (const Row& row : rows) {
    row.panel = align<TPanel>(this, p_impf_tan, row.names[0], row.where, kPartnerRowHeight);
    row.panel->SetBevelOuter(TBevelCut::bvNone);
    row.button = align<TButton>(this, row.panel, row.names[1], alLeft, 84);
    row.button->SetCaption(row.caption);
    row.view = align<TRichEdit>(this, row.panel, row.names[2], alClient);
    row.view->SetReadOnly(true);
    // With wrapping off and no scroll bars, a text too long for the row runs out of sight at the
    // right edge instead of moving on to a second line.
    row.view->SetWordWrap(false);
    row.view->SetScrollBars(TMemo::TScrollStyle::ssNone);
  }
}

void TfMain::build_result_page() {
  ts_browser = page(this, PageControl2, u"ts_browser", u"一括検索");
  p_browser = align<TPanel>(this, ts_browser, u"p_browser", alTop, 28);
  lbNumDisp = place<TLabel>(this, p_browser, u"lbNumDisp", 4, 6, 100, 16, u"番号表示");
  bNumDisp = place<TButton>(this, p_browser, u"bNumDisp", 108, 2, 50, 24, u"ON");
  WebBrowser1 = align<TWebBrowser>(this, ts_browser, u"WebBrowser1", alClient);
}

void TfMain::build_history_page() {
  ts_history = page(this, PageControl2, u"ts_history", u"履歴");

  struct HistoryBlock {
    TPanel*& panel;
    TLabel*& label;
    TButton*& clear;
    TListBox*& list;
    // One name more than there are pointer fields: after the block panel comes its head panel,
    // whose pointer is not kept. The order is panel, head, label, clear button, list.
    const char16_t* names[5];
    TAlign where;
    // Counts only for the docked blocks. The Japanese block is client-aligned, where align()
    // ignores the size, so its 0 has no effect.
    int height;
    const char16_t* caption;
  };
  // Russian on top, readings at the bottom, Japanese in between; the splitters sit between them.
  // clang-format off
  HistoryBlock blocks[] = {
    {pHistoryRu,   l_history_ru,   b_clear_ru,   lbHistoryRu,   {u"pHistoryRu",   u"pHistoryRuHead",   u"l_history_ru",   u"b_clear_ru",   u"lbHistoryRu"},   alTop,    140, u"ロシア語履歴"},
    {pHistoryYomi, l_history_yomi, b_clear_yomi, lbHistoryYomi, {u"pHistoryYomi", u"pHistoryYomiHead", u"l_history_yomi", u"b_clear_yomi", u"lbHistoryYomi"}, alBottom, 100, u"読み履歴"},
    {pHistoryJp,   l_history_jp,   b_clear_jp,   lbHistoryJp,   {u"pHistoryJp",   u"pHistoryJpHead",   u"l_history_jp",   u"b_clear_jp",   u"lbHistoryJp"},   alClient, 0,   u"日本語履歴"},
  };
  // clang-format on
  for (HistoryBlock& b : blocks) {
    b.panel = align<TPanel>(this, ts_history, b.names[0], b.where, b.height);
    // The head keeps the caption and the clear button in a strip of 26 pixels, so the list below
    // can be aligned instead of placed and follows every change of the block's height.
    TPanel* head = align<TPanel>(this, b.panel, b.names[1], alTop, 26);
    b.label = place<TLabel>(this, head, b.names[2], 4, 6, 180, 16, b.caption);
    b.clear = place<TButton>(this, head, b.names[3], 250, 1, 70, 24, u"clear");
    b.list = align<TListBox>(this, b.panel, b.names[4], alClient);
    // A splitter resizes the neighbour on the side it is aligned to. It is therefore aligned like
    // the block just made and created right after it, so that it docks at that block's inner edge.
    // The client block takes neither branch and gets none.
    if (b.where == alTop) Splitter1 = align<TSplitter>(this, ts_history, u"Splitter1", alTop, 10);
    if (b.where == alBottom) Splitter2 = align<TSplitter>(this, ts_history, u"Splitter2", alBottom, 10);
  }
}

void TfMain::build_settings_pages() {
  ts_set = page(this, PageControl2, u"ts_set", u"設定");
  PageControl5 = align<TPageControl>(this, ts_set, u"PageControl5", alClient);
  build_general_settings_page();
  build_general_settings_page2();
  build_sound_settings_page();
  PageControl5->SetActivePage(ts_set0);
}

void TfMain::build_general_settings_page() {
  ts_set0 = page(this, PageControl5, u"ts_set0", u"一般設定1");
  TTabSheet* p = ts_set0;

  gbDispMode = place<TGroupBox>(this, p, u"gbDispMode", 4, 2, 150, 40, u"表示モード");
  rbDispMode0 = place<TRadioButton>(this, gbDispMode, u"rbDispMode0", 4, 16, 70, 18, u"英語");
  rbDispMode1 = place<TRadioButton>(this, gbDispMode, u"rbDispMode1", 76, 16, 70, 18, u"日本語");
  rbDispMode1->SetChecked(true);
  gbPhraseList = place<TGroupBox>(this, p, u"gbPhraseList", 158, 2, 160, 40, u"関連熟語リストの作成");
  rbPhraseList0 = place<TRadioButton>(this, gbPhraseList, u"rbPhraseList0", 4, 16, 76, 18, u"しない");
  rbPhraseList1 = place<TRadioButton>(this, gbPhraseList, u"rbPhraseList1", 80, 16, 76, 18, u"する");
  rbPhraseList1->SetChecked(true);
  gbExerciseSound = place<TGroupBox>(this, p, u"gbExerciseSound", 4, 44, 314, 40, u"演習時の音声使用");
  rbExerciseSound0 = place<TRadioButton>(this, gbExerciseSound, u"rbExerciseSound0", 4, 16, 96, 18, u"音声無");
  rbExerciseSound1 = place<TRadioButton>(this, gbExerciseSound, u"rbExerciseSound1", 104, 16, 96, 18, u"音声有");
  rbExerciseSound2 = place<TRadioButton>(this, gbExerciseSound, u"rbExerciseSound2", 204, 16, 106, 18, u"音声+回答");
  rbExerciseSound0->SetChecked(true);
  gbResultMode = place<TGroupBox>(this, p, u"gbResultMode", 4, 86, 314, 40, u"検索結果の表示");
  rbResultMode0 = place<TRadioButton>(this, gbResultMode, u"rbResultMode0", 4, 16, 96, 18, u"変更なし");
  rbResultMode1 = place<TRadioButton>(this, gbResultMode, u"rbResultMode1", 104, 16, 96, 18, u"詳細");
  rbResultMode2 = place<TRadioButton>(this, gbResultMode, u"rbResultMode2", 204, 16, 106, 18, u"リスト");
  rbResultMode1->SetChecked(true);
  gbDisplayScale = place<TGroupBox>(this, p, u"gbDisplayScale", 4, 128, 220, 40, u"表示スケール");
  rbDisplayScale0 = place<TRadioButton>(this, gbDisplayScale, u"rbDisplayScale0", 4, 16, 68, 18, u"100%");
  rbDisplayScale1 = place<TRadioButton>(this, gbDisplayScale, u"rbDisplayScale1", 74, 16, 68, 18, u"125%");
  rbDisplayScale2 = place<TRadioButton>(this, gbDisplayScale, u"rbDisplayScale2", 144, 16, 68, 18, u"150%");
  rbDisplayScale0->SetChecked(true);

  l_disp_detail = place<TLabel>(this, p, u"l_disp_detail", 4, 172, 300, 16, u"詳細欄の表示");
  cbAllPhrase = place<TCheckBox>(this, p, u"cbAllPhrase", 8, 190, 300, 18, u"全関連熟語の表示");
  e_max_phrase = place<TEdit>(this, p, u"e_max_phrase", 8, 210, 40, 22);
  ud_max_phrase = spinner(this, p, u"ud_max_phrase", e_max_phrase, 0, 100, 5);
  l_max_phrase = place<TLabel>(this, p, u"l_max_phrase", 70, 213, 240, 16, u"<- 関連熟語の最大表示数");
  cbAllSample = place<TCheckBox>(this, p, u"cbAllSample", 8, 236, 300, 18, u"全文例の表示");
  e_max_sample = place<TEdit>(this, p, u"e_max_sample", 8, 256, 40, 22);
  ud_max_sample = spinner(this, p, u"ud_max_sample", e_max_sample, 0, 100, 5);
  l_max_sample = place<TLabel>(this, p, u"l_max_sample", 70, 259, 240, 16, u"<- 文例の最大表示数");

  l_his_max = place<TLabel>(this, p, u"l_his_max", 4, 286, 200, 16, u"最大履歴数");
  l_his_max_rus = place<TLabel>(this, p, u"l_his_max_rus", 8, 308, 50, 16, u"ロシア語");
  e_his_max_rus = place<TEdit>(this, p, u"e_his_max_rus", 58, 305, 40, 22);
  // Edit and spinner take 40 and 16 pixels, so the Russian pair spans 58 to 114 and the Japanese
  // label can start at 118. A history limit cannot be spun below 10, unlike the phrase and sample
  // limits, which go down to 0.
  ud_his_max_rus = spinner(this, p, u"ud_his_max_rus", e_his_max_rus, 10, 2000, 30);
  l_his_max_jpn = place<TLabel>(this, p, u"l_his_max_jpn", 118, 308, 56, 16, u"日本語");
  e_his_max_jpn = place<TEdit>(this, p, u"e_his_max_jpn", 174, 305, 40, 22);
  ud_his_max_jpn = spinner(this, p, u"ud_his_max_jpn", e_his_max_jpn, 10, 2000, 30);
  l_his_max_yomi = place<TLabel>(this, p, u"l_his_max_yomi", 234, 308, 34, 16, u"読み");
  e_his_max_yomi = place<TEdit>(this, p, u"e_his_max_yomi", 268, 305, 40, 22);
  ud_his_max_yomi = spinner(this, p, u"ud_his_max_yomi", e_his_max_yomi, 10, 2000, 30);

  l_font_size = place<TLabel>(this, p, u"l_font_size", 4, 338, 170, 16, u"詳細表示フォントサイズ");
  e_font_size = place<TEdit>(this, p, u"e_font_size", 176, 335, 40, 22);
  ud_font_size = spinner(this, p, u"ud_font_size", e_font_size, 10, 2000, 10);
}

void TfMain::build_general_settings_page2() {
  ts_set01 = page(this, PageControl5, u"ts_set01", u"一般設定2");
  TTabSheet* p = ts_set01;

  gbTouchPad = place<TGroupBox>(this, p, u"gbTouchPad", 4, 2, 150, 40, u"タッチパッド");
  rbTouchPad0 = place<TRadioButton>(this, gbTouchPad, u"rbTouchPad0", 4, 16, 60, 18, u"無");
  rbTouchPad1 = place<TRadioButton>(this, gbTouchPad, u"rbTouchPad1", 70, 16, 60, 18, u"有");
  rbTouchPad0->SetChecked(true);
  gbPrepos = place<TGroupBox>(this, p, u"gbPrepos", 4, 44, 314, 40, u"前置詞の関連熟語リスト作成");
  rbPrepos0 = place<TRadioButton>(this, gbPrepos, u"rbPrepos0", 4, 16, 70, 18, u"しない");
  rbPrepos1 = place<TRadioButton>(this, gbPrepos, u"rbPrepos1", 104, 16, 70, 18, u"する");
  rbPrepos0->SetChecked(true);
  gbAhead = place<TGroupBox>(this, p, u"gbAhead", 4, 86, 314, 40, u"ロシア語先読み入力対象語");
  rbAhead0 = place<TRadioButton>(this, gbAhead, u"rbAhead0", 4, 16, 140, 18, u"見出語のみ");
  rbAhead1 = place<TRadioButton>(this, gbAhead, u"rbAhead1", 150, 16, 140, 18, u"全変化形");
  rbAhead1->SetChecked(true);
  // Hiding the group leaves rbAhead1 checked, so code that reads the choice still finds all forms
  // selected. gbSpell below is treated alike, with rbSpell1 checked.
  hide(gbAhead);
  gbSpell = place<TGroupBox>(this, p, u"gbSpell", 4, 86, 314, 40, u"ロシア語入力間違い修正");
  rbSpell0 = place<TRadioButton>(this, gbSpell, u"rbSpell0", 4, 16, 140, 18, u"しない (OFF)");
  rbSpell1 = place<TRadioButton>(this, gbSpell, u"rbSpell1", 150, 16, 140, 18, u"する （ON)");
  rbSpell1->SetChecked(true);
  hide(gbSpell);

  cbConstNotForm = place<TCheckBox>(this, p, u"cbConstNotForm", 8, 90, 310, 18, u"不変化名詞の変化形名称は表示しない");
  cbConstNotForm->SetChecked(true);
  cbAnalForm = place<TCheckBox>(this, p, u"cbAnalForm", 8, 112, 310, 18, u"変化形未登録単語は推定変化形を表示する");
  cbAnalForm->SetChecked(true);
  lbAnalForm = place<TLabel>(this, p, u"lbAnalForm", 28, 132, 250, 16, u"(カッコ付きで表示)");
  cbDecimTblDisp = place<TCheckBox>(this, p, u"cbDecimTblDisp", 8, 152, 310, 18, u"小数の変化形テーブル作成");
  hide(cbDecimTblDisp);

  b_ud_reset = place<TButton>(this, p, u"b_ud_reset", 8, 174, 220, 26, u"ユーザ辞書の全クリア");
  b_ud_reset->SetShowHint(true);
  hide(b_ud_reset);
  m_ud_reset = place<TMemo>(this, p, u"m_ud_reset", 8, 202, 310, 80);
  m_ud_reset->SetReadOnly(true);
  m_ud_reset->SetWordWrap(true);
  hide(m_ud_reset);

  gbMainte = place<TGroupBox>(this, p, u"gbMainte", 4, 288, 150, 40, u"Maintenance");
  rbMainte0 = place<TRadioButton>(this, gbMainte, u"rbMainte0", 4, 16, 60, 18, u"off");
  rbMainte1 = place<TRadioButton>(this, gbMainte, u"rbMainte1", 70, 16, 60, 18, u"on");
  rbMainte0->SetChecked(true);
  p_mainte1 = place<TPanel>(this, p, u"p_mainte1", 158, 288, 160, 44);
  // Its bounds are counted from p_mainte1, hence 0, 0. The panel itself stands at 158, right of
  // gbMainte, which ends at 154.
  gbOSLangMode = place<TGroupBox>(this, p_mainte1, u"gbOSLangMode", 0, 0, 160, 40, u"OS Language");
  rbOSLangMode0 = place<TRadioButton>(this, gbOSLangMode, u"rbOSLangMode0", 4, 16, 60, 18, u"Ru");
  rbOSLangMode1 = place<TRadioButton>(this, gbOSLangMode, u"rbOSLangMode1", 70, 16, 60, 18, u"Jp");
  rbOSLangMode0->SetChecked(true);
  hide(gbOSLangMode);
  hide(p_mainte1);

  lTutorWidth = place<TLabel>(this, p, u"lTutorWidth", 8, 338, 40, 16, u"328");
  lTutorHeight = place<TLabel>(this, p, u"lTutorHeight", 52, 338, 40, 16, u"478");
  hide(lTutorWidth);
  hide(lTutorHeight);
}

void TfMain::build_sound_settings_page() {
  ts_set1 = page(this, PageControl5, u"ts_set1", u"音声演習設定");
  ts_set1->SetTabVisible(false);
  TTabSheet* p = ts_set1;

  // A label with a number edit and its spinner on one row.
  auto number_row = [this, p](TLabel*& label, const char16_t* label_name, const UnicodeString& caption, TEdit*& edit,
                              const char16_t* edit_name, TUpDown*& spin, const char16_t* spin_name, int left, int top,
                              int label_width, int min, int max) {
    // A caption is 16 high and an edit 22, so 3 pixels down, half of the difference, centres the
    // one on the other.
    label = place<TLabel>(this, p, label_name, left, top + 3, label_width, 16, caption);
    // Starts where the label ends, so label_width also sets the column. Rows at 12 and at 170,
    // each with a width of 90, put their edits at 102 and 260; the pause row reaches the same 260
    // with 4 and 256.
    edit = place<TEdit>(this, p, edit_name, left + label_width, top, 36, 22);
    // The minimum is passed a second time as the position, so every row made here starts at its
    // lowest value, such as 1 repeat or an interval of 2 seconds.
    spin = spinner(this, p, spin_name, edit, min, max, min);
  };

  l_snd_wdtr = place<TLabel>(this, p, u"l_snd_wdtr", 4, 2, 310, 16, u"0. １つの見出し語と翻訳語に対して");
  gb_snd_random = place<TGroupBox>(this, p, u"gb_snd_random", 8, 20, 200, 38, u"見出し語選択方法");
  rb_snd_random0 = place<TRadioButton>(this, gb_snd_random, u"rb_snd_random0", 4, 16, 84, 18, u"ランダム");
  rb_snd_random1 = place<TRadioButton>(this, gb_snd_random, u"rb_snd_random1", 90, 16, 106, 18, u"並び順");
  rb_snd_random0->SetChecked(true);
  cb_snd_continue = place<TCheckBox>(this, p, u"cb_snd_continue", 212, 34, 110, 18, u"連続再生");
  number_row(l_snd_repeat, u"l_snd_repeat", u"繰り返し回数", e_snd_repeat, u"e_snd_repeat", ud_snd_repeat,
             u"ud_snd_repeat", 12, 62, 90, 1, 10);
  number_row(l_snd_int, u"l_snd_int", u"間隔(秒)", e_snd_int, u"e_snd_int", ud_snd_int, u"ud_snd_int", 170, 62, 90,
             2, 30);
  gb_snd_order = place<TGroupBox>(this, p, u"gb_snd_order", 8, 86, 310, 38, u"読み上げ順");
  rb_snd_order0 = place<TRadioButton>(this, gb_snd_order, u"rb_snd_order0", 4, 16, 150, 18, u"見出し語->翻訳語");
  rb_snd_order1 = place<TRadioButton>(this, gb_snd_order, u"rb_snd_order1", 154, 16, 150, 18, u"翻訳語->見出し語");
  rb_snd_order0->SetChecked(true);

  l_snd_wd = place<TLabel>(this, p, u"l_snd_wd", 4, 130, 100, 16, u"1. 見出し語");
  cb_snd_wd_hist = place<TCheckBox>(this, p, u"cb_snd_wd_hist", 110, 128, 200, 18, u"見出し語を履歴に追加");
  number_row(l_snd_wd_repeat, u"l_snd_wd_repeat", u"繰り返し回数", e_snd_wd_repeat, u"e_snd_wd_repeat",
             ud_snd_wd_repeat, u"ud_snd_wd_repeat", 12, 148, 90, 1, 10);
  number_row(l_snd_wd_int, u"l_snd_wd_int", u"間隔(秒)", e_snd_wd_int, u"e_snd_wd_int", ud_snd_wd_int,
             u"ud_snd_wd_int", 170, 148, 90, 3, 60);
  number_row(l_snd_pause, u"l_snd_pause", u"2. 見出し語と翻訳間の間隔(秒)", e_snd_pause, u"e_snd_pause",
             ud_snd_pause, u"ud_snd_pause", 4, 174, 256, 2, 30);

  l_snd_tr = place<TLabel>(this, p, u"l_snd_tr", 4, 202, 100, 16, u"3. 翻訳語");
  cb_snd_tr_hist = place<TCheckBox>(this, p, u"cb_snd_tr_hist", 110, 200, 200, 18, u"翻訳語を履歴に追加");
  number_row(l_snd_tr_repeat, u"l_snd_tr_repeat", u"繰り返し回数", e_snd_tr_repeat, u"e_snd_tr_repeat",
             ud_snd_tr_repeat, u"ud_snd_tr_repeat", 12, 220, 90, 1, 10);
  number_row(l_snd_tr_int, u"l_snd_tr_int", u"間隔(秒)", e_snd_tr_int, u"e_snd_tr_int", ud_snd_tr_int,
             u"ud_snd_tr_int", 170, 220, 90, 3, 30);
  gb_snd_tr_item = place<TGroupBox>(this, p, u"gb_snd_tr_item", 8, 246, 266, 56, u"翻訳語の読み上げアイテム");
  rb_snd_tr_item0 =
      place<TRadioButton>(this, gb_snd_tr_item, u"rb_snd_tr_item0", 4, 16, 258, 18, u"始めのN個の翻訳だけ");
  rb_snd_tr_item1 = place<TRadioButton>(this, gb_snd_tr_item, u"rb_snd_tr_item1", 4, 34, 258, 18, u"全部の翻訳");
  rb_snd_tr_item0->SetChecked(true);
  e_snd_tr_n = place<TEdit>(this, p, u"e_snd_tr_n", 278, 258, 30, 22);
  ud_snd_tr_n = spinner(this, p, u"ud_snd_tr_n", e_snd_tr_n, 1, 9, 2);
  gb_snd_tr_order = place<TGroupBox>(this, p, u"gb_snd_tr_order", 8, 306, 310, 58, u"翻訳語の読み上げ順");
  rb_snd_tr_order0 = place<TRadioButton>(this, gb_snd_tr_order, u"rb_snd_tr_order0", 4, 16, 300, 18,
                                         u"翻訳を順番に読み上げこれをｎ回繰り返す");
  rb_snd_tr_order1 =
      place<TRadioButton>(this, gb_snd_tr_order, u"rb_snd_tr_order1", 4, 36, 300, 18, u"全翻訳をｎ回づつ順番に読み上げる");
  rb_snd_tr_order0->SetChecked(true);
}

void TfMain::build_user_entry_page() {
  ts_user = page(this, PageControl2, u"ts_user", u"ユーザ辞書保守画面");
  TTabSheet* p = ts_user;

  l_user_dic_mnt = place<TLabel>(this, p, u"l_user_dic_mnt", 4, 4, 220, 16, u"ユーザ辞書保守画面");
  l_user_dic_mnt1 = place<TLabel>(this, p, u"l_user_dic_mnt1", 4, 22, 220, 16, u"(*は必須入力項目)");
  b_word_reg = place<TButton>(this, p, u"b_word_reg", 4, 42, 72, 24, u"新規登録");
  b_word_save = place<TButton>(this, p, u"b_word_save", 80, 42, 72, 24, u"上書登録");
  b_word_cancel = place<TButton>(this, p, u"b_word_cancel", 156, 42, 72, 24, u"ｷｬﾝｾﾙ");
  l_word_ru = place<TLabel>(this, p, u"l_word_ru", 4, 72, 220, 16, u"ロシア語原形*");
  // Each bar position stands over one letter of the fixed-pitch word edit below it.
  TrackBar2 = place<TTrackBar>(this, p, u"TrackBar2", 4, 88, 312, 24);
  TrackBar2->SetMin(0);
  TrackBar2->SetMax(29);
  e_new_word_ru = place<TEdit>(this, p, u"e_new_word_ru", 4, 114, 312, 24);
  // Courier New is 0.6 of its height wide, so 16 pixel characters take about 10 pixels each and 30
  // of them about 300 of the 312 in the edit. Another font or height would move the letters away
  // from the 30 stops of the bar.
  e_new_word_ru->Font().SetName(u"Courier New");
  e_new_word_ru->Font().SetHeight(-16);
  e_new_word_ru->Font().SetCharset(RUSSIAN_CHARSET);
  gb_rik = place<TGroupBox>(this, p, u"gb_rik", 4, 142, 312, 44, u"力点位置:");
  rb_rik0 = place<TRadioButton>(this, gb_rik, u"rb_rik0", 4, 18, 52, 18, u"No.1");
  e_rik = place<TEdit>(this, gb_rik, u"e_rik", 58, 16, 40, 22);
  rb_rik1 = place<TRadioButton>(this, gb_rik, u"rb_rik1", 120, 18, 52, 18, u"No.2");
  e_rik2 = place<TEdit>(this, gb_rik, u"e_rik2", 174, 16, 40, 22);
  e_rik->SetText(u"0");
  e_rik2->SetText(u"0");
  rb_rik0->SetChecked(true);
  l_hinsi = place<TLabel>(this, p, u"l_hinsi", 4, 192, 80, 16, u"品詞");
  cb_hin = place<TComboBox>(this, p, u"cb_hin", 90, 188, 180, 22);
  l_cate = place<TLabel>(this, p, u"l_cate", 4, 216, 80, 16, u"分類");
  cb_cate = place<TComboBox>(this, p, u"cb_cate", 90, 212, 180, 22);
  l_word_jp = place<TLabel>(this, p, u"l_word_jp", 4, 238, 220, 16, u"日本語訳語*");
  e_new_word_jp = place<TEdit>(this, p, u"e_new_word_jp", 4, 254, 312, 22);
  l_word_furi = place<TLabel>(this, p, u"l_word_furi", 4, 280, 220, 16, u"日本語読み(ひらがな)*");
  e_new_word_yomi = place<TEdit>(this, p, u"e_new_word_yomi", 4, 296, 312, 22);
  l_desc_jp = place<TLabel>(this, p, u"l_desc_jp", 4, 322, 220, 16, u"日本語訳の解説");
  Memo5 = place<TMemo>(this, p, u"Memo5", 4, 338, 312, 40);
  fill_choices(this);
}

void TfMain::build_user_list_page() {
  ts_user_list = page(this, PageControl2, u"ts_user_list", u"ユーザ辞書");

  TPanel* head = align<TPanel>(this, ts_user_list, u"p_user_list_head", alTop, 64);
  l_user_dic_name1 = place<TLabel>(this, head, u"l_user_dic_name1", 4, 4, 92, 16, u"ユーザ辞書名:");
  l_user_dic_name = place<TLabel>(this, head, u"l_user_dic_name", 98, 4, 170, 16);
  l_user_dic1 = place<TLabel>(this, head, u"l_user_dic1", 270, 4, 24, 16, u"No.");
  l_user_dic = place<TLabel>(this, head, u"l_user_dic", 296, 4, 28, 16, u"0");
  hide(l_user_dic1);
  hide(l_user_dic);
  gbUserDic = place<TGroupBox>(this, head, u"gbUserDic", 4, 22, 160, 40, u"ユーザ辞書");
  rbUserDic0 = place<TRadioButton>(this, gbUserDic, u"rbUserDic0", 4, 16, 60, 18, u"off");
  rbUserDic1 = place<TRadioButton>(this, gbUserDic, u"rbUserDic1", 70, 16, 60, 18, u"on");
  rbUserDic0->SetChecked(true);
  hide(gbUserDic);

  PageControl1 = align<TPageControl>(this, ts_user_list, u"PageControl1", alClient);
  ts_dic_list = page(this, PageControl1, u"ts_dic_list", u"ユーザ辞書リスト");
  // The bar is docked at the bottom and the list made after it fills the rest, so the list grows
  // with the window while the buttons keep their 24 pixels.
  TPanel* dic_buttons = align<TPanel>(this, ts_dic_list, u"p_dic_buttons", alBottom, 30);
  b_dic_add = place<TButton>(this, dic_buttons, u"b_dic_add", 2, 3, 52, 24, u"追加");
  b_dic_edit = place<TButton>(this, dic_buttons, u"b_dic_edit", 56, 3, 70, 24, u"名称編集");
  b_dic_del = place<TButton>(this, dic_buttons, u"b_dic_del", 128, 3, 52, 24, u"削除");
  b_dic_export = place<TButton>(this, dic_buttons, u"b_dic_export", 182, 3, 66, 24, u"ｴｸｽﾎﾟｰﾄ");
  b_dic_import = place<TButton>(this, dic_buttons, u"b_dic_import", 250, 3, 66, 24, u"ｲﾝﾎﾟｰﾄ");
  lb_dic_name = align<TListBox>(this, ts_dic_list, u"lb_dic_name", alClient);

  ts_word_list = page(this, PageControl1, u"ts_word_list", u"単語･熟語リスト");
  TPanel* word_buttons = align<TPanel>(this, ts_word_list, u"p_word_buttons", alBottom, 30);
  b_word_add = place<TButton>(this, word_buttons, u"b_word_add", 2, 3, 52, 24, u"追加");
  b_word_edit = place<TButton>(this, word_buttons, u"b_word_edit", 56, 3, 52, 24, u"編集");
  b_word_del = place<TButton>(this, word_buttons, u"b_word_del", 110, 3, 52, 24, u"削除");
  lb_sort = place<TLabel>(this, word_buttons, u"lb_sort", 176, 8, 44, 16, u"ソート");
  b_dic_sort_r = place<TButton>(this, word_buttons, u"b_dic_sort_r", 222, 3, 44, 24, u"Ru");
  b_dic_sort_j = place<TButton>(this, word_buttons, u"b_dic_sort_j", 268, 3, 44, 24, u"Jp");
  lb_user_word = align<TListBox>(this, ts_word_list, u"lb_user_word", alClient);
  lb_user_word->Font().SetName(u"Arial Unicode MS");
  PageControl1->SetActivePage(ts_dic_list);
}

void TfMain::build_notice_page() {
  ts_notice = page(this, PageControl2, u"ts_notice", u"Notice");
  // Built without a text. Wrapping is switched on next, and the 48 pixels have room for three
  // lines of 16.
  l_notice = place<TLabel>(this, ts_notice, u"l_notice", 16, 60, 296, 48);
  l_notice->SetWordWrap(true);
  b_cancel = place<TButton>(this, ts_notice, u"b_cancel", 200, 120, 100, 28, u"Cancel");
}

void TfMain::build_maintenance_page() {
  // The maintenance page and its panels show only in maintenance mode, which starts off.
  ts_mainte = page(this, PageControl2, u"ts_mainte", u"Maintenance");
  ts_mainte->SetTabVisible(false);

  p_mainte = align<TPanel>(this, ts_mainte, u"p_mainte", alTop, 30);
  lbVer1 = place<TLabel>(this, p_mainte, u"lbVer1", 4, 8, 80, 16, u"Version 2.09");
  // Starts at 84, where lbVer1 ends (4 + 80), so the two labels read as one text.
  lbVer2 = place<TLabel>(this, p_mainte, u"lbVer2", 84, 8, 40, 16, u".050");
  Button1 = place<TButton>(this, p_mainte, u"Button1", 150, 2, 100, 26, u"Touch Pad");
  // The panel is hidden apart from the tab, so maintenance mode has to bring back both.
  hide(p_mainte);

  PageControl4 = align<TPageControl>(this, ts_mainte, u"PageControl4", alClient);
  TabSheet2 = page(this, PageControl4, u"TabSheet2", u"1. 基本情報");
  Memo2 = place<TMemo>(this, TabSheet2, u"Memo2", 4, 4, 310, 170);
  Memo2->SetScrollBars(TMemo::TScrollStyle::ssVertical);
  b_clear_memo2 = place<TButton>(this, TabSheet2, u"b_clear_memo2", 4, 178, 60, 24, u"clear");
  gbOS = place<TGroupBox>(this, TabSheet2, u"gbOS", 70, 176, 160, 40, u"OS");
  rbWindows = place<TRadioButton>(this, gbOS, u"rbWindows", 4, 16, 76, 18, u"Windows");
  rbAndroid = place<TRadioButton>(this, gbOS, u"rbAndroid", 80, 16, 76, 18, u"Android");
  rbWindows->SetChecked(true);
  Memo1 = place<TMemo>(this, TabSheet2, u"Memo1", 236, 178, 78, 30);
  hide(Memo1);
  gbUnicode = place<TGroupBox>(this, TabSheet2, u"gbUnicode", 4, 220, 150, 40, u"Unicode");
  rbUnicode0 = place<TRadioButton>(this, gbUnicode, u"rbUnicode0", 4, 16, 60, 18, u"off");
  rbUnicode1 = place<TRadioButton>(this, gbUnicode, u"rbUnicode1", 70, 16, 60, 18, u"on");
  rbUnicode1->SetChecked(true);
  gbJpVoice = place<TGroupBox>(this, TabSheet2, u"gbJpVoice", 4, 262, 150, 40, u"Jp Voice");
  rbJpVoice0 = place<TRadioButton>(this, gbJpVoice, u"rbJpVoice0", 4, 16, 60, 18, u"off");
  rbJpVoice1 = place<TRadioButton>(this, gbJpVoice, u"rbJpVoice1", 70, 16, 60, 18, u"on");
  // Neither button of the voice groups is checked, so both read as false until one is chosen. The
  // other groups on this sheet start with a choice made.
  hide(gbJpVoice);
  gbRuVoice = place<TGroupBox>(this, TabSheet2, u"gbRuVoice", 158, 262, 150, 40, u"Ru Voice");
  rbRuVoice0 = place<TRadioButton>(this, gbRuVoice, u"rbRuVoice0", 4, 16, 60, 18, u"off");
  rbRuVoice1 = place<TRadioButton>(this, gbRuVoice, u"rbRuVoice1", 70, 16, 60, 18, u"on");
  hide(gbRuVoice);

  TabSheet3 = page(this, PageControl4, u"TabSheet3", u"2. ロシア語解説");
  l_desc_ru = place<TLabel>(this, TabSheet3, u"l_desc_ru", 4, 4, 250, 16, u"ロシア語単語の解説");
  Memo4 = place<TMemo>(this, TabSheet3, u"Memo4", 4, 22, 310, 80);

  TabSheet4 = page(this, PageControl4, u"TabSheet4", u"3. Import");
  lbOldVersion = place<TLabel>(this, TabSheet4, u"lbOldVersion", 4, 4, 80, 16, u"207000");
  gbImportCheck = place<TGroupBox>(this, TabSheet4, u"gbImportCheck", 4, 24, 310, 78, u"Import");
  rbImportCheck0 = place<TRadioButton>(this, gbImportCheck, u"rbImportCheck0", 4, 16, 200, 18, u"インポート実行");
  rbImportCheck1 = place<TRadioButton>(this, gbImportCheck, u"rbImportCheck1", 4, 36, 200, 18, u"データチェックのみ");
  rbImportCheck2 = place<TRadioButton>(this, gbImportCheck, u"rbImportCheck2", 4, 56, 200, 18, u"擬似インポート");
  rbImportCheck0->SetChecked(true);

  TabSheet5 = page(this, PageControl4, u"TabSheet5", u"4. User Dic");
  lb_dic_num = place<TListBox>(this, TabSheet5, u"lb_dic_num", 4, 4, 310, 150);
  lb_user_word_ndx = place<TListBox>(this, TabSheet5, u"lb_user_word_ndx", 4, 158, 310, 120);
  b_mnt_user_word_chk = place<TButton>(this, TabSheet5, u"b_mnt_user_word_chk", 4, 282, 130, 24, u"ユーザ単語チェック");

  TabSheet6 = page(this, PageControl4, u"TabSheet6", u"5. ユーザ辞書保守画面");
  build_opened_pair_page();

  TabSheet7 = page(this, PageControl4, u"TabSheet7", u"6. db check");
  b_disp = place<TButton>(this, TabSheet7, u"b_disp", 4, 4, 76, 24, u"内容表示");
  l_rec_b = place<TLabel>(this, TabSheet7, u"l_rec_b", 86, 8, 50, 16, u"i_rec_b");
  ei_rec_b = place<TEdit>(this, TabSheet7, u"ei_rec_b", 136, 4, 50, 22);
  ei_rec_b->SetText(u"1");
  l_rec_e = place<TLabel>(this, TabSheet7, u"l_rec_e", 192, 8, 50, 16, u"i_rec_e");
  ei_rec_e = place<TEdit>(this, TabSheet7, u"ei_rec_e", 242, 4, 50, 22);
  ei_rec_e->SetText(u"10");
  cb_kensu = place<TCheckBox>(this, TabSheet7, u"cb_kensu", 4, 32, 100, 18, u"件数のみ");
  l_max_chars = place<TLabel>(this, TabSheet7, u"l_max_chars", 110, 34, 70, 16, u"Max. Chars");
  eMaxChars = place<TEdit>(this, TabSheet7, u"eMaxChars", 182, 30, 50, 22);
  eMaxChars->SetText(u"128");
  rgDic = place<TRadioGroup>(this, TabSheet7, u"rgDic", 4, 54, 310, 40);
  rgDic->SetColumns(2);
  rgDic->Items().Add(u"標準");
  rgDic->Items().Add(u"ユーザ");
  // The group builds its buttons from the items, so index 0 can be chosen only after they are
  // added. Two columns put both in one line, which suits the height of 40.
  rgDic->SetItemIndex(0);
  lbDB = place<TListBox>(this, TabSheet7, u"lbDB", 4, 98, 310, 190);
  // The number at the start of an entry is not always its row. 39, 53 and 54 are left out, so rows
  // 0 to 38 agree, row 39 is "40. d61_2" and row 52 is "55. d682_0". Code that needs the chosen
  // entry must not take one number for the other.
  for (const char16_t* entry : kDumpFiles) lbDB->Items().Add(entry);
  PageControl4->SetActivePage(TabSheet2);
}

void TfMain::build_opened_pair_page() {
  TTabSheet* p = TabSheet6;
  // A caption left of each copy, named after the control it names.
  auto caption = [this, p](const char16_t* name, const char16_t* text, int left, int top) {
    // No pointer is kept for the caption. It is 54 wide, so from 4 it ends at 58, just before the
    // controls at 60.
    place<TLabel>(this, p, name, left, top + 3, 54, 16, text);
  };
  // One row: its caption and the copy of a control, full width.
  auto copy_row = [this, p, &caption]<class T>(T*& control, const char16_t* name, const char16_t* caption_name,
                                           const char16_t* text, int top, int height) {
    // T follows from the type of the pointer passed, so one helper serves edits, combo boxes and
    // memos. The pointer comes in by reference, which lets the next line fill the form's field.
    caption(caption_name, text, 4, top);
    control = place<T>(this, p, name, 60, top, 254, height);
  };
  copy_row(e_new_word_ru_bak, u"e_new_word_ru_bak", u"l_bak_ru", u"ru", 4, 22);
  // This row has three controls side by side, so it is written out: the two edits cover 60 to 100
  // and 104 to 144, and the bar runs from 148 to 314, the right edge of the other rows.
  caption(u"l_bak_rik", u"rik", 4, 28);
  e_rik_bak = place<TEdit>(this, p, u"e_rik_bak", 60, 28, 40, 22);
  e_rik2_bak = place<TEdit>(this, p, u"e_rik2_bak", 104, 28, 40, 22);
  TrackBar2_bak = place<TTrackBar>(this, p, u"TrackBar2_bak", 148, 28, 166, 22);
  TrackBar2_bak->SetMin(0);
  TrackBar2_bak->SetMax(29);
  copy_row(cb_hin_bak, u"cb_hin_bak", u"l_bak_hin", u"hin", 52, 22);
  copy_row(cb_cate_bak, u"cb_cate_bak", u"l_bak_cate", u"cate", 76, 22);
  copy_row(e_new_word_jp_bak, u"e_new_word_jp_bak", u"l_bak_jp", u"jp", 100, 22);
  copy_row(e_new_word_yomi_bak, u"e_new_word_yomi_bak", u"l_bak_yomi", u"yomi", 124, 22);
  // The rows before this one are 24 apart; the memos are 36 high and 40 apart. The last ends at
  // 224, just above the numbers that start at 230.
  copy_row(Memo4_bak, u"Memo4_bak", u"l_bak_memo4", u"Memo4", 148, 36);
  copy_row(Memo5_bak, u"Memo5_bak", u"l_bak_memo5", u"Memo5", 188, 36);

  // The numbers of the opened pair, two columns of a caption and its value.
  struct Number {
    TLabel*& value;
    const char16_t* name;
    const char16_t* caption_name;
    const char16_t* caption;
  };
  // clang-format off
  Number numbers[] = {
    {li_mid,    u"li_mid",    u"l_bak_mid",    u"i_mid"},
    {ls_r2j,    u"ls_r2j",    u"l_bak_r2j",    u"s_r2j"},
    {lsc_hin,   u"lsc_hin",   u"l_bak_c_hin",  u"c_hin"},
    {ls_cate,   u"ls_cate",   u"l_bak_s_cate", u"cate"},
    {li_dsc_ru, u"li_dsc_ru", u"l_bak_dsc_ru", u"dsc_ru"},
    {li_mid_jp, u"li_mid_jp", u"l_bak_mid_jp", u"i_mid_jp"},
    {li_tanh,   u"li_tanh",   u"l_bak_tanh",   u"tan_h"},
    {li_tanf,   u"li_tanf",   u"l_bak_tanf",   u"tan_f"},
    {li_dsc_jp, u"li_dsc_jp", u"l_bak_dsc_jp", u"dsc_jp"},
  };
  // clang-format on
  int row = 0;
  for (Number& n : numbers) {
    // Even rows of the table go left, odd ones right, and two share a line. li_mid_jp is row 5:
    // left is 162 and top is 230 + 2 * 20 = 270. The last entry, row 8, stands alone at 4 and 310.
    const int left = row % 2 == 0 ? 4 : 162;
    const int top = 230 + (row / 2) * 20;
    // The helper adds 3 to the top, which suits a caption beside an edit. Here the value is a
    // label of the same height as its caption, so the 3 is taken off and both stand at the same
    // top.
    caption(n.caption_name, n.caption, left, top - 3);
    // The right column gives 162 + 56 = 218 and ends at 314, in line with the rows above. The 0 is
    // a readable number until another value is written.
    n.value = place<TLabel>(this, p, n.name, left + 56, top, 96, 16, u"0");
    ++row;
  }
}
