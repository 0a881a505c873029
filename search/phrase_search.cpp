// The phrase search of the Russian search.
#include "search/phrase_search.h"

#include <algorithm>
#include <unordered_set>

#include "app/main_form.h"
#include "store/file_slots.h"
#include "store/index_table.h"

namespace {

constexpr int kPhraseIndexWidth = 13;
// f_ndx_bound field selection of the phrase indexes: i_mid_m into run_num, n_ser into run_byte.
constexpr uint8_t kPhraseAndPosition = 109;
constexpr uint8_t kHeadwordInFormIndex = 4;  // byte of i_mid in a d2_2 record

// One index record of a phrase that holds a word: the phrase and the word's position in it (from 1).
struct PhraseEntry {
  int32_t phrase;
  int position;
};
using Entries = std::vector<PhraseEntry>;

// Appends the records of key in the phrase index in `slot` (d1c_3 or d1c_2, as the slot stands) to
// entries, up to kMaxPhraseEntries.
void append_entries(TfMain& m, int slot, int32_t key, Entries& entries) {
  const int32_t n = f_ndx_bound(m, m.fp_main[slot], 0, key, 4, kPhraseIndexWidth, kPhraseAndPosition, 0);
  for (int32_t k = 0; k < n && entries.size() < kMaxPhraseEntries; ++k)
    entries.push_back({m.run_num[static_cast<size_t>(k)], m.run_byte[static_cast<size_t>(k)]});
}

// Pass 0: the phrases of the exact word form, those of the user dictionaries first.
Entries word_form_entries(TfMain& m, int32_t word_id) {
  if (word_id <= 0) return {};
  Entries builtin, user;
  read_builtin_then_user(m, {mf::d1c_3}, [&](bool user_side) {
    if (user_side) {
      append_entries(m, mf::d1c_3, word_id, user);
    } else if (word_id < m.wid_bound1) {
      append_entries(m, mf::d1c_3, word_id, builtin);
    }
  });
  for (const PhraseEntry& e : builtin) {
    if (user.size() >= kMaxPhraseEntries) break;
    user.push_back(e);
  }
  return user;
}

// Passes 1 and 2: the phrases of every headword of the token, or of its word form when it has none.
Entries headword_entries(TfMain& m, const RuToken& token) {
  Entries entries;
  if (token.headwords.empty()) {
    if (token.word_id > 0 && token.word_id < m.wid_bound1) append_entries(m, mf::d1c_3, token.word_id, entries);
    return entries;
  }
  for (int32_t headword : token.headwords) append_entries(m, mf::d1c_2, headword, entries);
  return entries;
}

// One pass: the phrases whose entries hold every token (at position t + 1 for token t unless
// `anywhere`), in the order of the last token's entries; empty when a token has none.
std::vector<int32_t> run_pass(TfMain& m, const TokenTable& table, int pass) {
  std::vector<int32_t> candidates;
  for (size_t t = 0; t < table.token_count; ++t) {
    const RuToken& token = table.rows[t];
    const Entries entries = pass == 0 ? word_form_entries(m, token.word_id) : headword_entries(m, token);
    const std::unordered_set<int32_t> current(candidates.begin(), candidates.end());
    std::vector<int32_t> next;
    for (const PhraseEntry& e : entries) {
      if (pass != 2 && e.position != static_cast<int>(t + 1)) continue;
      if (t > 0 && !current.contains(e.phrase)) continue;
      if (next.size() < kMaxPhraseEntries) next.push_back(e.phrase);
    }
    if (next.empty()) return {};
    candidates = std::move(next);
  }
  return candidates;
}

}  // namespace

void collect_token_headwords(TfMain& m, TokenTable& table) {
  size_t total = 0;
  for (size_t t = 0; t < table.token_count; ++t) {
    RuToken& token = table.rows[t];
    token.headwords.clear();
    if (token.word_id <= 0) continue;
    const int32_t n = f_ndx_bound(m, m.fp_main[mf::d2_2], 0, token.word_id, 4, m.w_d2_2, kHeadwordInFormIndex, 0);
    for (int32_t k = 0; k < n && total < kMaxTokenHeadwords; ++k) {
      const int32_t headword = m.run_val[static_cast<size_t>(k)];
      if (!token.headwords.empty() && headword <= token.headwords.back()) continue;
      token.headwords.push_back(headword);
      ++total;
    }
  }
}

std::vector<int32_t> find_phrases(TfMain& m, const TokenTable& table, int& pass) {
  for (pass = 0; pass <= 2; ++pass) {
    std::vector<int32_t> candidates = run_pass(m, table, pass);
    if (!candidates.empty()) return candidates;
  }
  pass = -1;
  return {};
}
