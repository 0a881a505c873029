// Restores the display spelling of a stored Russian word as plain text.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Takes a stored lower-case Russian word (ё folded to е), its capital-letter mask (bit n - 1 set:
// character n is a capital) and its two stress positions (a value above 100 marks the letter ё at
// the value less 100). Returns the word with its capitals restored and е turned into ё at a ё
// position. Characters that are not lower-case Russian letters are never changed, whatever their
// bit. With a zero mask and neither position at 100 or above the word comes back unchanged.
UnicodeString f_word_restore(TfMain& m, const UnicodeString& word, uint32_t cap_mask, int16_t pos1, int16_t pos2);
