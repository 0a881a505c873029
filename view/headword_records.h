// The records of a Russian headword as its detail page reads them: the record of a single word and
// the header of a multi-part entry (a hyphenated word, a phrase or a sentence).
//
// Single word, d1_0 (width 49, by i_mid), or for a user id (wid_bound1 to below wid_bound2) du1_0
// at the address that the user index du1_1 (i_mid:4 address:4, width 8) gives:
//   i_mid:4 i_gen:4 c_hin:1 s_pt:2 s_pt_h:2 s_rik:1 s_rik2:1 i_hyj:4 c_live:1 keimei_ptn:1
//   i_mid_impf:4 i_mid_pf:4 i_mid_gen:4 i_abbrev:4 i_dsc:4 i_voice:4 i_yomi:4
// Multi-part entry header, d1b_0 (width 24, by i_mid_m), or for a user id (wid_bound2 and above)
// du1b_0 at the address that du1b_1 (i_mid_m:4 address:4, width 8) gives:
//   i_mid_m:4 c_hin:1 hyphen:1 n_main:1 i_abbrev:4 i_dsc:4 n_tan:1 i_yomi:4 i_voice:4
#pragma once

#include <cstdint>

class TfMain;

// The fields of a single-word record after its key. `i_gen` is the word text; 0 or less means that
// the id has no single-word record (it names a multi-part entry, or nothing).
struct HeadwordRecord {
  int32_t i_gen = 0;
  uint8_t c_hin = 0;
  uint16_t s_pt = 0;
  uint16_t s_pt_h = 0;
  uint8_t s_rik = 0;
  uint8_t s_rik2 = 0;
  int32_t i_hyj = 0;
  uint8_t c_live = 0;
  uint8_t keimei_ptn = 0;
  int32_t i_mid_impf = 0;
  int32_t i_mid_pf = 0;
  int32_t i_mid_gen = 0;
  int32_t i_abbrev = 0;
  int32_t i_dsc = 0;
  int32_t i_voice = 0;
  int32_t i_yomi = 0;
};

// The record of id: a built-in id (below wid_bound1) from d1_0, where a miss gives i_gen -1; a user
// word id from du1_0 through du1_1, where a miss gives i_gen 0 and a du1_1 that cannot be opened is
// reported as "i_mid2tan1: File <path> cannot be opened." and counts as a miss; any larger id gives
// i_gen 0. Every other field is 0 without a record. The d1_0 handle ends on the built-in file.
HeadwordRecord read_headword_record(TfMain& m, int32_t id);

// The fields of a multi-part entry header that the detail page shows; `found` is false (and every
// field 0) when the id has none.
struct EntryHeader {
  bool found = false;
  uint8_t c_hin = 0;
  int32_t i_abbrev = 0;
  int32_t i_dsc = 0;
  int32_t i_yomi = 0;
  int32_t i_voice = 0;
};

// The header of id: from d1b_0 for an id below wid_bound2, else from du1b_0 through du1b_1, whose
// failed opening is reported as "File <path> cannot be opened." and counts as a miss. The d1b_0
// handle ends on the built-in file.
EntryHeader read_entry_header(TfMain& m, int32_t id);
