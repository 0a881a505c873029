// The translation entries and Japanese headword records as the detail pages read them, each from
// the built-in files and then, while the user dictionaries are in use, from their user twins.
//
// Translation entry, d03_0 (du03_0), from the entry's address:
//   +0   4  i_mid        the Russian headword or entry
//   +4   1  s_r2j        its translation number
//   +5   4  i_mid_jp     the Japanese headword of the translation
//   +9   4  i_dsc        note text of the translation (0 none)
//   +13  1  n_category   then n_category bytes of subject fields
//   ...  1  len_tan      then len_tan two-byte codes of the translation text (code set 22)
// Index by Russian headword, d03_1 (du03_1), width 9: i_mid:4 s_r2j:1 address:4.
// Index by Japanese headword, d03_2 (du03_2), width 8: i_mid_jp:4 address:4.
// Japanese headword record, d61_0 (du61_0 for ids from wid_bound1), width 23, sorted by id:
//   i_mid_jp:4 i_tan_h:4 i_tan_f:4 c_hin_jp:1 s_pt_jp:2 i_voice:4 written class:2 lead_h:1 lead_f:1
#pragma once

#include <cstdint>
#include <vector>

#include "platform/strings.h"

class TfMain;

// One translation of a Russian headword.
struct TranslationEntry {
  int32_t i_mid_jp = 0;
  int32_t i_dsc = 0;
  UnicodeString text;
};

// Every translation of the Russian headword or entry ru_id: the built-in ones in index order, then
// the user ones. Handles end on the built-in files. None gives an empty list.
std::vector<TranslationEntry> translations_of(TfMain& m, int32_t ru_id);

// A translation entry as the Japanese page lists it: the Russian headword and its note.
struct RussianOfJapanese {
  int32_t i_mid = 0;
  int32_t i_dsc = 0;
};

// Every entry that translates a Russian headword by the Japanese headword jp_id: the built-in ones
// in index order, then the user ones. Handles end on the built-in files.
std::vector<RussianOfJapanese> entries_of_japanese(TfMain& m, int32_t jp_id);

// A Japanese headword record; `found` is false (and every field 0) when the id has none.
struct JpRecord {
  bool found = false;
  int32_t i_tan_h = 0;  // text of the written form (text kind 22)
  int32_t i_tan_f = 0;  // text of the reading (text kind 21)
  uint8_t c_hin_jp = 0;
  int32_t s_pt_jp = 0;
  int32_t i_voice = 0;
  int32_t written_class = 0;
  uint8_t lead_h = 0;
  uint8_t lead_f = 0;
};

// The record of jp_id: from du61_0 for a user id, else from d61_0. The handle ends on the built-in
// file.
JpRecord read_jp_record(TfMain& m, int32_t jp_id);

// The written form and the reading of a Japanese headword, both empty when it has no record.
struct JpWord {
  UnicodeString written;
  UnicodeString reading;
};
JpWord jp_word(TfMain& m, int32_t jp_id);
