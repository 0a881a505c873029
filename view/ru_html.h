// A stored Russian word shown on a page: capitals and ё put back from its stress marks, the stressed
// letters coloured, and the preposition that a word form takes put in front of it. The rich-text
// renderings (view/ru_rtf.h) walk the word and use the preposition table the same way.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/strings.h"

class TfMain;

// Renders a stored word (lower case, ё folded to е) as HTML. stress1 and stress2 are positions from
// 1 over the characters of the word (0 none; a value above 100 marks the letter ё at the value less
// 100); the first stressed letter is put into a red span, the second into a blue one, and equal
// positions draw only the first. cap_mask bit n - 1 set makes character n a capital. mode 1 draws
// the marks whatever the word; any other mode draws none on a word with at most one vowel (capitals
// and ё are restored all the same). A position on a character that is no Russian letter draws
// nothing. Every character that HTML reads as markup is written as a reference.
UnicodeString f_ru_html_stress(TfMain& m, const UnicodeString& word, int stress1, int stress2, uint32_t cap_mask,
                               int mode);

// The word as f_ru_html_stress renders it (mode 0) after the prefix of preposition code `prep`:
// 1 to 13 the plain preposition with its space ("на "), 101 to 113 the same preposition carrying the
// stress in red (the word is then shown without stress, and a ё position of it is not restored).
// Codes 102, 106 and 108 (в, с, к, which have no vowel to stress) and every code outside the table
// add no prefix. Callers without marks pass zeros.
UnicodeString f_ru_html_prep(TfMain& m, const UnicodeString& word, int stress1, int stress2, int prep,
                             uint32_t cap_mask);

// The display width of the prefix of preposition code `prep` (the length of its text with the
// space): 0 for code 0, the width of code - 100 for 101 to 113, 0 for a code outside the table.
int f_kind_digit(TfMain& m, int prep);

// ---- Shared with the rich-text renderings ------------------------------------------------------

// One character of a rendered word: the character shown (capital and ё put back) and the stress
// mark drawn on it: 0 none, 1 the first stress, 2 the second.
struct MarkedChar {
  char16_t c;
  uint8_t mark;
};

// The walk over a stored word that every rendering shares: positions, capitals, ё and the
// monosyllable rule as f_ru_html_stress describes them. With one_pass the marks are kept whatever
// the word (stressed prepositions); otherwise a word with at most one vowel carries none.
std::vector<MarkedChar> ru_stress_walk(const UnicodeString& word, int stress1, int stress2, uint32_t cap_mask,
                                       bool one_pass);

// How the prefix of a preposition code is shown: not at all, as plain text, or with the stress on
// letter `stressed_letter` of `text`.
struct PrepositionPrefix {
  enum class Form { none, plain, stressed } form = Form::none;
  std::u16string_view text;  // with its trailing space
  int stressed_letter = 0;   // from 1; for Form::stressed only
};
PrepositionPrefix ru_preposition_prefix(int prep);

// True when the word itself loses its stress marks because the preposition code carries them.
constexpr bool preposition_takes_stress(int prep) { return prep > 100; }
