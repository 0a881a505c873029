// The checks that every builder of the number speller makes on its digit texts.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The longest integer part and decimal part that the speller reads: the Russian words end with
// the trillions (five groups of three digits), and a decimal part needs a denominator.
inline constexpr size_t kMaxIntegerDigits = 15;
inline constexpr size_t kMaxDecimalDigits = 14;

// True when every character of text is one of "0123456789"; true for an empty text.
bool s_is_digits(TfMain& m, const UnicodeString& text);

// True when the two texts make a number the speller can read: the integer text without its sign
// (a first "-" or "+" is dropped only when more characters follow it) and the decimal text are
// both digits, they are not both empty, the integer part has at most kMaxIntegerDigits digits and
// the decimal part at most kMaxDecimalDigits.
bool s_str_to_num(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals);

// The value of a digit text checked against a range, bounds included: -2 for an empty text, -3 when
// the text is not all digits, -1 when its value lies outside minimum..maximum (a value too large
// for 32 bits is outside too), else the value. Leading zeros are allowed.
int32_t s_num_range(TfMain& m, const UnicodeString& text, int32_t minimum, int32_t maximum);
