#include "exchange/pair_reader.h"

#include "app/main_form.h"
#include "exchange/vud_format.h"
#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/index_table.h"
#include "store/records.h"

namespace {

constexpr int kPairGroup = 0;  // kVudGroups[0]: the pair records

}  // namespace

std::optional<PairFields> read_pair_record(DataHandle file, int64_t at, int64_t end) {
  const int64_t n = vud_record_bytes(file, at, end, kVudGroups[kPairGroup]);
  if (n < 0) return std::nullopt;
  PairFields p;
  p.i_mid_jp = be_read_at(file, at + 5, 4);
  p.i_dsc = be_read_at(file, at + 9, 4);
  const int64_t key_at = kVudPairHeadBytes + static_cast<uint32_t>(be_read_at(file, at + 13, 1)) + 1;
  p.key_codes.resize(static_cast<size_t>(n - key_at));
  if (!store_seek(file, at + key_at) || store_read(file, p.key_codes.data(), p.key_codes.size()) != p.key_codes.size())
    return std::nullopt;
  return p;
}

PairReader::PairReader(TfMain& m, const char16_t* routine) : m_(m) {
  const std::pair<DataHandle*, int> files[] = {
      {&pairs_, uf::du03_0}, {&pair_index_, uf::du03_1}, {&words_, uf::du61_0}, {&word_index_, uf::du61_1}};
  for (const auto& [handle, slot] : files) {
    *handle = store_open(m.path_user[slot], "rb");
    if (*handle == nullptr && ok_) {
      ShowMessage(UnicodeString(routine) + u": File " + Utf8ToUnicode(m.path_user[slot]) + u" cannot be opened.");
      ok_ = false;
    }
  }
}

PairReader::~PairReader() {
  for (DataHandle* h : {&pairs_, &pair_index_, &words_, &word_index_}) store_close(*h);
}

std::optional<PairFields> PairReader::pair(int32_t id, int32_t s_r2j) {
  DataHandle data = pairs_;
  int32_t at = f_ndx_bsearch(m_, id, s_r2j, pair_index_, 4, 1, 4, m_.w_d03_1, 0);
  if (at == -1) {
    data = m_.fp_main[mf::d03_0];
    at = f_ndx_bsearch(m_, id, s_r2j, m_.fp_main[mf::d03_1], 4, 1, 4, m_.w_d03_1, 0);
  }
  if (at == -1) return std::nullopt;
  return read_pair_record(data, at, store_size(data));
}

std::optional<JapaneseTexts> PairReader::japanese(int32_t i_mid_jp) {
  if (!is_user_number(m_, i_mid_jp)) {
    DataHandle table = m_.fp_main[mf::d61_0];
    const int32_t written = f_ndx_bsearch(m_, i_mid_jp, 0, table, 4, 0, 4, m_.w_d61_0, 0);
    if (written == -1) return std::nullopt;
    return JapaneseTexts{written, f_get_be(m_, 4, table)};
  }
  const int32_t at = f_ndx_bsearch(m_, i_mid_jp, 0, word_index_, 4, 0, 4, m_.w_du61_1, 0);
  if (at == -1 || at + 12 > store_size(words_)) return std::nullopt;
  return JapaneseTexts{be_read_at(words_, at + 4, 4), be_read_at(words_, at + 8, 4)};
}
