// Clock times: 12:30, 8:05:30, or 12.30 (a time written with a point, which is also a decimal
// number).
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The page body of a clock time: the time in digits, the hours, minutes and seconds spelled in
// Russian with час, минута and секунда in the form the number before them governs, and the Japanese
// reading with 時, 分 and 秒. `seconds` is empty when the input had none; `separator` (":" or ".")
// stands between the Russian digit groups, the Japanese line always uses ":". A time written with
// "." begins with the page of the decimal number hours,minutes (and with mode 2 is that page alone).
// Ranges: hours 0 to 24, minutes and seconds 0 to 60. An empty text is returned when a part is not
// all digits, the seconds are out of range, or the hours or the minutes are empty or out of range;
// then only the decimal-number page of a time written with "." is kept. In mode 0 the word-forms
// button b_henka is disabled: a clock time has no case tables.
UnicodeString s_num_time(TfMain& m, const UnicodeString& hours, const UnicodeString& minutes,
                         const UnicodeString& seconds, const UnicodeString& separator, uint8_t mode);
