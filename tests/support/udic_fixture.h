// User dictionaries written by the tests' own writer, consistent as udic_check wants them: pairs
// with their pair records, indexes and dictionary-table entries, user Japanese words with their
// texts and readings, the dictionary lists and each dictionary's word list.
//
//   udic_fixture::UserDictionaries u;
//   u.add_dictionary(1, u"Travel");
//   const int32_t inu = u.add_japanese(u"犬", u"いぬ");
//   u.add_pair(1, {.i_mid = 1234, .s_r2j = 1, .i_mid_jp = inu, .translation = u"犬", .row = u"собака / 犬 [いぬ]"});
//   u.write(voice_dir);
//
// write() replaces the pair files (du03), the Japanese-word files (du61, du681, du682), the note
// tables du04_8 / du04_9, the dictionary lists and the word lists; the Russian side (du1, du1b,
// du1c, du8) and the note texts are left as they are (dictbuild::write_user_files writes them).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/strings.h"

namespace udic_fixture {

struct PairSpec {
  int32_t i_mid = 0;          // the Russian entry, built-in or user
  int32_t s_r2j = 1;          // the translation number
  int32_t i_mid_jp = 0;       // the Japanese word, built-in or from add_japanese
  int32_t i_dsc = 0;          // the note of the translation, 0 none
  uint8_t field = 0;          // the subject field, 0 none
  UnicodeString translation;  // the stored translation, led by "【<field>】" when it has a field
  UnicodeString row;          // its line of the word list
};

class UserDictionaries {
 public:
  // A dictionary: its row and name in the lists, and its (empty) word list.
  void add_dictionary(int32_t number, const UnicodeString& name, const UnicodeString& owner = u"Ivan");
  // A user Japanese word whose written form and reading become user texts; returns its id.
  int32_t add_japanese(const UnicodeString& written, const UnicodeString& reading);
  // A pair of dictionary `number` (added before): its record, its indexes, its dictionary-table
  // entries (and those of its user Japanese word and texts and of a user note) and its word-list line.
  void add_pair(int32_t number, const PairSpec& pair);

  // The files by name ("du03_0rr.mp3", "dc_1rrr.mp3", "uwl001.mp3" ...).
  std::map<std::string, std::string> files() const;
  // Writes them into voice_dir (which ends with "/").
  void write(const std::string& voice_dir) const;

 private:
  struct Japanese {
    int32_t id;
    int32_t written_id;
    int32_t reading_id;
    UnicodeString written;
    UnicodeString reading;
  };
  struct Dictionary {
    int32_t number;
    UnicodeString name;
    UnicodeString owner;
    std::vector<PairSpec> pairs;
  };
  std::vector<Japanese> japanese_;
  std::vector<Dictionary> dictionaries_;
};

// Dictionary `number` holding n pairs: built-in words 1 .. n, each with translation 1 by built-in
// Japanese word k, rows "слово<k> / 訳<k> [やく]".
UserDictionaries generated_pairs(int32_t number, int n);

}  // namespace udic_fixture
