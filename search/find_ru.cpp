#include "search/find_ru.h"

#include <cstdint>

#include "app/main_form.h"
#include "numbers/number_input.h"
#include "search/affix_analysis.h"
#include "search/find.h"
#include "search/history.h"
#include "search/kana_to_russian.h"
#include "search/russian_to_kana.h"
#include "store/keys.h"
#include "store/word_key_lookup.h"

namespace {

// anal_flags of an analysis that led the word to a headword or an affix word: found as it stands
// (64), by its endings (32), by a suffix (8) or with an affix word (4).
constexpr uint8_t kFoundFlags = 64 | 32 | 8 | 4;

// The text before the first space (the whole text when it has none).
UnicodeString first_word(const UnicodeString& text) { return text.substr(0, text.find(u' ')); }

// True when the word has a character other than the hyphen: a lone hyphen (or a run of them) makes
// no word.
bool is_word(const UnicodeString& word) { return word.find_first_not_of(u'-') != UnicodeString::npos; }

}  // namespace

void s_find_ru(TfMain& m, const UnicodeString& text) {
  s_history_add(m, text, 0);
  const UnicodeString word = first_word(text);
  if (!is_word(word)) return;
  const UnicodeString key = f_ru_key(m, word);
  f_affix_drv(m, key, 0, 1);
  if ((m.anal_flags & kFoundFlags) != 0) return;
  if (s_num_page(m, key) == 1) return;
  // The parts of a hyphenated word, and a word form the index knows, belong to the phrase search.
  if (word.find(u'-') != UnicodeString::npos || f_key_find(m, key, word_key::kRussianWord, 0, 0) != 0) return;
  if (m.rbSpell1->Checked()) f_kana2ru(m, f_ru2kana(m, key, 0, 0));
}
