// The Japanese reading of a number: kanji numeral, digit form and kana, with the sound changes of
// Japanese counting.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Reads a number in Japanese. `integer` is decimal digits with an optional leading "+" or "-",
// `decimals` the digits after the decimal point (empty for a whole number); the callers have
// checked both (s_str_to_num), nothing is checked here. At most the last 16 integer digits are read
// (four groups of four under 万, 億 and 兆).
// Leaves in m:
//   NumWords  the kanji form: sign word + numeral with 十 百 千 万 億 兆 + "点" and the decimal
//             digits. An integer part of zeros only (or none) reads 零.
//   NumDigits the digits with a "," every three places, followed, when that differs from it, by
//             the digits with a "," every four places in parentheses: "1,234(1234)"; then "." and
//             the decimals.
//   NumKana   the kana reading, with a space between the myriad groups.
// With `counter` 1 the units (or the tens when the units digit is 0) take the sound changes that
// come before a counter such as 分, and the result says which: 1 when the reading ends in a small
// っ (いっ, ろっ, はっ, じっ), 2 when it ends in the さん of 3 or the よん of 4, else 0. With
// `counter` 0 the result is always 0.
uint8_t s_num_jp(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t counter);
