// Counted record files, searched and edited in place: the user dictionaries' index tables and the
// tables of the built-in files that the user side extends.
//
//   +0                   4   record count N (unsigned)
//   +4 + (k - 1) * W     W   record k (1-based), 1 <= k <= N
//
// A record is up to five big-endian unsigned fields of 1 to 4 bytes; records are sorted by field 1,
// then field 2 and so on, each compared as a signed 32-bit value. In the user index files every
// field takes part in the order (the "value" of an entry is simply its last field). Bytes behind
// record N are not part of the table: a removal leaves the old last record there and the file is
// never shortened. Record widths are 1 to 100 bytes.
//
// Every read, seek and write is checked. A failure is reported as "<routine>: File <path> cannot
// be written." (or "... cannot be read." for a table whose count the file cannot hold), marks the
// open transaction failed (user_journal.h), which then puts the files back, and is returned to the
// caller. Edits move the records behind the place in one block and write the count last. Fields
// are written by f_put_be's byte order (be_fields.h).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "store/store_state.h"

class TfMain;

inline constexpr int kMaxRecordWidth = 100;

// The result of a search or removal that failed (reported): the table is not to be trusted, and the
// open transaction will put it back.
inline constexpr int32_t kRecordsFailed = -2;

// One key field: its value and its width in bytes (1 to 4; 0: absent).
struct KeyField {
  int32_t value = 0;
  int width = 0;
};

// The key fields of a record, field 1 first; up to five, the rest absent. A field of width 0 ends
// the fields.
class KeyFields {
 public:
  KeyFields(std::initializer_list<KeyField> fields);
  const KeyField* begin() const { return fields_.data(); }
  const KeyField* end() const { return fields_.data() + count_; }
  // The sum of the widths: the width of a record made of exactly these fields.
  int width() const;

 private:
  std::array<KeyField, 5> fields_{};
  int count_ = 0;
};

// Removes record `position` (1..N): moves records position + 1 .. N down one place, then writes
// N - 1 as the count. True when done; a position outside 1..N changes nothing and gives false.
bool f_rec_del_at(TfMain& m, DataHandle file, int32_t position, int recordWidth);

// Moves the records at position .. newCount - 1 up one place, writes the record made of the fields
// at `position` and then newCount as the count (the record width is the sum of the widths). True when
// done; a position outside 1..newCount changes nothing and gives false.
bool f_rec_ins_key(TfMain& m, DataHandle file, int32_t newCount, int32_t position, const KeyFields& fields);

// Inserts the record id (4 bytes), second id (4 bytes, only when above 0), byte (1 byte, only when
// not 0) and value (4 bytes) at `position` (1..N + 1), raising the count by one. The record width
// must be the length of that record (9 to 13 bytes); any other gives false with nothing written.
bool f_rec_ins_at(TfMain& m, DataHandle file, int32_t id, int32_t id2, uint8_t byte, int32_t value, int recordWidth,
                  int32_t position);

// Binary search (at most 40 probes) for the record whose leading fields equal the key fields.
// Returns its 1-based position, 0 when no record matches, -1 when 40 probes did not decide, or
// kRecordsFailed. With recordWidth 0 the records are as wide as the fields and a missing key is
// inserted at its place (the result is still 0). After a hit the file lies just past the fields
// compared. A search by fewer fields than a record holds finds one of the records that start so.
int32_t f_ndx_find(TfMain& m, DataHandle file, const KeyFields& fields, int recordWidth);

// Finds the record (never inserting) and removes it; returns the count afterwards: N - 1 when a
// record was removed, N when none matched, or kRecordsFailed.
int32_t f_ndx_del0(TfMain& m, DataHandle file, const KeyFields& fields, int recordWidth);

// Opens the file by name "rb+", runs f_ndx_find and closes it; returns the search's result. A file
// that cannot be opened is reported as "f_ndx_ins_f: File <path> cannot be opened." and gives 0.
int32_t f_ndx_ins_f(TfMain& m, const std::string& path, const KeyFields& fields, int recordWidth);

// Opens the file by name "rb+", runs f_ndx_del0 and closes it; returns the count left. A file that
// cannot be opened is reported ("f_ndx_del1: ...") and gives 0.
int32_t f_ndx_del1(TfMain& m, const std::string& path, const KeyFields& fields, int recordWidth);

// Opens the file by name "rb+", finds the entry (key1, key2), reads its value (the valueWidth bytes
// after key2, by f_ndx_bsearch), removes the entry and closes the file. Returns the value, -1 when
// the entry is absent (nothing removed) or cannot be opened (reported, "f_ndx_del_adrs: ..."), or
// kRecordsFailed.
int32_t f_ndx_del_adrs(TfMain& m, const std::string& path, int32_t key1, int32_t key2, int width1, int width2,
                       int valueWidth, int recordWidth);

// Points the shared slot at the user file (s_fp_chg with userPath), runs f_ndx_del0 on it and points
// it back at the built-in file (s_fp_chg with builtinPath); returns the count left.
int32_t f_ndx_del_sw(TfMain& m, const std::string& userPath, const std::string& builtinPath, int mainSlot,
                     const KeyFields& fields, int recordWidth);

// The number a new entry of a table kept in number order gets: the first field (4 bytes) of its last
// record, record `count`, + 1; `first` when count is 0.
int32_t next_record_number(DataHandle table, int recordWidth, int64_t count, int32_t first);

// How many records of the width the file can hold behind its count (0 for an empty handle).
int64_t record_capacity(DataHandle file, int recordWidth);
