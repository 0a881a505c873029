/*
 * Turns word-list lines into pair keys and back, and reads pair records and Japanese words from
 * the user or the built-in files. The lookups search an index for an address or id, then read the
 * data from there. They share the form's file slots: whoever switches a slot to the user files
 * puts it back to the built-in ones before returning.
 */
#include "userdic/pair_records.h"

#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/keys.h"
#include "store/records.h"
#include "store/string_prims.h"
#include "store/text_codes.h"
#include "store/user_journal.h"

namespace {

constexpr int kJapaneseCodeSet = 22;

// Index and data switch together, since an address found in one set's index is only valid in that
// set's data file.
void pair_slots_to_user(TfMain& m, bool user) {
  for (int slot : {mf::d03_0, mf::d03_1}) user ? slot_to_user(m, slot) : slot_to_builtin(m, slot);
}

}  // namespace

// Columns 1 to 9 hold i_mid and 10 to 12 s_r2j; a part that is no number becomes 0.
PairKey pair_key(TfMain& m, const UnicodeString& line) {
  return {StrToIntDef(s_copy(m, line, 1, 9), 0), StrToIntDef(s_copy(m, line, 10, 3), 0)};
}

// The widths must match what pair_key cuts out. The overwrite also finds a pair's line by
// comparing this whole text.
UnicodeString pair_key_line(TfMain& m, const PairKey& key) {
  return f_itoa_pad(m, key.i_mid, 9) + f_itoa_pad(m, key.s_r2j, 3);
}

// The buffer allows two bytes per character and one more, so it is not empty even for an empty
// text.
std::string translation_key(TfMain& m, const UnicodeString& shown) {
  std::vector<uint8_t> bytes(2 * shown.size() + 1);
  const int length = key_encode_shift(m, shown, bytes.data());
  return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(length));
}

PairRecord read_pair_record(TfMain& m, DataHandle data, int32_t address) {
  PairRecord pair;
  // Layout: i_mid (4 bytes), s_r2j (1), i_mid_jp (4), i_dsc (4), number of fields (1). A record
  // cut short within these 14 bytes counts as not found.
  uint8_t head[14] = {};
  if (!store_seek(data, address) || store_read(data, head, sizeof head) != sizeof head) return pair;
  pair.found = true;
  pair.address = address;
  pair.s_r2j = head[4];
  pair.i_mid_jp = be_get(head + 5, 4);
  pair.i_dsc = be_get(head + 9, 4);
  // The field numbers, then the key's length in codes and the codes.
  std::string fields(static_cast<size_t>(head[13]) + 1, '\0');
  // With 2 fields this reads 3 bytes: both field numbers and the key length. With none it reads
  // the length alone. Only the first field is kept.
  store_read(data, fields.data(), fields.size());
  pair.field = head[13] > 0 ? static_cast<uint8_t>(fields[0]) : 0;
  // The cast keeps a length above 127 from turning negative where char is signed.
  pair.key.resize(2 * static_cast<size_t>(static_cast<uint8_t>(fields.back())));
  // A short read trims the key to whole two-byte codes: 7 bytes read leave 6.
  pair.key.resize(store_read(data, pair.key.data(), pair.key.size()) / 2 * 2);
  pair.translation = s_code2str(m, static_cast<int>(pair.key.size() / 2),
                                reinterpret_cast<const uint8_t*>(pair.key.data()), kJapaneseCodeSet);
  return pair;
}

PairRecord find_pair(TfMain& m, const PairKey& key) {
  PairRecord pair;
  for (bool user : {true, false}) {
    pair_slots_to_user(m, user);
    const int32_t address = f_ndx_bsearch(m, key.i_mid, key.s_r2j, m.fp_main[mf::d03_1], 4, 1, 4, m.w_d03_1, 0);
    // Not in the user files: the second round tries the built-in ones.
    if (address == -1) continue;
    pair = read_pair_record(m, m.fp_main[mf::d03_0], address);
    pair.user = user;
    break;
  }
  pair_slots_to_user(m, false);
  return pair;
}

JapaneseWord japanese_word(TfMain& m, int32_t i_mid_jp, const UnicodeString& routine) {
  JapaneseWord word;
  if (!is_user_number(m, i_mid_jp)) {
    const int32_t tan_h = f_ndx_bsearch(m, i_mid_jp, 0, m.fp_main[mf::d61_0], 4, 0, 4, m.w_d61_0, 0);
    if (tan_h != -1) word = {true, 0, tan_h, f_get_be(m, 4, m.fp_main[mf::d61_0])};  // the reading's id follows
    return word;
  }
  const std::string& index_path = m.path_user[uf::du61_1];
  DataHandle index = store_open(index_path, "rb");
  if (index == nullptr) {
    report_user_file_failure(routine, index_path, u"be opened");
    return word;
  }
  const int32_t address = f_ndx_bsearch(m, i_mid_jp, 0, index, 4, 0, 4, m.w_du61_1, 0);
  store_close(index);
  slot_to_user(m, mf::d61_0);
  // The ids start 4 bytes into the record, text first, then reading; each read moves the file on
  // to the next.
  if (address != -1 && store_seek(m.fp_main[mf::d61_0], static_cast<int64_t>(address) + 4)) {
    word.found = true;
    word.address = address;
    word.tan_h = f_get_be(m, 4, m.fp_main[mf::d61_0]);
    word.tan_f = f_get_be(m, 4, m.fp_main[mf::d61_0]);
  }
  slot_to_builtin(m, mf::d61_0);
  return word;
}
