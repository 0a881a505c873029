// The readings of the words of a Russian input that no phrase holds: for every word (or part of an
// unknown hyphenated word) the headwords of which it can be a form, each with the word-form code.
// The sentence pages (sentence_pages.h) show them.
//
// Files read: d2_2 (i_tan:4 i_mid:4 s_hen:2 address:4, 14 bytes) for the forms of a word, d2_0
// (i_mid:4 s_hen:2 i_tan:4 s_rik:1 s_rik2:1 s_pre:2 i_voice:4, 18 bytes) at the address it gives,
// and the headword records (view/headword_records.h) for the part of speech and animacy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/ru_tokens.h"

class TfMain;

// The reading list holds at most this many readings; an analysis contributes at most
// kMaxAnalysisCodes of its form codes.
inline constexpr size_t kMaxReadings = 500;
inline constexpr size_t kMaxAnalysisCodes = 40;

// One reading of a word: a headword, the form code the word has in it, and the code's category.
struct Reading {
  int32_t headword = 0;
  int32_t code = 0;
  char16_t category = u'0';
};

// The rows that stand for token `token` (an index below table.token_count): its parts when it has
// any, else its own row.
std::vector<size_t> token_rows(const TokenTable& table, size_t token);

// Cuts every token that the word-form index does not hold (word id 0) at its hyphens: the parts are
// appended to the table as rows (text and key cut alike, word id by f_key_find kind 8, the hyphen
// as separator, the last part with the token's own), and the token's part_count and first_part say
// where they are. A token without hyphens, or whose parts no longer fit the table, gets none.
void add_hyphen_parts(TfMain& m, TokenTable& table);

// Analyses every row that stands for a token (token_rows; marks and other text are skipped) and
// returns the readings of all of them in row order; each row's flags, headword_count,
// analysed_form, first_candidate and reading slice are set. A row whose word form has headwords
// (collect_token_headwords) is a form of them (flags 64); any other goes through the analysis
// (f_affix_drv, nothing shown), whose outcome decides its readings:
//   64  the forms of the word in d2_2; a form that goes with a preposition only when an earlier
//       token's headwords hold that preposition;
//   32  the analysis' first headword and form code;
//   8/4 the analysis' first headword with each code of its form-code list (at most 40).
// A stored form gives its own reading and, for a nominative or genitive that is also an
// accusative, the accusative (code_partner) as a second one; a reading the row has already is not
// added twice. A headword whose record cannot be read (reported by the record reader) adds no
// reading. At most kMaxReadings readings. The analysis leaves the main window's candidate lists,
// anal_flags and affix_stem as the last row's analysis left them.
std::vector<Reading> collect_readings(TfMain& m, TokenTable& table);
