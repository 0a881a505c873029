/*
 * Searches and edits tables of fixed-width records that follow a four-byte count. A lookup reads
 * the count, checks it against the file size and runs a binary search on the leading fields; an
 * insertion or removal then shifts the tail by one slot and writes the new count. The routines
 * taking a path wrap the same operations in an open and a close. All steps share the handle's
 * single file position, so each one seeks before it reads or writes.
 */
#include "store/counted_records.h"

#include <vector>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/user_journal.h"

namespace {

constexpr int kMaxProbes = 40;

// The count takes the first 4 bytes: with width 9, record 3 starts at 4 + 2 * 9 = 22.
int64_t slot_start(int64_t k, int width) { return 4 + (k - 1) * width; }

bool valid_width(int width) { return width >= 1 && width <= kMaxRecordWidth; }

// Reports a failed step of `routine` on the file and gives false.
bool failed(const char16_t* routine, DataHandle file, const char16_t* what = u"be written") {
  report_user_file_failure(routine, store_path(file), what);
  return false;
}

bool read_count(DataHandle file, int64_t& count) {
  uint8_t bytes[4];
  if (!store_seek(file, 0) || store_read(file, bytes, 4) != 4) return false;
  // Going through uint32_t keeps a count with its top bit set positive: FF FF FF FF gives
  // 4294967295, not -1, and so fails the capacity check instead of passing as a small number.
  count = static_cast<uint32_t>(be_get(bytes, 4));
  return true;
}

bool write_count(DataHandle file, int64_t count) {
  uint8_t bytes[4];
  be_put(bytes, static_cast<uint32_t>(count), 4);
  return store_seek(file, 0) && store_write(file, bytes, 4);
}

// Reads the count of a table whose records of the width the file must hold: a larger count means a
// damaged table, reported as one that cannot be read.
bool read_table_count(const char16_t* routine, DataHandle file, int width, int64_t& count) {
  if (!read_count(file, count)) return failed(routine, file, u"be read");
  // Only a larger count is an error; a smaller one is normal, because removals leave old bytes
  // behind the last record.
  if (count > record_capacity(file, width)) return failed(routine, file, u"be read");
  return true;
}

// Moves `count` records from slot `from` to slot `to` in one read and one write.
bool move_records(DataHandle file, int64_t from, int64_t to, int64_t count, int width) {
  // Nothing has to move when the last record is removed or a new one is appended.
  if (count <= 0) return true;
  // The whole block is in memory before anything is written, so the source and target slots may
  // overlap.
  std::vector<uint8_t> block(static_cast<size_t>(count * width));
  return store_seek(file, slot_start(from, width)) && store_read(file, block.data(), block.size()) == block.size() &&
         store_seek(file, slot_start(to, width)) && store_write(file, block.data(), block.size());
}

// Inserts a record at `position` of a table that is to hold newCount records: the tail moves up,
// then the record and the count are written.
bool insert_record(const char16_t* routine, DataHandle file, int64_t new_count, int64_t position,
                   const uint8_t* record, int width) {
  if (file == nullptr || !valid_width(width) || position < 1 || position > new_count) return false;
  // new_count - 1 records are there before the insertion, and the file must hold them all for the
  // tail to be read.
  if (new_count - 1 > record_capacity(file, width)) return failed(routine, file, u"be read");
  // The && chain fixes the order: the tail must be copied up before its first slot is overwritten.
  // Inserting at 2 into three records has new_count 4, so 4 - 2 = 2 records move from slot 2 to
  // slot 3.
  const bool ok = move_records(file, position, position + 1, new_count - position, width) &&
                  store_seek(file, slot_start(position, width)) &&
                  store_write(file, record, static_cast<size_t>(width)) && write_count(file, new_count);
  return ok || failed(routine, file);
}

// Compares the key fields with the record in buf: <0 key first, >0 record first, 0 equal.
int compare(const KeyFields& fields, const uint8_t* record) {
  for (const KeyField& f : fields) {
    // Only a 4-byte field can decode as negative; two bytes FF FF give 65535, so the key for a
    // narrower field must be the non-negative value its bytes decode to.
    const int32_t stored = be_get(record, f.width);
    if (f.value != stored) return f.value < stored ? -1 : 1;
    record += f.width;
  }
  return 0;
}

// insert_at counts only when result is 0; it is then the slot, 1..N + 1, that keeps the table
// sorted.
struct Probe {
  int32_t result = -1;  // position of a hit, 0 absent, -1 undecided
  int64_t insert_at = 0;
};

// The binary search over N records; a step as the table's readers take it (the probe position held
// inside 1..N, a miss decided when a bound stops moving).
bool search(DataHandle file, const KeyFields& fields, int width, int64_t n, Probe& probe) {
  // An empty table has no slot to probe, so the key's place is slot 1.
  if (n == 0) {
    probe = {0, 1};
    return true;
  }
  const int key_width = fields.width();
  std::vector<uint8_t> record(static_cast<size_t>(key_width));
  int64_t lo = 0;
  int64_t hi = n + 1;
  for (int step = 0; step < kMaxProbes; ++step) {
    // For key 25 among 10, 20, 30: mid 2 sets lo to 2, mid 3 sets hi to 3, then mid is 2 again,
    // which equals lo, so the key is absent and belongs in slot 3.
    int64_t mid = (lo + hi) / 2;
    if (mid < 1) mid = 1;
    if (mid > n) mid = n;
    if (!store_seek(file, slot_start(mid, width)) ||
        store_read(file, record.data(), record.size()) != record.size()) {
      return false;
    }
    const int cmp = compare(fields, record.data());
    if (cmp == 0) {
      probe = {static_cast<int32_t>(mid), 0};
      return true;
    }
    if (cmp > 0) {
      if (lo == mid) return probe = {0, mid + 1}, true;
      lo = mid;
    } else {
      // Reached when mid was raised from 0 to 1: the key is smaller than record 1 and belongs in
      // front of it.
      if (hi == mid) return probe = {0, mid}, true;
      hi = mid;
    }
  }
  probe = {-1, 0};
  return true;
}

// Packs the fields without gaps, the same layout that compare walks through.
std::vector<uint8_t> record_of(const KeyFields& fields) {
  std::vector<uint8_t> record(static_cast<size_t>(fields.width()));
  uint8_t* at = record.data();
  for (const KeyField& f : fields) {
    be_put(at, static_cast<uint32_t>(f.value), f.width);
    at += f.width;
  }
  return record;
}

// Opens a table by name "rb+", runs the operation on it and closes it; a file that cannot be opened
// is reported as the routine's and gives `unopened`.
template <class Operation>
int32_t on_named_table(const char16_t* routine, const std::string& path, int32_t unopened, Operation operation) {
  DataHandle file = store_open(path, "rb+");
  if (file == nullptr) {
    report_user_file_failure(routine, path, u"be opened");
    return unopened;
  }
  // The result is held until the file is closed, so a failed operation closes it too.
  const int32_t result = operation(file);
  store_close(file);
  return result;
}

}  // namespace

