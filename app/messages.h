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

// Shows text and caption in the interface language. Kind 1 asks a question in a modal Yes/No box
// with the question icon and returns the button pressed (6 Yes, 7 No); any other kind shows the
// text in the plain message dialog (which carries the application's title, not the caption) and
// returns 0, a value no caller reads.
int32_t f_lang_msg(TfMain& m, uint8_t kind, const UnicodeString& en_text, const UnicodeString& en_caption,
                   const UnicodeString& jp_text, const UnicodeString& jp_caption);

// Asks for a text in a modal input box with caption and prompt in the interface language and
// `default_text` in its edit field. Returns the text the user confirms with OK, and `default_text`
// unchanged when the box is cancelled or closed; callers judge the answer themselves.
UnicodeString f_lang_input(TfMain& m, const UnicodeString& default_text, const UnicodeString& en_caption,
                           const UnicodeString& en_prompt, const UnicodeString& jp_caption,
                           const UnicodeString& jp_prompt);

// Decimal text of `value`, padded with "0" after the sign until it is `width` characters long
// (0 = no minimum); a longer text is never cut. 5 with width 3 gives "005", -5 gives "-05".
UnicodeString f_itoa_pad(TfMain& m, int32_t value, uint8_t width);

// Reads the n-byte (1 to 4) big-endian unsigned field at the file's current position (the position
// moves on by n) and returns it as decimal text followed by its hexadecimal text in parentheses:
// 123 gives "123(7B)". A field with the top bit set is shown unsigned. An empty handle or missing
// bytes read as 0.
UnicodeString f_read_nhex(TfMain& m, int n, DataHandle file);
