/*
 * Builds the kana keys from kKanaKeys and relabels them from the same table. A click hands its
 * key's base character to kb_j_put, which picks the variant at that moment, so shifting only
 * rewrites captions and hints. build_jp_page must run first, since it fills jp_keys and b_j_a.
 */
#include "keyboard/page_jp.h"

#include "keyboard/keyboard_form.h"
#include "keyboard/keyboard_input.h"
#include "keyboard/layouts.h"

using namespace kb_layout;

namespace {

// Where the page's panel sits on the page, and its size: eleven columns, five rows.
constexpr int kPanelLeft = 51;
constexpr int kPanelTop = 0;
constexpr int kPanelWidth = kKanaColumns * kKeyPitch;
const int kPanelHeight = kana_spot(1, 5).top + kKeyHeight;

void show_key(TButton* button, char16_t caption, const char16_t* hint) {
  button->SetCaption(key_caption(caption));
  button->SetHint(hint);
}

}  // namespace

void build_jp_page(TfKeyboard& k) {
  k.p_jp = add_key_panel(k, k.ts_jp, u"p_jp", kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
  for (size_t i = 0; i < kKanaKeys.size(); ++i) {
    const KanaKey& key = kKanaKeys[i];
    const char16_t c = key.base;
    k.jp_keys[i] = add_key(k, k.p_jp, key.name, kana_spot(key.column, key.row), key_caption(c), key.base_hint);
    // The lambda copies c, so the click still passes the base character after the caption changes.
    k.jp_keys[i]->OnClick = [&k, c](TObject*) { kb_j_put(k, c); };
  }
  k.b_j_a = k.jp_keys[position_in(kKanaKeys, kana_key_of(u'あ'))];
  k.b_j_zbs = add_key(k, k.p_jp, u"b_j_zbs", kana_spot(11, 4), u"BS");
  k.b_j_shift = add_key(k, k.p_jp, u"b_j_shift", kana_spot(11, 5), u"shift", u"Shift", kShiftFontPx);
}

bool kb_j_base(const TfKeyboard& k) { return k.b_j_a->Caption() == u"あ"; }

void kb_j_put(TfKeyboard& k, char16_t c) {
  char16_t typed = c;
  if (!kb_j_base(k)) {
    const KanaKey* key = kana_key_of(c);
    // A shift of 0 marks a key without a variant, which types its base character in both states.
    if (key != nullptr && key->shift != 0) typed = key->shift;
  }
  kb_append(UnicodeString(1, typed));
}

// The direction is read once, before the loop, because rewriting b_j_a's caption changes what
// kb_j_base returns.
void TfKeyboard::b_j_shiftClick(TObject*) {
  // Into the shift state only the keys with a variant change; back again every key is written.
  const bool to_shift = kb_j_base(*this);
  for (size_t i = 0; i < kKanaKeys.size(); ++i) {
    const KanaKey& key = kKanaKeys[i];
    if (!to_shift) {
      show_key(jp_keys[i], key.base, key.base_hint);
    } else if (key.shift != 0) {
      show_key(jp_keys[i], key.shift, key.shift_hint);
    }
  }
}
