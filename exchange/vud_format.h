// The exchange file "vud": one whole user dictionary carried to another installation, written by
// the export (vud_export.h) and read by the import (vud_import.h) and its data check (vud_check.h).
// Every integer is unsigned big-endian; header texts are UTF-16 units, little-endian, without a
// terminator, their lengths counted in units. An address is an absolute offset in the file.
//
// Header, from offset 0:
//   field           bytes       content
//   name length     1           units of the dictionary name, 0 to 255 (a longer name is cut)
//   name            2 x n       the name as the dictionary list shows it
//   owner length    1           units of the owner, 0 to 99
//   owner           2 x n       the user name of the dictionary's owner
//   update time     2 x 14      YYYYMMDDhhmmss
//   version code    2 x 6       six digits: major 1, minor 2, build 3 (f_ver_stamp)
//   dictionary id   2 x 39      fixed at the dictionary's creation
//   protect flag    1           0 others may edit the dictionary, 1 they may not
//   section table   18 x 4      per group: the address of its data part, then of its index part
//
// The nine groups follow at once, each its data part, then its index part, without gaps; the last
// index part ends at the end of the file. So the table's entries never decrease, the first equals
// the header's length, and each part ends where the next begins.
//
//   group  parts          records                          data record                 index record
//   1      d03_0 d03_1    translation pairs                pair (see below), counted   i_mid 4, s_r2j 1, address 4
//   2      d04_0 d04_1    notes                            lang 1, n 2, 2n             i_dsc 4, address 4
//   3      d1_0  d1_1     Russian words                    49, counted                 i_mid 4, address 4
//   4      d1b_0 d1b_1    phrase heads                     24, counted                 i_mid_m 4, address 4
//   5      d1c_0 d1c_1    phrase components                21, counted                 i_mid_m 4, n_ser 1, address 4
//   6      d61_0 d61_1    Japanese words                   19, counted                 i_mid_jp 4, address 4
//   7      d681_0 d681_1  Japanese word texts              len 1, 2 x len              i_tan_t 4, address 4
//   8      d682_0 d682_1  readings                         len 1, len                  i_tan_f 4, address 4
//   9      d8_0  d8_1     Russian word texts               len 1, len                  i_tan 4, address 4
//
// A pair record: i_mid 4, s_r2j 1, i_mid_jp 4, i_dsc 4, n_category 1, n_category subject-field
// bytes, len_tan 1, len_tan two-byte codes of the translation key. A counted data part begins with
// a 4-byte count equal to its index part's; the others have none. Every index part is a count C
// and C records sorted by their keys (as signed 32-bit values), record k pointing to the k-th
// record of its data part. The records are byte copies of the user-dictionary files' records; the
// ids in them are the exporting installation's and serve only to find records inside the file.
#pragma once

#include <array>
#include <cstdint>

#include "store/store_state.h"

inline constexpr int kVudNameMax = 255;       // units of the name the length byte can count
inline constexpr int kVudOwnerMax = 99;       // units of the owner (the dictionary row holds two digits)
inline constexpr int kVudStampUnits = 14;
inline constexpr int kVudVersionUnits = 6;
inline constexpr int kVudIdUnits = 39;
inline constexpr int kVudGroupCount = 9;
inline constexpr int kVudSectionCount = 2 * kVudGroupCount;
inline constexpr int kVudPairHeadBytes = 14;  // i_mid, s_r2j, i_mid_jp, i_dsc, n_category

// How the records of a data part are laid out.
enum class VudShape : uint8_t {
  pair,         // the pair record above
  note,         // lang 1, n 2, then 2 x n bytes
  fixed,        // `fixed_width` bytes
  text_wide,    // len 1, then 2 x len bytes
  text_narrow,  // len 1, then len bytes
};

// One group of the file and the user-dictionary files it is copied from.
struct VudGroup {
  const char* data_name;   // "d03_0": the parts' names in the data check
  const char* index_name;  // "d03_1"
  int32_t StoreState::*data_at;   // the group's entries of the section table (vgp03_0, vgp03_1)
  int32_t StoreState::*index_at;
  VudShape shape;
  uint8_t fixed_width;  // bytes of a fixed record (0 for the other shapes)
  bool counted;         // the data part begins with its own count
  uint8_t key2_width;   // the index's second key (s_r2j, n_ser), 0 when there is none
  // The user files: data, index (id -> address) and the dictionary table by dictionary (_9), whose
  // records begin with the 2-byte dictionary number; the export takes from each of its records the
  // 4-byte key at list_key_at and, with a second key, the byte at list_key2_at.
  int user_data;
  int user_index;
  int user_list;
  uint8_t list_width;
  uint8_t list_key_at;
  uint8_t list_key2_at;

  // Bytes of an index record: the keys and the 4-byte address.
  int index_width() const { return 4 + key2_width + 4; }
};

// The groups in the order of the file.
extern const std::array<VudGroup, kVudGroupCount> kVudGroups;

// The bytes of the header before the section table, for names of the given lengths in units.
int64_t vud_fixed_header_bytes(int name_units, int owner_units);

// The length in bytes of the data record of group g that starts at `at` in the file, read through
// its length fields; -1 when the record (or a length field) does not end by `end`.
int64_t vud_record_bytes(DataHandle file, int64_t at, int64_t end, const VudGroup& g);
