// Searches of the fixed-width sorted index tables.
//
// Layout of an index table at byte offset `offset` of its file:
//   offset + 0                      4   record count N
//   offset + 4 + (k - 1) * W        W   record k (1-based): key1 (key1Width), key2 (key2Width, may be
//                                       absent), value (valueWidth), further bytes not searched
// Records are sorted by key1, then key2, compared as signed 32-bit values.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "store/store_state.h"

class TfMain;

// The value of the record whose key1 (and key2 when key2 is not 0) equal the given keys, or -1.
// With key2 0 the value is read right after key1. At most 40 probes. An empty handle or an empty
// table gives -1; after a hit the file lies just past the value.
int32_t f_ndx_bsearch(TfMain& m, int32_t key1, int32_t key2, DataHandle file, int key1Width, int key2Width,
                      int valueWidth, int recordWidth, int32_t offset);

// The run of records whose key1 (key1Width bytes, unsigned) equals key1.
// insertMode set: the 1-based position where a record with key1 belongs (after an existing run,
//   N + 1 when every key1 is smaller).
// insertMode 0: copies fields of every record of the run into m.run_pos / run_num / run_byte /
//   run_val and returns the number of records (0 when there is none). fieldSel < 101: the 4 bytes at
//   fieldSel into run_val; 101..109: 4 bytes after key1 into run_num, the next byte into run_byte,
//   the next 4 into run_val; 110..120: run_num and run_byte; > 120: run_num, skip a byte, run_byte.
//   A run longer than the lists is cut to their capacity.
int32_t f_ndx_bound(TfMain& m, DataHandle file, int32_t offset, int32_t key1, int key1Width, int recordWidth,
                    uint8_t fieldSel, int insertMode);

// The whole run of records whose key1 (key1Width bytes, unsigned) equals key1, however long: the
// byte position of its first record and the number of records (0 when there is none). The records
// follow one another recordWidth bytes apart. Nothing is copied; the file's position is left
// wherever the search ended.
struct KeyRun {
  int64_t start = 0;
  int64_t count = 0;
};
KeyRun f_ndx_run(TfMain& m, DataHandle file, int32_t offset, int32_t key1, int key1Width, int recordWidth);

// A copy of the first `count` entries of one of the run lists that f_ndx_bound fills (run_pos,
// run_num or run_val), for callers that search again before they use the run. A count outside the
// lists' capacity is held inside it.
std::vector<int32_t> run_list_copy(const std::array<int32_t, kRunListMax>& list, int32_t count);
