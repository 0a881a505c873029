// Numbers spelled in Russian words: cardinals and ordinals, whole and decimal, in the six cases, by
// gender and animacy. The words are headwords of the dictionary fetched in the form each place
// asks for (s_num_form), not letters put together here.
#pragma once

#include <array>
#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The numeral headwords: a cardinal and an ordinal word for each row (0 where there is none).
// Rows: 0 to 9 the units digits, 10 to 19 the teens, 20 to 27 the tens 20 to 90 (tens digit + 18),
// 28 to 36 the hundreds 100 to 900 (hundreds digit + 27), 37 to 40 the group words тысяча,
// миллион, миллиард, триллион (group + 36), 41 целый, the whole of a decimal number.
struct NumeralRow {
  int32_t cardinal;
  int32_t ordinal;
};
inline constexpr size_t kNumeralRows = 42;
extern const std::array<NumeralRow, kNumeralRows> kNumeralWords;

// Gender indexes: 1 masculine, 2 feminine, 3 neuter, 4 plural (0 is taken as the form group 3).
// Case indexes: 0 nominative to 5 prepositional.

// Spells the integer text (optional "+" or "-", then digits) and the decimal digits (empty for a
// whole number) in words of gender g and case c; `ordinal` 1 makes the number an ordinal, `animate`
// 1 gives the accusative of animate nouns. Leaves in m:
//   NumWords  the words as HTML with stress marks; each word is followed by a space (none inside a
//             compound ordinal such as двухтысячный) and each group of three digits by one more;
//             a decimal number reads "<whole> целых <decimals> <denominator>": две целых двадцать
//             пять сотых.
//   NumDigits the digit form: sign, integer digits as typed in groups of three joined by ".", then
//             "," and the decimals: -1.234,5.
//   cur_pt_h  (not for an ordinal) the declension kind of the numeral, which picks its case table:
//             1 it ends in a lone one, 2 in two (20 the single digit 2), 3 in three or four (30 the
//             single digit 3 or 4), 11 a one heads the millions or a higher group, else 0; decimal
//             numbers are 0 (11 aside).
// Returns the form code that a noun counted by the number takes: 9 (nominative singular) after a
// lone one, 10 (genitive singular) after two (in the nominative), three or four, else 18 (genitive
// plural). When s_str_to_num refuses the texts it returns 0 and leaves NumWords and NumDigits as
// they were.
uint8_t s_num_ru(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t g, uint8_t ordinal,
                 uint8_t c, uint8_t animate);

// One reading line of an ordinal or cardinal (inanimate, no decimals): the digit form, "й" after it
// when the label is empty, and "<br>" (all left out when digits_off is set), then the words and the
// label in the Japanese span followed by "<br>". Empty when the integer text is no number.
UnicodeString s_num_ru_line(TfMain& m, const UnicodeString& integer, uint8_t digits_off, uint8_t g, uint8_t ordinal,
                            uint8_t c, const UnicodeString& label);

// The words alone (NumWords after s_num_ru with every argument), for a cell of a case table; empty
// when the texts are no number.
UnicodeString s_num_ru_cell(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t g,
                            uint8_t ordinal, uint8_t c, uint8_t animate);
