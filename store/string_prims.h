// The byte-key comparison of the key indexes and the program's 1-based string primitives.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Compares a search key of keyLength bytes with a stored key of storedCount characters of charWidth
// bytes each, byte by byte as unsigned values. Returns +2 / -2 when they differ inside the common
// part (the search key sorts after / before), +1 when the stored key is a proper prefix of the search
// key, -1 when the search key is a proper prefix of the stored key, 0 when they are equal.
int s_key_cmp(TfMain& m, const uint8_t* key, int keyLength, const uint8_t* stored, int storedCount,
              int8_t charWidth);

// The 1-based position of the first occurrence of sub in text, 0 when it does not occur or sub is
// empty.
int s_pos0(const UnicodeString& text, const UnicodeString& sub);

// s_pos0 adapted by the developer switch of the maintenance page: with the zero-based switch
// (rbAndroid) on, a negative position becomes 0 and every other position is raised by one.
int s_pos(TfMain& m, const UnicodeString& text, const UnicodeString& sub);

// The substring of up to count characters starting at the 1-based index; an index below 1 counts as
// 1, an index past the end or a count below 1 gives the empty text.
UnicodeString s_copy0(const UnicodeString& text, int index, int count);

// s_copy0 with the index lowered by one while the developer switch rbAndroid is on.
UnicodeString s_copy(TfMain& m, const UnicodeString& text, int index, int count);
