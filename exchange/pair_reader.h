// The records of a user dictionary's pairs as the rich-text and word-list exports read them: the
// pair record of a word-list row and the two texts of its Japanese word. The user files are opened
// once for a whole export (read-only); records the user files do not hold are looked up in the
// built-in files, as the pair and the Japanese word may be built-in ones.
//
//   du03_1  i_mid 4, s_r2j 1, address 4 -> du03_0 pair record (vud_format.h); built-in d03_1 / d03_0
//   du61_1  i_mid_jp 4, address 4 -> du61_0 i_mid_jp 4, i_tan_h 4, i_tan_f 4, ...; built-in d61_0
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/store_state.h"

class TfMain;

// The fields of a pair record.
struct PairFields {
  int32_t i_mid_jp = 0;
  int32_t i_dsc = 0;        // the note of the translation, 0 for none
  std::string key_codes;    // the translation key: two-byte codes
  int key_length() const { return static_cast<int>(key_codes.size() / 2); }
};

// The text ids of a Japanese word: its written form (d681) and its reading (d682).
struct JapaneseTexts {
  int32_t written = 0;
  int32_t reading = 0;
};

class PairReader {
 public:
  // Opens du03_0, du03_1, du61_0 and du61_1 for reading. A file that cannot be opened is reported
  // as "<routine>: File <path> cannot be opened."; ok() is then false.
  PairReader(TfMain& m, const char16_t* routine);
  ~PairReader();
  PairReader(const PairReader&) = delete;
  PairReader& operator=(const PairReader&) = delete;

  bool ok() const { return ok_; }
  // The pair (id, s_r2j); nothing when neither the user nor the built-in files hold it whole.
  std::optional<PairFields> pair(int32_t id, int32_t s_r2j);
  // The texts of Japanese word i_mid_jp; nothing when it is not found.
  std::optional<JapaneseTexts> japanese(int32_t i_mid_jp);

 private:
  TfMain& m_;
  DataHandle pairs_ = nullptr, pair_index_ = nullptr, words_ = nullptr, word_index_ = nullptr;
  bool ok_ = true;
};

// The pair record at `at` of a file whose bytes end at `end`; nothing when it does not fit.
std::optional<PairFields> read_pair_record(DataHandle file, int64_t at, int64_t end);
