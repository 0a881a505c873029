#include "store/key_index.h"

#include <cstring>
#include <memory>
#include <vector>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/file_slots.h"
#include "store/key_search_table.h"
#include "store/store_services.h"
#include "store/string_prims.h"
#include "store/text_codes.h"
#include "store/user_journal.h"

namespace {

constexpr int kMaxProbes = 40;
constexpr uint8_t kHyphenCode = 11;  // the hyphen of the Russian key alphabet

// Characters are one or two bytes wide; wider ones would not fit the stored-key buffer.
bool valid_widths(int read_width, int compare_width) {
  return read_width >= 1 && read_width <= 2 && compare_width >= 1 && compare_width <= 2;
}

// The key index being walked and the search key: the arguments every probe needs. The images of
// the two files are looked up once per walk, so that a probe reads its entry and its key in place.
struct KeyWalk {
  KeyWalk(TfMain& m, DataHandle data, int32_t data_base, DataHandle ndx, int32_t ndx_offset, int entry_width,
          const uint8_t* key, int key_length, int read_width, int compare_width)
      : m(m), data(data), data_base(data_base), ndx(ndx), ndx_offset(ndx_offset), entry_width(entry_width),
        key(key), key_length(key_length), read_width(read_width), compare_width(compare_width),
        data_bytes(data), ndx_bytes(ndx) {}
  TfMain& m;
  DataHandle data;
  int32_t data_base;
  DataHandle ndx;
  int32_t ndx_offset;
  int entry_width;
  const uint8_t* key;
  int key_length;
  int read_width;
  int compare_width;
  StoreImage data_bytes;
  StoreImage ndx_bytes;
};

// An entry read back: its 8 leading bytes and its key, in place in the data file's image when the
// whole key lies in it, else copied (padded with zeros past the end of the file) into `copy`.
struct Entry {
  uint8_t head[8];
  const uint8_t* key = nullptr;
  int count = 0;  // characters of the key
  StoredKey copy;
};

// Reads entry k from the images; false when a file has none or the entry or its key would run past
// the end (a damaged file: the stream read gives it its zeros).
bool read_entry_in_place(const KeyWalk& w, int64_t k, Entry& e) {
  const int64_t at = static_cast<int64_t>(w.ndx_offset) + 4 + (k - 1) * w.entry_width;
  if (!w.ndx_bytes.holds(at, 8) || w.data_bytes.data == nullptr) return false;
  std::memcpy(e.head, w.ndx_bytes.data + at, 8);
  const int64_t key_at = static_cast<int64_t>(w.data_base) + be_get(e.head + 4, 4);
  if (!w.data_bytes.holds(key_at, 1)) return false;
  const int count = w.data_bytes.data[key_at];
  if (!w.data_bytes.holds(key_at + 1, static_cast<int64_t>(count) * w.read_width)) return false;
  e.key = w.data_bytes.data + key_at + 1;
  e.count = count;
  return true;
}

void read_entry(const KeyWalk& w, int64_t k, Entry& e) {
  if (read_entry_in_place(w, k, e)) return;
  const auto entry_offset = static_cast<int32_t>(4 + (k - 1) * w.entry_width);
  f_ndx_read8(w.m, w.data, w.data_base, w.ndx, w.ndx_offset, entry_offset, e.head, e.copy, e.count, w.read_width);
  e.key = e.copy.data();
}

int compare_entry(const KeyWalk& w, int64_t k, Entry& e) {
  read_entry(w, k, e);
  return s_key_cmp(w.m, w.key, w.key_length, e.key, e.count, static_cast<int8_t>(w.compare_width));
}

// True when the stored key of e begins with the first `length` bytes of prefix.
bool starts_with(const KeyWalk& w, const Entry& e, const uint8_t* prefix, int length) {
  return e.count * w.compare_width >= length && std::memcmp(e.key, prefix, static_cast<size_t>(length)) == 0;
}

// Whether a comparison result counts as a match of the range walk: the stored key starts with the
// search key. The entries that match so lie together in the index. (A stored key that is a prefix of
// the search key is no match: taken as one, it can stop the bound searches short of the entries the
// look-ahead is after, and the walk passes over it anyway.)
bool range_match(int cmp) { return cmp == -1 || cmp == 0; }

// Whether entry k matches in the range walk (position 0 never does).
bool entry_matches(const KeyWalk& w, int64_t k) {
  if (k < 1) return false;
  Entry e;
  return range_match(compare_entry(w, k, e));
}

// The path of the user file behind a handle, for failure reports: a user twin's own, or the user
// twin's of the slot that holds the handle ("" when it is none of the store's).
std::string handle_path(TfMain& m, DataHandle handle) {
  for (int slot = 0; slot < uf::kCount; ++slot) {
    if (m.fp_user[slot] == handle) return m.path_user[slot];
  }
  for (int slot = 0; slot < mf::kCount; ++slot) {
    if (m.fp_main[slot] != handle) continue;
    const int twin = main_file_entry(slot).user_twin;
    return twin >= 0 ? m.path_user[twin] : m.path_main[slot];
  }
  return {};
}

void report_write_failure(TfMain& m, DataHandle handle) {
  report_user_file_failure(u"f_ndx_find_add", handle_path(m, handle), u"be written");
}

// Appends a key to the user-side group: the key text at the end of the data file, the record (number,
// offset) behind the number file's records and then its count, the entry into the key index at its
// sorted place. Returns the new record number, or 0 (reported) when a seek or write fails.
int32_t append_key(const KeyWalk& w, DataHandle number_file, int64_t count, int64_t insert_at) {
  TfMain& m = w.m;
  // A count that the files cannot hold means a damaged group: touch nothing.
  if (count > record_capacity(w.ndx, 8) || count > record_capacity(number_file, 8)) {
    report_write_failure(m, w.ndx);
    return 0;
  }
  const int32_t number = next_record_number(number_file, 8, count, kFirstUserNumber);
  int64_t at = 0;
  uint8_t head[1] = {static_cast<uint8_t>(w.key_length / w.compare_width)};
  if (!store_seek_end(w.data, at) || !store_write(w.data, head, 1) ||
      !store_write(w.data, w.key, static_cast<size_t>(w.key_length))) {
    report_write_failure(m, w.data);
    return 0;
  }
  uint8_t record[8];
  be_put(record, static_cast<uint32_t>(number), 4);
  be_put(record + 4, static_cast<uint32_t>(at), 4);
  uint8_t new_count[4];
  be_put(new_count, static_cast<uint32_t>(count + 1), 4);
  if (!store_seek(number_file, 4 + 8 * count) || !store_write(number_file, record, 8) ||
      !store_seek(number_file, 0) || !store_write(number_file, new_count, 4)) {
    report_write_failure(m, number_file);
    return 0;
  }
  if (!f_rec_ins_key(m, w.ndx, static_cast<int32_t>(count + 1), static_cast<int32_t>(insert_at),
                     {{number, 4}, {static_cast<int32_t>(at), 4}})) {
    report_write_failure(m, w.ndx);
    return 0;
  }
  return number;
}

// Finds the first and last matching entries around a match, between the bounds where it was found.
void range_bounds(const KeyWalk& w, int64_t lo, int64_t match, int64_t hi, int64_t& first,
                  int64_t& last) {
  first = match;
  for (int probe = 0; first - lo > 1 && probe < kMaxProbes; ++probe) {
    const int64_t c = (lo + first) / 2;
    (entry_matches(w, c) ? first : lo) = c;
  }
  last = match;
  for (int probe = 0; hi - last > 1 && probe < kMaxProbes; ++probe) {
    const int64_t c = (last + hi) / 2;
    (entry_matches(w, c) ? last : hi) = c;
  }
}

// The last entry of [from, last] whose key starts with the given prefix (entry `from` does).
int64_t run_end(const KeyWalk& w, int64_t from, int64_t last, const uint8_t* prefix, int length) {
  int64_t a = from;
  int64_t b = last + 1;
  for (int probe = 0; b - a > 1 && probe < kMaxProbes; ++probe) {
    const int64_t c = (a + b) / 2;
    Entry e;
    read_entry(w, c, e);
    (starts_with(w, e, prefix, length) ? a : b) = c;
  }
  return a;
}

void add_row(TfMain& m, const UnicodeString& row, int& rows) {
  const size_t n = assist_count(m);
  if (n > 0 && assist_row(m, n - 1) == row) return;
  assist_add(m, row);
  ++rows;
}

// The look-ahead walk over first..last; returns the rows added.
int list_rows(const KeyWalk& w, int64_t first, int64_t last) {
  const auto code_set = static_cast<uint8_t>(w.read_width * 10 + w.compare_width);
  const int key_chars = w.key_length / w.compare_width;
  int rows = 0;
  for (int64_t k = first; k <= last;) {
    Entry e;
    read_entry(w, k, e);
    if (!starts_with(w, e, w.key, w.key_length)) {
      ++k;
      continue;
    }
    const UnicodeString whole = s_code2str(w.m, e.count, e.key, code_set);
    const uint8_t* next = e.key + w.key_length;
    if (e.count <= key_chars + 1 || (code_set == 11 && next[0] == kHyphenCode)) {
      add_row(w.m, whole, rows);
      ++k;
      continue;
    }
    const int prefix_length = w.key_length + w.compare_width;
    const int64_t end = run_end(w, k, last, e.key, prefix_length);
    if (end == k) {
      add_row(w.m, whole, rows);
    } else {
      add_row(w.m, s_code2str(w.m, key_chars + 1, e.key, code_set) + u"*", rows);
    }
    k = end + 1;
  }
  return rows;
}

// The code collection over first..last of a 14-byte-entry index; returns the first entry's value.
int32_t collect_codes(const KeyWalk& w, int64_t first, int64_t last) {
  int c = 0;
  for (int64_t k = first; k <= last && c < kCodeListMax - 1; ++k) {
    Entry e;
    read_entry(w, k, e);
    if (e.count * w.compare_width != w.key_length) continue;
    w.m.code_list[c++] = be_read_at(w.ndx, w.ndx_offset + 4 + (k - 1) * w.entry_width + 12, 2);
  }
  w.m.code_list[c] = 0;
  return be_read_at(w.ndx, w.ndx_offset + 4 + (first - 1) * w.entry_width + 8, 4);
}

// The exact search by probes: the binary search of at most 40 probes over the files.
KeyFound find_by_probes(const KeyWalk& w, int64_t n) {
  int64_t lo = 0;
  int64_t hi = n + 1;
  for (int probe = 0; probe < kMaxProbes; ++probe) {
    const int64_t mid = (lo + hi) / 2;
    if (mid == 0 || mid > n) break;
    Entry e;
    const int cmp = compare_entry(w, mid, e);
    if (cmp == 0) return {mid, be_get(e.head, 4), 0, false};
    if (cmp > 0) {
      if (lo == mid) break;
      lo = mid;
    } else {
      if (hi == mid) break;
      hi = mid;
    }
  }
  return {0, 0, hi, false};
}

// The search tables kept with the bytes of a key index file: one for each way the index is read
// (its place in the file, the bytes of its data file and the keys' place there, the widths). An
// index that cannot have a table keeps nullptr, so that it is not looked at again.
class KeyTables final : public ImageCache {
 public:
  struct Kept {
    int32_t ndx_offset;
    uint64_t data_stamp;
    int32_t data_base;
    int read_width;
    int compare_width;
    int64_t count;
    std::unique_ptr<KeySearchTable> table;
  };
  std::vector<Kept> kept;
};

bool reads_as(const KeyTables::Kept& k, const KeyWalk& w, int64_t n) {
  return k.ndx_offset == w.ndx_offset && k.data_stamp == w.data_bytes.stamp && k.data_base == w.data_base &&
         k.read_width == w.read_width && k.compare_width == w.compare_width && k.count == n;
}

// The words of an entry's key.
struct EntryWords {
  uint64_t head;
  uint64_t tail;
};

EntryWords words_of(const KeyWalk& w, const Entry& e) {
  const int length = e.count * w.compare_width;
  return {KeySearchTable::head_word(e.key, length), KeySearchTable::tail_word(e.key, length)};
}

// Whether entry b's key is not below entry a's, decided by their words where they can.
bool in_order(const KeyWalk& w, const Entry& a, EntryWords wa, const Entry& b, EntryWords wb) {
  if (wa.head != wb.head) return wa.head < wb.head;
  if (KeySearchTable::settles(wa.head)) return true;
  if (wa.tail != wb.tail) return wa.tail < wb.tail;
  if (KeySearchTable::settles(wa.tail)) return true;
  return s_key_cmp(w.m, a.key, a.count * w.compare_width, b.key, b.count, static_cast<int8_t>(w.compare_width)) <= 0;
}

// The table of entries 1..n, each key read as a probe reads it; nullptr when two neighbours are out
// of order, since the halving over such an index ends where its probes happen to lead, which only
// the probes can tell. The handles are left where they stood.
std::unique_ptr<KeySearchTable> make_table(const KeyWalk& w, int64_t n) {
  const int64_t ndx_at = store_tell(w.ndx);
  const int64_t data_at = store_tell(w.data);
  std::vector<uint64_t> heads(static_cast<size_t>(n));
  std::vector<uint64_t> tails(static_cast<size_t>(n));
  Entry entries[2];
  EntryWords words[2] = {};
  bool ordered = true;
  for (int64_t k = 1; k <= n && ordered; ++k) {
    Entry& e = entries[k % 2];
    read_entry(w, k, e);
    words[k % 2] = words_of(w, e);
    heads[static_cast<size_t>(k - 1)] = words[k % 2].head;
    tails[static_cast<size_t>(k - 1)] = words[k % 2].tail;
    ordered = k == 1 || in_order(w, entries[(k - 1) % 2], words[(k - 1) % 2], e, words[k % 2]);
  }
  store_seek(w.ndx, ndx_at);
  store_seek(w.data, data_at);
  return ordered ? std::make_unique<KeySearchTable>(heads, tails) : nullptr;
}

// The search table of the walk's index, made on its first search; nullptr when the index cannot
// have one: its files are not in memory, it counts entries past its file's end (their keys read as
// zeros), or its keys are out of order.
const KeySearchTable* table_of(const KeyWalk& w, int64_t n) {
  if (w.ndx_bytes.data == nullptr || w.data_bytes.data == nullptr || w.compare_width > w.read_width) return nullptr;
  if (n < 0 || n > (w.ndx_bytes.size - w.ndx_offset - 4) / 8) return nullptr;
  auto* tables = dynamic_cast<KeyTables*>(w.ndx_bytes.cache);
  if (tables != nullptr) {
    for (const KeyTables::Kept& k : tables->kept) {
      if (reads_as(k, w, n)) return k.table.get();
    }
  } else {
    auto made = std::make_unique<KeyTables>();
    tables = made.get();
    store_keep_cache(w.ndx, std::move(made));
  }
  tables->kept.push_back(
      {w.ndx_offset, w.data_bytes.stamp, w.data_base, w.read_width, w.compare_width, n, make_table(w, n)});
  return tables->kept.back().table.get();
}

// The first index of [from, to) for which `below` is false; `below` holds for a leading part only.
template <typename Below>
int64_t first_not(int64_t from, int64_t to, Below below) {
  while (from < to) {
    const int64_t mid = from + (to - from) / 2;
    if (below(mid)) from = mid + 1;
    else to = mid;
  }
  return from;
}

// The probe at which the halving over entries 1..n meets the run below + 1..equal_end of entries
// equal to the key, when the entries before the run are below the key and those after it above.
int64_t halving_meets(int64_t n, int64_t below, int64_t equal_end) {
  int64_t lo = 0;
  int64_t hi = n + 1;
  for (;;) {
    const int64_t mid = (lo + hi) / 2;
    if (mid <= below) lo = mid;
    else if (mid > equal_end) hi = mid;
    else return mid;
  }
}

// The exact search through the table. The entries [below, end) (0-based) whose words equal the
// key's are found from the heads, narrowed by the tails where the heads leave the order open, and
// by the keys themselves where the tails do; those before are below the key and those after above.
// On a sorted index the probes' result follows from the two bounds: with no equal entry the
// halving ends with hi just past the entries below the key, and a run of one is the entry met.
KeyFound find_by_table(const KeyWalk& w, const KeySearchTable& table, int64_t n) {
  const uint64_t head = KeySearchTable::head_word(w.key, w.key_length);
  int64_t below = table.lower_bound(head, w.ndx_bytes.data + w.ndx_offset + 4);
  // Runs of equal heads are short but for a damaged index; a long one is measured by the levels.
  int64_t end = below;
  for (int step = 0; step < 4 && end < n && table.head(end) == head; ++step) ++end;
  if (end < n && table.head(end) == head) end = table.lower_bound(head + 1, nullptr);
  if (!KeySearchTable::settles(head) && end > below) {
    const uint64_t tail = KeySearchTable::tail_word(w.key, w.key_length);
    below = first_not(below, end, [&](int64_t i) { return table.tail(i) < tail; });
    end = first_not(below, end, [&](int64_t i) { return table.tail(i) <= tail; });
    if (!KeySearchTable::settles(tail) && end > below) {
      Entry e;
      below = first_not(below, end, [&](int64_t i) { return compare_entry(w, i + 1, e) > 0; });
      end = first_not(below, end, [&](int64_t i) { return compare_entry(w, i + 1, e) >= 0; });
    }
  }
  if (end == below) return {0, 0, below + 1, true};
  const int64_t position = end - below == 1 ? below + 1 : halving_meets(n, below, end);
  const int64_t at = static_cast<int64_t>(w.ndx_offset) + 4 + (position - 1) * 8;
  return {position, be_get(w.ndx_bytes.data + at, 4), 0, true};
}

KeyFound find_exact(const KeyWalk& w, int64_t n, KeySearchWay way) {
  if (way == KeySearchWay::table) {
    if (const KeySearchTable* table = table_of(w, n)) return find_by_table(w, *table, n);
  }
  return find_by_probes(w, n);
}

}  // namespace

