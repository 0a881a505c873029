#include "store/data_file.h"

#include <sys/stat.h>

#include <cstring>

DataHandle store_open(const std::string& path, const char* mode) {
  if (path.empty()) return nullptr;
  return std::fopen(path.c_str(), mode);
}

void store_close(DataHandle& handle) {
  if (handle != nullptr) std::fclose(handle);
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
