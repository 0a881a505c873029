#include "keyboard/keyboard_input.h"

#include "app/fonts.h"
#include "app/main_form.h"
#include "keyboard/keyboard_form.h"
#include "keyboard/page_en.h"

namespace {

bool is_high_surrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The number of UTF-16 units of the last character of `text` (0 for an empty text). A combining
// mark counts as a character of its own, as the platform's backspace takes it.
size_t last_character_units(const UnicodeString& text) {
  const size_t n = text.size();
  if (n >= 2 && is_low_surrogate(text[n - 1]) && is_high_surrogate(text[n - 2])) return 2;
  return n == 0 ? 0 : 1;
}

}  // namespace

void kb_append(const UnicodeString& c) { fMain->eInput->SetText(fMain->eInput->Text() + c); }

void kb_bs() {
  const UnicodeString text = fMain->eInput->Text();
  fMain->eInput->SetText(text.substr(0, text.size() - last_character_units(text)));
}

void TfKeyboard::b_e_zbsClick(TObject*) { kb_bs(); }

void TfKeyboard::b_j_zbsClick(TObject*) { kb_bs(); }

void TfKeyboard::b_r_zbsClick(TObject*) { kb_bs(); }

void TfKeyboard::b_clearClick(TObject*) { fMain->eInput->SetText(u""); }

void TfKeyboard::b_cancelClick(TObject*) {
  s_assist_show(*fMain, false);
  Close();
}

void TfKeyboard::PageControl1Change(TObject*) {
  TTabSheet* page = PageControl1->ActivePage();
  if (page == ts_ru) {
    cb_voice->Show();
    fMain->rbInputMode0->SetChecked(true);
  } else if (page == ts_jp) {
    cb_voice->Show();
    // Russian words may be entered in kana; then the input stays Russian.
    (fMain->cb_yomi->Checked() ? fMain->rbInputMode0 : fMain->rbInputMode1)->SetChecked(true);
  } else if (page == ts_en) {
    cb_voice->Hide();
    // In Japanese input mode the page is for Latin letters.
    if (!fMain->rbInputMode0->Checked() && b_e_zER->Caption() != kToggleLatin) {
      b_e_zER->SetCaption(kToggleLatin);
      kb_e_relabel(*this);
    }
  }
}
