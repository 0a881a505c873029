#include "store/user_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/write_points.h"

namespace {

constexpr char kMagic[] = "VUDJRNL2";
constexpr char kMagicFirst[] = "VUDJRNL1";  // the first journals, whose entries have the byte-wise check
constexpr size_t kMagicBytes = 8;
constexpr const char* kJournalName = "du_undo.jnl";
constexpr const char* kTempSuffix = ".tmp";
constexpr const char16_t* kRecoveryRoutine = u"user_journal_recover";
constexpr size_t kEntryFrame = 1 + 4 + 4;  // type, length, check

// ---- Journal entries -------------------------------------------------------------------------

enum Type : char { kSize = 'S', kBefore = 'B', kTemporary = 'T', kCommit = 'C' };

// The check of an entry of the first journals: FNV-1a over its bytes.
uint32_t fnv1a(const char* p, size_t n) {
  uint32_t h = 2166136261u;
  for (size_t i = 0; i < n; ++i) h = (h ^ static_cast<uint8_t>(p[i])) * 16777619u;
  return h;
}

// The check of an entry: FNV-1a over 8-byte words (taken little end first), then over the last
// bytes one by one, folded to 32 bits. It finds a cut or damaged entry as the byte-wise check does,
// and runs over the old bytes that a change keeps (whole table tails) several times faster.
uint32_t word_check(const char* p, size_t n) {
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t h = 14695981039346656037ull;
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t word = 0;
    for (int i = 7; i >= 0; --i) word = (word << 8) | static_cast<uint8_t>(p[i]);
    h = (h ^ word) * kPrime;
  }
  for (; n > 0; ++p, --n) h = (h ^ static_cast<uint8_t>(*p)) * kPrime;
  return static_cast<uint32_t>(h ^ (h >> 32));
}

using EntryCheck = uint32_t (*)(const char* p, size_t n);

void put_be(std::string& out, uint64_t value, int width) {
  uint8_t bytes[8];
  for (int i = width - 1; i >= 0; --i) {
    bytes[i] = static_cast<uint8_t>(value & 0xFF);
    value >>= 8;
  }
  out.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(width));
}

uint64_t get_be(const char* p, int width) {
  // Two halves through the store's field reader, so that byte order keeps its one home.
  if (width <= 4) return static_cast<uint32_t>(be_get(reinterpret_cast<const uint8_t*>(p), width));
  const uint64_t high = static_cast<uint32_t>(be_get(reinterpret_cast<const uint8_t*>(p), width - 4));
  return (high << 32) | static_cast<uint32_t>(be_get(reinterpret_cast<const uint8_t*>(p) + width - 4, 4));
}

void put_name(std::string& out, const std::string& name) {
  out += static_cast<char>(name.size());
  out += name;
}

std::string frame(Type type, const std::string& payload) {
  std::string entry(1, static_cast<char>(type));
  put_be(entry, payload.size(), 4);
  entry += payload;
  put_be(entry, word_check(entry.data(), entry.size()), 4);
  return entry;
}

