// The ids that new records of the user dictionaries get, and the dictionary number that their
// dictionary-table entries carry. The files themselves are in the store's catalogue
// (store/file_catalogue.h); their records are laid out as the built-in files' are.
#pragma once

#include <cstdint>
#include <vector>

#include "store/store_state.h"

class TfMain;

// The groups whose records are numbered through their `_1` index (id, address in id order).
enum class UserIdGroup {
  word,           // du1: Russian words, from 0x1000001
  phrase,         // du1b: phrases, from 0x2000001
  japanese_word,  // du61: Japanese words, from 0x1000001
  note,           // du04: notes, from 0x1000001
  japanese_text,  // du681: Japanese word texts, from 0x1000001
  reading,        // du682: readings, from 0x1000001
  russian_text,   // du8: Russian word texts, from 0x1000001
};

// The id the next record of the group gets: the last id of its `_1` index + 1, or the group's first
// id when the index is empty. 0 when the index cannot be opened (reported as "next_user_id: File
// <path> cannot be opened.") or its count is more than the file holds (reported as unreadable).
int32_t next_user_id(TfMain& m, UserIdGroup group);

// The 2-byte dictionary number of the current user dictionary: the low 16 bits of ud_num.
int32_t ud_dic_no(TfMain& m);

// Keeps every user table without a shared slot (the indexes du1_1, du1b_1, du1c_1, du1c_2, du61_1
// and every dictionary table _8 and _9) open for reading while it lives, so that the routines that
// open them by name at each step find their bytes in memory (data_file.h shares one image between
// the handles of a file) instead of reading the file again. An operation that edits many of them
// holds one for its length.
class UserTablesOpen {
 public:
  explicit UserTablesOpen(TfMain& m);
  ~UserTablesOpen();
  UserTablesOpen(const UserTablesOpen&) = delete;
  UserTablesOpen& operator=(const UserTablesOpen&) = delete;

 private:
  std::vector<DataHandle> handles_;
};
