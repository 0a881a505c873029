#include "store/data_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "store/write_points.h"

namespace {

// A data file is read into memory once when it is opened, and every seek and read on its handle is
// served from that image: the searches make thousands of small seeks and reads, which a runtime
// stream turns into system calls. The image behaves as the file would: a position may lie past the
// end, and reading there gives no bytes. Read-only files above this size are read from the stream.
constexpr int64_t kImageMaxBytes = int64_t{512} << 20;

// The bytes of one file, shared by every handle open on it, with the file's modification time when
// the image last matched it (a file changed by another program is read anew when it is opened), the
// stamp that names the bytes as they are and what a reader keeps with them (StoreImage).
struct Image {
  std::vector<char> bytes;
  timespec modified{};
  uint64_t stamp = next_stamp();
  std::unique_ptr<ImageCache> cache;
  int64_t size() const { return static_cast<int64_t>(bytes.size()); }
  // Called after every change to the bytes: what was worked out from the old ones goes.
  void changed() {
    stamp = next_stamp();
    cache.reset();
  }

 private:
  static uint64_t next_stamp() {
    static uint64_t last = 0;
    return ++last;
  }
};

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// A file by device and inode: two paths (or two openings of one path) of the same file share its
// image, and a file removed and made anew under the same name is another file.
struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId& other) const { return device == other.device && inode == other.inode; }
};

struct FileIdHash {
  size_t operator()(const FileId& id) const {
    return std::hash<uint64_t>()(static_cast<uint64_t>(id.inode) * 1000003u ^ static_cast<uint64_t>(id.device));
  }
};

// One open handle: its path, whether it may write, where it stands and the image it reads (none for
// a read-only file too large for memory, which is read from the stream). A read-only file is read
// into its image on its first use, not when it is opened (`image_due`): start-up opens every
// dictionary file and keeps it open, and a session reads few of them.
struct OpenFile {
  std::string path;
  FileId id;
  bool writable = false;
  bool image_due = false;
  int64_t position = 0;
  std::shared_ptr<Image> image;
};

class OpenFiles {
 public:
  OpenFile* find(DataHandle handle) {
    // A search makes many calls on each of a few handles (an index, its number table and data
    // file, on the built-in side and then on the user side): a small cache by the handle's
    // address answers most of them in a few instructions.
    Recent& recent = recent_[recent_slot(handle)];
    if (recent.handle == handle) return recent.file;
    auto it = open_.find(handle);
    recent = {handle, it == open_.end() ? nullptr : &it->second};
    return recent.file;
  }
  void add(DataHandle handle, OpenFile file) {
    if (file.image) images_[file.id] = file.image;
    open_[handle] = std::move(file);
    forget_recent();
  }
  void remove(DataHandle handle) {
    auto it = open_.find(handle);
    if (it == open_.end()) return;
    const FileId id = it->second.id;
    open_.erase(it);
    auto image = images_.find(id);
    if (image != images_.end() && image->second.expired()) images_.erase(image);
    forget_recent();
  }
  // The image of a file that another handle holds open, or nullptr.
  std::shared_ptr<Image> shared_image(const FileId& id) {
    auto it = images_.find(id);
    return it == images_.end() ? nullptr : it->second.lock();
  }
  void share_image(const OpenFile& file) { images_[file.id] = file.image; }

 private:
  struct Recent {
    DataHandle handle = nullptr;
    OpenFile* file = nullptr;
  };
  static constexpr int kRecentBits = 6;
  static size_t recent_slot(DataHandle handle) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(handle) * 0x9E3779B97F4A7C15u) >> (64 - kRecentBits));
  }
  void forget_recent() { std::fill(std::begin(recent_), std::end(recent_), Recent{}); }
  std::unordered_map<DataHandle, OpenFile> open_;
  std::unordered_map<FileId, std::weak_ptr<Image>, FileIdHash> images_;
  Recent recent_[1 << kRecentBits];
};

inline OpenFiles& open_files() {
  static OpenFiles all;
  return all;
}

ChangeObserver*& observer() {
  static ChangeObserver* installed = nullptr;
  return installed;
}

// Reads the whole file behind fd into bytes; false on a read error.
bool read_whole(int fd, int64_t size, std::vector<char>& bytes) {
  bytes.resize(static_cast<size_t>(size));
  int64_t done = 0;
  while (done < size) {
    const ssize_t got = pread(fd, bytes.data() + done, static_cast<size_t>(size - done), done);
    if (got <= 0) return false;
    done += got;
  }
  return true;
}

