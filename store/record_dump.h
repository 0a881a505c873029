// The record dump of the maintenance page: the sub-page "6. db check" lists the dictionary files
// (lbDB); choosing one shows its records field by field, under the field names of the file
// catalogue, in the memo Memo2 of the sub-page "1. 基本情報".
//
// Every record line is CR LF + " [" + record number + "]" followed by the record's items:
//   a field      " " + name + ":" + value as a signed 32-bit decimal number
//   a text       its length item, its code units one by one (" (" + j + ")" + unit, j from 0) and
//                " " + the decoded text
// The whole text is built as UTF-8 and replaces the memo's text in one step.
//
// The walk reads counts, lengths and addresses from the file. When a read would go past the end of
// a file (a damaged or truncated file) the walk stops there, without the line of the record it was
// reading, and the text ends with the line CR LF + "end of file inside record " + number.
#pragma once

#include <optional>
#include <string>

#include "store/store_state.h"

class TfMain;

// Which records a dump shows: records first..last (counted from 1; last 0 means the last record of
// the file), or the header line alone when count_only is set.
struct DumpRange {
  int first = 1;
  int last = 10;
  bool count_only = false;
};

// The dump text of list number `number`: the header "[" + path + "] - " + count + " records" and the
// lines of the chosen records, read from `record_file` and, for the lists that follow an address,
// from `address_file`. Returns nothing when range.first is 0 (the page stays as it was) or when
// the number names no file that the dump shows. A file that
// is not open gives the header "[" + path + "] - not open". The files' read positions are left
// where the walk stopped.
std::optional<std::string> dump_records(TfMain& m, int number, const std::string& path, DataHandle record_file,
                                        DataHandle address_file, const DumpRange& range);

// The files that the dump of list number `number` reads: the path its header shows (the base name
// when the file has no path), the record file whose records it walks and the address file that
// their addresses point into (nullptr where there is none, or where the file is not open).
// Nothing for a number that names no file the dump shows.
struct DumpFiles {
  std::string path;
  DataHandle record_file = nullptr;
  DataHandle address_file = nullptr;
};
std::optional<DumpFiles> db_dump_files(TfMain& m, int number);
