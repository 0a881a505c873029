#include "store/records.h"

#include <array>
#include <cstring>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/counted_records.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/keys.h"
#include "store/rtf_run.h"
#include "store/text_codes.h"
#include "store/user_journal.h"

namespace {

constexpr int kHeadwordMaxChars = 255;  // what the two-byte decoder takes
constexpr int kTextBufferBytes = 100;   // the buffer of i_tan2str
constexpr int kRtfNoteLanguage = 1;     // notes stand in Japanese text (the exporters' note cells)

// Reads the headword text at data offset `at` (language byte, 2-byte count, two-byte codes); a text
// cut short by the end of the file keeps what was read.
UnicodeString read_headword_text(TfMain& m, DataHandle data, int32_t at) {
  if (!store_seek(data, static_cast<int64_t>(at) + 1)) return {};
  int n = f_get_be(m, 2, data);
  if (n > kHeadwordMaxChars) n = kHeadwordMaxChars;
  std::array<uint8_t, 2 * kHeadwordMaxChars> codes{};
  const size_t got = store_read(data, codes.data(), static_cast<size_t>(2 * n));
  return s_code2str(m, static_cast<int>(got / 2), codes.data(), 22);
}

// The headword text of id through the number index `index` at `base`; "" when it is not there.
UnicodeString headword_by_number(TfMain& m, DataHandle data, DataHandle index, int32_t base, int32_t id) {
  const int32_t at = f_ndx_bsearch(m, id, 0, index, 4, 0, 4, m.w_d04_1, base);
  return at == -1 ? UnicodeString() : read_headword_text(m, data, at);
}

void headword_slots_to_user(TfMain& m) {
  slot_to_user(m, mf::d04_0);
  slot_to_user(m, mf::d04_1);
}

void headword_slots_to_builtin(TfMain& m) {
  slot_to_builtin(m, mf::d04_0);
  slot_to_builtin(m, mf::d04_1);
}

// Scans a headword number index record by record for the text with the given key; its number or 0.
int32_t scan_headwords(TfMain& m, DataHandle data, DataHandle index, const std::string& key) {
  const int width = m.w_d04_1;
  int64_t n = static_cast<uint32_t>(be_read_at(index, 0, 4));
  const int64_t capacity = record_capacity(index, width);
  if (n > capacity) n = capacity;
  std::string stored(key.size(), '\0');
  for (int64_t j = 0; j < n; ++j) {
    if (!store_seek(index, 4 + static_cast<int64_t>(width) * j)) break;
    const int32_t number = f_get_be(m, 4, index);
    const int32_t at = f_get_be(m, 4, index);
    if (!store_seek(data, static_cast<int64_t>(at) + 1)) continue;
    if (2 * static_cast<size_t>(f_get_be(m, 2, data)) != key.size()) continue;
    if (store_read(data, stored.data(), stored.size()) == key.size() && stored == key) return number;
  }
  return 0;
}

void report_append_failure(TfMain& m, int user_slot) {
  report_user_file_failure(u"f_mid_find_add", m.path_user[user_slot], u"be written");
}

// Appends a headword text to du04_0 / du04_1 (the slots hold the user files): the text at the end of
// du04_0, its record behind the last one of du04_1, then the new count. The new number, or 0.
int32_t append_headword(TfMain& m, const std::string& key) {
  DataHandle data = m.fp_main[mf::d04_0];
  DataHandle index = m.fp_main[mf::d04_1];
  const int width = m.w_d04_1;
  const int64_t n = static_cast<uint32_t>(be_read_at(index, 0, 4));
  if (data == nullptr || index == nullptr || n > record_capacity(index, width) || width < 8) {
    report_append_failure(m, data == nullptr ? uf::du04_0 : uf::du04_1);
    return 0;
  }
  const int32_t number = next_record_number(index, width, n, m.wid_bound1 + 1);
  int64_t at = 0;
  uint8_t head[3] = {0, 0, 0};
  be_put(head + 1, static_cast<uint32_t>(key.size() / 2), 2);
  if (!store_seek_end(data, at) || !store_write(data, head, 3) || !store_write(data, key.data(), key.size())) {
    report_append_failure(m, uf::du04_0);
    return 0;
  }
  std::array<uint8_t, 8> record{};
  be_put(record.data(), static_cast<uint32_t>(number), 4);
  be_put(record.data() + 4, static_cast<uint32_t>(at), 4);
  uint8_t count[4];
  be_put(count, static_cast<uint32_t>(n + 1), 4);
  if (!store_seek(index, 4 + width * n) || !store_write(index, record.data(), 8) || !store_seek(index, 0) ||
      !store_write(index, count, 4)) {
    report_append_failure(m, uf::du04_1);
    return 0;
  }
  return number;
}

// Where the texts of a kind are read: the data file, the number index and their base offsets.
struct TextSource {
  DataHandle data = nullptr;
  DataHandle index = nullptr;
  int32_t data_base = 0;
  int32_t index_base = 0;
  int width = 1;
  int user_pair = -1;  // the data slot of a pair switched to the user side for this read, or -1
};

// The main data slot of the kinds that have a user side, or -1.
int user_capable_data_slot(int kind) {
  switch (kind) {
    case 21: case 121: return mf::d682_0;
    case 22: case 122: return mf::d681_0;
    case 115: case 7: case 17: case 27: return -1;
    default: return mf::d8_0;
  }
}

TextSource text_source(TfMain& m, int32_t id, int kind) {
  TextSource src;
  const bool user_number = is_user_number(m, id);
  if (user_number && (kind == 121 || kind == 122 || kind == 108)) {
    src.data = src.index = m.fp_exch;
    src.index_base = kind == 121 ? m.vgp682_1 : kind == 122 ? m.vgp681_1 : m.vgp8_1;
    src.width = kind == 122 ? 2 : 1;
    return src;
  }
  switch (kind) {
    case 115:
      src.data = m.fp_main[mf::d05_0];
      src.index = m.fp_main[mf::d05_1];
      return src;
    case 7: case 17:
      src.data = m.fp_main[mf::d7_0];
      src.index = m.fp_main[mf::d7_1];
      return src;
    case 27:
      src.data = m.fp_main[mf::d7_0];
      src.index = m.fp_main[mf::d7_1];
      src.data_base = m.base_d7_0[6];
      src.index_base = m.base_d7_1[5];
      return src;
    default:
      break;
  }
  const int data_slot = user_capable_data_slot(kind);
  if (user_number) {
    slot_to_user(m, data_slot);
    slot_to_user(m, data_slot + 1);
    src.user_pair = data_slot;
  }
  src.data = m.fp_main[data_slot];
  src.index = m.fp_main[data_slot + 1];
  src.width = code_set_width(static_cast<uint8_t>(kind));
  return src;
}

}  // namespace

