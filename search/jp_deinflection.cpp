// Japanese de-inflection and the candidate rows of Japanese headwords.
#include "search/jp_deinflection.h"

#include <set>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "search/ending_analysis.h"
#include "search/select_head.h"
#include "search/selection_lists.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/records.h"
#include "store/word_key_lookup.h"
#include "view/detail_jp.h"

namespace {

constexpr int kCodeSetJpEnding = 27;

// Characters from which an ending may be made: the hiragana, the small kana and the dash.
constexpr char16_t kKanaList[] =
    u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょ－";

bool is_kana(char16_t c) {
  for (const char16_t* p = kKanaList; *p != 0; ++p)
    if (*p == c) return true;
  return false;
}

// The dictionary-form codes tried for an ending entry of a conjugation class, in order; an entry
// of a class in no row has no dictionary form to go back to.
struct DictFormRow {
  int32_t class_from;
  int32_t class_to;
  int32_t codes[3];  // 0: no further try
};
// clang-format off
// class from, class to, dictionary-form codes in the order tried
constexpr DictFormRow kDictForms[] = {
  { 21,  22, {2080, 2320, 2136}},  // i- and na-adjectives: attributive, adverbial, noun form
  { 23,  24, {2080,    0,    0}},  // verb + ta, noun + no + aru
  { 26,  26, {2080, 2320, 2136}},  // the i-adjective いい, whose other forms are those of よい
  {101, 199, {3096,    0,    0}},  // verbs: dictionary form
  {201, 299, {7192,    0,    0}},  // auxiliary verbs: the first 終止形
};
// clang-format on

const DictFormRow* dict_forms_of(int32_t v) {
  for (const DictFormRow& row : kDictForms)
    if (v >= row.class_from && v <= row.class_to) return &row;
  return nullptr;
}

// One entry of the ending table that has a tried ending.
struct EndingUse {
  int32_t conj_class = 0;
  int32_t form = 0;
};

std::vector<EndingUse> ending_uses(TfMain& m, int32_t ending) {
  int32_t n = f_ndx_bound(m, m.fp_main[mf::d7_2], m.base_d7_2[4], ending, 4, m.w_d7_2_4, 8, 0);
  std::vector<int32_t> offsets = run_list_copy(m.run_val, n);
  std::vector<EndingUse> uses;
  DataHandle d7_0 = m.fp_main[mf::d7_0];
  for (int32_t offset : offsets) {
    if (!store_seek(d7_0, int64_t{m.base_d7_0[5]} + offset)) continue;
    EndingUse use;
    use.conj_class = f_get_be(m, 2, d7_0);
    use.form = f_get_be(m, 2, d7_0);
    uses.push_back(use);
  }
  return uses;
}

// The number of the ending of one form of a conjugation class, -1 when the class has no such form.
int32_t jp_form_ending(TfMain& m, int32_t conj_class, int32_t form) {
  return f_ndx_bsearch(m, conj_class, form, m.fp_main[mf::d7_0], 2, 2, 4, m.w_d7_0_5, m.base_d7_0[5]);
}

bool listed(const int32_t* ids, int32_t count, int32_t id) {
  for (int32_t i = 0; i < count; ++i)
    if (ids[i] == id) return true;
  return false;
}

// A Japanese headword record as the de-inflection reads it.
struct JpHeadword {
  int32_t i_mid_jp = 0;
  int32_t i_tan_h = 0;
  int32_t i_tan_f = 0;
  int32_t reading_class = 0;  // s_pt_jp
  int32_t written_class = 0;  // the 2-byte field after i_voice
};

bool read_jp_headword(TfMain& m, DataHandle d61_0, int32_t address, JpHeadword& hw) {
  if (!store_seek(d61_0, address)) return false;
  hw.i_mid_jp = f_get_be(m, 4, d61_0);
  hw.i_tan_h = f_get_be(m, 4, d61_0);
  hw.i_tan_f = f_get_be(m, 4, d61_0);
  store_skip(d61_0, 1);  // c_hin_jp
  hw.reading_class = f_get_be(m, 2, d61_0);
  store_skip(d61_0, 4);  // i_voice
  hw.written_class = f_get_be(m, 2, d61_0);
  return true;
}

// The addresses of the d61_0 records of one text number in an 8-byte index.
std::vector<int32_t> record_addresses(TfMain& m, DataHandle index_file, int32_t text_number) {
  store_seek(index_file, 0);
  int32_t n = f_ndx_bound(m, index_file, 0, text_number, 4, 8, 4, 0);
  return run_list_copy(m.run_val, n);
}

DataHandle index_of_kind(TfMain& m, int kind) { return m.fp_main[kind == word_key::kReading ? mf::d61_3 : mf::d61_2]; }

// A selection row of a Japanese headword: its written form, then its reading in brackets.
UnicodeString written_and_reading(const UnicodeString& written, const UnicodeString& reading) {
  return written + u" [" + reading + u"]";
}

// Lists the headwords of candidate c whose class is conj_class (step 4 of the de-inflection).
void list_candidate_headwords(TfMain& m, int kind, int32_t c, const UnicodeString& candidate, int32_t conj_class) {
  std::vector<int32_t> addresses = record_addresses(m, index_of_kind(m, kind), c);
  if (addresses.empty()) return;
  if (m.gb_raw_count == 0) selection_clear(m, 1);
  DataHandle d61_0 = m.fp_main[mf::d61_0];
  for (int32_t address : addresses) {
    JpHeadword hw;
    if (!read_jp_headword(m, d61_0, address, hw)) continue;
    int32_t hw_class = hw.reading_class;
    if (kind == word_key::kJapaneseWord) {
      m.jp_conj_class = hw.reading_class;
      hw_class = hw.written_class;
    }
    if (hw_class != conj_class || listed(m.gb_raw_ids, m.gb_raw_count, hw.i_mid_jp)) continue;
    if (!analysis_list_append(m, m.gb_raw_ids, m.gb_raw_codes, m.gb_raw_count, hw.i_mid_jp, 0)) return;
    UnicodeString row = kind == word_key::kReading
                            ? written_and_reading(i_tan2str(m, hw.i_tan_h, word_key::kJapaneseWord), candidate)
                            : written_and_reading(candidate, i_tan2str(m, hw.i_tan_f, word_key::kReading));
    selection_add(m, row, f_itoa_pad(m, hw.i_mid_jp, 0));
  }
}

// De-inflects a text the dictionary does not have; returns the number of headwords listed.
int32_t deinflect(TfMain& m, const UnicodeString& text, int kind) {
  m.gb_cand_count = 0;
  m.gb_raw_count = 0;
  // A candidate is looked at once per conjugation class: the same dictionary form reached through
  // a second class may have headwords of that class.
  std::set<std::pair<int32_t, int32_t>> tried;
  int start = kind == word_key::kReading ? 1 : jp_split_start(text);
  // The last split leaves an empty ending: the table stores the empty endings of forms that are a
  // bare stem (食べ, the 連用形 of 食べる; 綺麗, the stem of 綺麗な).
  for (size_t p = static_cast<size_t>(start); p <= text.size() + 1; ++p) {
    UnicodeString stem = text.substr(0, p - 1);
    int32_t ending = f_key_find(m, text.substr(p - 1), word_key::kJapaneseEnding, 0, 0);
    if (ending <= 0) continue;
    for (const EndingUse& use : ending_uses(m, ending)) {
      const DictFormRow* row = dict_forms_of(use.conj_class);
      if (row == nullptr) continue;
      for (int32_t code : row->codes) {
        if (code == 0) break;
        int32_t dict_ending = jp_form_ending(m, use.conj_class, code);
        if (dict_ending < 0) continue;
        UnicodeString candidate = stem + i_tan2str(m, dict_ending, kCodeSetJpEnding);
        int32_t c = f_key_find(m, candidate, kind, 0, 0);
        if (c <= 0 || !tried.insert({c, use.conj_class}).second) continue;
        if (!listed(m.gb_cand_ids, m.gb_cand_count, c))
          analysis_list_append(m, m.gb_cand_ids, nullptr, m.gb_cand_count, c, 0);
        list_candidate_headwords(m, kind, c, candidate, use.conj_class);
      }
    }
  }
  for (int32_t i = 0; i < m.gb_raw_count; ++i) m.hit_ids[i] = m.gb_raw_ids[i];
  return m.gb_raw_count;
}

}  // namespace

