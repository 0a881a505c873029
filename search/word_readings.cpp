// The readings of the words of a Russian input.
#include "search/word_readings.h"

#include <algorithm>
#include <string_view>

#include "app/main_form.h"
#include "search/affix_analysis.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/form_codes.h"
#include "store/index_table.h"
#include "store/keys.h"
#include "store/pos_codes.h"
#include "store/word_key_lookup.h"
#include "view/code_arithmetic.h"
#include "view/headword_records.h"

namespace {

// Outcome flags of the analysis (anal_flags).
constexpr uint8_t kFoundAsForm = 64;
constexpr uint8_t kFoundByEndings = 32;
constexpr uint8_t kFoundBySuffix = 8;
constexpr uint8_t kFoundWithAffixWord = 4;

constexpr uint8_t kFormAddressInIndex = 10;  // byte of the d2_0 address in a d2_2 record
constexpr int kPrepositionInForm = 12;       // byte of s_pre in a d2_0 record
constexpr uint8_t kPosCodeText = 2;          // f_rhinshi_name: the two-character code

// The animacy mark of a headword: the character at position c_live (from 1) of this text.
constexpr std::u16string_view kLiveMarks = u" 0123456789abcdefghijklmnopqrstuvwxyz";

UnicodeString live_mark(uint8_t c_live) {
  if (c_live < 1 || c_live > kLiveMarks.size()) return {};
  return UnicodeString(1, kLiveMarks[c_live - 1u]);
}

bool is_word_row(const RuToken& row) { return row.word_id != kPunctuationToken && row.word_id != kOtherToken; }

// A stored word form: its headword, code and preposition code.
struct StoredForm {
  int32_t headword = 0;
  int32_t code = 0;
  int32_t preposition = 0;
};

// The d2_0 records that the d2_2 run of the word id leads to; a record past the file's end is left out.
std::vector<StoredForm> stored_forms(TfMain& m, int32_t word_id) {
  const int32_t n = f_ndx_bound(m, m.fp_main[mf::d2_2], 0, word_id, 4, m.w_d2_2, kFormAddressInIndex, 0);
  std::vector<StoredForm> forms;
  DataHandle d2_0 = m.fp_main[mf::d2_0];
  for (int32_t address : run_list_copy(m.run_val, n)) {
    if (!store_seek(d2_0, address)) continue;
    StoredForm form;
    form.headword = f_get_be(m, 4, d2_0);
    form.code = f_get_be(m, 2, d2_0);
    if (!store_seek(d2_0, int64_t{address} + kPrepositionInForm)) continue;
    form.preposition = f_get_be(m, 2, d2_0);
    forms.push_back(form);
  }
  return forms;
}

// Collects the readings row by row. The part of speech and animacy read last stay in use for a code
// that needs no record, as one walk over the rows.
class ReadingCollector {
 public:
  ReadingCollector(TfMain& m, TokenTable& table) : m_(m), table_(table) {}

  std::vector<Reading> run() {
    for (size_t t = 0; t < table_.token_count; ++t) {
      for (size_t r : token_rows(table_, t)) {
        if (is_word_row(table_.rows[r])) collect(t, table_.rows[r]);
      }
    }
    return std::move(readings_);
  }

 private:
  void analyse(RuToken& row) {
    row.headword_count = static_cast<int32_t>(row.headwords.size());
    if (row.headword_count > 0) {
      row.flags = m_.anal_flags = kFoundAsForm;
      return;
    }
    const UnicodeString result = f_affix_drv(m_, row.key, 1, 0);
    row.analysed_form = m_.affix_stem;
    row.first_candidate = m_.hit_ids[0];
    row.flags = m_.anal_flags;
    row.headword_count = StrToIntDef(result.substr(0, 3), 0);
    if ((row.flags & kFoundAsForm) != 0) row.word_id = m_.word_key_id;
  }

  void collect(size_t token, RuToken& row) {
    analyse(row);
    row.reading_start = readings_.size();
    row.reading_count = 0;
    if (row.flags == 0) return;
    if ((row.flags & (kFoundBySuffix | kFoundWithAffixWord)) != 0) {
      for (size_t i = 0; i < kMaxAnalysisCodes && i < m_.code_list.size() && m_.code_list[i] != 0; ++i)
        add(row, row.first_candidate, m_.code_list[i]);
      return;
    }
    if ((row.flags & kFoundByEndings) != 0) {
      add_form(row, 0, m_.hit_ids[0], m_.hit_codes[0]);
      return;
    }
    const std::vector<StoredForm> forms = stored_forms(m_, row.word_id);
    for (size_t k = 0; k < forms.size(); ++k) {
      if (forms[k].preposition > 0 && !after_preposition(token, forms[k].preposition)) continue;
      add_form(row, k, forms[k].headword, forms[k].code);
    }
  }

