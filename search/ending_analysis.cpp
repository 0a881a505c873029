// Russian ending analysis and the direct look-up of a word.
#include "search/ending_analysis.h"

#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "platform/dialogs.h"
#include "search/reflexive.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "store/word_key_lookup.h"

namespace {

constexpr int kMaxClassHits = 120;  // dictionary-form headwords that the direct look-up keeps

// The paradigm entries of derived dictionary forms that the second step follows: the superlative
// and the four participles (bare codes).
// clang-format off
constexpr int32_t kDerivedFormCodes[] = {16, 1280, 1536, 1792, 2048};
// clang-format on

// Paradigm classes whose dictionary form is itself a derived form.
bool is_derived_class(int32_t c_hep) { return (c_hep >= 200 && c_hep <= 225) || (c_hep >= 240 && c_hep <= 299); }

bool is_derived_form_code(int32_t code) {
  for (int32_t c : kDerivedFormCodes)
    if (c == code) return true;
  return false;
}

// What a paradigm's class says: the number of forms and the code of the dictionary form.
struct ParadigmClass {
  bool found = false;
  int32_t c_hep = 0;
  int n_forms = 0;
  int32_t dict_code = 0;
};

ParadigmClass paradigm_class(TfMain& m, int32_t paradigm) {
  ParadigmClass cls;
  cls.c_hep = f_ndx_bsearch(m, paradigm, 0, m.fp_main[mf::d4c_0], 2, 0, 2, m.w_d4c_0, 0);
  if (cls.c_hep < 0) return cls;
  int32_t offset = f_ndx_bsearch(m, cls.c_hep, 0, m.fp_main[mf::d7_1], 2, 0, 4, m.w_d7_1_1, m.base_d7_1[1]);
  if (offset < 0) return cls;
  DataHandle d7_0 = m.fp_main[mf::d7_0];
  if (!store_seek(d7_0, int64_t{m.base_d7_0[1]} + offset)) return cls;
  cls.n_forms = f_get_be(m, 1, d7_0);
  cls.dict_code = f_get_be(m, 2, d7_0);
  cls.found = cls.n_forms > 0;
  return cls;
}

// The ending number of one form of a paradigm, -1 when the paradigm has no such form.
int32_t paradigm_ending(TfMain& m, int32_t paradigm, int32_t code) {
  if (code == 0) return -1;  // a second key of 0 would mean "no second key"
  return f_ndx_bsearch(m, paradigm, code, m.fp_main[mf::d5a_0], 2, 2, 4, m.w_d5a_0, 0);
}

// A paradigm entry that holds the ending of one split of the analysed word.
struct EndingEntry {
  UnicodeString stem;
  int32_t ending = 0;    // i_gb
  int32_t paradigm = 0;  // s_pt_h
  int32_t code = 0;      // s_hen with the variant bits 12 and 13 cleared
};

// Every split of text into a stem and an ending of at least one letter, and every paradigm entry of
// that ending, in split order and index order. The run lists are copied at once because the
// callers search again before they use them.
std::vector<EndingEntry> ending_entries(TfMain& m, const UnicodeString& text) {
  std::vector<EndingEntry> entries;
  for (size_t j = 0; j < text.size(); ++j) {
    int32_t ending = f_key_find(m, text.substr(j), word_key::kEnding, 0, 0);
    if (ending <= 0) continue;
    int32_t n = f_ndx_bound(m, m.fp_main[mf::d5a_2], 0, ending, 4, m.w_d5a_2, 8, 0);
    std::vector<int32_t> addresses = run_list_copy(m.run_val, n);
    for (int32_t address : addresses) {
      DataHandle d5a_0 = m.fp_main[mf::d5a_0];
      if (!store_seek(d5a_0, address)) continue;
      EndingEntry entry;
      entry.stem = text.substr(0, j);
      entry.ending = ending;
      entry.paradigm = f_get_be(m, 2, d5a_0);
      entry.code = f_get_be(m, 2, d5a_0) & 0xCFFF;
      entries.push_back(entry);
    }
  }
  return entries;
}

// The stem and reflexive flag of each pass: the word as written, and for a word ending in "ся" or
// "сь" also the word without them.
struct Pass {
  UnicodeString text;
  bool reflexive = false;
};

std::vector<Pass> analysis_passes(const UnicodeString& word) {
  std::vector<Pass> passes{{word, false}};
  if (has_reflexive_ending(word)) passes.push_back({word.substr(0, word.size() - 2), true});
  return passes;
}

// A headword built on a dictionary-form word, as its d1_0 record gives it.
struct HeadwordRef {
  int32_t i_mid = 0;
  uint8_t c_hin = 0;
  int32_t paradigm = 0;  // s_pt_h
  uint8_t mask = 0;      // first byte of i_mid_impf (record offset 21)
};

// The headwords whose dictionary form is word number word_id (d1_2 entries with that i_gen). A user
// number is looked up in the user twins of d1_2 and d1_0; the slots are switched back afterwards.
std::vector<HeadwordRef> headwords_of_word(TfMain& m, int32_t word_id) {
  bool user = is_user_number(m, word_id);
  if (user) {
    slot_to_user(m, mf::d1_2);
    slot_to_user(m, mf::d1_0);
  }
  int32_t n = f_ndx_bound(m, m.fp_main[mf::d1_2], 0, word_id, 4, m.w_d1_2, 8, 0);
  std::vector<int32_t> addresses = run_list_copy(m.run_val, n);
  std::vector<HeadwordRef> headwords;
  DataHandle d1_0 = m.fp_main[mf::d1_0];
  for (int32_t address : addresses) {
    if (!store_seek(d1_0, address)) continue;
    HeadwordRef hw;
    hw.i_mid = f_get_be(m, 4, d1_0);
    store_skip(d1_0, 4);  // i_gen
    hw.c_hin = static_cast<uint8_t>(f_get_be(m, 1, d1_0));
    store_skip(d1_0, 2);  // s_pt
    hw.paradigm = f_get_be(m, 2, d1_0);
    store_skip(d1_0, 8);  // s_rik to c_live and keimei_ptn
    hw.mask = static_cast<uint8_t>(f_get_be(m, 1, d1_0));
    headwords.push_back(hw);
  }
  if (user) {
    slot_to_builtin(m, mf::d1_2);
    slot_to_builtin(m, mf::d1_0);
  }
  return headwords;
}

// Whether a headword of a part of speech can have a form with this code: nouns only cases (or, with
// a person mask, the persons and numbers the mask allows), adjectives only adjectival declension,
// verbs any plain verb form; other parts of speech take any code.
bool accepts_form_code(const UnicodeString& pos_code, int32_t code, uint8_t mask) {
  char16_t kind = pos_code.empty() ? u'0' : pos_code[0];
  switch (kind) {
    case u'1':
      if (mask != 0) {
        int32_t d = (code >> 3) & 0x807;
        return (code & 0x403F) == code && (code & 7) != code && (d & mask) == d;
      }
      return (code & 0x1F) == code;
    case u'2':
      return (code & 0x403F) == code;
    case u'3':
      return (code & 0xFFF) == code;
    default:
      return true;
  }
}

// A word that is nothing but an ending (ами, ом) is no form of a headword that merely is spelt like
// that paradigm's dictionary ending (the preposition о): it is a form only of a headword of that very
// paradigm, one that spells its forms whole (идти: иду, шёл). -1: the split had a stem.
int32_t whole_form_paradigm(const EndingEntry& entry) { return entry.stem.empty() ? entry.paradigm : -1; }

bool fits_whole_form_paradigm(const HeadwordRef& hw, int32_t paradigm) { return paradigm < 0 || hw.paradigm == paradigm; }

// A dictionary-form candidate was found: lists it and the headwords on it that accept the form.
void add_candidate(TfMain& m, int32_t base, int32_t code, uint8_t keep_codes, int32_t whole_paradigm) {
  if (f_gb_dup(m, m.gb_cand_count, base, code, 0, keep_codes)) return;
  analysis_list_append(m, m.gb_cand_ids, m.gb_cand_codes, m.gb_cand_count, base, code);
  for (const HeadwordRef& hw : headwords_of_word(m, base)) {
    if (!fits_whole_form_paradigm(hw, whole_paradigm)) continue;
    if (!accepts_form_code(f_rhinshi_name(m, hw.c_hin, 2), code, hw.mask)) continue;
    if (!f_gb_dup(m, m.gb_raw_count, hw.i_mid, code, 1, keep_codes))
      analysis_list_append(m, m.gb_raw_ids, m.gb_raw_codes, m.gb_raw_count, hw.i_mid, code);
  }
}

// Follows one paradigm entry of the first step to the dictionary form of its paradigm.
void follow_entry(TfMain& m, const EndingEntry& entry, bool reflexive, uint8_t keep_codes) {
  ParadigmClass cls = paradigm_class(m, entry.paradigm);
  if (!cls.found) return;
  int32_t dict_code = cls.dict_code;
  for (int attempt = 0; attempt < 2; ++attempt) {
    int32_t w = paradigm_ending(m, entry.paradigm, dict_code);
    if (w < 0) return;
    UnicodeString candidate = entry.stem + i_tan2str(m, w, word_key::kEnding);
    if (reflexive) candidate += reflexive_ending_for(candidate);
    int32_t base = f_key_find(m, candidate, word_key::kRussianWord, 0, 0);
    if (base > 0) {
      add_candidate(m, base, entry.code, keep_codes, whole_form_paradigm(entry));
      return;
    }
    if (is_derived_class(cls.c_hep)) {
      f_gb_anal_sub(m, candidate, entry.code, cls.n_forms, dict_code, entry.paradigm, entry.ending, keep_codes);
      if (m.gb_raw_count != 0) return;
    }
    // Nouns may be listed by their plural, adjectives by their plural nominative.
    if (keep_codes == 0 && dict_code == 9)
      dict_code = 17;
    else if (dict_code == 33)
      dict_code = 57;
    else
      return;
  }
}

// The high byte of s_pt of a headword: 0 for the headwords that the analysis may list, -1 when the
// headword's record cannot be found. `du1_1_failed` records that the user index did not open.
int32_t headword_pt_high(TfMain& m, int32_t id, bool& du1_1_failed) {
  if (!is_user_number(m, id)) {
    DataHandle d1_0 = m.fp_main[mf::d1_0];
    if (f_ndx_bsearch(m, id, 0, d1_0, 4, 0, 4, m.w_d1_0, 0) == -1) return -1;
    store_skip(d1_0, 1);  // c_hin
    return f_get_be(m, 1, d1_0);
  }
  const std::string& path = m.path_user[uf::du1_1];
  DataHandle du1_1 = store_open(path, "rb");
  if (du1_1 == nullptr) {
    if (!du1_1_failed) ShowMessage(u"f_gb_anal: File " + Utf8ToUnicode(path) + u" cannot be opened.");
    du1_1_failed = true;
    return -1;
  }
  int32_t address = f_ndx_bsearch(m, id, 0, du1_1, 4, 0, 4, m.w_du1_1, 0);
  store_close(du1_1);
  if (address < 0) return -1;
  slot_to_user(m, mf::d1_0);
  DataHandle d1_0 = m.fp_main[mf::d1_0];
  int32_t high = -1;
  if (store_seek(d1_0, int64_t{address} + 4)) {
    f_get_be(m, 4, d1_0);  // i_gen
    store_skip(d1_0, 1);   // c_hin
    high = f_get_be(m, 1, d1_0);
  }
  slot_to_builtin(m, mf::d1_0);
  return high;
}

// Keeps the raw headwords whose s_pt high byte is 0, in raw-list order, as the result.
void final_filter(TfMain& m) {
  bool du1_1_failed = false;
  int32_t kept = 0;
  for (int32_t i = 0; i < m.gb_raw_count; ++i) {
    if (headword_pt_high(m, m.gb_raw_ids[i], du1_1_failed) != 0) continue;
    m.hit_ids[kept] = m.gb_raw_ids[i];
    m.hit_codes[kept] = m.gb_raw_codes[i];
    ++kept;
  }
  m.gb_raw_count = kept;
}

void rewind_file(DataHandle handle) { store_seek(handle, 0); }

}  // namespace

