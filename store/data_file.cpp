#include "store/data_file.h"

#include <sys/stat.h>

#include <cstring>
#include <map>
#include <memory>

namespace {

// A read-only file gets one stream buffer as large as the file (up to this size): after the first
// read every seek and read is served from memory, which the many small probes of the searches need.
constexpr int64_t kWholeFileBufferMax = int64_t{256} << 20;

// The buffers of the open read-only handles, released when the handle is closed.
std::map<DataHandle, std::unique_ptr<char[]>>& stream_buffers() {
  static std::map<DataHandle, std::unique_ptr<char[]>> buffers;
  return buffers;
}

void buffer_whole_file(DataHandle handle) {
  struct stat st {};
  if (fstat(fileno(handle), &st) != 0 || st.st_size <= 0 || st.st_size > kWholeFileBufferMax) return;
  const auto size = static_cast<size_t>(st.st_size) + 1;  // one more, so a read at the end fills nothing
  auto buffer = std::make_unique<char[]>(size);
  if (setvbuf(handle, buffer.get(), _IOFBF, size) == 0) stream_buffers()[handle] = std::move(buffer);
}

}  // namespace

DataHandle store_open(const std::string& path, const char* mode) {
  if (path.empty()) return nullptr;
  DataHandle handle = std::fopen(path.c_str(), mode);
  if (handle != nullptr && std::strcmp(mode, "rb") == 0) buffer_whole_file(handle);
  return handle;
}

void store_close(DataHandle& handle) {
  if (handle != nullptr) {
    std::fclose(handle);
    stream_buffers().erase(handle);
  }
  handle = nullptr;
}

bool store_seek(DataHandle handle, int64_t position) {
  if (handle == nullptr || position < 0) return false;
  return fseeko(handle, static_cast<off_t>(position), SEEK_SET) == 0;
}

bool store_seek_end(DataHandle handle, int64_t& position) {
  position = 0;
  if (handle == nullptr || fseeko(handle, 0, SEEK_END) != 0) return false;
  position = static_cast<int64_t>(ftello(handle));
  return position >= 0;
}

size_t store_read(DataHandle handle, void* buf, size_t n) {
  size_t got = 0;
  if (handle != nullptr && n > 0) got = std::fread(buf, 1, n, handle);
  if (got < n) std::memset(static_cast<char*>(buf) + got, 0, n - got);
  return got;
}

void store_skip(DataHandle handle, int64_t n) {
  if (handle != nullptr) fseeko(handle, static_cast<off_t>(n), SEEK_CUR);
}

bool store_write(DataHandle handle, const void* buf, size_t n) {
  if (handle == nullptr) return false;
  if (n == 0) return true;
  return std::fwrite(buf, 1, n, handle) == n;
}

int64_t store_size(DataHandle handle) {
  if (handle == nullptr) return 0;
  // Buffered writes count too: flush before asking the file system.
  std::fflush(handle);
  struct stat st {};
  if (fstat(fileno(handle), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_size);
}
