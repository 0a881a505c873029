// Rich-text runs of stored two-byte text codes, as the exporters and the 8-bit note reader write
// them: every character a Unicode escape, with a language and font switch where the text moves
// between Cyrillic and other characters.
#pragma once

#include <cstdint>
#include <string>

class TfMain;

// One UTF-16 unit as a rich-text Unicode escape with a space as its one-byte fallback:
// "\u" + the unit as a signed 16-bit decimal number + "\'20". Readers take the number as signed,
// so units above 32767 are written less 65536 (語, U+8A9E, gives "\u-30050\'20").
std::string rtf_unicode_escape(char16_t unit);

// Rich text for `count` two-byte big-endian codes (index-key codes: each a UTF-16 unit raised by
// the key shift). `language` is the language the text stands in, 0 Russian or 1 Japanese. A
// Cyrillic character (U+0410-U+044F, U+0401, U+0451) after other text switches to
// "\lang1049\f0", any other character after Cyrillic text to "\lang1041\f1"; with `size_flag` 1 a
// switch before the first character also sets "\fs20". Each character is "\uc1" and its escape. At
// the end the text switches back to `language` when it left it.
std::string f_rtf_run(TfMain& m, int language, int count, const uint8_t* codes, int size_flag);
