#include "store/record_dump.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/d7_bases.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/text_codes.h"

namespace {

// ---- Record layouts ------------------------------------------------------------------------------

// How a text is shown: its length item (label + length), then its units, then the decoded text.
struct TextShape {
  const char* length_label;  // shown before the length, e.g. " len_tan:"
  int length_width;          // bytes of the length field
  const char* after_length;  // shown after the length, e.g. " tan:"
  int unit_width;            // bytes per unit
  bool whole_units;          // two-byte units listed as values rather than byte by byte
  bool numbered;             // units shown as " (j)v"; otherwise as " v"
  int code_set;              // code set of the decoded text; kNotDecoded for none
};

constexpr int kNotDecoded = -1;

// clang-format off
//                                   length label      width  after length     unit  whole  numbered  code set
constexpr TextShape kCategories  = {" n_category:",   1,     " category:",    1,    false, false,    kNotDecoded};
constexpr TextShape kTanJpDic    = {" len_tan:",      1,     " tan_jp_dic:",  2,    false, false,    22};
constexpr TextShape kD04Text     = {" (n:",           2,     ")",             2,    true,  true,     22};
constexpr TextShape kD05Text     = {" (n:",           1,     ")",             1,    false, true,     115};
constexpr TextShape kTanJp       = {" len_tan:",      1,     " tan_jp:",      2,    false, true,     22};
constexpr TextShape kFurigana    = {" len_tan:",      1,     " furigana:",    1,    false, true,     21};
constexpr TextShape kTan         = {" len_tan:",      1,     " tan:",         1,    false, true,     11};
constexpr TextShape kGb          = {" len_gb:",       1,     " gb:",          1,    false, true,     kNotDecoded};
constexpr TextShape kTanj        = {" len_tan:",      1,     " tanj:",        1,    false, true,     11};
constexpr TextShape kJpTr        = {" len_jp_tr:",    1,     " jp_tr:",       2,    false, true,     22};
constexpr TextShape kFormCodes  = {" n:",           1,     " s_hen:",       2,    true,  true,     kNotDecoded};
constexpr TextShape kGbj         = {" {len_tan:",     1,     " gbj:",         1,    false, true,     11};
// clang-format on

enum class Op : uint8_t {
  field,  // a number shown as label + value
  skip,   // bytes passed over without showing them
  text,   // a text (TextShape)
  lang,   // the language byte of a d04_0 text: a value other than 0 or 1 ends the walk
  jump,   // the address file moves to its base offset + the address read last
};

// Where a step reads: the record file (the file whose records are walked) or the address file.
enum class From : uint8_t { record, address };

struct Step {
  Op op;
  From from;
  const char* label;
  int width;
  const TextShape* text;
};

constexpr Step F(const char* label, int width) { return {Op::field, From::record, label, width, nullptr}; }
constexpr Step Skip(int width) { return {Op::skip, From::record, nullptr, width, nullptr}; }
constexpr Step T(const TextShape& text) { return {Op::text, From::record, nullptr, 0, &text}; }
constexpr Step Jump() { return {Op::jump, From::address, nullptr, 0, nullptr}; }
constexpr Step AF(const char* label, int width) { return {Op::field, From::address, label, width, nullptr}; }
constexpr Step AT(const TextShape& text) { return {Op::text, From::address, nullptr, 0, &text}; }
constexpr Step ALang() { return {Op::lang, From::address, " lang:", 1, nullptr}; }

// One array per record layout, fields in file order.
// clang-format off
constexpr Step kD03_0[]  = {F(" i_mid:", 4), F(" s_r2j:", 1), F(" i_mid_jp:", 4), F(" i_dsc:", 4), T(kCategories), T(kTanJpDic)};
constexpr Step kD03_1[]  = {F(" i_mid:", 4), F(" s_r2j:", 1), F(" address:", 4)};
constexpr Step kD03_2[]  = {F(" i_mid_jp:", 4), F(" address:", 4)};
constexpr Step kD04_0[]  = {F(" i_dsc:", 4), F(" address:", 4), Jump(), ALang(), AT(kD04Text)};
constexpr Step kD04_1[]  = {F(" i_dsc:", 4), F(" address:", 4)};
constexpr Step kD05_0[]  = {F(" i_yomi:", 4), F(" address:", 4), Jump(), AT(kD05Text)};
constexpr Step kD05_1[]  = {F(" i_yomi:", 4), F(" address:", 4)};
constexpr Step kD1_0[]   = {F(" i_mid:", 4), F(" i_gen:", 4), F(" c_hin:", 1), F(" s_pt:", 2), F(" s_pt_h:", 2),
                            F(" s_rik:", 1), F(" s_rik2:", 1), F(" i_hyj:", 4), F(" c_live:", 1), F(" keimei_ptn:", 1),
                            F(" i_mid_impf:", 4), F(" i_mid_pf:", 4), F(" i_mid_gen:", 4), F(" i_abbrev:", 4),
                            F(" i_dsc:", 4), F(" i_voice:", 4), F(" i_yomi:", 4)};
constexpr Step kD1_2[]   = {F(" i_gen:", 4), F(" i_mid:", 4), F(" address:", 4)};
constexpr Step kD1b_0[]  = {F(" i_mid_m:", 4), F(" c_hin:", 1), F(" hyphen:", 1), F(" n_main:", 1), F(" i_abbrev:", 4),
                            F(" i_dsc:", 4), F(" n_tan:", 1), F(" i_yomi:", 4), F(" i_voice:", 4)};
constexpr Step kD1c_0[]  = {F(" i_mid_m:", 4), F(" n_ser:", 1), F(" i_tan:", 4), F(" i_mid:", 4), F(" i_hyj:", 4),
                            F(" s_hen:", 2), F(" s_rik:", 1), F(" s_rik2:", 1)};
constexpr Step kD1c_2[]  = {F(" i_mid:", 4), F(" i_mid_m:", 4), F(" n_ser:", 1), F(" address:", 4)};
constexpr Step kD1c_3[]  = {F(" i_tan:", 4), F(" i_mid_m:", 4), F(" n_ser:", 1), F(" address:", 4)};
constexpr Step kD2_0[]   = {F(" i_mid:", 4), F(" s_hen:", 2), F(" i_tan:", 4), F(" s_rik:", 1), F(" s_rik2:", 1),
                            F(" s_pre:", 2), F(" i_voice:", 4)};
constexpr Step kD2_2[]   = {F(" i_tan:", 4), F(" i_mid:", 4), F(" s_hen:", 2), F(" address:", 4)};
constexpr Step kD4c_0[]  = {F(" s_pt_h:", 2), F(" c_hep:", 2)};
constexpr Step kD5a_0[]  = {F(" s_pt_h:", 2), F(" s_hen:", 2), F(" i_gb:", 4), F(" s_pre:", 2)};
constexpr Step kD5a_2[]  = {F(" i_gb:", 4), F(" s_pt_h:", 2), F(" s_hen:", 2), F(" address:", 4)};
constexpr Step kD53_0[]  = {F(" s_pre:", 2), F(" i_tan:", 4), F(" i_mid:", 4)};
constexpr Step kD61_0[]  = {F(" i_mid_jp:", 4), F(" i_tan_h:", 4), F(" i_tan_f:", 4), F(" c_hin_jp:", 1),
                            F(" s_pt_jp:", 2), F(" i_voice:", 4), Skip(4)};
constexpr Step kTanH[]   = {F(" i_tan_h:", 4), F(" address:", 4)};
constexpr Step kTanF[]   = {F(" i_tan_f:", 4), F(" address:", 4)};
constexpr Step kTanT[]   = {F(" i_tan_t:", 4), F(" address:", 4)};
constexpr Step kD681_0[] = {F(" i_tan_t:", 4), F(" address:", 4), Jump(), AT(kTanJp)};
constexpr Step kD682_0[] = {F(" i_tan_f:", 4), F(" address:", 4), Jump(), AT(kFurigana)};
constexpr Step kD7Gb[]   = {AT(kGb)};
constexpr Step kGbIndex[] = {F(" i_gb:", 4), F(" address:", 4)};
constexpr Step kD8_0[]   = {F(" i_tan:", 4), F(" address:", 4), Jump(), AT(kTan)};
constexpr Step kD8_1[]   = {F(" i_tan:", 4), F(" address:", 4)};
constexpr Step kD81_0[]  = {F(" i_mid:", 4), F(" address:", 4), Jump(), AT(kTanj), AF(" hin(1or3):", 1), AT(kJpTr)};
constexpr Step kMidAddress[] = {F(" i_mid:", 4), F(" address:", 4)};
constexpr Step kD1_6[]   = {F(" i_mid:", 4), F(" alph_order:", 4), F(" address:", 4)};
constexpr Step kD3c_0[]  = {T(kFormCodes)};
constexpr Step kD3c_1[]  = {F(" c_hep:", 2), F(" address:", 4)};
constexpr Step kD7xb_0[] = {T(kTanj), F(" accent:", 1), F(" sc_hin:", 1), T(kJpTr)};
constexpr Step kD71a_2[] = {F(" i_gb:", 4), F(" address(d7g):", 4), Jump(), AT(kGbj), F("} address(d71b_0):", 4), F(" s_hen:", 2)};
constexpr Step kD72a_2[] = {F(" i_gb:", 4), F(" address(d7g):", 4), Jump(), AT(kGbj), F("} address(d72b_0):", 4), F(" s_hen:", 2)};
// clang-format on

// A base offset of the tables inside the d7 files: the file's offset table and the entry in it,
// counted from 1.
using BaseTable = D7Base;
struct Base {
  BaseTable table;
  int entry;
};
constexpr Base kAtZero = {BaseTable::none, 0};

// Where the dump of a list number reads: the file slots of its record file and address file (-1
// for none), the file whose path the header shows, and the base offsets at which both start.
struct DumpChoice {
  int number;
  int path_slot;
  int record_slot;
  int address_slot;
  Base record_base;
  Base address_base;
  std::span<const Step> steps;
};

// One row per list number that the dump shows. The tables inside the d7 files show the path of the
// d7 file that holds them. The affix keys (gbj) of 73 and 75 are found relative to their own base
// offsets in d7_0, as the word-key search finds them.
// clang-format off
// number  path           record file    address file   record base  address base  layout
constexpr BaseTable D0 = BaseTable::d7_0, D1 = BaseTable::d7_1, D2 = BaseTable::d7_2;
const DumpChoice kChoices[] = {
    {0,  mf::d03_0,  mf::d03_0,  -1,         kAtZero, kAtZero, kD03_0},
    {1,  mf::d03_1,  mf::d03_1,  -1,         kAtZero, kAtZero, kD03_1},
    {2,  mf::d03_2,  mf::d03_2,  -1,         kAtZero, kAtZero, kD03_2},
    {5,  mf::d04_0,  mf::d04_1,  mf::d04_0,  kAtZero, kAtZero, kD04_0},
    {6,  mf::d04_1,  mf::d04_1,  -1,         kAtZero, kAtZero, kD04_1},
    {9,  mf::d05_0,  mf::d05_1,  mf::d05_0,  kAtZero, kAtZero, kD05_0},
    {10, mf::d05_1,  mf::d05_1,  -1,         kAtZero, kAtZero, kD05_1},
    {11, mf::d1_0,   mf::d1_0,   -1,         kAtZero, kAtZero, kD1_0},
    {13, mf::d1_2,   mf::d1_2,   -1,         kAtZero, kAtZero, kD1_2},
    {14, mf::d1_3,   mf::d1_3,   -1,         kAtZero, kAtZero, kMidAddress},
    {15, mf::d1_4,   mf::d1_4,   -1,         kAtZero, kAtZero, kMidAddress},
    {16, mf::d1_5,   mf::d1_5,   -1,         kAtZero, kAtZero, kMidAddress},
    {17, mf::d1_6,   mf::d1_6,   -1,         kAtZero, kAtZero, kD1_6},
    {20, mf::d1b_0,  mf::d1b_0,  -1,         kAtZero, kAtZero, kD1b_0},
    {24, mf::d1c_0,  mf::d1c_0,  -1,         kAtZero, kAtZero, kD1c_0},
    {26, mf::d1c_2,  mf::d1c_2,  -1,         kAtZero, kAtZero, kD1c_2},
    {27, mf::d1c_3,  mf::d1c_3,  -1,         kAtZero, kAtZero, kD1c_3},
    {30, mf::d2_0,   mf::d2_0,   -1,         kAtZero, kAtZero, kD2_0},
    {31, mf::d2_2,   mf::d2_2,   -1,         kAtZero, kAtZero, kD2_2},
    {32, mf::d3c_0,  mf::d3c_0,  -1,         kAtZero, kAtZero, kD3c_0},
    {33, mf::d3c_1,  mf::d3c_1,  -1,         kAtZero, kAtZero, kD3c_1},
    {34, mf::d4c_0,  mf::d4c_0,  -1,         kAtZero, kAtZero, kD4c_0},
    {35, mf::d5a_0,  mf::d5a_0,  -1,         kAtZero, kAtZero, kD5a_0},
    {36, mf::d5a_2,  mf::d5a_2,  -1,         kAtZero, kAtZero, kD5a_2},
    {37, mf::d53_0,  mf::d53_0,  -1,         kAtZero, kAtZero, kD53_0},
    {38, mf::d61_0,  mf::d61_0,  -1,         kAtZero, kAtZero, kD61_0},
    {40, mf::d61_2,  mf::d61_2,  -1,         kAtZero, kAtZero, kTanH},
    {41, mf::d61_3,  mf::d61_3,  -1,         kAtZero, kAtZero, kTanF},
    {49, mf::d681_0, mf::d681_1, mf::d681_0, kAtZero, kAtZero, kD681_0},
    {50, mf::d681_1, mf::d681_1, -1,         kAtZero, kAtZero, kTanT},
    {51, mf::d681_2, mf::d681_2, -1,         kAtZero, kAtZero, kTanT},
    {52, mf::d681_3, mf::d681_3, -1,         kAtZero, kAtZero, {}},
    {55, mf::d682_0, mf::d682_1, mf::d682_0, kAtZero, kAtZero, kD682_0},
    {56, mf::d682_1, mf::d682_1, -1,         kAtZero, kAtZero, kTanF},
    {57, mf::d682_2, mf::d682_2, -1,         kAtZero, kAtZero, kTanF},
    {58, mf::d682_3, mf::d682_3, -1,         kAtZero, kAtZero, {}},
    {61, mf::d7_0,   mf::d7_1,   mf::d7_0,   kAtZero, kAtZero, kD7Gb},
    {62, mf::d7_1,   mf::d7_1,   -1,         kAtZero, kAtZero, kGbIndex},
    {63, mf::d7_2,   mf::d7_2,   -1,         kAtZero, kAtZero, kGbIndex},
    {64, mf::d8_0,   mf::d8_1,   mf::d8_0,   kAtZero, kAtZero, kD8_0},
    {65, mf::d8_1,   mf::d8_1,   -1,         kAtZero, kAtZero, kD8_1},
    {66, mf::d8_2,   mf::d8_2,   mf::d8_0,   kAtZero, kAtZero, kD8_0},
    {69, mf::d7_0,   mf::d7_2,   mf::d7_0,   {D2, 1},  {D0, 2},  kD81_0},
    {70, mf::d7_1,   mf::d7_1,   -1,         {D1, 2},  kAtZero, kMidAddress},
    {71, mf::d7_2,   mf::d7_2,   -1,         {D2, 1},  kAtZero, kMidAddress},
    {72, mf::d7_2,   mf::d7_2,   -1,         {D2, 2},  kAtZero, kD7xb_0},
    {73, mf::d7_1,   mf::d7_1,   mf::d7_0,   {D1, 3},  {D0, 3},  kD71a_2},
    {74, mf::d7_2,   mf::d7_2,   -1,         {D2, 3},  kAtZero, kD7xb_0},
    {75, mf::d7_1,   mf::d7_1,   mf::d7_0,   {D1, 4},  {D0, 4},  kD72a_2},
};
// clang-format on

const DumpChoice* choice_of(int number) {
  for (const DumpChoice& choice : kChoices) {
    if (choice.number == number) return &choice;
  }
  return nullptr;
}

constexpr const char* kCrLf = "\r\n";

int64_t base_offset(const TfMain& m, Base base) { return d7_base_offset(m, base.table, base.entry); }

// A read position in one file. Every read seeks first, so the record file and the address file
// keep their own places; a read that the file cannot satisfy in full reports the end of the file.
class Cursor {
 public:
  Cursor(DataHandle file, int64_t position) : file_(file), position_(position) {}

