// The stored text codes: one byte per character, the character's 1-based position in the alphabet
// of the text's code set, or two bytes per character for the Japanese code sets (the UTF-16 unit
// plus the key shift, big-endian). The alphabets here are the only copy: the decoder, the key
// builder and the dictionary builder all use them.
//
// Code sets: 21, 27, 121 alphabet A; 22, 122 two-byte; 115 alphabet K; every other set alphabet C.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/strings.h"

class TfMain;

// The alphabets, position 1 first (alphabet A 227, its full-width companion 227, K 85, C 123).
std::u16string_view alphabet_a();
std::u16string_view alphabet_a_full_width();
std::u16string_view alphabet_k();
std::u16string_view alphabet_c();

// 1-based code of a character in an alphabet, 0 when it has none. alphabet_a_code also accepts the
// full-width forms, which get the code of their half-width form.
int alphabet_a_code(char16_t c);
int alphabet_k_code(char16_t c);
int alphabet_c_code(char16_t c);

// Bytes per stored character of a code set (2 for 22 and 122, else 1).
int code_set_width(uint8_t code_set);

// Encodes a text in a code set: one code byte per character, or two bytes (unit + key_shift,
// big-endian) for the two-byte sets. Returns false when a character has no code in the alphabet
// (its byte is then 0 and encoding goes on).
bool encode_text_codes(std::u16string_view text, uint8_t code_set, uint32_t key_shift, std::string& out);

// Decodes count characters (count bytes, or 2 * count bytes for code sets 22 and 122) of stored
// codes. A count of 0 or less gives the empty text; a byte of 0 or beyond the alphabet gives
// nothing; a two-byte text stops at its first code that decodes to 0 and at 255 characters.
UnicodeString s_code2str(TfMain& m, int count, const uint8_t* codes, uint8_t codeSet);
