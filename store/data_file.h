// The one home for the store's file access: opening, seeking, reading, writing and cutting the
// stream handles of StoreState. An empty handle (a file that did not open) reads as no data: reads
// give zero bytes and every reader above treats that as "not found" or an empty text. A short read
// fills the missing bytes with zeros and reports how many bytes were really read, so texts can be
// cut to them.
//
// Every change to a writable file passes store_write or store_truncate, and is announced first to
// the change observer (the undo journal of the user files) and to the write points (write_points.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "store/store_state.h"

// Opens path in the given stdio mode ("rb", "rb+", "wb"); nullptr when it cannot be opened. The file
// is read into memory once, and the routines below serve its handle from that image (the searches'
// many small seeks and reads then make no system calls); handles open on the same file share one
// image, so a write through one is seen by all. A writable handle writes through to the file at
// once. So a handle is used only through these routines, never with the runtime's stream functions.
// "wb" on an existing file empties it through store_truncate, so that the emptying is a change like
// any other.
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

// Writes n bytes at the current position; true when all were written. An empty or read-only handle
// writes nothing and gives false, as does a write the change observer or a write point refuses.
bool store_write(DataHandle handle, const void* buf, size_t n);

// Cuts (or extends with zeros) a writable file to `size` bytes; the position is left as it was.
// False, with nothing changed, on an empty or read-only handle or when the change is refused.
bool store_truncate(DataHandle handle, int64_t size);

// Makes the file's bytes durable on disk (fdatasync); false when that fails or the handle is empty.
bool store_sync(DataHandle handle);

// The size of the open file in bytes; 0 for an empty handle.
int64_t store_size(DataHandle handle);

// The path the handle was opened with; "" for an empty handle.
const std::string& store_path(DataHandle handle);

// A change about to be made to a writable file: the bytes from `position` for `length` bytes are
// about to be overwritten, or cut off by a truncation. `size` is the file's size now and `bytes`
// its content (size bytes), so an observer can keep what is about to be lost.
struct PendingChange {
  const std::string& path;
  int64_t position;
  int64_t length;
  int64_t size;
  const char* bytes;
};

// Told of every change to a writable file before it is made, and of every change that then failed.
class ChangeObserver {
 public:
  virtual ~ChangeObserver() = default;
  // False refuses the change: the write or truncation then fails and changes nothing.
  virtual bool before_change(const PendingChange& change) = 0;
  // The file refused a change that was let through (its bytes may be partly written).
  virtual void change_failed(const std::string& path) = 0;
};

// Sets the observer (nullptr: none). The store keeps the pointer, not the object.
void store_observe_changes(ChangeObserver* observer);

// What a reader works out from a file's bytes and keeps with them (the key index keeps its search
// tables so, store_keep_cache). The store drops it whenever the bytes change, by a write through any
// handle or by a reading anew, and when the file's last handle is closed: it never outlives the
// bytes it was made from.
class ImageCache {
 public:
  virtual ~ImageCache() = default;
};

// The bytes of a file held in memory (see store_open), for the searches that probe it many times
// and read them in place: `data` is nullptr (and `size` 0) for an empty handle and a read-only file
// too large for memory. The bytes stay valid until the handle is closed or the file is written.
struct StoreImage {
  explicit StoreImage(DataHandle handle);
  int64_t size = 0;
  const uint8_t* data = nullptr;
  // Names the bytes as they are now: every change gives them a new stamp, and no stamp is given
  // twice, so a reader that noted it knows whether what it made from the bytes still holds.
  uint64_t stamp = 0;
  bool writable = false;           // the handle may write the file
  ImageCache* cache = nullptr;     // what a reader keeps with the bytes, or nullptr
  // True when the n bytes at `at` lie in the image.
  bool holds(int64_t at, int64_t n) const { return data != nullptr && at >= 0 && n >= 0 && at + n <= size; }
};

// Keeps `cache` with the bytes of the handle's file, in place of what was kept; nothing for a handle
// without an image.
void store_keep_cache(DataHandle handle, std::unique_ptr<ImageCache> cache);
