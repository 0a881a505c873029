/*
 * Hands out entry numbers while entries are appended: each Russian or Japanese numbering counts
 * how often a number was added, and its cursor only moves forward.
 */
#include "tools/dictbuild/model.h"

namespace dictbuild {

// Given and handed-out numbers are both counted by the callers; with 100000 given, the first
// handed-out number is 100001.
int32_t Dictionary::next_free(std::map<int32_t, int>& used, int32_t& next) {
  while (used.count(next) != 0) ++next;
  return next++;
}

int32_t Dictionary::add(RuHeadword word) {
  if (word.id == 0) word.id = next_free(ru_numbers_, next_ru_);
  ++ru_numbers_[word.id];
  ru_words.push_back(std::move(word));
  return ru_words.back().id;
}

int32_t Dictionary::add(RuPhrase phrase) {
  if (phrase.id == 0) phrase.id = next_free(ru_numbers_, next_ru_);
  ++ru_numbers_[phrase.id];
  phrases.push_back(std::move(phrase));
  return phrases.back().id;
}

int32_t Dictionary::add(JpHeadword word) {
  if (word.id == 0) word.id = next_free(jp_numbers_, next_jp_);
  ++jp_numbers_[word.id];
  jp_words.push_back(std::move(word));
  return jp_words.back().id;
}

// The pointer leads into ru_words, so adding another headword may leave it dangling.
RuHeadword* Dictionary::ru_word(int32_t id) {
  for (auto& w : ru_words)
    if (w.id == id) return &w;
  return nullptr;
}

const RuHeadword* Dictionary::ru_word(int32_t id) const {
  return const_cast<Dictionary*>(this)->ru_word(id);
}

}  // namespace dictbuild