int32_t f_ndx_read8(TfMain& m, DataHandle dataFile, int32_t dataBase, DataHandle ndxFile, int32_t ndxOffset,
                    int32_t entryOffset, uint8_t* entry, StoredKey& keyOut, int& lengthOut, int charWidth) {
  if (!store_seek(ndxFile, static_cast<int64_t>(ndxOffset) + entryOffset)) std::memset(entry, 0, 8);
  else store_read(ndxFile, entry, 8);
  const int32_t data_offset = be_get(entry + 4, 4);
  lengthOut = 0;
  keyOut[0] = 0;
  if (charWidth < 1 || !store_seek(dataFile, static_cast<int64_t>(dataBase) + data_offset)) return data_offset;
  const int count = f_get_be(m, 1, dataFile);
  const size_t want = static_cast<size_t>(count) * static_cast<size_t>(charWidth);
  const size_t room = keyOut.size() - 1;
  // The buffer holds the longest key a count byte can give; bytes past the end of the file read as 0.
  const size_t take = want < room ? want : room;
  store_read(dataFile, keyOut.data(), take);
  lengthOut = count;
  keyOut[take] = 0;
  return data_offset;
}

KeyFound key_index_find(TfMain& m, DataHandle dataFile, int32_t dataBase, DataHandle ndxFile, int32_t ndxOffset,
                        const uint8_t* key, int keyLength, int readWidth, int compareWidth, KeySearchWay way) {
  if (!valid_widths(readWidth, compareWidth) || !store_seek(ndxFile, ndxOffset)) return {};
  const int64_t n = f_get_be(m, 4, ndxFile);
  const KeyWalk w{m, dataFile, dataBase, ndxFile, ndxOffset, 8, key, keyLength, readWidth, compareWidth};
  return find_exact(w, n, way);
}

