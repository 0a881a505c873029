// Index keys: the Russian key form of a word, the capital-letter mask, the two-byte Japanese key
// and the key builder of every word-key kind. The dictionary builder uses the same builder so that
// the keys it stores are the keys the searches make.
#pragma once

#include <cstdint>
#include <string>

#include "platform/strings.h"

class TfMain;

// The Russian key of a word: trimmed, capital Russian letters made lower case, "Ё" and "ё" made "е".
// Sets m.cap_mask: bit i-1 for each capital Russian letter at position i (up to the 32nd).
UnicodeString f_ru_key(TfMain& m, const UnicodeString& word);

// The same key and capital mask without a main window (the dictionary builder stores its words
// with it): the key of the trimmed word, with its capital mask in cap_mask.
UnicodeString russian_key(const UnicodeString& word, int32_t& cap_mask);

// The capital mask of the first 31 characters of word (Latin and Russian capitals); changes nothing.
int32_t f_cap_mask(TfMain& m, const UnicodeString& word);

// Writes each UTF-16 unit of text plus m.key_shift (modulo 65536) as two big-endian bytes to out,
// then a 0 byte; returns 2 * the number of units. out must hold 2 * text.size() + 1 bytes.
int key_encode_shift(TfMain& m, const UnicodeString& text, uint8_t* out);

// How building a word key ended.
enum class KeyBuild : uint8_t {
  ok,
  no_code,   // a character of an alphabet-A kind has no code: the lookup gives -1
  space,     // an alphabet-C word holds a space: the lookup gives 0
  too_long,  // the key would not fit the 227-byte key buffer: the lookup gives 0
};

// Whether a word-key kind uses the two-byte Japanese key, alphabet A or alphabet C.
enum class KeyForm : uint8_t { two_byte, alphabet_a, alphabet_c };
KeyForm key_form_of_kind(int kind);

// Builds the index key of word for a word-key kind into key (no ending 0 byte): kinds 22 and 221
// two-byte codes with key_shift; kinds 21, 211, 67 alphabet A with its full-width companion; every
// other kind alphabet C, where a character without code becomes the byte 0.
KeyBuild make_word_key(const UnicodeString& word, int kind, uint32_t key_shift, std::string& key);
