// The page bodies of plain numbers, whole or decimal: the digit form and the Russian words, the
// Japanese reading, and for a whole number the readings of its ordinal; in the word-forms window the
// number's case tables instead, with the window sized to hold them.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The page of an integer (optional sign) with optional decimal digits, or an empty text when
// s_str_to_num refuses them. Mode 0 adds blank lines between the blocks and sets b_henka: enabled
// for a whole number, and for a decimal one only with the setting cbDecimTblDisp. Mode 2 gives the
// case tables (s_num_tbl).
UnicodeString s_num_card(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t mode);

// The page of a number written with one group of three digits after a single separator (1,234 or
// 1.234), which reads two ways: first the whole number I + R (Russian, Japanese, the ordinal's
// readings), then the decimal number I,R. Empty when the texts are no number. Mode 0 enables
// b_henka; mode 2 gives the case tables of the whole number.
UnicodeString s_num_dec(TfMain& m, const UnicodeString& before, const UnicodeString& after, uint8_t mode);

// The case tables of a number, chosen by its declension kind: the gender table (it ends in a lone
// one), the case table by gender (two), or one form per case; a whole number adds the gender table
// of its ordinal. Widens and heightens the word-forms window fHenka to fit them (never narrower or
// lower than it is).
UnicodeString s_num_tbl(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals);

// A width estimate for the case tables: 0 for an empty text, otherwise its length less the run of
// "0" at its end (at its start when from_left is 1), plus one.
int32_t s_num_tbl_word(TfMain& m, const UnicodeString& text, uint8_t from_left);