  bool read(uint8_t* out, size_t n) {
    if (n == 0) return true;
    if (!store_seek(file_, position_)) return false;
    const size_t got = store_read(file_, out, n);
    position_ += static_cast<int64_t>(got);
    return got == n;
  }

  bool field(int width, int32_t& value) {
    uint8_t bytes[4] = {};
    if (!read(bytes, static_cast<size_t>(width))) return false;
    value = be_get(bytes, width);
    return true;
  }

  void move_to(int64_t position) { position_ = position; }

 private:
  DataHandle file_;
  int64_t position_;
};

enum class Outcome { ok, stop, end_of_file };

struct Walk {
  TfMain& m;
  Cursor record;
  Cursor address;
  int64_t address_base;
  int32_t last_field = 0;  // the value of the field read last: the address that a jump follows
};

void append_number(std::string& line, const char* label, int64_t value) {
  line += label;
  line += std::to_string(value);
}

// Appends a text: its length item, its units and its decoded form.
Outcome append_text(Walk& walk, Cursor& cursor, const TextShape& shape, std::string& line) {
  int32_t length = 0;
  if (!cursor.field(shape.length_width, length)) return Outcome::end_of_file;
  append_number(line, shape.length_label, length);
  line += shape.after_length;
  std::vector<uint8_t> units(static_cast<size_t>(length) * static_cast<size_t>(shape.unit_width));
  if (!cursor.read(units.data(), units.size())) return Outcome::end_of_file;
  const int step = shape.whole_units ? shape.unit_width : 1;
  for (size_t at = 0, j = 0; at < units.size(); at += static_cast<size_t>(step), ++j) {
    const int32_t unit = be_get(units.data() + at, step);
    if (shape.numbered) {
      line += " (" + std::to_string(j) + ")" + std::to_string(unit);
    } else {
      append_number(line, " ", unit);
    }
  }
  if (shape.code_set != kNotDecoded) {
    line += " ";
    line += UnicodeToUtf8(s_code2str(walk.m, length, units.data(), static_cast<uint8_t>(shape.code_set)));
  }
  return Outcome::ok;
}

Outcome append_step(Walk& walk, const Step& step, std::string& line) {
  Cursor& cursor = step.from == From::record ? walk.record : walk.address;
  switch (step.op) {
    case Op::field: {
      if (!cursor.field(step.width, walk.last_field)) return Outcome::end_of_file;
      append_number(line, step.label, walk.last_field);
      return Outcome::ok;
    }
    case Op::skip: {
      uint8_t bytes[4];
      return cursor.read(bytes, static_cast<size_t>(step.width)) ? Outcome::ok : Outcome::end_of_file;
    }
    case Op::text:
      return append_text(walk, cursor, *step.text, line);
    case Op::lang: {
      int32_t lang = 0;
      if (!cursor.field(step.width, lang)) return Outcome::end_of_file;
      if (lang != 0 && lang != 1) return Outcome::stop;
      append_number(line, step.label, lang);
      return Outcome::ok;
    }
    case Op::jump:
      walk.address.move_to(walk.address_base + static_cast<uint32_t>(walk.last_field));
      return Outcome::ok;
  }
  return Outcome::ok;
}

Outcome append_record(Walk& walk, std::span<const Step> steps, std::string& line) {
  for (const Step& step : steps) {
    const Outcome outcome = append_step(walk, step, line);
    if (outcome != Outcome::ok) return outcome;
  }
  return Outcome::ok;
}

bool reads_address_file(std::span<const Step> steps) {
  for (const Step& step : steps) {
    if (step.from == From::address) return true;
  }
  return false;
}

}  // namespace

