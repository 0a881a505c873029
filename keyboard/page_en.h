// The English/Russian page of the on-screen keyboard: a US keyboard of 46 character keys that types
// Latin lower or upper case, or (toggle key on "Rus") the Russian typewriter layout in lower or
// upper case. The state is read back from two captions: the toggle key's and b_e_a's.
#pragma once

class TfKeyboard;

// Makes the page's keys on k.ts_en and binds their clicks.
void build_en_page(TfKeyboard& k);

// Appends to the input the character that the key whose Latin lower character is `c` types in the
// page's current state. A character of no key appends nothing.
void kb_e_put(TfKeyboard& k, char16_t c);

// Sets the 46 captions for the next state: within one alphabet it flips the case; when the keys
// still show the other alphabet (just after the toggle), it shows the toggle key's alphabet in
// lower case. Neither the toggle key nor the blank key changes.
void kb_e_relabel(TfKeyboard& k);
