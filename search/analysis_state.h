// State of the word analysis that the main window holds: the candidate, raw and result lists of the
// Russian ending analysis (also used by the Japanese de-inflection), the word number of the last
// direct look-up, the flags and texts of the last affix analysis and the conjugation class of the
// last Japanese word search. They describe the last analysis until the next one starts.
#pragma once

#include <cstdint>

#include "platform/strings.h"

// Every result list holds at most this many entries; appends beyond it are dropped.
inline constexpr int kHitListMax = 999;

struct AnalysisState {
  // Dictionary-form candidates found so far (word numbers) and the form code of the analysed form.
  // The candidates' codes share their storage with hit_codes: the final filter of the ending
  // analysis writes the results' codes over them.
  int32_t gb_cand_ids[kHitListMax] = {};
  int32_t gb_cand_count = 0;

  // Headwords found so far with the form code the analysed word has in them.
  int32_t gb_raw_ids[kHitListMax] = {};
  int32_t gb_raw_codes[kHitListMax] = {};
  int32_t gb_raw_count = 0;

  // The final result of an analysis or direct look-up: headword ids and their form codes.
  int32_t hit_ids[kHitListMax] = {};
  int32_t hit_codes[kHitListMax] = {};
  int32_t (&gb_cand_codes)[kHitListMax] = hit_codes;

  // The word number that the last direct look-up found (0 when none).
  int32_t word_key_id = 0;

  // How the last unregistered word was found (64 direct, 32 by endings, +16 reflexive, +8 suffix,
  // +1 / +3 one or two prefixes, 5 / 7 prefixes with an affix word).
  uint8_t anal_flags = 0;
  UnicodeString affix_word;  // the analysed word with its capitals restored
  UnicodeString affix_stem;  // the part of the word that the analysis led to a headword

  // 1 once the list-full message was shown in the current analysis run.
  uint8_t list_full_reported = 0;

  // Conjugation class (s_pt_jp) of the last Japanese headword record read by a word search.
  int32_t jp_conj_class = 0;

  AnalysisState() = default;
  AnalysisState(const AnalysisState&) = delete;
  AnalysisState& operator=(const AnalysisState&) = delete;
};
