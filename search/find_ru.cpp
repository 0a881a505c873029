#include "search/find_ru.h"

#include <cstdint>
#include <vector>

#include "app/main_form.h"
#include "numbers/number_input.h"
#include "search/affix_analysis.h"
#include "search/history.h"
#include "search/kana_to_russian.h"
#include "search/phrase_search.h"
#include "search/ru_tokens.h"
#include "search/russian_to_kana.h"
#include "search/select_head.h"
#include "search/selection_lists.h"
#include "search/sentence_pages.h"
#include "search/word_readings.h"
#include "store/word_key_lookup.h"
#include "view/detail_ru.h"
#include "view/headword_text.h"

namespace {

// anal_flags of an analysis that led the word to a headword or an affix word: found as it stands
// (64), by its endings (32), by a suffix (8) or with an affix word (4).
constexpr uint8_t kFoundAsItStands = 64;
constexpr uint8_t kFoundFlags = kFoundAsItStands | 32 | 8 | 4;

constexpr int kPhraseText = 8;       // i_mid2tan1: the entry's text
constexpr int32_t kFirstCandidate = -1;  // detail_html_ru: the first row of the candidate list

// Lists the phrases as candidates (an id right after the same id is listed once), selects the first
// and shows its page. The page reads the analysis outcome from lPrePos: a phrase is found as it
// stands, so an outcome that an earlier word's analysis left there (a reflexive ending taken off,
// affixes) does not reach its page.
void list_phrases(TfMain& m, const std::vector<int32_t>& phrases) {
  selection_clear(m, 0);
  int32_t rows = 0;
  for (size_t k = 0; k < phrases.size(); ++k) {
    if (k > 0 && phrases[k] == phrases[k - 1]) continue;
    selection_add(m, i_mid2tan1(m, phrases[k], kPhraseText), IntToStr(phrases[k]));
    ++rows;
  }
  selection_select_first(m);
  m.lPrePos->SetCaption(IntToStr(kFoundAsItStands));
  detail_html_ru(m, kFirstCandidate, 1, 0);
  s_select_head(m, rows);
}

// Several tokens: the phrases that hold them all, else the word-by-word pages.
void find_words(TfMain& m, TokenTable& table) {
  for (size_t t = 0; t < table.token_count; ++t) {
    RuToken& token = table.rows[t];
    if (token.word_id == 0) token.word_id = f_key_find(m, token.key, word_key::kRussianWord, 0, 0);
  }
  collect_token_headwords(m, table);
  int pass = -1;
  const std::vector<int32_t> phrases = find_phrases(m, table, pass);
  if (!phrases.empty()) {
    list_phrases(m, phrases);
    return;
  }
  // No phrase holds every token (a token that is no known word makes every pass fail).
  selection_header_empty(m);
  add_hyphen_parts(m, table);
  const std::vector<Reading> readings = collect_readings(m, table);
  show_sentence_pages(m, build_sentence_pages(m, table, readings));
}

// One token: the word analysis, the number speller, then the parts of a hyphenated word or the
// words of the same sound. Returns the tokens to search as several words (none when it is done).
TokenTable find_single_word(TfMain& m, const UnicodeString& text, const RuToken& token) {
  f_affix_drv(m, token.key, 0, 1);
  if ((m.anal_flags & kFoundFlags) != 0) return {};
  if (s_num_page(m, token.key) == 1) return {};
  TokenTable parts = ru_hyphen_parts(m, text);
  if (parts.token_count > 1 || (parts.token_count == 1 && parts.rows[0].word_id != 0)) return parts;
  if (m.rbSpell1->Checked()) {
    const UnicodeString key = parts.token_count == 0 ? token.key : parts.rows[0].key;
    f_kana2ru(m, f_ru2kana(m, key, 0, 0));
  }
  return {};
}

}  // namespace

void s_find_ru(TfMain& m, const UnicodeString& text) {
  s_history_add(m, text, 0);
  TokenTable table = ru_tokenize(m, text);
  if (table.token_count == 1) table = find_single_word(m, text, table.rows[0]);
  if (table.token_count > 0) find_words(m, table);
}