int32_t f_ndx_find_add(TfMain& m, DataHandle dataFile, int32_t dataBase, DataHandle numberFile, DataHandle ndxFile,
                       int32_t ndxOffset, const uint8_t* key, int keyLength, int readWidth, int compareWidth,
                       int mode) {
  if (!valid_widths(readWidth, compareWidth) || !store_seek(ndxFile, ndxOffset)) return 0;
  const int64_t n = f_get_be(m, 4, ndxFile);
  const KeyWalk w{m, dataFile, dataBase, ndxFile, ndxOffset, 8, key, keyLength, readWidth, compareWidth};
  // A file that is written (the user side) is searched by its probes: a table would have to be made
  // anew after every change.
  const KeyFound found = find_exact(w, n, w.ndx_bytes.writable ? KeySearchWay::probes : KeySearchWay::table);
  if (found.position > 0) {
    // Removal edits tables that fill their files (the user side); the key's text stays behind.
    if ((mode >> 1) == 1 && ndxOffset == 0) {
      f_rec_del_at(m, ndxFile, static_cast<int32_t>(found.position), 8);
      f_ndx_del0(m, numberFile, {{found.number, 4}}, 8);
    }
    return found.number;
  }
  if ((mode & 1) == 0 || m.ud_use != 1 || dataBase != 0 || ndxOffset != 0 || n < 0) return 0;
  return append_key(w, numberFile, n, found.insert_at);
}

