// An independent reader of exchange files, written from the file's documented layout alone (it
// shares no code with the program's writer and reader), for the tests of the export, the import and
// the round trip:
//
//   const vud_validator::Report r = vud_validator::validate(bytes);
//   EXPECT_TRUE(r.problems.empty()) << udic_check::join(r.problems);
//   EXPECT_EQ(r.counts[0], 2u);  // pairs
//
// It checks the header (lengths, digits, the protect flag), the section table (it starts after the
// header, never decreases, stays inside the file), every part (its records end exactly where the
// next part begins, the last at the end of the file), each index against its data part (equal
// counts, keys strictly ascending and so unique, record k at the k-th data record and carrying the
// same key) and every length field inside its part.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/strings.h"

namespace vud_validator {

struct Report {
  std::vector<std::string> problems;
  UnicodeString name, owner, stamp, version, id;
  int protect = -1;
  // Records of each group, in the file's order: pairs, notes, Russian words, phrase heads, phrase
  // components, Japanese words, Japanese texts, readings, Russian texts.
  std::array<uint32_t, 9> counts{};
};

Report validate(const std::string& bytes);

}  // namespace vud_validator