void analysis_run_start(TfMain& m) { m.list_full_reported = 0; }

bool analysis_list_append(TfMain& m, int32_t* ids, int32_t* codes, int32_t& count, int32_t id, int32_t code) {
  if (count >= kHitListMax) {
    if (!m.list_full_reported) {
      m.list_full_reported = 1;
      UnicodeString n = f_itoa_pad(m, count + 1, 0);
      UnicodeString limit = f_itoa_pad(m, kHitListMax, 0);
      f_lang_msg(m, 0, u"Number of analysis results(" + n + u") is over limit max value" + limit + u".", u"",
                 u"解析結果の数(" + n + u")が限界最大値" + limit + u"を超えています。", u"");
    }
    return false;
  }
  ids[count] = id;
  if (codes != nullptr) codes[count] = code;
  ++count;
  return true;
}

bool f_gb_dup(TfMain& m, int32_t count, int32_t id, int32_t code, int list, uint8_t compare_codes) {
  const int32_t* ids = list == 0 ? m.gb_cand_ids : m.gb_raw_ids;
  const int32_t* codes = list == 0 ? m.gb_cand_codes : m.gb_raw_codes;
  if (count > kHitListMax) count = kHitListMax;
  for (int32_t i = 0; i < count; ++i)
    if (ids[i] == id && (compare_codes == 0 || codes[i] == code)) return true;
  return false;
}

