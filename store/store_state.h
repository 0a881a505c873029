// State of the dictionary store that the main window holds: the file tables and their handles, the
// record widths of the sorted tables, the word-number bounds, the key shift, the base offsets of the
// tables inside the d7 files, the run lists and the code list that the searches fill, and the header
// fields of the Russian headword record read last. Start-up fills it; tests may fill it directly.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

// The shift added to every UTF-16 unit of a Japanese index key (modulo 65536) and taken off again
// when a two-byte text is decoded. With 0xC000 every kanji (U+4E00 up) wraps past 0xFFFF to a code
// below the kana, so the key index order is the order of the encoded bytes, not of the text.
inline constexpr uint32_t kKeyShift = 0xC000;

inline constexpr int32_t kFirstUserNumber = 0x1000001;        // the first number handed out on the user side
inline constexpr int32_t kFirstUserPhraseNumber = 0x2000001;  // the first number of a user phrase

// Capacities of the working buffers.
inline constexpr int kKeyBufferBytes = 228;   // a word key: at most 227 bytes and a 0 byte
inline constexpr int kRunListMax = 1999;      // records of one key1 run that f_ndx_bound keeps
inline constexpr int kCodeListMax = 1000;     // codes collected by the range walk, with the 0 entry

// One stream handle per file; nullptr is an empty slot, which every reader takes as "no data".
using DataHandle = std::FILE*;

// Slots of the main file tables `path_main` / `fp_main`, in the order of the catalogue.
namespace mf {
// clang-format off
enum MainSlot : int {
  d03_0, d03_1, d03_2, d04_0, d04_1, d05_0, d05_1, d1_0, d1_2, d1_3, d1_4, d1_5, d1_6, d1_p1,
  d1b_0, d1c_0, d1c_2, d1c_3, d2_0, d2_2, d3c_0, d3c_1, d4c_0, d5a_0, d5a_2, d53_0, d61_0, d61_2,
  d61_3, d61_6, d681_0, d681_1, d681_2, d681_3, d682_0, d682_1, d682_2, d682_3, d7_0, d7_1, d7_2,
  d8_0, d8_1, d8_2,
  kCount
};
// clang-format on
}  // namespace mf

// Slots of the user path table `path_user`, in the order of the catalogue (du681_3 and du682_3 are
// the two entries that never get a path).
namespace uf {
// clang-format off
enum UserSlot : int {
  du03_0, du03_1, du03_2, du03_8, du03_9, du04_0, du04_1, du04_8, du04_9,
  du1_0, du1_1, du1_2, du1_8, du1_9, du1b_0, du1b_1, du1b_8, du1b_9,
  du1c_0, du1c_1, du1c_2, du1c_3, du1c_8, du1c_9, du61_0, du61_1, du61_2, du61_3, du61_8, du61_9,
  du681_0, du681_1, du681_2, du681_3, du681_8, du681_9, du682_0, du682_1, du682_2, du682_3,
  du682_8, du682_9, du8_0, du8_1, du8_2, du8_8, du8_9,
  kCount
};
// clang-format on
}  // namespace uf

struct StoreState {
  // File tables: 8-bit (UTF-8) paths and the open handles of the main files; the user files share
  // the handle of their main twin (see s_fp_chg) or are opened by the routine that needs them.
  std::array<std::string, mf::kCount> path_main{};
  std::array<DataHandle, mf::kCount> fp_main{};
  std::array<std::string, uf::kCount> path_user{};
  // The built-in handle of a shared slot while the slot serves its user twin (see s_fp_chg).
  std::array<DataHandle, mf::kCount> fp_parked{};
  // The user twins of the shared slots, kept open once a slot has been switched to them.
  std::array<DataHandle, uf::kCount> fp_user{};
  DataHandle fp_exch = nullptr;  // the exchange file while an import reads it

  // Record widths of the sorted tables (bytes).
  uint8_t w_d03_1 = 9, w_d03_2 = 8, w_du03_8 = 7, w_d04_1 = 8, w_du04_8 = 11, w_d1_0 = 49;
  uint8_t w_du1_1 = 8, w_d1_2 = 12, w_du1_8 = 7, w_d1b_0 = 24, w_du1b_1 = 8, w_du1b_8 = 7;
  uint8_t w_d1c_0 = 21, w_du1c_1 = 9, w_d1c_2 = 13, w_d1c_3 = 13, w_du1c_8 = 8, w_d2_0 = 18;
  uint8_t w_d2_2 = 14, w_d7_1_1 = 6, w_d4c_0 = 4, w_d5a_0 = 10, w_d5a_2 = 12, w_d61_0 = 23;
  uint8_t w_du61_1 = 8, w_d61_2 = 8, w_d61_3 = 8, w_du61_8 = 11, w_d681_1 = 8, w_du681_8 = 11;
  uint8_t w_d682_1 = 8, w_du682_8 = 11, w_d8_1 = 8, w_du8_8 = 12;
  int32_t w_d7_0_5 = 8, w_d7_2_4 = 12;  // readers use the low byte

  // Word numbers and keys.
  int32_t wid_bound1 = 0x1000000;  // first user-side headword number range
  int32_t wid_bound2 = 0x2000000;  // end of the user-side range
  uint32_t key_shift = kKeyShift;

  // Base offsets of the tables inside d7_0, d7_1, d7_2, numbered from 1 (entry 0 is unused).
  std::array<int32_t, 7> base_d7_0{};
  std::array<int32_t, 6> base_d7_1{};
  std::array<int32_t, 7> base_d7_2{};

  // Section offsets of the exchange file while an import reads it (used as base offsets).
  int32_t vgp03_0 = 0, vgp03_1 = 0, vgp04_0 = 0, vgp04_1 = 0, vgp1_0 = 0, vgp1_1 = 0;
  int32_t vgp1b_0 = 0, vgp1b_1 = 0, vgp1c_0 = 0, vgp1c_1 = 0, vgp61_0 = 0, vgp61_1 = 0;
  int32_t vgp681_0 = 0, vgp681_1 = 0, vgp682_0 = 0, vgp682_1 = 0, vgp8_0 = 0, vgp8_1 = 0;

  // 1: the user dictionaries are searched beside the built-in one.
  uint8_t ud_use = 0;

  // Capital-letter bit mask of the word last passed to f_ru_key (bit 0 = first character).
  int32_t cap_mask = 0;

  // The run of one key1 that f_ndx_bound copied last (positions and selected fields).
  std::array<int32_t, kRunListMax> run_pos{};
  std::array<int32_t, kRunListMax> run_num{};
  std::array<uint8_t, kRunListMax> run_byte{};
  std::array<int32_t, kRunListMax> run_val{};

  // The 2-byte codes that the code-collecting range walk (word-key kinds 710 and 720) found,
  // ended by a 0 entry.
  std::array<int32_t, kCodeListMax> code_list{};

  // The Russian headword read last (f_rec_head, and i_mid2tan1 for every headword it reads): its
  // part-of-speech byte (0 for an entry of several words), its two stress positions (above 100:
  // the letter ё at the position less 100; 0 none) and its description id.
  uint8_t cur_hin = 0, cur_rik = 0, cur_rik2 = 0;
  int32_t cur_dsc = 0;
};
