#include "app/fonts.h"

#include "app/control_table.h"
#include "app/main_form.h"
#include "app/small_windows.h"
#include "keyboard/keyboard_form.h"
#include "store/store_services.h"
#include "userdic/display_scale.h"

namespace {

struct FontFace {
  uint8_t charset;
  const char16_t* face;
};

// clang-format off
// Faces by language and control kind.
//   kind                                         character set      face
constexpr FontFace kRussian                    = {RUSSIAN_CHARSET,  u"Arial Unicode MS"};
constexpr FontFace kJapaneseInput              = {SHIFTJIS_CHARSET, u"MS Gothic"};   // input box, look-ahead list
constexpr FontFace kJapaneseList               = {SHIFTJIS_CHARSET, u"ＭＳ ゴシック"}; // candidate and translation lists
// clang-format on

void set_face(TControl* control, const FontFace& font) {
  control->Font().SetCharset(font.charset);
  control->Font().SetName(font.face);
}

// Sets the face unless the control's font already has the face's character set.
void set_face_if_other_charset(TControl* control, const FontFace& font) {
  if (control->Font().Charset() != font.charset) set_face(control, font);
}

bool russian_input(TfMain& m) { return m.rbInputMode0->Checked(); }

struct TouchPadRow {
  ControlAccess control;
  int size_on;   // points with the touch pad on
  int size_off;  // points with it off; 0 leaves the size as it is
};

// clang-format off
// Font sizes for touch-pad use. The main page control passes its size on to every control that
// takes its font from it; the smaller controls keep 8 points when the rest grows.
//   control                            on   off
const TouchPadRow kTouchPadSizes[] = {
    {ctl<&TfMain::PageControl2>,        16,  8},
    {ctl<&TfMain::lbAssistSelect>,      16,  8},
    {ctl<&TfMain::lbWordPhrase>,        16,  8},
    {ctl<&TfMain::lbWordSelect>,        16,  8},
    {ctl<&TfMain::lbWordTrans>,         16,  8},
    {ctl<&TfMain::b_impf_word>,          8,  0},
    {ctl<&TfMain::b_tan_gen>,            8,  0},
    {ctl<&TfMain::gbInputMode>,          8,  0},
    {ctl<&TfMain::cb_pred>,              8,  0},
    {ctl<&TfMain::cb_yomi>,              8,  0},
    {ctl<&TfMain::l_select>,             8,  0},
    {ctl<&TfMain::lbSelA>,               8,  0},
    {ctl<&TfMain::p_btn_list>,           8,  0},
    {ctl<&TfMain::ts_set0>,              8,  0},
    {ctl<&TfMain::ts_set01>,             8,  0},
    {ctl<&TfMain::ts_set1>,              8,  0},
    {ctl<&TfMain::ts_user>,              8,  0},
    {ctl<&TfMain::ts_user_list>,         8,  0},
    {ctl<&TfMain::ts_mainte>,            8,  0},
};

// Shares of the history page's height: the Russian list on top and the reading list at the bottom;
// the Japanese list between them takes what is left.
constexpr double kHistoryRuShare = 0.35;
constexpr double kHistoryYomiShare = 0.25;
// The main window's width at 100 %; the 125 % button widens it by the display scale.
constexpr int kScaleBaseWidth = 337;
// clang-format on

}  // namespace

void s_font_input(TfMain& m) {
  if (russian_input(m)) {
    set_face_if_other_charset(m.eInput, kRussian);
  } else {
    set_face_if_other_charset(m.eInput, kJapaneseInput);
  }
}

void s_assist_show(TfMain& m, bool visible) { assist_show(m, visible); }

void s_font_assist(TfMain& m) {
  m.lbAssistSelect->Clear();
  if (russian_input(m)) {
    set_face_if_other_charset(m.lbAssistSelect, kRussian);
  } else {
    set_face(m.lbAssistSelect, kJapaneseInput);
  }
}

void s_font_select(TfMain& m, uint8_t japanese) {
  m.lbSelect->Clear();
  m.lbWordSelect->Clear();
  set_face_if_other_charset(m.lbWordSelect, japanese != 0 ? kJapaneseList : kRussian);
}

void s_font_trans(TfMain& m, uint8_t japanese) {
  m.lbTrans->Clear();
  m.lbWordTrans->Clear();
  TListBox* popup = fWordTrans != nullptr ? fWordTrans->lbWordTrans : nullptr;
  if (popup != nullptr) popup->Clear();
  // The pop-up list follows the main list, so both always carry the same language mark.
  if (japanese == 0 && m.lbWordTrans->Font().Charset() == RUSSIAN_CHARSET) return;
  const FontFace& font = japanese != 0 ? kJapaneseList : kRussian;
  set_face(m.lbWordTrans, font);
  if (popup != nullptr) set_face(popup, font);
}

void s_mainte_show(TfMain& m) {
  const bool visible = !m.rbMainte0->Checked();
  m.p_mainte->SetVisible(visible);
  m.p_mainte1->SetVisible(visible);
  m.ts_mainte->SetTabVisible(visible);
  m.l_user_dic->SetVisible(visible);
  m.l_user_dic1->SetVisible(visible);
  m.cbDecimTblDisp->SetVisible(visible);
}

void s_touch_pad_font(TfMain& m) {
  const bool on = m.rbTouchPad1->Checked();
  for (const auto& row : kTouchPadSizes) {
    const int size = on ? row.size_on : row.size_off;
    if (size != 0) row.control(m)->Font().SetSize(size);
  }
}

void TfMain::FormResize(TObject*) {
  const int page_height = ts_history->Height();
  pHistoryRu->SetHeight(static_cast<int>(page_height * kHistoryRuShare));
  pHistoryYomi->SetHeight(static_cast<int>(page_height * kHistoryYomiShare));
}

void TfMain::rbDisplayScale1Click(TObject*) {
  SetWidth(static_cast<int>(f_disp_scale(*this) * kScaleBaseWidth));
}

void TfMain::SpeedButton1Click(TObject*) {
  // The keyboard is only hidden, never destroyed, so its page and shift state survive.
  if (fKeyboard->Visible()) {
    fKeyboard->Close();
  } else {
    fKeyboard->Show();
  }
}

void TfMain::Button1Click(TObject*) {
  // Checking a radio button runs its click handler, which applies the sizes.
  if (rbTouchPad1->Checked()) {
    rbTouchPad0->SetChecked(true);
  } else {
    rbTouchPad1->SetChecked(true);
  }
}

void TfMain::rbTouchPad0Click(TObject*) { s_touch_pad_font(*this); }

void TfMain::rbTouchPad1Click(TObject*) { s_touch_pad_font(*this); }
