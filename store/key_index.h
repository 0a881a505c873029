// The key index: text keys kept in a data file, found through an index file sorted by key.
//
// Key index file, at ndxOffset:
//   +0                          4   count N
//   +4 + (k - 1) * entryWidth   8+  entry k: record number (4), data offset (4), further fields
// Data file, at dataBase + data offset:
//   +0   1              character count n
//   +1   n * charWidth  the key bytes (the IndexKey of the text)
// Number file (find-add only): count N (4), then N records of record number (4), data offset (4),
// in order of record number; user-side record numbers run from 0x1000001.
#pragma once

#include <array>
#include <cstdint>

#include "store/store_state.h"

class TfMain;

// A key read back from a data file: at most 255 characters of 2 bytes and an ending 0 byte.
using StoredKey = std::array<uint8_t, 512>;

// Reads the 8 entry bytes at ndxOffset + entryOffset into entry, seeks the data file to dataBase +
// the entry's data offset, reads the count byte into lengthOut and count * charWidth key bytes into
// keyOut, ended by a 0 byte. Returns the data offset. Bytes past the end of a file read as 0 (so a
// count larger than the file gives a key padded with zeros, never more than the buffer holds); an
// empty handle gives an entry of zeros and a key of length 0.
int32_t f_ndx_read8(TfMain& m, DataHandle dataFile, int32_t dataBase, DataHandle ndxFile, int32_t ndxOffset,
                    int32_t entryOffset, uint8_t* entry, StoredKey& keyOut, int& lengthOut, int charWidth);

// readWidth and compareWidth (the bytes per character read and compared) are 1 or 2; any other
// width gives 0 without reading.

// Exact search of key (keyLength bytes) in the key index; returns the record number, or 0.
// mode bit 0: append a missing key (only while m.ud_use is 1; the data file must have dataBase 0);
// mode >> 1 == 1: remove a found key from the key index and the number file (the number is still
// returned). A failed write of an append is reported and gives 0.
int32_t f_ndx_find_add(TfMain& m, DataHandle dataFile, int32_t dataBase, DataHandle numberFile, DataHandle ndxFile,
                       int32_t ndxOffset, const uint8_t* key, int keyLength, int readWidth, int compareWidth, int mode);

// How the exact search of a key index is made. Both ways give the same result for every key and
// every file. `probes`: the binary search of at most 40 probes, each reading an index entry and its
// key. `table`: through the index's search table (key_search_table.h), made on the index's first
// search and kept with its bytes until they change; an index without one (a damaged count, keys out
// of order, a file too large for memory) is searched by its probes. f_ndx_find_add uses the table
// for files that are only read, and the probes for files that are written (the user side).
enum class KeySearchWay { probes, table };

// Where an exact search ended: the entry whose key equals the key (`position`, 1-based, and its
// record number) or, when no probe met one (position 0), the exclusive upper bound at which the
// halving stopped: the position where the key belongs. `by_table` tells whether the table was used.
struct KeyFound {
  int64_t position = 0;
  int32_t number = 0;
  int64_t insert_at = 0;
  bool by_table = false;
};

// The exact search of f_ndx_find_add, without its append and removal. Widths other than 1 or 2, or
// a key index that cannot be read, give position 0 and insert_at 0.
KeyFound key_index_find(TfMain& m, DataHandle dataFile, int32_t dataBase, DataHandle ndxFile, int32_t ndxOffset,
                        const uint8_t* key, int keyLength, int readWidth, int compareWidth, KeySearchWay way);

// Prefix range walk over the key index: the entries whose stored key starts with key.
//   mode 1: fills the look-ahead list lbAssistSelect (cleared first when listStart is 0, so a second
//           pass given the first pass's result adds to the same list) with the decoded keys that
//           start with key, grouping longer runs into one "<key + next character>*" row; returns the
//           number of rows this pass added. The list is shown when it holds a row, else hidden.
//   mode 2: (entries of 14 bytes) collects the 2-byte codes of the entries whose key equals key into
//           m.code_list, ended by a 0 entry; returns the 4-byte value of the first matching entry.
//   other:  returns the number of entries whose key starts with key.
// A keyLength of 0 or no match gives 0.
int32_t f_ndx_find_range(TfMain& m, DataHandle dataFile, int32_t dataBase, DataHandle ndxFile, int32_t ndxOffset,
                         int entryWidth, const uint8_t* key, int keyLength, int readWidth, int compareWidth,
                         int listStart, int mode);
