// The row of one user dictionary, a line of lb_dic_num (and of "dc_1rrr.mp3") beside its name in
// lb_dic_name. Fields by 1-based character position (k is the number of digits of the pair count):
//
//   1-3           number        1 to 999, right-aligned, padded with blanks ("  5", " 42", "123")
//   4             protect flag  "0" may be changed here; "1" read-only (imported, changes not allowed)
//   5-18          update time   14 digits YYYYMMDDhhmmss: creation, renewed at every pair change
//   19-57         id            39 characters fixed at creation; recognises the dictionary on import
//   58            k             one digit "1" to "9"
//   59 .. 58+k    pair count    decimal, no padding
//   59+k .. 60+k  owner length  right-aligned in two characters, padded with a blank
//   61+k ..       owner         the user name of the creator (of the exchange file, when imported)
//
// Readers take the fields by these positions, through the program's 1-based string primitives.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

inline constexpr int32_t kDicNumberMax = 999;  // the number field holds three digits
inline constexpr int kDicIdLength = 39;

// A new row of the fields; the count is its decimal text.
UnicodeString make_dic_row(TfMain& m, int32_t number, const UnicodeString& flag, const UnicodeString& stamp,
                           const UnicodeString& id, const UnicodeString& count, const UnicodeString& owner);

// The number field of a number: the last three characters of three blanks and the number.
UnicodeString dic_number_field(int32_t number);

// The number of a row (characters 1-3, blanks before the digits allowed); 0 for a row whose number
// field is damaged, which no dictionary carries.
int32_t dic_row_number(TfMain& m, const UnicodeString& row);

// The protect flag (character 4) and the pair count text (the k characters from 59) of a row.
UnicodeString dic_row_flag(TfMain& m, const UnicodeString& row);
UnicodeString dic_row_count(TfMain& m, const UnicodeString& row);

// The row with a new update time and pair count; number, flag, id and owner stay.
UnicodeString dic_row_renewed(TfMain& m, const UnicodeString& row, const UnicodeString& stamp,
                              const UnicodeString& count);

// A new dictionary id: the stamp followed by random hexadecimal digits, 39 characters in all, so
// that dictionaries made at different times or on different installations differ.
UnicodeString make_dic_id(TfMain& m, const UnicodeString& stamp);
