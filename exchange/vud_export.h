// The exchange-file export: one user dictionary written as a "vud" file (layout: vud_format.h)
// that another installation imports, and the program's version code that the file carries.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/vud_format.h"
#include "platform/strings.h"

class TfMain;

// The version code written when the setting "VERSION" gives none: this program's own version
// (2.09, build 050).
inline constexpr const char16_t* kProgramVersionCode = u"209050";

// The fields of the header, as the export writes them and the import reads them.
struct VudHeader {
  UnicodeString name;     // at most kVudNameMax units
  UnicodeString owner;    // at most kVudOwnerMax units
  UnicodeString stamp;    // kVudStampUnits digits
  UnicodeString version;  // kVudVersionUnits digits
  UnicodeString id;       // kVudIdUnits characters
  uint8_t protect = 0;    // 0 others may edit, 1 they may not
};

// The file being built: its bytes, appended as the export goes.
struct VudOut {
  std::string bytes;
  void put(uint32_t value, int width);
  void put_at(int64_t offset, uint32_t value, int width);
  void put_units(const UnicodeString& text);  // UTF-16 little-endian
  int64_t size() const { return static_cast<int64_t>(bytes.size()); }
};

// The key of one record of a group: its id and, in the groups with a second key (pairs, phrase
// components), that key's byte. Ordered as the index parts are: the id as a signed value first.
struct RunKey {
  int32_t key = 0;
  uint8_t key2 = 0;
  friend auto operator<=>(const RunKey&, const RunKey&) = default;
};

// The keys of one group's records (in ascending order, each once) and, per copied record, its
// address in the file.
struct ExportRun {
  std::vector<RunKey> keys;
  std::vector<int32_t> addresses;
};

// The export of the dictionary named by the export dialog (l_dic_name, and its row l_dic_num of
// lb_dic_num, whose number, characters 1-3, chooses the records). Asks for confirmation and a file
// name, builds the whole file in memory group by group with a "g/9" progress window, and writes it
// beside the chosen path, renaming it over an older file only when every byte is written. Shows
// "Export has completed." only then; a failure is reported, writes nothing and leaves an older
// file as it was.
void s_dic_export(TfMain& m);

// The six-character version code of this program: the value "VERSION" of section "2.0" as
// "2.07.001" or "2.07.i001" gives "207001"; a value that gives no six digits gives
// kProgramVersionCode.
UnicodeString f_ver_stamp(TfMain& m);

// Copies the group whose dictionary table (_9) is at list_path: collects the keys of dictionary
// `dic`, writes the data part and the index part into out and their addresses into the section
// table at table_pos. Returns table_pos + 8, or -1 when a file cannot be read or a record is
// missing (reported).
int64_t f_exp(TfMain& m, VudOut& out, const std::string& list_path, int64_t table_pos, int32_t dic);

// Sorts `keys` ascending and drops repeats; returns how many are left.
int32_t f_adrs_uniq(std::vector<RunKey>& keys);

// The header as the export writes it (fields cut to their widths), followed by a zeroed section
// table; returns the offset of that table.
int64_t vud_put_header(VudOut& out, const VudHeader& header);