// Gives the handle the image of its file: the one another handle holds when it still matches the
// file, else the file read anew (into the shared image, so every handle sees the file as it is).
// False when the file cannot be read.
bool attach_image(OpenFile& file, int fd, const struct stat& st) {
  const auto size = static_cast<int64_t>(st.st_size);
  file.image = open_files().shared_image(file.id);
  if (file.image && file.image->size() == size && same_time(file.image->modified, st.st_mtim)) return true;
  if (!file.image) file.image = std::make_shared<Image>();
  file.image->modified = st.st_mtim;
  file.image->changed();
  return read_whole(fd, size, file.image->bytes);
}

// After the program's own change the image still matches the file: it takes the file's new time.
void note_own_change(const OpenFile& file, DataHandle handle) {
  struct stat st {};
  if (fstat(fileno(handle), &st) == 0) file.image->modified = st.st_mtim;
}

// Announces a change to the observer and the write points; a refusal is a failed change.
bool announce(const OpenFile& file, WriteKind kind, int64_t position, int64_t length) {
  ChangeObserver* watcher = observer();
  const Image& image = *file.image;
  if (watcher != nullptr && !watcher->before_change({file.path, position, length, image.size(), image.bytes.data()})) {
    return false;
  }
  if (pass_write_point(kind, file.path)) return true;
  if (watcher != nullptr) watcher->change_failed(file.path);
  return false;
}

// After the file refused a change, the image is read again so that it holds what the file holds.
void change_failed(OpenFile& file, DataHandle handle) {
  if (observer() != nullptr) observer()->change_failed(file.path);
  struct stat st {};
  if (fstat(fileno(handle), &st) != 0 || !attach_image(file, fileno(handle), st)) {
    file.image->bytes.clear();
    file.image->changed();
  }
}

bool write_all(int fd, const char* buf, size_t n, int64_t at) {
  while (n > 0) {
    const ssize_t put = pwrite(fd, buf, n, at);
    if (put <= 0) return false;
    buf += put;
    n -= static_cast<size_t>(put);
    at += put;
  }
  return true;
}

// The open handle with its image read when it is due; nullptr for a handle that is not open here.
OpenFile* open_file(DataHandle handle) {
  OpenFile* file = open_files().find(handle);
  if (file == nullptr || !file->image_due) return file;
  file->image_due = false;
  struct stat st {};
  if (fstat(fileno(handle), &st) == 0 && st.st_size <= kImageMaxBytes && attach_image(*file, fileno(handle), st)) {
    open_files().share_image(*file);
  } else {
    file->image.reset();  // read it from the stream instead
  }
  return file;
}

DataHandle open_stream(const std::string& path, const char* mode, bool writable) {
  DataHandle handle = std::fopen(path.c_str(), mode);
  if (handle == nullptr) return nullptr;
  struct stat st {};
  OpenFile file;
  file.path = path;
  file.writable = writable;
  if (fstat(fileno(handle), &st) != 0) {
    std::fclose(handle);
    return nullptr;
  }
  file.id = {st.st_dev, st.st_ino};
  if (writable && !attach_image(file, fileno(handle), st)) {
    std::fclose(handle);
    return nullptr;
  }
  file.image_due = !writable && static_cast<int64_t>(st.st_size) <= kImageMaxBytes;
  open_files().add(handle, std::move(file));
  return handle;
}

}  // namespace

DataHandle store_open(const std::string& path, const char* mode) {
  if (path.empty()) return nullptr;
  if (std::strcmp(mode, "rb") == 0) return open_stream(path, "rb", false);
  if (std::strcmp(mode, "wb") == 0) {
    DataHandle handle = open_stream(path, "rb+", true);
    if (handle == nullptr) return open_stream(path, "wb+", true);
    if (store_truncate(handle, 0)) return handle;
    store_close(handle);
    return nullptr;
  }
  return open_stream(path, "rb+", true);
}

void store_close(DataHandle& handle) {
  if (handle != nullptr) {
    open_files().remove(handle);
    std::fclose(handle);
  }
  handle = nullptr;
}

bool store_seek(DataHandle handle, int64_t position) {
  if (handle == nullptr || position < 0) return false;
  OpenFile* file = open_file(handle);
  if (file != nullptr && file->image) {
    file->position = position;
    return true;
  }
  return fseeko(handle, static_cast<off_t>(position), SEEK_SET) == 0;
}

