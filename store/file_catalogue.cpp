/*
 * Holds the fixed description of the main and user files and answers lookups by slot or by base
 * name. A row's position in its table is its slot number, so rows may not be reordered apart from
 * the slot constants and the path tables. The twin columns of the two tables mirror each other:
 * where a main row names a user slot, that user row names the main slot back. Paths are built from
 * base names alone, without looking at the tables or the disk.
 */
#include "store/file_catalogue.h"

#include <array>

namespace {

using K = FileKind;
using U = MainUse;

// Main files in slot order.
// Columns: base name, kind, record width W, start-up use, user twin sharing the handle.
// clang-format off
constexpr std::array<MainFileEntry, mf::kCount> kMainFiles = {{
  {"d03_0",  K::varying, 0,  U::opened,    uf::du03_0},
  {"d03_1",  K::index,   9,  U::opened,    uf::du03_1},
  {"d03_2",  K::index,   8,  U::opened,    uf::du03_2},
  {"d04_0",  K::heap,    0,  U::opened,    uf::du04_0},
  {"d04_1",  K::index,   8,  U::opened,    uf::du04_1},
  {"d05_0",  K::heap,    0,  U::opened,    -1},
  {"d05_1",  K::index,   8,  U::opened,    -1},
  {"d1_0",   K::counted, 49, U::opened,    uf::du1_0},
  {"d1_2",   K::index,   12, U::opened,    uf::du1_2},
  {"d1_3",   K::index,   8,  U::path_only, -1},
  {"d1_4",   K::index,   8,  U::path_only, -1},
  {"d1_5",   K::index,   8,  U::path_only, -1},
  {"d1_6",   K::index,   12, U::path_only, -1},
  {"d1_p1",  K::none,    0,  U::no_path,   -1},
  {"d1b_0",  K::counted, 24, U::opened,    uf::du1b_0},
  {"d1c_0",  K::counted, 21, U::opened,    uf::du1c_0},
  {"d1c_2",  K::index,   13, U::opened,    -1},
  {"d1c_3",  K::index,   13, U::opened,    uf::du1c_3},
  {"d2_0",   K::counted, 18, U::opened,    -1},
  {"d2_2",   K::index,   14, U::opened,    -1},
  {"d3c_0",  K::varying, 0,  U::no_path,   -1},
  {"d3c_1",  K::index,   6,  U::no_path,   -1},
  {"d4c_0",  K::index,   4,  U::opened,    -1},
  {"d5a_0",  K::index,   10, U::opened,    -1},
  {"d5a_2",  K::index,   12, U::opened,    -1},
  {"d53_0",  K::counted, 10, U::opened,    -1},
  {"d61_0",  K::counted, 23, U::opened,    uf::du61_0},
  {"d61_2",  K::index,   8,  U::opened,    uf::du61_2},
  {"d61_3",  K::index,   8,  U::opened,    uf::du61_3},
  {"d61_6",  K::index,   12, U::opened,    -1},
  {"d681_0", K::heap,    0,  U::opened,    uf::du681_0},
  {"d681_1", K::index,   8,  U::opened,    uf::du681_1},
  {"d681_2", K::index,   8,  U::opened,    uf::du681_2},
  {"d681_3", K::none,    0,  U::no_path,   -1},
  {"d682_0", K::heap,    0,  U::opened,    uf::du682_0},
  {"d682_1", K::index,   8,  U::opened,    uf::du682_1},
  {"d682_2", K::index,   8,  U::opened,    uf::du682_2},
  {"d682_3", K::none,    0,  U::no_path,   -1},
  {"d7_0",   K::mixed,   0,  U::opened,    -1},
  {"d7_1",   K::mixed,   8,  U::opened,    -1},
  {"d7_2",   K::mixed,   8,  U::opened,    -1},
  {"d8_0",   K::heap,    0,  U::opened,    uf::du8_0},
  {"d8_1",   K::index,   8,  U::opened,    uf::du8_1},
  {"d8_2",   K::index,   8,  U::opened,    uf::du8_2},
}};

// User files in slot order.
// Columns: base name, kind, record width W, main slot whose handle it shares (-1: its own).
constexpr std::array<UserFileEntry, uf::kCount> kUserFiles = {{
  {"du03_0",  K::varying, 0,  mf::d03_0},
  {"du03_1",  K::index,   9,  mf::d03_1},
  {"du03_2",  K::index,   8,  mf::d03_2},
  {"du03_8",  K::index,   7,  -1},
  {"du03_9",  K::index,   7,  -1},
  {"du04_0",  K::heap,    0,  mf::d04_0},
  {"du04_1",  K::index,   8,  mf::d04_1},
  {"du04_8",  K::index,   11, -1},
  {"du04_9",  K::index,   11, -1},
  {"du1_0",   K::counted, 49, mf::d1_0},
  {"du1_1",   K::index,   8,  -1},
  {"du1_2",   K::index,   12, mf::d1_2},
  {"du1_8",   K::index,   7,  -1},
  {"du1_9",   K::index,   7,  -1},
  {"du1b_0",  K::counted, 24, mf::d1b_0},
  {"du1b_1",  K::index,   8,  -1},
  {"du1b_8",  K::index,   7,  -1},
  {"du1b_9",  K::index,   7,  -1},
  {"du1c_0",  K::counted, 21, mf::d1c_0},
  {"du1c_1",  K::index,   9,  -1},
  {"du1c_2",  K::index,   13, -1},
  {"du1c_3",  K::index,   13, mf::d1c_3},
  {"du1c_8",  K::index,   8,  -1},
  {"du1c_9",  K::index,   8,  -1},
  {"du61_0",  K::counted, 23, mf::d61_0},
  {"du61_1",  K::index,   8,  -1},
  {"du61_2",  K::index,   8,  mf::d61_2},
  {"du61_3",  K::index,   8,  mf::d61_3},
  {"du61_8",  K::index,   11, -1},
  {"du61_9",  K::index,   11, -1},
  {"du681_0", K::heap,    0,  mf::d681_0},
  {"du681_1", K::index,   8,  mf::d681_1},
  {"du681_2", K::index,   8,  mf::d681_2},
  {"",        K::none,    0,  -1},
  {"du681_8", K::index,   11, -1},
  {"du681_9", K::index,   11, -1},
  {"du682_0", K::heap,    0,  mf::d682_0},
  {"du682_1", K::index,   8,  mf::d682_1},
  {"du682_2", K::index,   8,  mf::d682_2},
  {"",        K::none,    0,  -1},
  {"du682_8", K::index,   11, -1},
  {"du682_9", K::index,   11, -1},
  {"du8_0",   K::heap,    0,  mf::d8_0},
  {"du8_1",   K::index,   8,  mf::d8_1},
  {"du8_2",   K::index,   8,  mf::d8_2},
  {"du8_8",   K::index,   12, -1},
  {"du8_9",   K::index,   12, -1},
}};
// clang-format on

}  // namespace

