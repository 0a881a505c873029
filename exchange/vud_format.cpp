/*
 * Holds the table that drives the exchange format and the two size calculations that go with it.
 * Export and import both walk kVudGroups by index, and row g owns entries 2g and 2g+1 of the
 * section table, so moving a row changes the file layout. vud_record_bytes takes its arithmetic
 * from the row's shape; the export uses it to copy a record, the import to prove that one ends
 * inside its data part.
 */
#include "exchange/vud_format.h"

#include "store/be_fields.h"

// clang-format off
// data    index     section entries                          shape               width counted key2  user data      user index    user list     list width, key at, key2 at
const std::array<VudGroup, kVudGroupCount> kVudGroups{{
  {"d03_0",  "d03_1",  &StoreState::vgp03_0,  &StoreState::vgp03_1,  VudShape::pair,        0,  true,  1, uf::du03_0,  uf::du03_1,  uf::du03_9,  7,  2, 6},
  {"d04_0",  "d04_1",  &StoreState::vgp04_0,  &StoreState::vgp04_1,  VudShape::note,        0,  false, 0, uf::du04_0,  uf::du04_1,  uf::du04_9,  11, 7, 0},
  {"d1_0",   "d1_1",   &StoreState::vgp1_0,   &StoreState::vgp1_1,   VudShape::fixed,       49, true,  0, uf::du1_0,   uf::du1_1,   uf::du1_9,   7,  2, 0},
  {"d1b_0",  "d1b_1",  &StoreState::vgp1b_0,  &StoreState::vgp1b_1,  VudShape::fixed,       24, true,  0, uf::du1b_0,  uf::du1b_1,  uf::du1b_9,  7,  2, 0},
  {"d1c_0",  "d1c_1",  &StoreState::vgp1c_0,  &StoreState::vgp1c_1,  VudShape::fixed,       21, true,  1, uf::du1c_0,  uf::du1c_1,  uf::du1c_9,  8,  2, 7},
  {"d61_0",  "d61_1",  &StoreState::vgp61_0,  &StoreState::vgp61_1,  VudShape::fixed,       19, true,  0, uf::du61_0,  uf::du61_1,  uf::du61_9,  11, 7, 0},
  {"d681_0", "d681_1", &StoreState::vgp681_0, &StoreState::vgp681_1, VudShape::text_wide,   0,  false, 0, uf::du681_0, uf::du681_1, uf::du681_9, 11, 7, 0},
  {"d682_0", "d682_1", &StoreState::vgp682_0, &StoreState::vgp682_1, VudShape::text_narrow, 0,  false, 0, uf::du682_0, uf::du682_1, uf::du682_9, 11, 7, 0},
  {"d8_0",   "d8_1",   &StoreState::vgp8_0,   &StoreState::vgp8_1,   VudShape::text_narrow, 0,  false, 0, uf::du8_0,   uf::du8_1,   uf::du8_9,   12, 8, 0},
}};
// clang-format on

int64_t vud_fixed_header_bytes(int name_units, int owner_units) {
  // The three fixed texts take 2 x (14 + 6 + 39) = 118 bytes, the two length bytes and the protect
  // flag 3 more. A name of 3 units and an owner of 4 add 14, which gives 135.
  return 1 + 2 * static_cast<int64_t>(name_units) + 1 + 2 * static_cast<int64_t>(owner_units) +
         2 * (kVudStampUnits + kVudVersionUnits + kVudIdUnits) + 1;
}

int64_t vud_record_bytes(DataHandle file, int64_t at, int64_t end, const VudGroup& g) {
  auto fits = [&](int64_t n) { return at >= 0 && n <= end - at; };
  auto field = [&](int64_t offset, int width) -> int64_t {
    // The cast through uint32_t keeps a length from turning negative when it is widened to 64
    // bits.
    return static_cast<uint32_t>(be_read_at(file, at + offset, width));
  };
  int64_t n = 0;
  switch (g.shape) {
    case VudShape::fixed:
      n = g.fixed_width;
      break;
    case VudShape::note:
      if (!fits(3)) return -1;
      // The count n follows the lang byte: n = 5 gives 3 + 10 = 13 bytes.
      n = 3 + 2 * field(1, 2);
      break;
    case VudShape::text_wide:
      if (!fits(1)) return -1;
      n = 1 + 2 * field(0, 1);
      break;
    case VudShape::text_narrow:
      if (!fits(1)) return -1;
      n = 1 + field(0, 1);
      break;
    case VudShape::pair: {
      if (!fits(kVudPairHeadBytes)) return -1;
      const int64_t categories = field(kVudPairHeadBytes - 1, 1);
      // The position of len_tan depends on the number of categories, so the record is tested up to
      // and including that byte before it is read. With 2 categories and 3 codes, len_tan is at
      // offset 16 and the record takes 14 + 2 + 1 + 6 = 23 bytes.
      if (!fits(kVudPairHeadBytes + categories + 1)) return -1;
      n = kVudPairHeadBytes + categories + 1 + 2 * field(kVudPairHeadBytes + categories, 1);
      break;
    }
  }
  // The tests above cover only the length fields; this one covers the whole record, and for the
  // fixed shape it is the only one.
  return fits(n) ? n : -1;
}
