// User dictionaries for tests of the readers and of the exchange: their words, entries, pairs,
// Japanese words, notes and texts as the user files hold them, with the dictionary tables (_8, _9)
// that tie them to the dictionary's number; and the same records as an exchange file.
//
//   dictbuild::UserDictionary d{.number = 3};
//   d.russian.words.push_back({.text = u"ко'шка", .pos = 4});      // numbered 0x1000001, 0x1000002, ...
//   d.russian.phrases.push_back({.parts = {{u"се'рая"}, {u"ко'шка"}}});  // numbered 0x2000001, ...
//   d.pairs.push_back({.ru = 0x1000001, .written = u"猫", .reading = u"ねこ"});
//   dictbuild::write_user_files(d, fx.voice_dir());
//
// Every record of the model belongs to the dictionary: the dictionary tables list each word,
// entry, text and note that its pairs use. Readings of Russian entries (i_yomi) are not kept: the
// user files have no store for them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/dictbuild/model.h"

namespace dictbuild {

struct UserRussian {
  std::vector<RuHeadword> words;  // id 0: handed out from 0x1000001
  std::vector<RuPhrase> phrases;  // id 0: handed out from 0x2000001
};

// A pair of a user dictionary: a Russian entry with one of its translations.
struct UserPair {
  int32_t ru = 0;               // i_mid: a user word or phrase of the dictionary, or a built-in entry
  int32_t s_r2j = 1;            // the translation number
  UnicodeString written{};      // the Japanese word: a user word of this written form and reading ...
  UnicodeString reading{};
  int32_t builtin_jp = 0;       // ... or, with no written form, this built-in Japanese word
  UnicodeString translation{};  // the stored translation ("【<field>】" first with a field); empty: written
  UnicodeString note{};         // the note of the translation, empty for none
  uint8_t field = 0;            // the subject field, 0 for none
  UnicodeString row{};          // its line of the word list ("кошка / 猫 [ねこ]")
};

struct UserDictionary {
  int32_t number = 1;  // the dictionary's number; its tables carry the low 16 bits
  UserRussian russian{};
  std::vector<UserPair> pairs{};
  // With a name, the dictionary lists (with this dictionary alone) and its word list are written
  // too: `row` is its line of the rows' list, in the row layout of the dictionary list.
  UnicodeString name{};
  UnicodeString row{};
};

// The user files of d by base name ("du1_0" ...). User Japanese words are numbered from 0x1000001
// in the order their pairs first name them, as are their texts and the notes and word texts.
std::map<std::string, std::string> build_user_files(const UserDictionary& d);
std::map<std::string, std::string> build_user_files(const UserRussian& u);

// The dictionary lists ("dc_0rrr.mp3" names, "dc_1rrr.mp3" rows) and d's word list ("uwl<NNN>.mp3"
// rows, "uwn<NNN>.mp3" keys, in key order) by file name, as the program writes them: UTF-8 with
// the byte-order mark, CR LF after every line. Empty for a dictionary without a name.
std::map<std::string, std::string> build_user_lists(const UserDictionary& d);

// Writes every user file of voice_dir: those of d, and the others empty as a reset leaves them;
// and the lists of a named dictionary.
void write_user_files(const UserDictionary& d, const std::string& voice_dir);
void write_user_files(const UserRussian& u, const std::string& voice_dir);

// The section addresses of an exchange file, in the order of its section table.
struct ExchangeSections {
  int32_t vgp03_0, vgp03_1, vgp04_0, vgp04_1, vgp1_0, vgp1_1, vgp1b_0, vgp1b_1, vgp1c_0, vgp1c_1;
  int32_t vgp61_0, vgp61_1, vgp681_0, vgp681_1, vgp682_0, vgp682_1, vgp8_0, vgp8_1;
};

// The header fields of an exchange file.
struct ExchangeHeader {
  UnicodeString name{};
  UnicodeString owner{};
  UnicodeString stamp = u"20240101120000";
  UnicodeString version = u"207000";
  UnicodeString id = UnicodeString(39, u'0');
  uint8_t protect = 0;
};

// An exchange file holding every record of d; `sections` gets its section addresses.
std::string build_exchange_file(const UserDictionary& d, const ExchangeHeader& header, ExchangeSections& sections);
// An exchange file of a dictionary named `name` holding u's words, entries, notes and word texts
// (no pairs and no Japanese words).
std::string build_exchange_file(const UserRussian& u, const UnicodeString& name, ExchangeSections& sections);

}  // namespace dictbuild