int32_t f_gb_anal(TfMain& m, const UnicodeString& word, uint8_t keep_codes) {
  analysis_run_start(m);
  for (int slot : {mf::d1_0, mf::d1_2, mf::d4c_0, mf::d5a_0, mf::d5a_2}) rewind_file(m.fp_main[slot]);
  m.gb_cand_count = 0;
  m.gb_raw_count = 0;
  for (const Pass& pass : analysis_passes(word))
    for (const EndingEntry& entry : ending_entries(m, pass.text)) follow_entry(m, entry, pass.reflexive, keep_codes);
  final_filter(m);
  return m.gb_raw_count;
}

namespace {

// The forms of paradigm1 from its dictionary form on, n_forms of them in code order, that have
// ending1: the forms the analysed word can be of a derived headword.
std::vector<int32_t> forms_with_ending(TfMain& m, int32_t paradigm1, int32_t dict_code1, int n_forms,
                                       int32_t ending1) {
  std::vector<int32_t> forms;
  DataHandle d5a_0 = m.fp_main[mf::d5a_0];
  int32_t n = f_ndx_bound(m, d5a_0, 0, paradigm1, 2, m.w_d5a_0, 0, 0);
  std::vector<int32_t> positions = run_list_copy(m.run_pos, n);
  bool started = false;
  int walked = 0;
  for (int32_t k : positions) {
    if (walked >= n_forms) break;
    if (!store_seek(d5a_0, 4 + int64_t{k - 1} * m.w_d5a_0 + 2)) break;
    int32_t form = f_get_be(m, 2, d5a_0);
    int32_t ending = f_get_be(m, 4, d5a_0);
    if (!started && form != dict_code1) continue;
    started = true;
    ++walked;
    if (ending == ending1) forms.push_back(form);
  }
  return forms;
}

// The form code of a derived headword's form: the participle's type added to the adjectival form,
// or the superlative mark.
int32_t combined_code(int32_t form, int32_t code2) {
  if (code2 != 16) return form + code2;
  return form == 33 ? 33 : form + 0x4000;
}

// Follows one participle or superlative entry of the second step to its verb or adjective.
void follow_derived_entry(TfMain& m, const EndingEntry& entry, bool reflexive, int32_t code1, int n_forms,
                          int32_t dict_code1, int32_t paradigm1, int32_t ending1, uint8_t keep_codes) {
  int32_t code2 = entry.code;
  if (!is_derived_form_code(code2)) return;
  ParadigmClass cls = paradigm_class(m, entry.paradigm);
  if (!cls.found) return;
  int32_t w = paradigm_ending(m, entry.paradigm, cls.dict_code);
  if (w < 0) return;
  UnicodeString candidate = entry.stem + i_tan2str(m, w, word_key::kEnding);
  if (reflexive) candidate += reflexive_ending_for(candidate);
  int32_t base2 = f_key_find(m, candidate, word_key::kRussianWord, 0, 0);
  if (base2 <= 0) return;
  if (f_gb_dup(m, m.gb_cand_count, base2, code2, 0, keep_codes)) return;
  analysis_list_append(m, m.gb_cand_ids, m.gb_cand_codes, m.gb_cand_count, base2, code2);
  for (const HeadwordRef& hw : headwords_of_word(m, base2)) {
    if (!fits_whole_form_paradigm(hw, whole_form_paradigm(entry))) continue;
    bool verb = hw.c_hin >= 69 && hw.c_hin <= 81;
    if (!verb && code2 != 16) continue;
    if (keep_codes == 0) {
      if (!f_gb_dup(m, m.gb_raw_count, hw.i_mid, 0, 1, 0))
        analysis_list_append(m, m.gb_raw_ids, m.gb_raw_codes, m.gb_raw_count, hw.i_mid, code1);
      continue;
    }
    for (int32_t form : forms_with_ending(m, paradigm1, dict_code1, n_forms, ending1)) {
      int32_t code = combined_code(form, code2);
      if (!f_gb_dup(m, m.gb_raw_count, hw.i_mid, code, 1, 1))
        analysis_list_append(m, m.gb_raw_ids, m.gb_raw_codes, m.gb_raw_count, hw.i_mid, code);
    }
  }
}

}  // namespace

