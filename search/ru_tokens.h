// The token table of a Russian search: the input cut into words, numbers, punctuation marks and
// other text, each with its search key and what the word-form index knows of it. The phrase search
// (find_ru.h) and the readings of the words (word_readings.h) add their columns to the same rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/strings.h"

class TfMain;

// Word ids of the rows that are no word: a number, a punctuation mark, other text (Latin letters,
// symbols). A word has its word-form text id (above 0), or 0 when the index does not hold it.
inline constexpr int32_t kNumberToken = -1;
inline constexpr int32_t kPunctuationToken = -2;
inline constexpr int32_t kOtherToken = -3;

// The table holds at most this many rows, tokens and the parts of hyphenated words together;
// further rows are dropped.
inline constexpr size_t kMaxTokenRows = 250;

// What followed a token in the input.
enum class TokenSeparator : uint8_t { none = 0, space = 32, hyphen = 45 };

struct RuToken {
  UnicodeString text{};  // as typed, its case and ё kept
  UnicodeString key{};   // f_ru_key of the text for a word; the text itself for a number or a mark
  TokenSeparator separator = TokenSeparator::none;
  int32_t word_id = 0;

  // The phrase search: the distinct headwords of which the word form is a form (d2_2), ascending.
  std::vector<int32_t> headwords{};

  // The readings (word_readings.h). part_count / first_part: the rows of the parts of an unknown
  // hyphenated token. headword_count: the size of `headwords`, or the count of the analysis.
  // analysed_form and first_candidate: what the analysis reconstructed and its first headword.
  // flags: the analysis outcome (anal_flags). The row's readings are
  // readings[reading_start, reading_start + reading_count).
  int part_count = 0;
  size_t first_part = 0;
  int32_t headword_count = 0;
  UnicodeString analysed_form{};
  int32_t first_candidate = 0;
  uint8_t flags = 0;
  size_t reading_start = 0;
  size_t reading_count = 0;
};

struct TokenTable {
  std::vector<RuToken> rows;  // the tokens in input order, then the parts (word_readings.h)
  size_t token_count = 0;     // how many rows are tokens

  // Appends a row; false (and nothing added) when the table is full.
  bool add(RuToken row);
};

// Cuts a trimmed Russian input into tokens. Words are the texts between spaces (a run of spaces
// counts as one). A word that the word-form index holds as it stands is one token; any other word
// is scanned character by character into letter runs (a hyphen between letters stays inside),
// numbers (a leading "-" or "+", the separators "/:.," between digits and a second number after a
// hyphen stay inside, and so do ordinal endings written after the number: 5-й, 21-го, 5й),
// punctuation marks (".,!?:;«»", one token each) and other text. A hyphen elsewhere ends the token
// before it and is its separator; a lone hyphen is dropped. Every row gets its key and word id
// (f_key_find kind 8 for a letter run, kind 710 to recognise an ending after a number). At most
// kMaxTokenRows tokens; token_count is the number of rows.
TokenTable ru_tokenize(TfMain& m, const UnicodeString& text);

// The text cut at every hyphen, as the single-word search tries an unknown word: each non-empty
// part becomes a token with its key and word id (kind 8), untrimmed; every part but the last has
// the hyphen as separator, the last a space.
TokenTable ru_hyphen_parts(TfMain& m, const UnicodeString& text);
