/*
 * Builds records in memory, adds them behind the counted ones in a data file, picks the id a new
 * record gets, and puts keys into sorted indexes. Failures are reported and come back as -1, 0 or
 * false, so callers must test each result before using it.
 */
#include "userdic/user_records.h"

#include <algorithm>

#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/user_journal.h"

namespace {

int64_t fail(const UnicodeString& routine, DataHandle file, const UnicodeString& what) {
  report_user_file_failure(routine, store_path(file), what);
  return -1;
}

}  // namespace

// The buffer holds four bytes, so width must stay within 1 to 4; put(0x1000001, 4) appends 01 00
// 00 01.
RecordBytes& RecordBytes::put(uint32_t value, int width) {
  uint8_t field[4];
  be_put(field, value, width);
  bytes_.append(reinterpret_cast<const char*>(field), static_cast<size_t>(width));
  return *this;
}

RecordBytes& RecordBytes::put(const std::string& bytes) {
  bytes_ += bytes;
  return *this;
}

int64_t append_counted_records(TfMain& m, const UnicodeString& routine, DataHandle file, const std::string& bytes,
                               int records, int width) {
  if (file == nullptr) return fail(routine, file, u"be written");
  const int64_t count = static_cast<uint32_t>(be_read_at(file, 0, 4));
  if (store_size(file) < 4 || (width > 0 && count > record_capacity(file, width))) return fail(routine, file, u"be read");
  // With width 10 and a count of 3 the new records start at byte 34; for width 0 the value is
  // replaced by store_seek_end.
  int64_t at = 4 + count * width;
  const bool placed = width > 0 ? store_seek(file, at) : store_seek_end(file, at);
  // The count is raised last, so when writing the records fails it still covers only the old ones.
  if (!placed || !store_write(file, bytes.data(), bytes.size()) || !store_seek(file, 0) ||
      f_put_be(m, static_cast<int32_t>(count + records), 4, file) != 1) {
    return fail(routine, file, u"be written");
  }
  return at;
}

int32_t next_entry_id(TfMain& m, UserIdGroup group, DataHandle data, int width) {
  const int32_t by_index = next_user_id(m, group);
  if (by_index == 0) return 0;
  const int64_t count = static_cast<uint32_t>(be_read_at(data, 0, 4));
  if (data == nullptr || count > record_capacity(data, width)) {
    report_user_file_failure(u"next_user_id", store_path(data), u"be read");
    return 0;
  }
  const int32_t first = group == UserIdGroup::phrase ? kFirstUserPhraseNumber : kFirstUserNumber;
  // An id gone from the index stays taken: if the index offers 0x1000006 and the data file
  // 0x1000008, the result is 0x1000008.
  return std::max(by_index, next_record_number(data, width, count, first));
}

bool index_insert(TfMain& m, const UnicodeString& routine, DataHandle index, const KeyFields& fields) {
  const int32_t result = f_ndx_find(m, index, fields, 0);
  // -1: the search did not decide within its probes, which a sorted table never does.
  if (result == -1) report_user_file_failure(routine, store_path(index), u"be read");
  return result >= 0;
}

bool index_insert(TfMain& m, const UnicodeString& routine, const std::string& path, const KeyFields& fields) {
  DataHandle index = store_open(path, "rb+");
  if (index == nullptr) {
    report_user_file_failure(routine, path, u"be opened");
    return false;
  }
  const bool inserted = index_insert(m, routine, index, fields);
  store_close(index);
  return inserted;
}
