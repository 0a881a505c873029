// The catalogue of the dictionary files: every main and user file with its base name, the kind of
// file it is, its record width and its twin. One table each for the main and the user side, in the
// order of the path tables of StoreState.
//
// Every file lies in <install dir>/voice/ and is named by its 7-character stored name (the base name
// padded on the right with "r") and the extension ".mp3": d1_0 -> "d1_0rrr.mp3".
//
// File kinds:
//   index      a u32 count N, then N records of width W sorted by their leading keys
//   counted    a u32 count N, then N records of width W (searched as an index table)
//   varying    a u32 count N, then records of varying length (reached through an index)
//   heap       no header; length-prefixed texts reached by an address
//   mixed      a d7 file holding several tables and text areas at base offsets
//   none       a slot that never gets a path
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "store/store_state.h"

enum class FileKind : uint8_t { index, counted, varying, heap, mixed, none };

// When start-up builds a main file's path and whether it opens it.
enum class MainUse : uint8_t {
  opened,      // path built, opened "rb" at start-up
  path_only,   // path built, never opened
  no_path,     // the slot stays empty
};

struct MainFileEntry {
  const char* base;   // base name, e.g. "d1_0"
  FileKind kind;
  uint8_t width;      // record width W; 0 for files without fixed records
  MainUse use;
  int user_twin;      // the uf:: slot of the user file that shares this handle, or -1
};

struct UserFileEntry {
  const char* base;   // base name, e.g. "du1_0"; "" for the two entries that get no path
  FileKind kind;
  uint8_t width;
  int main_twin;      // the mf:: slot whose handle this file shares, or -1 (opened by its user)
};

// The catalogue rows of one slot (slot must be inside 0..kCount-1).
const MainFileEntry& main_file_entry(int slot);
const UserFileEntry& user_file_entry(int slot);

// The 7-character stored name of a base name: "d681_0" -> "d681_0r".
std::string stored_name(std::string_view base);

// The full path of a data file: install_dir (ending with "/") + "voice/" + stored name + ".mp3".
std::string data_file_path(std::string_view install_dir, std::string_view base);

// The user-file slot for a base name such as "du8_2", or -1.
int user_slot_of(std::string_view base);
// The main-file slot for a base name such as "d8_2", or -1.
int main_slot_of(std::string_view base);
