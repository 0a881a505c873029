// The one home for the store's file access: opening, seeking, reading and writing the stream handles
// of StoreState. An empty handle (a file that did not open) reads as no data: reads give zero bytes
// and every reader above treats that as "not found" or an empty text. A short read fills the missing
// bytes with zeros and reports how many bytes were really read, so texts can be cut to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "store/store_state.h"

// Opens path in the given stdio mode ("rb", "rb+", "wb"); nullptr when it cannot be opened. A
// read-only ("rb") file is read into memory once, and the routines below serve its handle from that
// image (the searches' many small seeks and reads then make no system calls); so a read-only handle
// is read only through these routines, never with the runtime's stream functions.
DataHandle store_open(const std::string& path, const char* mode);

// Closes the handle when it is open and empties it. Handles from store_open are closed here (a
// handle closed otherwise would keep its image).
void store_close(DataHandle& handle);

// Seeks to an absolute position; false on an empty handle, a negative position or a failed seek.
bool store_seek(DataHandle handle, int64_t position);

// The current position; 0 for an empty handle.
int64_t store_tell(DataHandle handle);

// Seeks to the end and gives the position there in `position`; false when that fails.
bool store_seek_end(DataHandle handle, int64_t& position);

// Reads up to n bytes into buf; the bytes that could not be read are set to 0. Returns the number of
// bytes read (0 on an empty handle).
size_t store_read(DataHandle handle, void* buf, size_t n);

// Skips n bytes forward from the current position.
void store_skip(DataHandle handle, int64_t n);

// Writes n bytes; true when all were written. An empty handle writes nothing and gives false.
bool store_write(DataHandle handle, const void* buf, size_t n);

// The size of the open file in bytes; 0 for an empty handle.
int64_t store_size(DataHandle handle);

// The bytes of a read-only file held in memory (see store_open), for the searches that probe it
// many times and read them in place: `data` is nullptr (and `size` 0) for any other handle. The
// bytes stay valid until the handle is closed.
struct StoreImage {
  explicit StoreImage(DataHandle handle);
  int64_t size = 0;
  const uint8_t* data = nullptr;
  // True when the n bytes at `at` lie in the image.
  bool holds(int64_t at, int64_t n) const { return data != nullptr && at >= 0 && n >= 0 && at + n <= size; }
};
