// The kana page of the on-screen keyboard: a hiragana table of 46 kana, the long-vowel mark, the
// comma and the full stop, laid out right to left. In the shift state the keys that have a variant
// (small, voiced or half-voiced kana) show and type it. The state is read back from b_j_a's
// caption: "あ" is the base state.
#pragma once

class TfKeyboard;

// Makes the page's keys on k.ts_jp, in the base state with their base hints, and binds their clicks.
void build_jp_page(TfKeyboard& k);

// True while the kana page is in its base state.
bool kb_j_base(const TfKeyboard& k);

// Appends to the input the character that the key of base character `c` types in the current
// state: its variant in the shift state, else `c`.
void kb_j_put(TfKeyboard& k, char16_t c);
