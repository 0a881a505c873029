// The stored form of the model's texts: stress marks and capitals taken off Russian words, and every
// text turned into the codes of its store through the store's own encoders. A text that its store
// cannot hold is refused with a BuildError that names the entry.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/strings.h"

namespace dictbuild {

// A model the builder cannot write correctly. what() names the entry and the fault.
class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A Russian word as the program stores it.
struct StoredRussian {
  UnicodeString plain;     // the word without stress marks, capitals and ё as written
  UnicodeString key;       // lower case with ё folded to е (the program's Russian key)
  std::string codes;       // the key in the Russian alphabet, one byte per character
  int32_t capitals = 0;    // bit i-1 set when character i is a capital (first 32 characters)
  uint8_t stress1 = 0;     // first stress position from 1, above 100 for ё; 0 none
  uint8_t stress2 = 0;     // second stress position
};

// The texts' stores, by the code set they are kept in.
enum class Store : uint8_t {
  russian,    // d8 words, d7 endings and affixes (alphabet C)
  kana,       // d682 readings, Japanese endings (alphabet A)
  katakana,   // d05 readings (alphabet K)
  wide,       // d681 written forms, translations, notes (two-byte codes)
};

// Longest text in characters that a store's readers take: the texts read by number go through a
// 100-byte buffer, two-byte texts are decoded into at most 255 characters.
int max_chars(Store store, bool read_by_number);

// Takes a Russian word apart. `entry` names it in a refusal: more than two stress marks, a mark
// that follows no letter, an empty word, a character outside the Russian alphabet, or a word longer
// than the word store holds.
StoredRussian store_russian(const UnicodeString& marked, const std::string& entry);

// The codes of a text in a store (stress marks are not allowed here). Refuses a character that the
// store's alphabet lacks and a text longer than `limit` characters.
std::string store_codes(const UnicodeString& text, Store store, int limit, const std::string& entry);

// The messages' names of entries. An entry's origin is where it was written, "<file>:<line>" of its
// source line (empty for an entry made in code); a message about it starts with that origin.

// A text as a message quotes it: in single quotes, cut after its first 60 characters ("..." marks
// the cut), so that a long note does not bury the fault.
std::string quote(const UnicodeString& text);

// The message led by the origin: "headwords.txt:12: <message>", or the message alone.
std::string with_origin(const std::string& origin, const std::string& message);

// "headwords.txt:12: Russian headword 'стол'": what an entry is, its text and where it was written.
std::string describe(const char* what, const UnicodeString& text, const std::string& origin = {});

// The refusal of an entry given twice, "<entry> is given twice (first at <first origin>)", or of a
// value of it: "<entry>: <what> is given twice (...)".
BuildError given_twice(const std::string& entry, const std::string& what, const std::string& first_origin);

}  // namespace dictbuild
