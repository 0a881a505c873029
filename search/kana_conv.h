// Small text conversions shared by the search and the other subsystems: ё put back into and folded
// out of Russian words, hiragana / katakana / half-width katakana conversion and the kana check of
// reading input, and hexadecimal text of a number.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Puts ё back into a stored Russian word. `pos` above 100 marks the letter ё at position pos - 100
// (counted from 1): that letter becomes "Ё" when it is the capital "Е", else "ё". A pos of 100 or
// less, or a position past the end of the word, gives the word unchanged. No failure.
UnicodeString f_put_yo(TfMain& m, const UnicodeString& word, uint8_t pos);

// Returns the word with every lower-case ё replaced by е; the capital Ё is left as it is.
UnicodeString f_yo_to_e(TfMain& m, const UnicodeString& word);

// Kana conversion and check, by mode:
//   0  katakana and half-width katakana (with their voicing marks) to hiragana;
//   1  hiragana to katakana;
//   2  check for reading look-ups: "" when every character is kana (any of the conversion tables)
//      or a Latin letter or digit of either width, "1" at the first other character;
//   any other mode: the same check with hiragana, Latin letters and digits only.
// Characters that a conversion does not know are copied unchanged. No failure.
UnicodeString f_kana_conv(TfMain& m, const UnicodeString& text, int mode);

// Upper-case hexadecimal digits of `value`, no prefix, no leading zeros ("0" for 0). A negative
// value is first raised by the smallest power of 256 that makes it positive (-1 gives FF, -256
// gives FF00, -255 gives 1); from -16777216 down the power is 2^32, the unsigned 32-bit form.
UnicodeString f_hex(TfMain& m, int32_t value);

// Upper-case hexadecimal digits of an unsigned 32-bit value, no prefix, no leading zeros.
UnicodeString hex_digits(uint32_t value);
