// Records appended to the counted data files of the user dictionaries (du03_0, du1_0, du1b_0,
// du1c_0, du61_0: a 4-byte count, then the records, reached by their byte offset, the "address"),
// and the ids that new entries of those files get.
#pragma once

#include <cstdint>
#include <string>

#include "platform/strings.h"
#include "store/store_state.h"
#include "userdic/user_files.h"

class TfMain;

// The bytes of a record, built field by field: each an unsigned big-endian value of 1 to 4 bytes.
class RecordBytes {
 public:
  RecordBytes& put(uint32_t value, int width);
  RecordBytes& put(const std::string& bytes);
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Appends `records` records (their bytes) to the counted data file and raises its count by as
// many. Records of a fixed `width` go behind the last counted one; records of varying length
// (width 0) at the end of the file. Returns the address of the first, or -1 when the file's count
// is more than it holds ("<routine>: File <path> cannot be read.") or a write failed ("... cannot
// be written."), both reported and failing the open transaction.
int64_t append_counted_records(TfMain& m, const UnicodeString& routine, DataHandle file, const std::string& bytes,
                               int records, int width);

// The id of a new entry of a group kept in a counted data file of fixed-width records whose first
// field is the id (du1_0, du1b_0, du61_0): one above both the last id of the group's index and the
// last record of the data file, so that an id is never handed out twice, not even after its entry
// left the index (the data file keeps every record, and du61_0 is searched by id). 0 when either
// cannot be read (reported).
int32_t next_entry_id(TfMain& m, UserIdGroup group, DataHandle data, int width);

struct KeyField;
class KeyFields;

// Finds the record in a sorted index and, when it is missing, inserts it at its place. False when
// the index could not be opened ("<routine>: File <path> cannot be opened."), read or written
// (reported; the open transaction fails).
bool index_insert(TfMain& m, const UnicodeString& routine, DataHandle index, const KeyFields& fields);
bool index_insert(TfMain& m, const UnicodeString& routine, const std::string& path, const KeyFields& fields);
