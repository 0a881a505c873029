#include "keyboard/page_en.h"

#include "app/main_form.h"
#include "keyboard/keyboard_form.h"
#include "keyboard/keyboard_input.h"
#include "keyboard/layouts.h"

using namespace kb_layout;

namespace {

// Where the page's panel sits on the page, and its size: the 13 keys of row 1 by five rows.
constexpr int kPanelLeft = 6;
constexpr int kPanelTop = 6;
constexpr int kPanelWidth = 13 * kKeyPitch;
constexpr int kPanelHeight = 5 * kRowPitch;
// The keys around the character keys: "BS" ends row 3, "shift" opens row 4, the toggle and the
// blank key make row 5.
constexpr int kBsLeft = 37 + 11 * kKeyPitch;
constexpr KeySpot kShiftSpot = {0, 3 * kRowPitch, 57};
constexpr KeySpot kToggleSpot = {64, 4 * kRowPitch, 81};
constexpr KeySpot kBlankSpot = {175, 4 * kRowPitch, 225};

bool latin(const TfKeyboard& k) { return k.b_e_zER->Caption() == kToggleLatin; }

// The state the keys show, read back from the toggle key and from b_e_a's caption.
EnColumn shown_state(const TfKeyboard& k) {
  const UnicodeString a = k.b_e_a->Caption();
  if (latin(k)) return a == u"a" ? kLatinLower : kLatinUpper;
  return a == u"ф" ? kRussianLower : kRussianUpper;
}

// The state the relabel step leads to from the state shown.
EnColumn next_state(const TfKeyboard& k) {
  const EnColumn shown = shown_state(k);
  if (latin(k)) return shown == kLatinLower ? kLatinUpper : kLatinLower;
  return shown == kRussianLower ? kRussianUpper : kRussianLower;
}

void show_state(TfKeyboard& k, EnColumn state) {
  for (size_t i = 0; i < kEnKeys.size(); ++i) k.en_keys[i]->SetCaption(key_caption(kEnKeys[i].cells[state]));
}

}  // namespace

void build_en_page(TfKeyboard& k) {
  k.p_en = add_key_panel(k, k.ts_en, u"p_en", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  add_key_rows(k, k.p_en, kEnRows, kEnKeys, en_key_of, kb_e_put, k.en_keys);
  k.b_e_a = k.en_keys[position_in(kEnKeys, en_key_of(u'a'))];
  k.b_e_zbs = add_key(k, k.p_en, u"b_e_zbs", {kBsLeft, 2 * kRowPitch}, u"BS", u"back space");
  k.b_e_shift = add_key(k, k.p_en, u"b_e_shift", kShiftSpot, u"shift", u"", kShiftFontPx);
  k.b_e_zER = add_key(k, k.p_en, u"b_e_zER", kToggleSpot, kToggleLatin);
  k.b_e_zblank = add_key(k, k.p_en, u"b_e_zblank", kBlankSpot, u"");
}

void kb_e_put(TfKeyboard& k, char16_t c) {
  const EnKey* key = en_key_of(c);
  if (key == nullptr) return;
  kb_append(UnicodeString(1, key->cells[shown_state(k)]));
}

void kb_e_relabel(TfKeyboard& k) { show_state(k, next_state(k)); }

void TfKeyboard::b_e_shiftClick(TObject*) { kb_e_relabel(*this); }

void TfKeyboard::b_e_zERClick(TObject*) {
  if (latin(*this)) {
    b_e_zER->SetCaption(kToggleRussian);
    if (fMain->cb_yomi->Checked()) fMain->cb_yomi->SetChecked(false);
    fMain->rbInputMode0->SetChecked(true);
  } else {
    b_e_zER->SetCaption(kToggleLatin);  // the main window's input mode stays as it is
  }
  kb_e_relabel(*this);
}

void TfKeyboard::b_e_zblankClick(TObject*) { kb_append(u" "); }
