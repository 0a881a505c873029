#include "view/headword_records.h"

#include <string>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"

namespace {

// The address that a user offset index (du1_1 or du1b_1, 8-byte records id:4 address:4) gives for
// id, -1 when it has none. The index is opened for this look-up only; when it cannot be opened,
// `prefix` + "File <path> cannot be opened." is shown and the look-up counts as a miss.
int32_t user_record_address(TfMain& m, int user_index, int width, int32_t id, const UnicodeString& prefix) {
  const std::string& path = m.path_user[static_cast<size_t>(user_index)];
  DataHandle index = store_open(path, "rb");
  if (index == nullptr) {
    ShowMessage(prefix + u"File " + Utf8ToUnicode(path) + u" cannot be opened.");
    return -1;
  }
  const int32_t address = f_ndx_bsearch(m, id, 0, index, 4, 0, 4, width, 0);
  store_close(index);
  return address;
}

// Reads the record fields that follow i_gen, from the file's position on.
void read_record_fields(TfMain& m, DataHandle file, HeadwordRecord& rec) {
  rec.c_hin = static_cast<uint8_t>(f_get_be(m, 1, file));
  rec.s_pt = static_cast<uint16_t>(f_get_be(m, 2, file));
  rec.s_pt_h = static_cast<uint16_t>(f_get_be(m, 2, file));
  rec.s_rik = static_cast<uint8_t>(f_get_be(m, 1, file));
  rec.s_rik2 = static_cast<uint8_t>(f_get_be(m, 1, file));
  rec.i_hyj = f_get_be(m, 4, file);
  rec.c_live = static_cast<uint8_t>(f_get_be(m, 1, file));
  rec.keimei_ptn = static_cast<uint8_t>(f_get_be(m, 1, file));
  rec.i_mid_impf = f_get_be(m, 4, file);
  rec.i_mid_pf = f_get_be(m, 4, file);
  rec.i_mid_gen = f_get_be(m, 4, file);
  rec.i_abbrev = f_get_be(m, 4, file);
  rec.i_dsc = f_get_be(m, 4, file);
  rec.i_voice = f_get_be(m, 4, file);
  rec.i_yomi = f_get_be(m, 4, file);
}

// The header fields after i_mid_m, from the file's position on.
void read_header_fields(TfMain& m, DataHandle file, EntryHeader& header) {
  header.found = true;
  header.c_hin = static_cast<uint8_t>(f_get_be(m, 1, file));
  store_skip(file, 2);  // hyphen, n_main
  header.i_abbrev = f_get_be(m, 4, file);
  header.i_dsc = f_get_be(m, 4, file);
  store_skip(file, 1);  // n_tan
  header.i_yomi = f_get_be(m, 4, file);
  header.i_voice = f_get_be(m, 4, file);
}

}  // namespace

HeadwordRecord read_headword_record(TfMain& m, int32_t id) {
  HeadwordRecord rec;
  if (id < m.wid_bound1) {
    DataHandle file = m.fp_main[mf::d1_0];
    rec.i_gen = f_ndx_bsearch(m, id, 0, file, 4, 0, 4, m.w_d1_0, 0);
    if (rec.i_gen > 0) read_record_fields(m, file, rec);
    return rec;
  }
  if (id >= m.wid_bound2) return rec;
  const int32_t address = user_record_address(m, uf::du1_1, m.w_du1_1, id, u"i_mid2tan1: ");
  if (address < 0) return rec;
  slot_to_user(m, mf::d1_0);
  DataHandle file = m.fp_main[mf::d1_0];
  rec.i_gen = be_read_at(file, int64_t{address} + 4, 4);
  if (rec.i_gen > 0) read_record_fields(m, file, rec);
  slot_to_builtin(m, mf::d1_0);
  return rec;
}

EntryHeader read_entry_header(TfMain& m, int32_t id) {
  EntryHeader header;
  if (id < m.wid_bound2) {
    DataHandle file = m.fp_main[mf::d1b_0];
    // The search's value is c_hin, the first field after the key: read the fields from there again.
    const int32_t c_hin = f_ndx_bsearch(m, id, 0, file, 4, 0, 1, m.w_d1b_0, 0);
    if (c_hin != -1 && store_seek(file, store_tell(file) - 1)) read_header_fields(m, file, header);
    return header;
  }
  const int32_t address = user_record_address(m, uf::du1b_1, m.w_du1b_1, id, u"");
  if (address < 0) return header;
  slot_to_user(m, mf::d1b_0);
  DataHandle file = m.fp_main[mf::d1b_0];
  if (store_seek(file, int64_t{address} + 4)) read_header_fields(m, file, header);
  slot_to_builtin(m, mf::d1b_0);
  return header;
}
