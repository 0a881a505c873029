#include "keyboard/page_ru.h"

#include "keyboard/keyboard_form.h"
#include "keyboard/keyboard_input.h"
#include "keyboard/layouts.h"

using namespace kb_layout;

namespace {

// Where the page's panel sits on the page, and its size: ten keys by four rows.
constexpr int kPanelLeft = 51;
constexpr int kPanelTop = 21;
constexpr int kPanelWidth = 10 * kKeyPitch;
constexpr int kPanelHeight = 4 * kRowPitch;
// The bottom row around the letters э, ю, я: "shift" before them, then the blank (three keys
// wide), the slash, the hyphen and "BS".
constexpr int kBottomRow = 3;
constexpr int kRuShiftFontPx = 16;
constexpr int kBlankFontPx = 21;

bool lower_case(const TfKeyboard& k) { return k.b_r_a->Caption() == u"а"; }

// Makes a key that types `c` whatever the case, with its fixed caption.
TButton* add_mark_key(TfKeyboard& k, const char16_t* name, int column, int cells, char16_t c,
                      const UnicodeString& caption, const char16_t* hint, int font_px = 0) {
  TButton* key = add_key(k, k.p_ru, name, ru_spot(column, kBottomRow, cells), caption, hint, font_px);
  key->OnClick = [&k, c](TObject*) { kb_r_put(k, c); };
  return key;
}

}  // namespace

void build_ru_page(TfKeyboard& k) {
  k.p_ru = add_key_panel(k, k.ts_ru, u"p_ru", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  add_key_rows(k, k.p_ru, kRuRows, kRuLetters, ru_letter_of, kb_r_put, k.ru_letters);
  k.b_r_a = k.ru_letters[position_in(kRuLetters, ru_letter_of(u'а'))];
  k.b_r_shift = add_key(k, k.p_ru, u"b_r_shift", ru_spot(0, kBottomRow), u"shift", u"", kRuShiftFontPx);
  k.b_r_zblank = add_mark_key(k, u"b_r_zblank", 4, 3, u' ', u"", u"blank", kBlankFontPx);
  k.b_r_zslash = add_mark_key(k, u"b_r_zslash", 7, 1, u'/', u"/", u"slash");
  k.b_r_zhyph = add_mark_key(k, u"b_r_zhyph", 8, 1, u'-', u"-", u"hyphen");
  k.b_r_zbs = add_key(k, k.p_ru, u"b_r_zbs", ru_spot(9, kBottomRow), u"BS");
}

void kb_r_put(TfKeyboard& k, char16_t c) {
  const RuLetter* letter = ru_letter_of(c);
  kb_append(UnicodeString(1, letter != nullptr && !lower_case(k) ? letter->upper : c));
}

void TfKeyboard::b_pasteClick(TObject*) {
  const bool to_upper = lower_case(*this);
  for (size_t i = 0; i < kRuLetters.size(); ++i) {
    ru_letters[i]->SetCaption(UnicodeString(1, to_upper ? kRuLetters[i].upper : kRuLetters[i].lower));
  }
}