std::optional<DumpFiles> db_dump_files(TfMain& m, int number) {
  const DumpChoice* choice = choice_of(number);
  if (choice == nullptr) return std::nullopt;
  DumpFiles files;
  files.path = m.path_main[choice->path_slot];
  if (files.path.empty()) files.path = main_file_entry(choice->path_slot).base;
  files.record_file = m.fp_main[choice->record_slot];
  files.address_file = choice->address_slot < 0 ? nullptr : m.fp_main[choice->address_slot];
  return files;
}

std::optional<std::string> dump_records(TfMain& m, int number, const std::string& path, DataHandle record_file,
                                        DataHandle address_file, const DumpRange& range) {
  const DumpChoice* choice = choice_of(number);
  if (choice == nullptr) return std::nullopt;
  const std::string header = "[" + path + "] - ";
  if (record_file == nullptr || (address_file == nullptr && reads_address_file(choice->steps))) {
    return header + "not open";
  }
  const int64_t address_base = base_offset(m, choice->address_base);
  Walk walk{m, Cursor(record_file, base_offset(m, choice->record_base)), Cursor(address_file, address_base),
            address_base};
  int32_t count = 0;
  if (!walk.record.field(4, count)) return header + "0 records" + kCrLf + "end of file before the record count";
  std::string out = header + std::to_string(count) + " records";
  if (range.count_only) return out;
  if (range.first == 0) return std::nullopt;
  const int last = (range.last == 0 || range.last > count) ? count : range.last;
  for (int i = 1; i <= last; ++i) {
    std::string line = kCrLf + (" [" + std::to_string(i) + "]");
    const Outcome outcome = append_record(walk, choice->steps, line);
    if (outcome == Outcome::stop) break;
    if (outcome == Outcome::end_of_file) {
      out += kCrLf + ("end of file inside record " + std::to_string(i));
      break;
    }
    if (i >= range.first) out += line;
  }
  return out;
}