// A file name the journal may name: a plain name inside its folder.
bool plain_name(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// The name of path inside dir, or "" when path lies elsewhere.
std::string name_in(const std::string& dir, const std::string& path) {
  if (path.size() <= dir.size() || path.compare(0, dir.size(), dir) != 0) return {};
  std::string name = path.substr(dir.size());
  return plain_name(name) ? name : std::string();
}

// A reader over one entry's payload; every read checks that the payload holds it.
struct Payload {
  const char* p;
  size_t left;
  bool ok = true;
  uint64_t number(int width) {
    if (left < static_cast<size_t>(width)) return ok = false, 0;
    const uint64_t v = get_be(p, width);
    p += width;
    left -= static_cast<size_t>(width);
    return v;
  }
  std::string name() {
    const auto n = static_cast<size_t>(number(1));
    if (!ok || left < n) return ok = false, std::string();
    std::string s(p, n);
    p += n;
    left -= n;
    if (!plain_name(s)) ok = false;
    return s;
  }
  std::string rest() {
    std::string s(p, left);
    p += left;
    left = 0;
    return s;
  }
};

// What a journal file records, as far as its entries are whole.
struct Record {
  std::vector<std::pair<std::string, int64_t>> sizes;
  std::vector<std::pair<std::string, std::pair<int64_t, std::string>>> befores;
  std::vector<std::string> temporaries;
  std::vector<std::pair<std::string, std::string>> renames;
  std::vector<std::string> removals;
  bool committed = false;
};

// Reads one entry's payload into the record; false when it does not parse (a damaged entry).
bool read_entry(char type, Payload in, Record& record) {
  switch (type) {
    case kSize: {
      std::string name = in.name();
      const auto size = static_cast<int64_t>(in.number(8));
      record.sizes.push_back({std::move(name), size});
      break;
    }
    case kBefore: {
      std::string name = in.name();
      const auto offset = static_cast<int64_t>(in.number(8));
      record.befores.push_back({std::move(name), {offset, in.rest()}});
      break;
    }
    case kTemporary: record.temporaries.push_back(in.name()); break;
    case kCommit: {
      const auto n = static_cast<size_t>(in.number(2));
      for (size_t i = 0; i < n && in.ok; ++i) {
        std::string temp = in.name();
        std::string final_name = in.name();
        record.renames.push_back({std::move(temp), std::move(final_name)});
      }
      const auto removals = in.left == 0 ? size_t{0} : static_cast<size_t>(in.number(2));
      for (size_t i = 0; i < removals && in.ok; ++i) record.removals.push_back(in.name());
      record.committed = in.ok;
      break;
    }
    default: return false;
  }
  return in.ok && in.left == 0;
}

// Parses the entries after the magic; a torn or damaged entry ends the record there.
Record parse(const std::string& bytes, EntryCheck entry_check) {
  Record record;
  size_t at = kMagicBytes;
  while (at + kEntryFrame <= bytes.size()) {
    const char* entry = bytes.data() + at;
    const auto length = static_cast<size_t>(get_be(entry + 1, 4));
    if (length > bytes.size() - at - kEntryFrame) break;
    const auto check = static_cast<uint32_t>(get_be(entry + 5 + length, 4));
    if (entry_check(entry, 5 + length) != check) break;
    Record next = record;
    if (!read_entry(entry[0], Payload{entry + 5, length}, next)) break;
    record = std::move(next);
    at += kEntryFrame + length;
    if (record.committed) break;
  }
  return record;
}

// ---- Plain file steps, each announced as a write point ------------------------------------------

bool read_all(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  bytes.clear();
  char buf[65536];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, got);
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

bool exists(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

bool write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t put = ::write(fd, p, n);
    if (put <= 0) return false;
    p += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}

bool remove_file(const std::string& path) {
  if (!exists(path)) return true;
  return pass_write_point(WriteKind::remove, path) && std::remove(path.c_str()) == 0;
}

bool rename_file(const std::string& from, const std::string& to) {
  return pass_write_point(WriteKind::rename, to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// Writes bytes to path as a new file and makes them durable.
bool write_new_file(const std::string& path, const std::string& bytes) {
  if (!pass_write_point(WriteKind::list, path)) return false;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool ok = write_all(fd, bytes.data(), bytes.size()) && sync_to_disk(fd);
  return ::close(fd) == 0 && ok;
}

bool sync_path(const std::string& path, int flags = O_RDONLY) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = sync_to_disk(fd);
  ::close(fd);
  return ok;
}

void report_recovery(const std::string& path) {
  ShowMessage(UnicodeString(kRecoveryRoutine) + u": File " + Utf8ToUnicode(path) + u" cannot be written.");
}

// Puts the old bytes back and cuts every file to its old size; removes the temporary files.
bool undo(const std::string& dir, const Record& record) {
  std::map<std::string, DataHandle> files;
  auto handle = [&](const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) it = files.emplace(name, store_open(dir + name, "rb+")).first;
    return it->second;
  };
  bool ok = true;
  auto fail = [&](const std::string& path) {
    report_recovery(path);
    ok = false;
  };
  for (auto it = record.befores.rbegin(); it != record.befores.rend() && ok; ++it) {
    const auto& [name, before] = *it;
    DataHandle f = handle(name);
    if (!store_seek(f, before.first) || !store_write(f, before.second.data(), before.second.size())) fail(dir + name);
  }
  for (const auto& [name, size] : record.sizes) {
    if (!ok) break;
    if (size < 0) {
      if (!remove_file(dir + name)) fail(dir + name);
    } else if (DataHandle f = handle(name); !store_truncate(f, size) || !store_sync(f)) {
      fail(dir + name);
    }
  }
  for (auto& [name, f] : files) store_close(f);
  for (const std::string& name : record.temporaries) {
    if (ok && !remove_file(dir + name)) fail(dir + name);
  }
  return ok;
}

bool finish_renames(const std::string& dir, const Record& record) {
  for (const auto& [temp, final_name] : record.renames) {
    if (exists(dir + temp) && !rename_file(dir + temp, dir + final_name)) {
      report_recovery(dir + final_name);
      return false;
    }
  }
  for (const std::string& name : record.removals) {
    if (!remove_file(dir + name)) {
      report_recovery(dir + name);
      return false;
    }
  }
  sync_path(dir, O_RDONLY | O_DIRECTORY);
  return true;
}

// Recovers the journal of dir; true when none is left.
bool recover_dir(const std::string& dir) {
  const std::string path = dir + kJournalName;
  std::string bytes;
  if (!exists(path)) return true;
  if (!read_all(path, bytes)) {
    report_recovery(path);
    return false;
  }
  const bool torn_magic = bytes.size() < kMagicBytes && std::memcmp(bytes.data(), kMagic, bytes.size()) == 0;
  const bool first_kind = bytes.size() >= kMagicBytes && std::memcmp(bytes.data(), kMagicFirst, kMagicBytes) == 0;
  if (!torn_magic && !first_kind &&
      (bytes.size() < kMagicBytes || std::memcmp(bytes.data(), kMagic, kMagicBytes) != 0)) {
    // Not a journal this program wrote: nothing can be undone from it, and it is kept for a look.
    const std::string aside = path + ".damaged";
    if (!rename_file(path, aside)) {
      report_recovery(path);
      return false;
    }
    ShowMessage(UnicodeString(kRecoveryRoutine) + u": File " + Utf8ToUnicode(path) +
                u" is damaged; it was put aside as " + Utf8ToUnicode(aside) + u".");
    return true;
  }
  const Record record = torn_magic ? Record{} : parse(bytes, first_kind ? fnv1a : word_check);
  const bool put_back = record.committed ? finish_renames(dir, record) : undo(dir, record);
  if (!put_back) return false;
  if (!remove_file(path)) {
    report_recovery(path);
    return false;
  }
  return true;
}

// ---- The open transaction ------------------------------------------------------------------------

// The ranges [from, to) of a file whose old bytes the journal holds, merged.
using Ranges = std::map<int64_t, int64_t>;

// The parts of [from, to) that the ranges do not cover.
std::vector<std::pair<int64_t, int64_t>> uncovered(const Ranges& ranges, int64_t from, int64_t to) {
  std::vector<std::pair<int64_t, int64_t>> parts;
  auto it = ranges.upper_bound(from);
  if (it != ranges.begin() && std::prev(it)->second > from) from = std::prev(it)->second;
  for (; from < to; ++it) {
    const int64_t next = it == ranges.end() ? to : std::min(it->first, to);
    if (next > from) parts.push_back({from, next});
    if (it == ranges.end()) break;
    from = std::max(from, it->second);
  }
  return parts;
}

void cover(Ranges& ranges, int64_t from, int64_t to) {
  auto it = ranges.upper_bound(from);
  if (it != ranges.begin() && std::prev(it)->second >= from) {
    --it;
    from = it->first;
    to = std::max(to, it->second);
    it = ranges.erase(it);
  }
  while (it != ranges.end() && it->first <= to) {
    to = std::max(to, it->second);
    it = ranges.erase(it);
  }
  ranges[from] = to;
}

struct Touched {
  int64_t start_size = 0;
  Ranges saved;
};

class Journal : public ChangeObserver {
 public:
  bool open() const { return depth_ > 0; }

  void begin(const std::string& dir, const UnicodeString& routine) {
    if (depth_++ > 0) return;
    dir_ = dir;
    routine_ = routine;
    failed_ = reported_ = finished_ = false;
    failed_path_.clear();
    touched_.clear();
    renames_.clear();
    removals_.clear();
    if (!recover_dir(dir_)) failed_ = reported_ = true;
    store_observe_changes(this);
  }

  // Leaves one level; the outermost undoes what was not committed.
  void end() {
    if (--depth_ > 0) return;
    store_observe_changes(nullptr);
    if (!finished_) rollback();
  }

  bool ok() const { return !failed_; }

  void fail(const std::string& path) {
    failed_ = true;
    if (failed_path_.empty()) failed_path_ = path;
  }

  // Shows the message of the transaction's first failure only.
  void report(const UnicodeString& text) {
    failed_ = true;
    if (reported_) return;
    reported_ = true;
    ShowMessage(text);
  }

  bool stage(const std::string& path, const std::string& bytes) {
    const std::string name = name_in(dir_, path);
    const std::string temp = name + kTempSuffix;
    if (name.empty()) fail(path);
    if (failed_) return false;
    const bool known = std::find(renames_.begin(), renames_.end(), std::make_pair(temp, name)) != renames_.end();
    if (!known && !append(kTemporary, name_payload(temp))) return false;
    if (!write_new_file(dir_ + temp, bytes)) {
      fail(path);
      return false;
    }
    if (!known) renames_.push_back({temp, name});
    removals_.erase(std::remove(removals_.begin(), removals_.end(), name), removals_.end());
    return true;
  }

  bool remove_at_commit(const std::string& path) {
    const std::string name = name_in(dir_, path);
    if (name.empty()) fail(path);
    if (failed_) return false;
    if (std::find(removals_.begin(), removals_.end(), name) == removals_.end()) removals_.push_back(name);
    return true;
  }

  // Commits the outermost transaction (the changes of the joined ones with it).
  UserTransaction::Commit commit() {
    finished_ = true;
    store_observe_changes(nullptr);  // from here the journal's own steps are not journaled
    // Removals alone still need their commit record: the journal then begins with it.
    if (!failed_ && (fd_ >= 0 || !removals_.empty())) write_commit_record();
    if (failed_) {
      report_unreported();
      rollback();
      return UserTransaction::Commit::undone;
    }
    if (fd_ < 0) return UserTransaction::Commit::done;  // nothing was changed
    close_file();
    // The change stands: what is left is finishing it, now (once more through recovery when a step
    // fails) or at the next start.
    if (finish_quietly() || recover_dir(dir_)) return UserTransaction::Commit::done;
    return UserTransaction::Commit::pending;
  }

  bool before_change(const PendingChange& change) override {
    if (failed_) return false;
    const std::string name = name_in(dir_, change.path);
    if (name.empty()) {
      fail(change.path);  // a file outside the user folder cannot be put back
      return false;
    }
    auto it = touched_.find(name);
    if (it == touched_.end()) {
      std::string payload = name_payload(name);
      put_be(payload, static_cast<uint64_t>(change.size), 8);
      if (!append(kSize, payload)) return false;
      it = touched_.emplace(name, Touched{change.size, {}}).first;
    }
    Touched& file = it->second;
    const int64_t limit = std::min(file.start_size, change.size);
    const int64_t to = std::min(change.position + change.length, limit);
    for (const auto& [from, until] : uncovered(file.saved, change.position, to)) {
      std::string payload = name_payload(name);
      put_be(payload, static_cast<uint64_t>(from), 8);
      payload.append(change.bytes + from, static_cast<size_t>(until - from));
      if (!append(kBefore, payload)) return false;
      cover(file.saved, from, until);
    }
    return true;
  }

  void change_failed(const std::string& path) override { fail(path); }

 private:
  static std::string name_payload(const std::string& name) {
    std::string payload;
    put_name(payload, name);
    return payload;
  }

  // Appends an entry (creating the journal with its magic first); false, and the transaction
  // failed, when it cannot be written.
  bool append(Type type, const std::string& payload) {
    const std::string path = dir_ + kJournalName;
    std::string bytes = frame(type, payload);
    if (fd_ < 0) bytes.insert(0, kMagic, kMagicBytes);
    if (!pass_write_point(WriteKind::journal, path)) return fail(path), false;
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0 || !write_all(fd_, bytes.data(), bytes.size())) return fail(path), false;
    return true;
  }

  // Makes every changed file durable, then writes the commit record and makes it durable.
  void write_commit_record() {
    for (const auto& [name, touched] : touched_) {
      if (!sync_path(dir_ + name)) fail(dir_ + name);
    }
    std::string payload;
    put_be(payload, renames_.size(), 2);
    for (const auto& [temp, name] : renames_) {
      put_name(payload, temp);
      put_name(payload, name);
    }
    put_be(payload, removals_.size(), 2);
    for (const std::string& name : removals_) put_name(payload, name);
    if (!failed_ && (!append(kCommit, payload) || !sync_to_disk(fd_))) fail(dir_ + kJournalName);
  }

  // The renames and the removal of the journal, without messages; false when one failed.
  bool finish_quietly() {
    for (const auto& [temp, name] : renames_) {
      if (!rename_file(dir_ + temp, dir_ + name)) return false;
    }
    for (const std::string& name : removals_) {
      if (!remove_file(dir_ + name)) return false;
    }
    sync_path(dir_, O_RDONLY | O_DIRECTORY);
    return remove_file(dir_ + kJournalName);
  }

  void close_file() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  void rollback() {
    close_file();
    if (!recover_dir(dir_)) reported_ = true;
  }

  void report_unreported() {
    if (!failed_path_.empty()) {
      report(routine_ + u": File " + Utf8ToUnicode(failed_path_) + u" cannot be written.");
    }
  }

  int depth_ = 0;
  int fd_ = -1;
  bool finished_ = false;  // the outermost transaction committed (or was undone by its commit)
  std::string dir_;
  UnicodeString routine_;
  bool failed_ = false;
  bool reported_ = false;
  std::string failed_path_;
  std::unordered_map<std::string, Touched> touched_;
  std::vector<std::pair<std::string, std::string>> renames_;  // (temporary, list) in staging order
  std::vector<std::string> removals_;                          // lists removed at commit
};

