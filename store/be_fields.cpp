/*
 * Converts integers to and from big-endian bytes, in memory and on a file handle; the file
 * routines go through a four-byte buffer, so widths above 4 are refused.
 */
#include "store/be_fields.h"

#include "store/data_file.h"

void be_put(uint8_t* out, uint32_t value, int width) {
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<uint8_t>(value & 0xFF);
    value >>= 8;
  }
}

int32_t f_get_be(TfMain& /*m*/, int width, DataHandle file) {
  if (width < 1 || width > 4) return 0;
  uint8_t bytes[4];
  // store_read zeroes what it could not read, so a 2-byte field cut off after 0x12 decodes as
  // 0x1200.
  store_read(file, bytes, static_cast<size_t>(width));
  return be_get(bytes, width);
}

int f_put_be(TfMain& /*m*/, int32_t value, int width, DataHandle file) {
  if (width < 1 || width > 4 || file == nullptr) return 0;
  uint8_t bytes[4];
  be_put(bytes, static_cast<uint32_t>(value), width);
  return store_write(file, bytes, static_cast<size_t>(width)) ? 1 : 0;
}

int32_t be_read_at(DataHandle file, int64_t position, int width) {
  if (width < 1 || width > 4 || !store_seek(file, position)) return 0;
  uint8_t bytes[4];
  store_read(file, bytes, static_cast<size_t>(width));
  return be_get(bytes, width);
}