int jp_split_start(const UnicodeString& text) {
  for (size_t p = text.size(); p >= 2; --p)
    if (!is_kana(text[p - 1])) return static_cast<int>(p);
  return 1;
}

int32_t s_j_cand_list(TfMain& m, DataHandle headword_file, DataHandle index_file, int32_t text_number,
                      int32_t keep) {
  std::vector<int32_t> addresses = record_addresses(m, index_file, text_number);
  if (addresses.empty()) return 0;
  if (keep == 0) selection_clear(m, 1);
  int32_t rows = 0;
  for (int32_t address : addresses) {
    JpHeadword hw;
    if (!read_jp_headword(m, headword_file, address, hw)) continue;
    UnicodeString row = written_and_reading(i_tan2str(m, hw.i_tan_h, word_key::kJapaneseWord),
                                            i_tan2str(m, hw.i_tan_f, word_key::kReading));
    selection_add(m, row, f_itoa_pad(m, hw.i_mid_jp, 0));
    ++rows;
  }
  return rows;
}

int32_t s_j_deinfl(TfMain& m, const UnicodeString& text, int kind) {
  analysis_run_start(m);
  int32_t count = 0;
  int32_t n = f_key_find(m, text, kind, 0, 0);
  if (n >= 1) {
    int index_slot = kind == word_key::kReading ? mf::d61_3 : mf::d61_2;
    count = s_j_cand_list(m, m.fp_main[mf::d61_0], m.fp_main[index_slot], n, 0);
    if (m.ud_use == 1) {
      slot_to_user(m, mf::d61_0);
      slot_to_user(m, index_slot);
      count += s_j_cand_list(m, m.fp_main[mf::d61_0], m.fp_main[index_slot], n, count);
      slot_to_builtin(m, mf::d61_0);
      slot_to_builtin(m, index_slot);
    }
  } else if (text.size() >= 2) {
    count = deinflect(m, text, kind);
  }
  if (count < 1) {
    selection_header_empty(m);
  } else {
    // The first row is selected before its page is built, so the page shows that row.
    selection_select_first(m);
    detail_html_jp(m, -1);
    s_select_head(m, count);
  }
  return count;
}
