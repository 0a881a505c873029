#include "store/word_key_lookup.h"

#include <array>
#include <string>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/d7_bases.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/key_index.h"
#include "store/keys.h"

namespace {

enum class Op : uint8_t { find, range, collect };
enum class UserPass : uint8_t { none, when_not_found, always };
// Which base-offset table a file's offset comes from (none: the file's start).
using Base = D7Base;

struct KindRow {
  int kind;
  Op op;
  int data;            // mf:: slot of the data file
  Base data_base;
  int data_base_index;
  int number;          // mf:: slot of the number file, -1 for the range kinds
  int ndx;             // mf:: slot of the key index
  Base ndx_base;
  int ndx_base_index;
  int read_width;
  int compare_width;
  int entry_width;
  UserPass user;
};

// Word-key kinds. Columns: kind, operation, data file and its base (table, 1-based entry), number
// file, key index and its base, read / compare widths, key index entry width, user-side pass.
// clang-format off
constexpr std::array<KindRow, 11> kKinds = {{
  {21,  Op::find,    mf::d682_0, Base::none, 0, mf::d682_1, mf::d682_2, Base::none, 0, 2, 1, 8,  UserPass::when_not_found},
  {211, Op::range,   mf::d682_0, Base::none, 0, -1,         mf::d682_2, Base::none, 0, 2, 1, 8,  UserPass::always},
  {22,  Op::find,    mf::d681_0, Base::none, 0, mf::d681_1, mf::d681_2, Base::none, 0, 2, 2, 8,  UserPass::when_not_found},
  {221, Op::range,   mf::d681_0, Base::none, 0, -1,         mf::d681_2, Base::none, 0, 2, 2, 8,  UserPass::always},
  {67,  Op::find,    mf::d7_0,   Base::d7_0, 6, mf::d7_1,   mf::d7_2,   Base::d7_2, 5, 1, 1, 8,  UserPass::none},
  {8,   Op::find,    mf::d8_0,   Base::none, 0, mf::d8_1,   mf::d8_2,   Base::none, 0, 1, 1, 8,  UserPass::when_not_found},
  {81,  Op::range,   mf::d8_0,   Base::none, 0, -1,         mf::d8_2,   Base::none, 0, 1, 1, 8,  UserPass::always},
  {83,  Op::range,   mf::d8_0,   Base::none, 0, -1,         mf::d7_2,   Base::d7_2, 6, 1, 1, 8,  UserPass::none},
  {810, Op::find,    mf::d7_0,   Base::d7_0, 2, mf::d7_1,   mf::d7_2,   Base::d7_2, 1, 1, 1, 8,  UserPass::none},
  {710, Op::collect, mf::d7_0,   Base::d7_0, 3, -1,         mf::d7_1,   Base::d7_1, 3, 1, 1, 14, UserPass::none},
  {720, Op::collect, mf::d7_0,   Base::d7_0, 4, -1,         mf::d7_1,   Base::d7_1, 4, 1, 1, 14, UserPass::none},
}};
// Every other kind: alphabet C searched in d7 at the files' start.
constexpr KindRow kOtherKind =
  {0,   Op::find,    mf::d7_0,   Base::none, 0, mf::d7_1,   mf::d7_2,   Base::none, 0, 1, 1, 8,  UserPass::none};
// clang-format on

const KindRow& row_of(int kind) {
  for (const KindRow& row : kKinds) {
    if (row.kind == kind) return row;
  }
  return kOtherKind;
}

// The files one pass works on: the data file, the number file (none for the range kinds) and the
// key index.
struct PassFiles {
  DataHandle data = nullptr;
  DataHandle number = nullptr;
  DataHandle ndx = nullptr;
};

// The files now in the kind's slots.
PassFiles slot_files(const TfMain& m, const KindRow& row) {
  return {m.fp_main[row.data], row.number >= 0 ? m.fp_main[row.number] : nullptr, m.fp_main[row.ndx]};
}

// The user twins of the kind's files, taken without switching the slots: a lookup on the user side
// is a second search, and switching the three slots there and back again would cost it as much as
// the search. False when a twin's path is not known (the kind has no user side here).
bool user_files(TfMain& m, const KindRow& row, PassFiles& files) {
  for (int slot : {row.data, row.number, row.ndx}) {
    if (slot >= 0 && !has_user_twin_path(m, slot)) return false;
  }
  files = {user_twin_handle(m, row.data), row.number >= 0 ? user_twin_handle(m, row.number) : nullptr,
           user_twin_handle(m, row.ndx)};
  return true;
}

// One pass of the kind's operation over the given files.
int32_t run_pass(TfMain& m, const KindRow& row, const PassFiles& files, const std::string& key, int mode,
                 int list_start) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(key.data());
  const int length = static_cast<int>(key.size());
  const int32_t data_base = d7_base_offset(m, row.data_base, row.data_base_index);
  const int32_t ndx_base = d7_base_offset(m, row.ndx_base, row.ndx_base_index);
  if (row.op == Op::find) {
    return f_ndx_find_add(m, files.data, data_base, files.number, files.ndx, ndx_base, bytes, length, row.read_width,
                          row.compare_width, mode);
  }
  return f_ndx_find_range(m, files.data, data_base, files.ndx, ndx_base, row.entry_width, bytes, length,
                          row.read_width, row.compare_width, list_start, mode);
}

}  // namespace

int32_t f_key_find(TfMain& m, const UnicodeString& word, int kind, int mode, int listFlag) {
  std::string key;
  switch (make_word_key(word, kind, m.key_shift, key)) {
    case KeyBuild::no_code: return -1;
    case KeyBuild::space:
    case KeyBuild::too_long: return 0;
    case KeyBuild::ok: break;
  }
  const KindRow& row = row_of(kind);
  // The built-in files are only searched: their handles are read-only.
  const int range_mode = listFlag ? 1 : 0;
  const int builtin_mode = row.op == Op::find ? 0 : row.op == Op::collect ? 2 : range_mode;
  int32_t result = run_pass(m, row, slot_files(m, row), key, builtin_mode, 0);

  const bool user_pass = m.ud_use == 1 && (row.user == UserPass::always ||
                                           (row.user == UserPass::when_not_found && result == 0));
  PassFiles user;
  if (!user_pass || !user_files(m, row, user)) return result;
  return result + run_pass(m, row, user, key, row.op == Op::find ? mode : range_mode, result);
}

bool remove_user_text_key(TfMain& m, int kind, int32_t id) {
  const KindRow& row = row_of(kind);
  PassFiles user;
  if (row.op != Op::find || row.user != UserPass::when_not_found || !user_files(m, row, user)) return false;
  const int32_t address = f_ndx_bsearch(m, id, 0, user.number, 4, 0, 4, 8, 0);
  if (address == -1 || !store_seek(user.data, address)) return false;
  // The stored key: a count of characters, then their codes, compare_width bytes each.
  const int count = f_get_be(m, 1, user.data);
  std::string key(static_cast<size_t>(count * row.compare_width), '\0');
  if (store_read(user.data, key.data(), key.size()) != key.size()) return false;
  return f_ndx_find_add(m, user.data, 0, user.number, user.ndx, 0, reinterpret_cast<const uint8_t*>(key.data()),
                        static_cast<int>(key.size()), row.read_width, row.compare_width, 2) == id;
}
