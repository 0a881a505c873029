#include "store/data_file.h"

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <unordered_map>

namespace {

// A read-only data file is read into memory once when it is opened, and every seek and read on its
// handle is served from that image: the searches make thousands of small seeks and reads, which a
// runtime stream turns into system calls. The image behaves as the file would: a position may lie
// past the end, and reading there gives no bytes. Files above this size are read from the stream.
constexpr int64_t kImageMaxBytes = int64_t{512} << 20;

struct Image {
  std::unique_ptr<char[]> bytes;
  int64_t size = 0;
  int64_t position = 0;
};

class Images {
 public:
  Image* find(DataHandle handle) {
    // The searches alternate between an index and its data file: two recent handles are kept.
    for (auto& [h, image] : recent_) {
      if (h == handle) return image;
    }
    auto it = images_.find(handle);
    Image* image = it == images_.end() ? nullptr : &it->second;
    recent_[1] = recent_[0];
    recent_[0] = {handle, image};
    return image;
  }
  void add(DataHandle handle, Image image) {
    images_[handle] = std::move(image);
    forget_recent();
  }
  void remove(DataHandle handle) {
    images_.erase(handle);
    forget_recent();
  }

 private:
  void forget_recent() { recent_[0] = recent_[1] = {nullptr, nullptr}; }
  std::unordered_map<DataHandle, Image> images_;
  std::pair<DataHandle, Image*> recent_[2] = {{nullptr, nullptr}, {nullptr, nullptr}};
};

Images& images() {
  static Images all;
  return all;
}

void load_image(DataHandle handle) {
  struct stat st {};
  if (fstat(fileno(handle), &st) != 0 || st.st_size > kImageMaxBytes) return;
  Image image;
  image.size = static_cast<int64_t>(st.st_size);
  image.bytes = std::make_unique<char[]>(static_cast<size_t>(image.size) + 1);
  if (std::fread(image.bytes.get(), 1, static_cast<size_t>(image.size), handle) != static_cast<size_t>(image.size)) {
    return;  // read it from the stream instead
  }
  images().add(handle, std::move(image));
}

}  // namespace

DataHandle store_open(const std::string& path, const char* mode) {
  if (path.empty()) return nullptr;
  DataHandle handle = std::fopen(path.c_str(), mode);
  if (handle != nullptr && std::strcmp(mode, "rb") == 0) load_image(handle);
  return handle;
}

void store_close(DataHandle& handle) {
  if (handle != nullptr) {
    images().remove(handle);
    std::fclose(handle);
  }
  handle = nullptr;
}

bool store_seek(DataHandle handle, int64_t position) {
  if (handle == nullptr || position < 0) return false;
  if (Image* image = images().find(handle)) {
    image->position = position;
    return true;
  }
  return fseeko(handle, static_cast<off_t>(position), SEEK_SET) == 0;
}

int64_t store_tell(DataHandle handle) {
  if (handle == nullptr) return 0;
  if (Image* image = images().find(handle)) return image->position;
  return static_cast<int64_t>(ftello(handle));
}

bool store_seek_end(DataHandle handle, int64_t& position) {
  position = 0;
  if (handle == nullptr) return false;
  if (Image* image = images().find(handle)) {
    position = image->position = image->size;
    return true;
  }
  if (fseeko(handle, 0, SEEK_END) != 0) return false;
  position = static_cast<int64_t>(ftello(handle));
  return position >= 0;
}

size_t store_read(DataHandle handle, void* buf, size_t n) {
  size_t got = 0;
  if (handle != nullptr && n > 0) {
    if (Image* image = images().find(handle)) {
      const int64_t left = image->size - image->position;
      got = left <= 0 ? 0 : (static_cast<uint64_t>(left) < n ? static_cast<size_t>(left) : n);
      if (got > 0) std::memcpy(buf, image->bytes.get() + image->position, got);
      image->position += static_cast<int64_t>(got);
    } else {
      got = std::fread(buf, 1, n, handle);
    }
  }
  if (got < n) std::memset(static_cast<char*>(buf) + got, 0, n - got);
  return got;
}

void store_skip(DataHandle handle, int64_t n) {
  if (handle == nullptr) return;
  if (Image* image = images().find(handle)) {
    if (image->position + n >= 0) image->position += n;
    return;
  }
  fseeko(handle, static_cast<off_t>(n), SEEK_CUR);
}

bool store_write(DataHandle handle, const void* buf, size_t n) {
  if (handle == nullptr || images().find(handle) != nullptr) return false;  // images are read-only
  if (n == 0) return true;
  return std::fwrite(buf, 1, n, handle) == n;
}

int64_t store_size(DataHandle handle) {
  if (handle == nullptr) return 0;
  if (Image* image = images().find(handle)) return image->size;
  // Buffered writes count too: flush before asking the file system.
  std::fflush(handle);
  struct stat st {};
  if (fstat(fileno(handle), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_size);
}

StoreImage::StoreImage(DataHandle handle) {
  if (Image* image = handle == nullptr ? nullptr : images().find(handle)) {
    size = image->size;
    data = reinterpret_cast<const uint8_t*>(image->bytes.get());
  }
}
