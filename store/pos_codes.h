// Part-of-speech codes of Russian and Japanese headwords, their names, the word-form code of a
// Russian headword's dictionary form, and the names of the Russian inflection features.
//
// A Russian headword stores its part of speech as one byte: the 1-based position at which its
// two-character code starts in the code text "11 12 13 ... Y5" (1, 4, 7, ..., 157; 0 is "00", no part
// of speech). A Japanese headword stores an index 1 to 21 into a second code text.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Name of the Russian part-of-speech byte `value`.
// mode 2: returns the two-character code and changes nothing ("00" for 0; a value that is not the
//         start of a code gives whatever two characters start there, or fewer at the end).
// mode 0: the English name; any other mode: the Japanese name. Both store the code in
//         m.cur_hin_code first. A code without a name gives the empty text.
UnicodeString f_rhinshi_name(TfMain& m, uint8_t value, uint8_t mode);

// Word-form code of the dictionary form of the Russian part-of-speech byte `value` (9 singular
// nominative, 256 infinitive, ...); 0 for value 0 and for codes without one.
int f_rhinshi_class(TfMain& m, uint8_t value);

// Stored byte of the Russian part of speech whose registration name (the name the user-dictionary
// editor offers) or Japanese name (the name an opened pair shows) equals `name` exactly; 0 when none
// does.
uint8_t f_rhinshi_val(TfMain& m, const UnicodeString& name);

// Name of the Japanese part-of-speech index `index` (1 to 21): Japanese when `japanese` is set, else
// English. Index 0, indexes above 21 and the indexes of the code "00" give the empty text.
UnicodeString f_jhinshi_name(TfMain& m, uint8_t index, bool japanese);

// Japanese name of the one-character Russian inflection feature `feature` ("1" animate noun, "t"
// determinate verb, ...); "N.A." for any other text.
UnicodeString f_rfeature_name(TfMain& m, const UnicodeString& feature);
