#include "view/translation_entries.h"

#include <array>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/records.h"
#include "store/text_codes.h"
#include "store/word_key_lookup.h"

namespace {

constexpr uint8_t kTranslationCodeSet = 22;
constexpr int kAddressInRuIndex = 5;  // byte of the address in a d03_1 record
constexpr int kAddressInJpIndex = 4;  // byte of the address in a d03_2 record

// The addresses that an index run of `key` leads to (the 4 bytes at byte `address_at`).
std::vector<int32_t> entry_addresses(TfMain& m, int slot, int32_t key, int width, int address_at) {
  const int32_t n = f_ndx_bound(m, m.fp_main[slot], 0, key, 4, width, static_cast<uint8_t>(address_at), 0);
  return run_list_copy(m.run_val, n);
}

// The length-counted two-byte text at the file's position; a text cut short by the end of the file
// keeps what was read.
UnicodeString read_translation_text(TfMain& m, DataHandle file) {
  const int count = f_get_be(m, 1, file);
  std::array<uint8_t, 2 * 255> codes{};
  const size_t got = store_read(file, codes.data(), static_cast<size_t>(2 * count));
  return s_code2str(m, static_cast<int>(got / 2), codes.data(), kTranslationCodeSet);
}

// The entry at `address` of the file in the d03_0 slot, read from its i_mid_jp on.
TranslationEntry read_translation(TfMain& m, int32_t address) {
  TranslationEntry entry;
  DataHandle file = m.fp_main[mf::d03_0];
  if (!store_seek(file, int64_t{address} + 5)) return entry;
  entry.i_mid_jp = f_get_be(m, 4, file);
  entry.i_dsc = f_get_be(m, 4, file);
  store_skip(file, f_get_be(m, 1, file));  // the subject fields
  entry.text = read_translation_text(m, file);
  return entry;
}

}  // namespace

std::vector<TranslationEntry> translations_of(TfMain& m, int32_t ru_id) {
  std::vector<TranslationEntry> entries;
  read_builtin_then_user(m, {mf::d03_1, mf::d03_0}, [&](bool) {
    for (int32_t address : entry_addresses(m, mf::d03_1, ru_id, m.w_d03_1, kAddressInRuIndex))
      entries.push_back(read_translation(m, address));
  });
  return entries;
}

std::vector<RussianOfJapanese> entries_of_japanese(TfMain& m, int32_t jp_id) {
  std::vector<RussianOfJapanese> entries;
  read_builtin_then_user(m, {mf::d03_2, mf::d03_0}, [&](bool) {
    DataHandle file = m.fp_main[mf::d03_0];
    for (int32_t address : entry_addresses(m, mf::d03_2, jp_id, m.w_d03_2, kAddressInJpIndex)) {
      if (!store_seek(file, address)) continue;
      RussianOfJapanese entry;
      entry.i_mid = f_get_be(m, 4, file);
      store_skip(file, 5);  // s_r2j, i_mid_jp
      entry.i_dsc = f_get_be(m, 4, file);
      entries.push_back(entry);
    }
  });
  return entries;
}

JpRecord read_jp_record(TfMain& m, int32_t jp_id) {
  JpRecord rec;
  const bool user = is_user_number(m, jp_id);
  if (user) slot_to_user(m, mf::d61_0);
  DataHandle file = m.fp_main[mf::d61_0];
  const int32_t i_tan_h = f_ndx_bsearch(m, jp_id, 0, file, 4, 0, 4, m.w_d61_0, 0);
  if (i_tan_h != -1) {
    rec.found = true;
    rec.i_tan_h = i_tan_h;
    rec.i_tan_f = f_get_be(m, 4, file);
    rec.c_hin_jp = static_cast<uint8_t>(f_get_be(m, 1, file));
    rec.s_pt_jp = f_get_be(m, 2, file);
    rec.i_voice = f_get_be(m, 4, file);
    rec.written_class = f_get_be(m, 2, file);
    rec.lead_h = static_cast<uint8_t>(f_get_be(m, 1, file));
    rec.lead_f = static_cast<uint8_t>(f_get_be(m, 1, file));
  }
  if (user) slot_to_builtin(m, mf::d61_0);
  return rec;
}

JpWord jp_word(TfMain& m, int32_t jp_id) {
  const JpRecord rec = read_jp_record(m, jp_id);
  if (!rec.found) return {};
  return {i_tan2str(m, rec.i_tan_h, word_key::kJapaneseWord), i_tan2str(m, rec.i_tan_f, word_key::kReading)};
}
