/*
 * Checks digit texts before they are spelled and converts them to values. Range failures come back
 * as negative codes, which cannot be mistaken for a value because a text of digits alone is never
 * negative.
 */
#include "numbers/number_checks.h"

#include <limits>

namespace {

bool is_digit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool s_is_digits(TfMain&, const UnicodeString& text) {
  for (char16_t c : text) {
    if (!is_digit(c)) return false;
  }
  return true;
}

bool s_str_to_num(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals) {
  // A lone sign is not stripped, so it fails the digit check below.
  const bool signed_number = integer.size() > 1 && (integer[0] == u'-' || integer[0] == u'+');
  const UnicodeString digits = signed_number ? integer.substr(1) : integer;
  if (!s_is_digits(m, digits) || !s_is_digits(m, decimals)) return false;
  if (digits.empty() && decimals.empty()) return false;
  return digits.size() <= kMaxIntegerDigits && decimals.size() <= kMaxDecimalDigits;
}

int32_t s_num_range(TfMain& m, const UnicodeString& text, int32_t minimum, int32_t maximum) {
  // Tested first because s_is_digits accepts an empty text, which would otherwise count as 0.
  if (text.empty()) return -2;
  if (!s_is_digits(m, text)) return -3;
  int64_t value = 0;
  for (char16_t c : text) {
    value = value * 10 + (c - u'0');
    // Past 32 bits the value can only grow: it is out of any range the callers give.
    if (value > std::numeric_limits<int32_t>::max()) return -1;
  }
  if (value < minimum || value > maximum) return -1;
  return static_cast<int32_t>(value);
}
