/*
 * Rebuilds the display spelling in one pass over the word, reading the capital mask from its
 * lowest bit upwards.
 */
#include "view/word_restore.h"

#include "view/russian_letters.h"

namespace {

constexpr size_t kE = kRuLower.find(u'е');
constexpr size_t kYo = kRuLower.find(kRuYo);

// True when position n (from 1) is the ё position that stress value `pos` marks.
bool is_yo_position(size_t n, int16_t pos) { return pos > 100 && n == static_cast<size_t>(pos - 100); }

}  // namespace

UnicodeString f_word_restore(TfMain&, const UnicodeString& word, uint32_t cap_mask, int16_t pos1, int16_t pos2) {
  if (cap_mask == 0 && pos1 < 100 && pos2 < 100) return word;
  UnicodeString out;
  out.reserve(word.size());
  uint32_t mask = cap_mask;
  size_t n = 1;
  for (const char16_t c : word) {
    const bool capital = (mask & 1u) != 0;
    // Shifted for non-letters too, which keeps bit and position in step; characters after the 32nd
    // find no bit left.
    mask >>= 1;
    size_t letter = kRuLower.find(c);
    // Done before the case is chosen, so a marked capital becomes Ё: 103 marks character 3.
    if (letter == kE && (is_yo_position(n, pos1) || is_yo_position(n, pos2))) letter = kYo;
    if (letter == std::u16string_view::npos) {
      out.push_back(c);
    } else {
      out.push_back(capital ? kRuCapital[letter] : kRuLower[letter]);
    }
    ++n;
  }
  return out;
}