int32_t f_ndx_find_range(TfMain& m, DataHandle dataFile, int32_t dataBase, DataHandle ndxFile, int32_t ndxOffset,
                         int entryWidth, const uint8_t* key, int keyLength, int readWidth, int compareWidth,
                         int listStart, int mode) {
  if (keyLength <= 0 || !valid_widths(readWidth, compareWidth) || entryWidth < 8) return 0;
  const KeyWalk w{m, dataFile, dataBase, ndxFile, ndxOffset, entryWidth, key, keyLength, readWidth, compareWidth};
  // The walk visits every entry of its range, so a count larger than the file can hold (a damaged
  // index) is cut to the entries that are there.
  int64_t n = store_seek(ndxFile, ndxOffset) ? f_get_be(m, 4, ndxFile) : 0;
  const int64_t room = (store_size(ndxFile) - ndxOffset - 4) / entryWidth;
  if (n > room) n = room < 0 ? 0 : room;
  int64_t lo = 0;
  int64_t hi = n + 1;
  int64_t match = 0;
  for (int probe = 0; probe < kMaxProbes && match == 0; ++probe) {
    const int64_t mid = (lo + hi) / 2;
    Entry e;
    const int cmp = mid < 1 ? 2 : (mid > n ? -2 : compare_entry(w, mid, e));
    if (mid >= 1 && mid <= n && range_match(cmp)) {
      match = mid;
    } else if (cmp > 0) {
      if (lo == mid) break;
      lo = mid;
    } else {
      if (hi == mid) break;
      hi = mid;
    }
  }
  if (mode == 1 && listStart == 0) assist_clear(m);
  if (match == 0) {
    if (mode == 1 && listStart == 0) assist_show(m, false);
    return 0;
  }
  int64_t first = 0;
  int64_t last = 0;
  range_bounds(w, lo, match, hi, first, last);
  if (mode == 2) return collect_codes(w, first, last);
  if (mode != 1) return static_cast<int32_t>(last - first + 1);
  const int rows = list_rows(w, first, last);
  assist_show(m, assist_count(m) > 0);
  return rows;
}
