// The writer's working state, shared by the files that write the groups of the dictionary.
#pragma once

#include <map>
#include <string>

#include "tools/dictbuild/encode.h"
#include "tools/dictbuild/model.h"
#include "tools/dictbuild/tables.h"

namespace dictbuild {

// Word texts are numbered from 10: a phrase part with a text number of 9 or less is a punctuation
// mark.
inline constexpr int32_t kFirstWordText = 10;

struct Compilation {
  // first_text: the first number of the word and note stores (the user files number their texts
  // from the user range).
  explicit Compilation(const Dictionary& d, int32_t first_text = 0)
      : dict(d), words(first_text != 0 ? first_text : kFirstWordText), notes(first_text != 0 ? first_text : 1) {}

  const Dictionary& dict;
  std::map<std::string, Bytes> files;  // by base name

  TextStore words;           // d8: Russian words and forms
  TextStore written{1};      // d681: Japanese written forms
  TextStore readings{1};     // d682: Japanese readings
  TextStore notes;           // d04: descriptions
  TextStore ru_readings{1};  // d05: katakana readings of Russian entries

  // The number of a Russian word in the word store.
  int32_t word_number(const StoredRussian& w) { return words.add(w.codes); }
  // The number of a note or reading, 0 for an empty text.
  int32_t note_number(const UnicodeString& note, const std::string& entry);
  int32_t ru_reading_number(const UnicodeString& reading, const std::string& entry);
};

// The 49-byte d1_0 record of a headword; its text, note and reading go into their stores.
Record headword_record(Compilation& c, const RuHeadword& w);
// The 24-byte d1b_0 header of an entry (its note and reading go into their stores) and its 21-byte
// d1c_0 part records (their word texts too). The header refuses an entry without parts or with more
// than the readers hold.
Record phrase_header(Compilation& c, const RuPhrase& p);
std::vector<Record> phrase_part_records(Compilation& c, const RuPhrase& p);

// The groups, in the order the writer runs them. Each checks its part of the model and throws
// BuildError for what it cannot write.
void compile_headwords(Compilation& c);     // d1, d1b, d1c, d2, d05 and the word texts they use
void compile_japanese(Compilation& c);      // d61, d681, d682
void compile_translations(Compilation& c);  // d03
void compile_endings(Compilation& c);       // d4c, d5a, d7, d53
void compile_text_files(Compilation& c);    // d04, d05, d8 (after every group has added its texts)

}  // namespace dictbuild
