// The pair records of the user dictionaries and the keys that name them.
//
// A pair is a Russian entry (i_mid) with one translation (s_r2j). Its record lies in the user pair
// data file du03_0, found through du03_1 (i_mid, s_r2j, address); a pair that a dictionary took
// over from the built-in dictionary has its record in d03_0, found through d03_1. Record layout
// (store/file_catalogue.h names the files):
//
//   +0    4         i_mid
//   +4    1         s_r2j
//   +5    4         i_mid_jp    the Japanese word
//   +9    4         i_dsc       the note of the translation, 0 none
//   +13   1         n           number of subject fields (0 or 1)
//   +14   n         the subject-field numbers
//   then  1         k           codes of the translation key
//   then  2k        the key: the translation shown, "【<field>】" first when it has one
//
// A word-list key ("uwn" line) names a pair: i_mid in 9 digits, then s_r2j in 3.
#pragma once

#include <cstdint>
#include <string>

#include "platform/strings.h"
#include "store/store_state.h"

class TfMain;

struct PairKey {
  int32_t i_mid = 0;
  int32_t s_r2j = 0;
};

// The pair a word-list key names (characters 1-9 and 10-12, decimal; a damaged key gives 0s).
PairKey pair_key(TfMain& m, const UnicodeString& line);

// The word-list key of a pair: "016777217001".
UnicodeString pair_key_line(TfMain& m, const PairKey& key);

// The key a pair record stores for the translation as shown ("【<field>】" first when it has one):
// its two-byte codes (key_encode_shift).
std::string translation_key(TfMain& m, const UnicodeString& shown);

// A pair record as read.
struct PairRecord {
  bool found = false;
  bool user = false;     // in du03_0 (false: in d03_0)
  int32_t address = 0;   // of the record in its data file
  uint8_t s_r2j = 0;
  int32_t i_mid_jp = 0;
  int32_t i_dsc = 0;
  uint8_t field = 0;     // the first subject field, 0 none
  std::string key;       // the key bytes (2 per code), as stored
  UnicodeString translation;  // the key as text, "【field】" included
};

// Reads the record at `address` of a pair data file (du03_0 or d03_0); not found when the file
// does not reach the address.
PairRecord read_pair_record(TfMain& m, DataHandle data, int32_t address);

// Finds the pair in the user pair index, then in the built-in one, and reads its record; not found
// when neither holds it. The slots are back on the built-in files afterwards.
PairRecord find_pair(TfMain& m, const PairKey& key);

// A Japanese word's texts: its written form and its reading, and for a user word (id from
// 0x1000001) the address of its record in du61_0.
struct JapaneseWord {
  bool found = false;
  int32_t address = 0;
  int32_t tan_h = 0;
  int32_t tan_f = 0;
};

// Reads the word from the built-in table d61_0, or for a user id through du61_1 from du61_0. An
// index that cannot be opened is reported as "<routine>: File <path> cannot be opened.".
JapaneseWord japanese_word(TfMain& m, int32_t i_mid_jp, const UnicodeString& routine);