int32_t f_gb_anal_sub(TfMain& m, const UnicodeString& candidate, int32_t code1, int n_forms, int32_t dict_code1,
                      int32_t paradigm1, int32_t ending1, uint8_t keep_codes) {
  for (const Pass& pass : analysis_passes(candidate))
    for (const EndingEntry& entry : ending_entries(m, pass.text))
      follow_derived_entry(m, entry, pass.reflexive, code1, n_forms, dict_code1, paradigm1, ending1, keep_codes);
  return m.gb_raw_count;
}

int32_t f_class_chk(TfMain& m, const UnicodeString& word) {
  int32_t id = f_key_find(m, word, word_key::kRussianWord, 0, 0);
  if (id < 0) id = 0;
  m.word_key_id = id;
  if (id == 0) return 0;
  analysis_run_start(m);

  // Headwords whose dictionary form is the word, with the code of that dictionary form.
  std::vector<HeadwordRef> headwords;
  if (m.ud_use == 1 || !is_user_number(m, id)) headwords = headwords_of_word(m, id);
  int32_t count = 0;
  int32_t last_kept = 0;
  for (const HeadwordRef& hw : headwords) {
    if (count >= kMaxClassHits) break;
    if (count > 0 && hw.i_mid == last_kept) continue;
    m.hit_ids[count] = hw.i_mid;
    m.hit_codes[count] = f_rhinshi_class(m, hw.c_hin);
    last_kept = hw.i_mid;
    ++count;
  }

  // Headwords that list the word as one of their forms.
  DataHandle d2_2 = m.fp_main[mf::d2_2];
  rewind_file(d2_2);
  int32_t n = f_ndx_bound(m, d2_2, 0, id, 4, m.w_d2_2, 10, 0);
  std::vector<int32_t> addresses = run_list_copy(m.run_val, n);
  DataHandle d2_0 = m.fp_main[mf::d2_0];
  for (int32_t address : addresses) {
    if (!store_seek(d2_0, address)) continue;
    int32_t i_mid = f_get_be(m, 4, d2_0);
    int32_t s_hen = f_get_be(m, 2, d2_0);
    bool listed = false;
    for (int32_t i = 0; i < count && !listed; ++i) listed = m.hit_ids[i] == i_mid;
    if (!listed) analysis_list_append(m, m.hit_ids, m.hit_codes, count, i_mid, s_hen);
  }
  return count;
}