Journal& journal() {
  static Journal the_journal;
  return the_journal;
}

std::string voice_dir(TfMain& m) { return m.install_dir + "voice/"; }

}  // namespace

std::string user_journal_path(TfMain& m) { return voice_dir(m) + kJournalName; }

bool user_journal_recover(TfMain& m) { return recover_dir(voice_dir(m)); }

UserTransaction::UserTransaction(TfMain& m, const UnicodeString& routine) {
  outermost_ = !journal().open();
  journal().begin(voice_dir(m), routine);
}

UserTransaction::~UserTransaction() { journal().end(); }

bool UserTransaction::ok() const { return journal().ok(); }

bool UserTransaction::stage(const std::string& path, const std::string& bytes) {
  return journal().stage(path, bytes);
}

bool UserTransaction::remove_at_commit(const std::string& path) { return journal().remove_at_commit(path); }

UserTransaction::Commit UserTransaction::commit() {
  if (!outermost_ || done_) return journal().ok() ? Commit::done : Commit::undone;
  done_ = true;
  return journal().commit();
}

void report_user_file_failure(const UnicodeString& routine, const std::string& path, const UnicodeString& what) {
  const UnicodeString text = routine + u": File " + Utf8ToUnicode(path) + u" cannot " + what + u".";
  if (journal().open()) {
    journal().report(text);
  } else {
    ShowMessage(text);
  }
}

bool user_transaction_open() { return journal().open(); }

bool user_transaction_ok() { return !journal().open() || journal().ok(); }