// The checked access throws std::out_of_range for a slot outside the table; a negative slot
// becomes a huge index in the cast and is caught the same way. The reference points into the
// constant table, so callers may keep it.
const MainFileEntry& main_file_entry(int slot) { return kMainFiles.at(static_cast<size_t>(slot)); }

// Same range check as for the main files. The two rows with an empty base name are returned like
// any other, so a caller that goes on to build a path has to look at the base name or the kind
// first.
const UserFileEntry& user_file_entry(int slot) { return kUserFiles.at(static_cast<size_t>(slot)); }

std::string stored_name(std::string_view base) {
  std::string name(base);
  // Only short names are padded: "d03_0" gets two letters and becomes "d03_0rr", while "du681_0"
  // already has seven characters and stays as it is. A longer name would not be cut. The size test
  // also keeps the unsigned subtraction from wrapping round.
  if (name.size() < 7) name.append(7 - name.size(), 'r');
  return name;
}

std::string data_file_path(std::string_view install_dir, std::string_view base) {
  // No separator is put after install_dir, so a directory passed without its final slash would run
  // together with "voice/". With "/opt/dict/" and "du8_2" the result is
  // "/opt/dict/voice/du8_2rr.mp3".
  return std::string(install_dir) + "voice/" + stored_name(base) + ".mp3";
}

// Compares the whole base name, case included, with each row in slot order; a stored name such as
// "du8_2rr" or a full path therefore finds nothing.
int user_slot_of(std::string_view base) {
  for (int i = 0; i < uf::kCount; ++i) {
    // Two rows have an empty base name, so without the test for an empty argument an empty name
    // would match the first of them and give slot 33 instead of -1.
    if (!base.empty() && base == kUserFiles[static_cast<size_t>(i)].base) return i;
  }
  return -1;
}

// The same scan over the main files. It needs no test for an empty argument because every main row
// has a name, the slots without a path included: "d1_p1" is found although no path is built for
// it. A result of 0 or more therefore does not mean that the file is open.
int main_slot_of(std::string_view base) {
  for (int i = 0; i < mf::kCount; ++i) {
    if (base == kMainFiles[static_cast<size_t>(i)].base) return i;
  }
  return -1;
}
