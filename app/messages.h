// Texts, messages and input prompts in the interface language, and number texts.
//
// Bilingual texts are passed English first, Japanese second; the routines pick one by the main
// window's `disp_mode` (Japanese for any non-zero value).
#pragma once

#include <cstdint>

#include "platform/strings.h"
#include "store/store_state.h"

class TfMain;

// Returns `jp` when disp_mode is non-zero, else `en`.
UnicodeString f_lang_text(TfMain& m, const UnicodeString& en, const UnicodeString& jp);

// Decimal text of `value`, padded with "0" after the sign until it is `width` characters long
// (0 = no minimum); a longer text is never cut. 5 with width 3 gives "005", -5 gives "-05".
UnicodeString f_itoa_pad(TfMain& m, int32_t value, uint8_t width);

// Reads the n-byte (1 to 4) big-endian unsigned field at the file's current position (the position
// moves on by n) and returns it as decimal text followed by its hexadecimal text in parentheses:
// 123 gives "123(7B)". A field with the top bit set is shown unsigned. An empty handle or missing
// bytes read as 0.
UnicodeString f_read_nhex(TfMain& m, int n, DataHandle file);
