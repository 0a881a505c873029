// The search of the dictionary's phrases (multi-word entries) that hold every token of a Russian
// input.
//
// Indexes read (13 bytes a record, sorted by their first field):
//   d1c_3 (user twin du1c_3)  i_tan:4 i_mid_m:4 n_ser:1 address:4   phrases by the word form at n_ser
//   d1c_2                     i_mid:4 i_mid_m:4 n_ser:1 address:4   phrases by the headword at n_ser
//   d2_2 (14 bytes)           i_tan:4 i_mid:4 s_hen:2 address:4     headwords of a word form
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/ru_tokens.h"

class TfMain;

// Limits of the working lists: the distinct headwords of all tokens together, and the entries of one
// token and the candidate phrases. Entries beyond them are dropped.
inline constexpr size_t kMaxTokenHeadwords = 1050;
inline constexpr size_t kMaxPhraseEntries = 1950;

// Gives every token with a word id above 0 its headword list: the headwords (d2_2) of which its word
// form is a form, each once, ascending. At most kMaxTokenHeadwords over all tokens.
void collect_token_headwords(TfMain& m, TokenTable& table);

// The phrases that hold all tokens, from the first of three passes that finds any:
//   pass 0  the tokens' exact word forms (d1c_3; with the user dictionaries in use the entries of
//           du1c_3 come first) as the phrase's first words, in input order;
//   pass 1  any form of the tokens' headwords (d1c_2; d1c_3 for a token without headwords) as the
//           first words, in input order;
//   pass 2  as pass 1, anywhere in the phrase.
// Passes 1 and 2 read the built-in files only and use the headword lists of
// collect_token_headwords. A token that is no known word (word id 0 or below) has no entries and
// makes every pass fail. Returns the phrase ids in the order of the last token's entries (an id may
// repeat), empty when no pass finds any; `pass` is set to the pass that found them (-1 none).
std::vector<int32_t> find_phrases(TfMain& m, const TokenTable& table, int& pass);
