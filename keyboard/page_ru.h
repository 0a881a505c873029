// The Russian page of the on-screen keyboard: the 33 letters in alphabetical order, a blank, a
// slash, a hyphen and "BS". The letters type in lower or upper case, switched by the top strip's
// b_paste or the page's "shift" key; the case is read back from b_r_a's caption ("а" lower).
#pragma once

class TfKeyboard;

// Makes the page's keys on k.ts_ru, in lower case, and binds their clicks.
void build_ru_page(TfKeyboard& k);

// Appends `c` to the input: a letter in the page's case, any other character as it is.
void kb_r_put(TfKeyboard& k, char16_t c);