int64_t store_tell(DataHandle handle) {
  if (handle == nullptr) return 0;
  OpenFile* file = open_file(handle);
  if (file != nullptr && file->image) return file->position;
  return static_cast<int64_t>(ftello(handle));
}

bool store_seek_end(DataHandle handle, int64_t& position) {
  position = 0;
  if (handle == nullptr) return false;
  OpenFile* file = open_file(handle);
  if (file != nullptr && file->image) {
    position = file->position = file->image->size();
    return true;
  }
  if (fseeko(handle, 0, SEEK_END) != 0) return false;
  position = static_cast<int64_t>(ftello(handle));
  return position >= 0;
}

size_t store_read(DataHandle handle, void* buf, size_t n) {
  size_t got = 0;
  if (handle != nullptr && n > 0) {
    OpenFile* file = open_file(handle);
    if (file != nullptr && file->image) {
      const int64_t left = file->image->size() - file->position;
      got = left <= 0 ? 0 : (static_cast<uint64_t>(left) < n ? static_cast<size_t>(left) : n);
      if (got > 0) std::memcpy(buf, file->image->bytes.data() + file->position, got);
      file->position += static_cast<int64_t>(got);
    } else {
      got = std::fread(buf, 1, n, handle);
    }
  }
  if (got < n) std::memset(static_cast<char*>(buf) + got, 0, n - got);
  return got;
}

void store_skip(DataHandle handle, int64_t n) {
  if (handle == nullptr) return;
  OpenFile* file = open_file(handle);
  if (file != nullptr && file->image) {
    if (file->position + n >= 0) file->position += n;
    return;
  }
  fseeko(handle, static_cast<off_t>(n), SEEK_CUR);
}

bool store_write(DataHandle handle, const void* buf, size_t n) {
  if (handle == nullptr) return false;
  OpenFile* file = open_file(handle);
  if (file == nullptr || !file->writable) return false;
  if (n == 0) return true;
  const int64_t at = file->position;
  if (!announce(*file, WriteKind::data, at, static_cast<int64_t>(n))) return false;
  if (!write_all(fileno(handle), static_cast<const char*>(buf), n, at)) {
    change_failed(*file, handle);
    return false;
  }
  std::vector<char>& bytes = file->image->bytes;
  const auto end = static_cast<size_t>(at) + n;
  if (end > bytes.size()) bytes.resize(end);  // a gap behind the old end reads as zeros, as in the file
  std::memcpy(bytes.data() + at, buf, n);
  file->image->changed();
  file->position = static_cast<int64_t>(end);
  note_own_change(*file, handle);
  return true;
}

bool store_truncate(DataHandle handle, int64_t size) {
  if (handle == nullptr || size < 0) return false;
  OpenFile* file = open_file(handle);
  if (file == nullptr || !file->writable) return false;
  const int64_t old_size = file->image->size();
  const int64_t from = size < old_size ? size : old_size;
  if (!announce(*file, WriteKind::truncate, from, old_size - from)) return false;
  if (ftruncate(fileno(handle), static_cast<off_t>(size)) != 0) {
    change_failed(*file, handle);
    return false;
  }
  file->image->bytes.resize(static_cast<size_t>(size));
  file->image->changed();
  note_own_change(*file, handle);
  return true;
}

bool store_sync(DataHandle handle) { return handle != nullptr && sync_to_disk(fileno(handle)); }

int64_t store_size(DataHandle handle) {
  if (handle == nullptr) return 0;
  OpenFile* file = open_file(handle);
  if (file != nullptr && file->image) return file->image->size();
  struct stat st {};
  if (fstat(fileno(handle), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_size);
}

const std::string& store_path(DataHandle handle) {
  static const std::string none;
  if (handle == nullptr) return none;
  OpenFile* file = open_files().find(handle);
  return file == nullptr ? none : file->path;
}

void store_observe_changes(ChangeObserver* watcher) { observer() = watcher; }

StoreImage::StoreImage(DataHandle handle) {
  OpenFile* file = handle == nullptr ? nullptr : open_file(handle);
  if (file != nullptr && file->image) {
    size = file->image->size();
    data = reinterpret_cast<const uint8_t*>(file->image->bytes.data());
    stamp = file->image->stamp;
    writable = file->writable;
    cache = file->image->cache.get();
  }
}

void store_keep_cache(DataHandle handle, std::unique_ptr<ImageCache> cache) {
  OpenFile* file = handle == nullptr ? nullptr : open_file(handle);
  if (file != nullptr && file->image) file->image->cache = std::move(cache);
}
