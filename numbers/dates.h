// Dates written year/month/day (and day.month.year, which the input classifier turns round).
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The date block of a page: the date in figures (day.month.year as typed), the Russian wording
// (the day an ordinal in the neuter, the month noun in the genitive, the year an ordinal in the
// genitive and года), then in the Japanese span the date as typed, its kanji form and its reading
// with the special day readings (ついたち, ふつか ...). Empty when a part is empty, not all digits
// or out of range (year 0 to 3000, month 1 to 12, day 1 to 31; days are not checked against the
// month). Mode 0 adds a blank line and disables the word-forms button b_henka.
UnicodeString s_num_date(TfMain& m, const UnicodeString& year, const UnicodeString& month, const UnicodeString& day,
                         uint8_t mode);

// The month noun of month text 1 to 12 ("04" too) in the genitive singular, with its stress marks;
// empty for any other text.
UnicodeString s_month_name(TfMain& m, const UnicodeString& month);
