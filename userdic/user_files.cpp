/*
 * Hands out ids for new user records and keeps a set of user tables open for the lifetime of an
 * object. An id comes from the group's index file, whose leading count is checked against the
 * file's size before it is used. Nothing is reserved here, so a caller has to store its record
 * before asking for the next id.
 */
#include "userdic/user_files.h"

#include <array>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/user_journal.h"

namespace {

struct IdGroup {
  UserIdGroup group;
  int index;  // uf:: slot of the group's `_1` index
  int32_t first;
};

// Columns: group, its index by id, the first id it hands out.
// clang-format off
constexpr std::array<IdGroup, 7> kIdGroups = {{
  {UserIdGroup::word,          uf::du1_1,   kFirstUserNumber},
  {UserIdGroup::phrase,        uf::du1b_1,  kFirstUserPhraseNumber},
  {UserIdGroup::japanese_word, uf::du61_1,  kFirstUserNumber},
  {UserIdGroup::note,          uf::du04_1,  kFirstUserNumber},
  {UserIdGroup::japanese_text, uf::du681_1, kFirstUserNumber},
  {UserIdGroup::reading,       uf::du682_1, kFirstUserNumber},
  {UserIdGroup::russian_text,  uf::du8_1,   kFirstUserNumber},
}};
// clang-format on

constexpr int kIdIndexWidth = 8;  // id 4, address 4

}  // namespace

int32_t next_user_id(TfMain& m, UserIdGroup group) {
  constexpr const char16_t* kRoutine = u"next_user_id";
  const IdGroup* row = nullptr;
  // Every group passed in needs a row in kIdGroups, since row is dereferenced right after the
  // loop.
  for (const IdGroup& g : kIdGroups) {
    if (g.group == group) row = &g;
  }
  const std::string& path = m.path_user[row->index];
  DataHandle index = store_open(path, "rb");
  if (index == nullptr) {
    report_user_file_failure(kRoutine, path, u"be opened");
    return 0;
  }
  // Widened as unsigned, so a damaged count of FFFFFFFF reads as 4294967295 and not as -1, which
  // would pass the capacity check below.
  const int64_t count = static_cast<uint32_t>(be_read_at(index, 0, 4));
  // Stays 0 when the count is not plausible; callers must take 0 as no id.
  int32_t id = 0;
  if (count > record_capacity(index, kIdIndexWidth)) {
    report_user_file_failure(kRoutine, path, u"be read");
  } else {
    id = next_record_number(index, kIdIndexWidth, count, row->first);
  }
  store_close(index);
  return id;
}

// Keeps the low 16 bits, to fit the 2-byte dictionary field of the index keys.
int32_t ud_dic_no(TfMain& m) { return m.ud_num & 0xFFFF; }

UserTablesOpen::UserTablesOpen(TfMain& m) {
  for (int slot = 0; slot < uf::kCount; ++slot) {
    // Skips files that have a main twin and slots without a path.
    if (user_file_entry(slot).main_twin >= 0 || m.path_user[slot].empty()) continue;
    if (DataHandle table = store_open(m.path_user[slot], "rb")) handles_.push_back(table);
  }
}

UserTablesOpen::~UserTablesOpen() {
  for (DataHandle& table : handles_) store_close(table);
}