KeyFields::KeyFields(std::initializer_list<KeyField> fields) {
  for (const KeyField& f : fields) {
    // The first unusable width ends the list, even if valid fields follow: widths 4, 0, 4 keep one
    // field.
    if (count_ == static_cast<int>(fields_.size()) || f.width < 1 || f.width > 4) break;
    fields_[static_cast<size_t>(count_++)] = f;
  }
}

int KeyFields::width() const {
  int sum = 0;
  for (const KeyField& f : *this) sum += f.width;
  return sum;
}

int32_t next_record_number(DataHandle table, int recordWidth, int64_t count, int32_t first) {
  return count == 0 ? first : be_read_at(table, slot_start(count, recordWidth), 4) + 1;
}

int64_t record_capacity(DataHandle file, int recordWidth) {
  const int64_t size = store_size(file);
  // Also keeps a zero width out of the division below, which drops a partial record: 30 bytes at
  // width 9 give 26 / 9 = 2.
  if (recordWidth < 1 || size < 4) return 0;
  return (size - 4) / recordWidth;
}

bool f_rec_del_at(TfMain& /*m*/, DataHandle file, int32_t position, int recordWidth) {
  constexpr const char16_t* kRoutine = u"f_rec_del_at";
  int64_t n = 0;
  if (file == nullptr || !valid_width(recordWidth) || !read_table_count(kRoutine, file, recordWidth, n)) return false;
  if (position < 1 || position > n) return false;
  // Removing record 2 of 4 moves two records from slot 3 to slot 2 and writes 3 as the count.
  const bool ok = move_records(file, position + 1, position, n - position, recordWidth) && write_count(file, n - 1);
  return ok || failed(kRoutine, file);
}

// The count in the file is not read here, so the caller must pass exactly one more than it.
bool f_rec_ins_key(TfMain& /*m*/, DataHandle file, int32_t newCount, int32_t position, const KeyFields& fields) {
  const std::vector<uint8_t> record = record_of(fields);
  return insert_record(u"f_rec_ins_key", file, newCount, position, record.data(), fields.width());
}

