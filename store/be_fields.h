// Big-endian fields: every integer of the dictionary files is an unsigned big-endian value of 1 to 4
// bytes. These are the only routines that read or write one.
#pragma once

#include <cstdint>

#include "store/store_state.h"

class TfMain;

// Value of `width` (1..4) big-endian bytes at p, as a 32-bit pattern (0x80000000 reads negative).
// Inline: the searches read one in every probe.
inline int32_t be_get(const uint8_t* p, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | p[i];
  return static_cast<int32_t>(v);
}

// Writes the low `width` (0..4) bytes of value to out, most significant first.
void be_put(uint8_t* out, uint32_t value, int width);

// Reads `width` bytes (1..4) at the file's current position in one read and returns their big-endian
// value; the position advances by width. An empty handle gives 0; bytes missing at the end of the
// file count as 0.
int32_t f_get_be(TfMain& m, int width, DataHandle file);

// Writes the low `width` bytes (0..4) of value, most significant first, at the file's current
// position in one write. Returns the write's item count: 1 when written, 0 for width 0, an empty
// handle or a failed write.
int f_put_be(TfMain& m, int32_t value, int width, DataHandle file);

// Seeks to an absolute position and reads a big-endian field there; 0 when the seek fails or the
// handle is empty (bytes past the end count as 0).
int32_t be_read_at(DataHandle file, int64_t position, int width);