  // True when a token before `token` is a form of the headword of the preposition code.
  bool after_preposition(size_t token, int32_t preposition) {
    const int32_t headword = f_kind_const(m_, static_cast<uint32_t>(preposition));
    if (headword == 0) return false;
    return std::any_of(table_.rows.begin(), table_.rows.begin() + static_cast<long>(token),
                       [headword](const RuToken& t) {
                         return std::find(t.headwords.begin(), t.headwords.end(), headword) != t.headwords.end();
                       });
  }

  // The readings of candidate form k of the row: the form itself and, for a nominative or genitive
  // that also serves as the accusative, that accusative.
  void add_form(RuToken& row, size_t k, int32_t headword, int32_t code) {
    for (int round = 0; round < 2; ++round) {
      code = code_plus21(m_, code);
      if (code_in_set(m_, round, code) && !read_headword(headword)) return;
      if (seen(row, k, headword, code)) return;
      if (!add(row, headword, code)) return;
      if (round == 0) code = code_partner(m_, code, pos_code_, live_mark_);
      if (code < 1) return;
    }
  }

  // Reads the part of speech and animacy of the headword; false when its record cannot be read.
  bool read_headword(int32_t headword) {
    const HeadwordRecord record = read_headword_record(m_, headword);
    if (record.i_gen <= 0) return false;
    pos_code_ = f_rhinshi_name(m_, record.c_hin, kPosCodeText);
    live_mark_ = live_mark(record.c_live);
    return true;
  }

  // True when one of the row's readings added for its last k candidate forms is this one.
  bool seen(const RuToken& row, size_t k, int32_t headword, int32_t code) const {
    const size_t from = std::max(row.reading_start, readings_.size() - std::min(k, readings_.size()));
    return std::any_of(readings_.begin() + static_cast<long>(from), readings_.end(),
                       [&](const Reading& r) { return r.headword == headword && r.code == code; });
  }

  bool add(RuToken& row, int32_t headword, int32_t code) {
    if (readings_.size() >= kMaxReadings) return false;
    readings_.push_back({headword, code, f_form_cat(m_, code)});
    ++row.reading_count;
    return true;
  }

  TfMain& m_;
  TokenTable& table_;
  std::vector<Reading> readings_;
  UnicodeString pos_code_;
  UnicodeString live_mark_;
};

}  // namespace

std::vector<size_t> token_rows(const TokenTable& table, size_t token) {
  const RuToken& row = table.rows[token];
  if (row.part_count == 0) return {token};
  std::vector<size_t> rows;
  for (int p = 0; p <= row.part_count; ++p) rows.push_back(row.first_part + static_cast<size_t>(p));
  return rows;
}

void add_hyphen_parts(TfMain& m, TokenTable& table) {
  for (size_t t = 0; t < table.token_count; ++t) {
    RuToken& token = table.rows[t];
    token.part_count = 0;
    token.first_part = table.rows.size();
    if (token.word_id != 0 || token.text.find(u'-') == UnicodeString::npos) continue;
    std::vector<RuToken> parts;
    UnicodeString rest = token.text;
    for (size_t hyphen = rest.find(u'-'); hyphen != UnicodeString::npos; hyphen = rest.find(u'-')) {
      const UnicodeString text = rest.substr(0, hyphen);
      const UnicodeString key = f_ru_key(m, text);
      parts.push_back({.text = text, .key = key, .separator = TokenSeparator::hyphen,
                       .word_id = f_key_find(m, key, word_key::kRussianWord, 0, 0)});
      rest = rest.substr(hyphen + 1);
    }
    const UnicodeString key = f_ru_key(m, rest);
    parts.push_back({.text = rest, .key = key, .separator = token.separator,
                     .word_id = f_key_find(m, key, word_key::kRussianWord, 0, 0)});
    if (table.rows.size() + parts.size() > kMaxTokenRows) continue;
    // The token's reference is not used after the table grows.
    table.rows[t].part_count = static_cast<int>(parts.size()) - 1;
    for (RuToken& part : parts) table.add(std::move(part));
  }
}

std::vector<Reading> collect_readings(TfMain& m, TokenTable& table) { return ReadingCollector(m, table).run(); }