bool f_rec_ins_at(TfMain& /*m*/, DataHandle file, int32_t id, int32_t id2, uint8_t byte, int32_t value,
                  int recordWidth, int32_t position) {
  constexpr const char16_t* kRoutine = u"f_rec_ins_at";
  uint8_t record[13];
  int length = 0;
  be_put(record, static_cast<uint32_t>(id), 4);
  length += 4;
  if (id2 > 0) {
    be_put(record + length, static_cast<uint32_t>(id2), 4);
    length += 4;
  }
  if (byte != 0) record[length++] = byte;
  be_put(record + length, static_cast<uint32_t>(value), 4);
  length += 4;
  int64_t n = 0;
  // The optional parts decide the length: id2 0 with byte 7 gives 4 + 1 + 4 = 9, which fits only a
  // table of width 9.
  if (file == nullptr || length != recordWidth || !read_table_count(kRoutine, file, recordWidth, n)) return false;
  return insert_record(kRoutine, file, n + 1, position, record, recordWidth);
}

int32_t f_ndx_find(TfMain& m, DataHandle file, const KeyFields& fields, int recordWidth) {
  constexpr const char16_t* kRoutine = u"f_ndx_find";
  const int width = recordWidth != 0 ? recordWidth : fields.width();
  if (file == nullptr || fields.width() == 0 || !valid_width(width) || fields.width() > width) return kRecordsFailed;
  int64_t n = 0;
  if (!read_table_count(kRoutine, file, width, n)) return kRecordsFailed;
  Probe probe;
  if (!search(file, fields, width, n, probe)) return failed(kRoutine, file, u"be read"), kRecordsFailed;
  if (probe.result > 0) {
    // Lets the caller read the next field directly: a hit at 2 with width 8 and a 4-byte key
    // leaves the position at 12 + 4 = 16.
    store_seek(file, slot_start(probe.result, width) + fields.width());
  } else if (probe.result == 0 && recordWidth == 0) {
    // The result stays 0 after the insertion, which tells the caller that the key was new.
    if (!f_rec_ins_key(m, file, static_cast<int32_t>(n + 1), static_cast<int32_t>(probe.insert_at), fields)) {
      return kRecordsFailed;
    }
  }
  return probe.result;
}

int32_t f_ndx_del0(TfMain& m, DataHandle file, const KeyFields& fields, int recordWidth) {
  // Never inserting: a width of 0 stands for records as wide as the fields.
  const int width = recordWidth != 0 ? recordWidth : fields.width();
  int64_t n = 0;
  if (file == nullptr || !valid_width(width) || !read_table_count(u"f_ndx_del0", file, width, n)) {
    return kRecordsFailed;
  }
  // Passing the resolved width, never 0 here, is what keeps f_ndx_find from inserting a missing
  // key.
  const int32_t at = f_ndx_find(m, file, fields, width);
  if (at == kRecordsFailed) return kRecordsFailed;
  // An undecided search (-1) is treated like an absent key: the table stays as it is.
  if (at < 1) return static_cast<int32_t>(n);
  return f_rec_del_at(m, file, at, width) ? static_cast<int32_t>(n - 1) : kRecordsFailed;
}

int32_t f_ndx_ins_f(TfMain& m, const std::string& path, const KeyFields& fields, int recordWidth) {
  return on_named_table(u"f_ndx_ins_f", path, 0, [&](DataHandle file) { return f_ndx_find(m, file, fields, recordWidth); });
}

// A result of 0 can mean an emptied table as well as a file that did not open.
int32_t f_ndx_del1(TfMain& m, const std::string& path, const KeyFields& fields, int recordWidth) {
  return on_named_table(u"f_ndx_del1", path, 0, [&](DataHandle file) { return f_ndx_del0(m, file, fields, recordWidth); });
}

int32_t f_ndx_del_adrs(TfMain& m, const std::string& path, int32_t key1, int32_t key2, int width1, int width2,
                       int valueWidth, int recordWidth) {
  return on_named_table(u"f_ndx_del_adrs", path, -1, [&](DataHandle file) {
    // recordWidth must be the real width, since 0 would make this search insert a missing entry.
    const int32_t at = f_ndx_find(m, file, {{key1, width1}, {key2, width2}}, recordWidth);
    if (at == kRecordsFailed) return kRecordsFailed;
    // The value has to be fetched before the removal, which moves other records over the entry or
    // drops it from the count.
    const int32_t value = f_ndx_bsearch(m, key1, key2, file, width1, width2, valueWidth, recordWidth, 0);
    return at > 0 && !f_rec_del_at(m, file, at, recordWidth) ? kRecordsFailed : value;
  });
}

int32_t f_ndx_del_sw(TfMain& m, const std::string& userPath, const std::string& builtinPath, int mainSlot,
                     const KeyFields& fields, int recordWidth) {
  s_fp_chg(m, userPath);
  // The slot is read only after the switch, so the handle is the user file's; the result is kept
  // while the slot is switched back, whether or not the removal worked.
  const int32_t result = f_ndx_del0(m, m.fp_main[mainSlot], fields, recordWidth);
  s_fp_chg(m, builtinPath);
  return result;
}
