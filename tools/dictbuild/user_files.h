// The Russian side of a user dictionary for tests of the readers: its words and entries as the
// user files hold them (du1_0/du1_1/du1_2, du1b_0/du1b_1, du1c_0/du1c_1/du1c_3, du8_0/du8_1/du8_2,
// du04_0/du04_1), and the same records as an exchange file.
//
//   dictbuild::UserRussian u;
//   u.words.push_back({.text = u"ко'шка", .pos = 4});      // numbered 0x1000001, 0x1000002, ...
//   u.phrases.push_back({.parts = {{u"се'рая"}, {u"ко'шка"}}});  // numbered 0x2000001, ...
//   dictbuild::write_user_files(u, fx.voice_dir());
//
// Readings (i_yomi) are not kept: the user files have no store for them.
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

// The user files of u by base name ("du1_0" ...); word texts and notes are numbered from 0x1000001.
std::map<std::string, std::string> build_user_files(const UserRussian& u);

// Writes every user file of voice_dir: those of u, and the others empty as a reset leaves them.
void write_user_files(const UserRussian& u, const std::string& voice_dir);

// The section addresses of an exchange file, in the order of its section table.
struct ExchangeSections {
  int32_t vgp03_0, vgp03_1, vgp04_0, vgp04_1, vgp1_0, vgp1_1, vgp1b_0, vgp1b_1, vgp1c_0, vgp1c_1;
  int32_t vgp61_0, vgp61_1, vgp681_0, vgp681_1, vgp682_0, vgp682_1, vgp8_0, vgp8_1;
};

// An exchange file of a dictionary named `name` holding u's words, entries, notes and word texts
// (no pairs and no Japanese words); `sections` gets its section addresses.
std::string build_exchange_file(const UserRussian& u, const UnicodeString& name, ExchangeSections& sections);

}  // namespace dictbuild
