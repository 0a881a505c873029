/*
 * Takes texts of the model to the codes of their stores and words the refusals. A Russian word
 * first loses its stress marks, then gets its key and capital mask from the program's key
 * function, and only the key is encoded. Texts for the other stores go straight to the encoding
 * step. The entry name passed along serves only to lead the message of a BuildError.
 */
#include "tools/dictbuild/encode.h"

#include "store/keys.h"
#include "store/store_state.h"
#include "store/text_codes.h"

namespace dictbuild {

namespace {

constexpr char16_t kAcute = 0x0301;
constexpr char16_t kApostrophe = u'\'';

uint8_t code_set_of(Store store) {
  switch (store) {
    case Store::russian: return 8;
    case Store::kana: return 21;
    case Store::katakana: return 115;
    case Store::wide: return 22;
  }
  return 8;
}

std::string utf8_char(char16_t c) { return UnicodeToUtf8(std::u16string_view(&c, 1)); }

// Zero marks a free slot, which works because positions count from 1. The slots fill in the order
// of the word, and a third stress is refused.
void add_stress(StoredRussian& w, uint8_t position, const std::string& entry) {
  if (w.stress1 == 0) {
    w.stress1 = position;
  } else if (w.stress2 == 0) {
    w.stress2 = position;
  } else {
    throw BuildError(entry + ": more than two stress positions");
  }
}

}  // namespace

int max_chars(Store store, bool read_by_number) {
  // A two-byte text read by number gets 50 characters because 50 codes fill the 100-byte buffer.
  if (store == Store::wide) return read_by_number ? 50 : 255;
  return read_by_number ? 100 : 227;
}

std::string quote(const UnicodeString& text) {
  constexpr size_t kQuoted = 60;
  if (text.size() <= kQuoted) return "'" + UnicodeToUtf8(text) + "'";
  size_t cut = kQuoted;
  if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;  // never half a surrogate pair
  return "'" + UnicodeToUtf8(text.substr(0, cut)) + "...'";
}

std::string with_origin(const std::string& origin, const std::string& message) {
  return origin.empty() ? message : origin + ": " + message;
}

std::string describe(const char* what, const UnicodeString& text, const std::string& origin) {
  return with_origin(origin, std::string(what) + " " + quote(text));
}

BuildError given_twice(const std::string& entry, const std::string& what, const std::string& first_origin) {
  return BuildError(entry + (what.empty() ? std::string() : ": " + what) + " is given twice" +
                    (first_origin.empty() ? std::string() : " (first at " + first_origin + ")"));
}

// A mark counts for the letter before it, and ё counts as a stress by itself with 100 added. For
// трёхэта'жный, ё is letter 3 and gives 103, then the mark after letter 7 gives 7.
StoredRussian store_russian(const UnicodeString& marked, const std::string& entry) {
  StoredRussian w;
  bool last_marked = false;
  for (char16_t c : marked) {
    if (c == kAcute || c == kApostrophe) {
      // Refuses a mark at the start of the word and a second mark on the same letter.
      if (w.plain.empty() || last_marked) throw BuildError(entry + ": a stress mark that follows no letter");
      const size_t position = w.plain.size();
      // A marked ё keeps its ё position; the mark adds nothing.
      if (w.plain.back() != u'ё' && w.plain.back() != u'Ё') add_stress(w, static_cast<uint8_t>(position), entry);
      last_marked = true;
      continue;
    }
    last_marked = false;
    w.plain.push_back(c);
    const size_t position = w.plain.size();
    if (c == u'ё' || c == u'Ё') {
      // 100 + 155 is 255, the most a one-byte stress field holds.
      if (position > 155) throw BuildError(entry + ": the letter ё lies beyond position 155");
      add_stress(w, static_cast<uint8_t>(100 + position), entry);
    }
  }
  if (w.plain.empty()) throw BuildError(entry + ": an empty word");
  if (Trim(w.plain) != w.plain) throw BuildError(entry + ": blanks around a word");
  // The key and the capital mask are the program's own, so that a stored word is found as typed.
  w.key = russian_key(w.plain, w.capitals);
  if (w.key.find(u' ') != UnicodeString::npos) throw BuildError(entry + ": a space inside a word");
  // The codes carry neither capitals nor ё; those survive only in the mask and in the stress
  // positions above 100.
  w.codes = store_codes(w.key, Store::russian, max_chars(Store::russian, true), entry);
  return w;
}

std::string store_codes(const UnicodeString& text, Store store, int limit, const std::string& entry) {
  std::string codes;
  const uint8_t code_set = code_set_of(store);
  // The whole text is tried first. Only when that fails is each character tried alone, to name the
  // one at fault; the codes made there are thrown away.
  if (!encode_text_codes(text, code_set, kKeyShift, codes)) {
    for (char16_t c : text) {
      std::string one;
      if (!encode_text_codes(std::u16string_view(&c, 1), code_set, 0, one))
        throw BuildError(entry + ": the character '" + utf8_char(c) + "' has no code in its store");
    }
  }
  // The length is counted in UTF-16 units, so a surrogate pair takes two of the limit.
  if (static_cast<int>(text.size()) > limit)
    throw BuildError(entry + ": longer than " + std::to_string(limit) + " characters");
  if (store == Store::wide && text.find(u'\0') != UnicodeString::npos)
    throw BuildError(entry + ": a zero character");
  return codes;
}

}  // namespace dictbuild