bool is_user_number(const StoreState& s, int32_t id) { return id >= s.wid_bound1; }

UnicodeString i_mid2str(TfMain& m, int mode, int32_t id) {
  if (!is_user_number(m, id)) return headword_by_number(m, m.fp_main[mf::d04_0], m.fp_main[mf::d04_1], 0, id);
  if (mode == 10) return headword_by_number(m, m.fp_exch, m.fp_exch, m.vgp04_1, id);
  headword_slots_to_user(m);
  UnicodeString text = headword_by_number(m, m.fp_main[mf::d04_0], m.fp_main[mf::d04_1], 0, id);
  if (mode == 9) headword_slots_to_builtin(m);
  return text;
}

std::string i_mid2ansi(TfMain& m, int mode, int32_t id, int option) {
  const UnicodeString text = i_mid2str(m, mode, id);
  if (mode >= 9) return UnicodeToUtf8(text);
  // The text goes back into the two-byte codes it is stored in, which the run writer takes.
  std::string codes;
  encode_text_codes(text, 22, m.key_shift, codes);
  return f_rtf_run(m, kRtfNoteLanguage, static_cast<int>(text.size()), reinterpret_cast<const uint8_t*>(codes.data()),
                   option);
}

namespace {

// The number of a headword text in the built-in files, else in the user files, appending it to the
// user files when `add` is set and neither holds it.
int32_t find_headword(TfMain& m, const UnicodeString& text, bool add) {
  if (text.empty()) {
    headword_slots_to_builtin(m);
    return 0;
  }
  std::string key;
  encode_text_codes(text, 22, m.key_shift, key);
  const int32_t builtin = scan_headwords(m, m.fp_main[mf::d04_0], m.fp_main[mf::d04_1], key);
  int32_t number = 0;
  if (has_user_twin_path(m, mf::d04_0) && has_user_twin_path(m, mf::d04_1)) {
    headword_slots_to_user(m);
    number = scan_headwords(m, m.fp_main[mf::d04_0], m.fp_main[mf::d04_1], key);
    if (add && number == 0 && builtin == 0) number = append_headword(m, key);
    headword_slots_to_builtin(m);
  }
  return number != 0 ? number : builtin;
}

}  // namespace

int32_t f_mid_find_add(TfMain& m, const UnicodeString& text) { return find_headword(m, text, true); }

int32_t f_mid_find(TfMain& m, const UnicodeString& text) { return find_headword(m, text, false); }

UnicodeString i_tan2str(TfMain& m, int32_t id, int kind) {
  const TextSource src = text_source(m, id, kind);
  UnicodeString text;
  const int32_t at = f_ndx_bsearch(m, id, 0, src.index, 4, 0, 4, 8, src.index_base);
  if (at != -1 && store_seek(src.data, static_cast<int64_t>(at) + src.data_base)) {
    const int count = f_get_be(m, 1, src.data);
    const int room = kTextBufferBytes / src.width;
    std::array<uint8_t, kTextBufferBytes> codes{};
    const int want = (count < room ? count : room) * src.width;
    const size_t got = store_read(src.data, codes.data(), static_cast<size_t>(want));
    text = s_code2str(m, static_cast<int>(got) / src.width, codes.data(), static_cast<uint8_t>(kind));
  }
  if (src.user_pair >= 0) {
    slot_to_builtin(m, src.user_pair);
    slot_to_builtin(m, src.user_pair + 1);
  }
  return text;
}

int32_t f_rec_head(TfMain& m, DataHandle file) {
  m.cur_hin = static_cast<uint8_t>(f_get_be(m, 1, file));
  store_skip(file, 4);
  m.cur_rik = static_cast<uint8_t>(f_get_be(m, 1, file));
  m.cur_rik2 = static_cast<uint8_t>(f_get_be(m, 1, file));
  const int32_t i_hyj = f_get_be(m, 4, file);
  store_skip(file, 18);
  m.cur_dsc = f_get_be(m, 4, file);
  return i_hyj;
}
