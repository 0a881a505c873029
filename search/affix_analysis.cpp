// Affix analysis of unregistered Russian words and its explanation blocks.
#include "search/affix_analysis.h"

#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "search/ending_analysis.h"
#include "search/kana_conv.h"
#include "search/reflexive.h"
#include "search/select_head.h"
#include "search/selection_lists.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_slots.h"
#include "store/form_codes.h"
#include "store/index_table.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "store/text_codes.h"
#include "store/word_key_lookup.h"
#include "view/detail_ru.h"
#include "view/html_escape.h"
#include "view/word_restore.h"

namespace {

constexpr uint8_t kCodeSetRussian = 11;
constexpr uint8_t kCodeSetJapanese = 22;
constexpr size_t kMaxSuffixItems = 10;
constexpr size_t kMaxSavedCodes = 20;
constexpr size_t kMaxGlossLines = 20;
constexpr int kMaxFormLabels = 20;

UnicodeString three_digits(TfMain& m, int32_t n) { return f_itoa_pad(m, n, 3); }

// The count in the first three characters of an analysis result.
int32_t leading_count(const UnicodeString& result) { return StrToIntDef(result.substr(0, 3), 0); }

// Splits text at sep; at most max_parts parts, the last one keeping the rest.
std::vector<UnicodeString> split(const UnicodeString& text, char16_t sep, size_t max_parts) {
  std::vector<UnicodeString> parts;
  size_t start = 0;
  while (parts.size() + 1 < max_parts) {
    size_t at = text.find(sep, start);
    if (at == UnicodeString::npos) break;
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Reads a length byte and that many stored characters of a code set at the file's position.
UnicodeString read_counted_text(TfMain& m, DataHandle file, uint8_t code_set) {
  int count = f_get_be(m, 1, file);
  int width = code_set_width(code_set);
  std::vector<uint8_t> bytes(static_cast<size_t>(count * width));
  size_t got = store_read(file, bytes.data(), bytes.size());
  return s_code2str(m, static_cast<int>(got) / width, bytes.data(), code_set);
}

// A prefix found in the prefix table, with its record (block label and glosses).
struct PrefixRecord {
  UnicodeString text;
  uint8_t hin = 0;
  UnicodeString glosses;
};

PrefixRecord read_prefix_record(TfMain& m, int32_t number, const UnicodeString& text) {
  PrefixRecord rec;
  rec.text = text;
  int32_t address = f_ndx_bsearch(m, number, 0, m.fp_main[mf::d7_1], 4, 0, 4, 8, m.base_d7_1[2]);
  DataHandle d7_0 = m.fp_main[mf::d7_0];
  if (address < 0 || !store_seek(d7_0, int64_t{m.base_d7_0[2]} + address)) return rec;
  read_counted_text(m, d7_0, kCodeSetRussian);  // the key text itself
  rec.hin = static_cast<uint8_t>(f_get_be(m, 1, d7_0));
  rec.glosses = read_counted_text(m, d7_0, kCodeSetJapanese);
  return rec;
}

// The fields of a headword record that the stem check shows.
struct StemHeadword {
  bool found = false;
  int32_t i_gen = 0;
  uint8_t s_rik = 0;
  uint8_t s_rik2 = 0;
  int32_t i_hyj = 0;
};

StemHeadword read_stem_headword(TfMain& m, int32_t id) {
  StemHeadword hw;
  bool user = is_user_number(m, id);
  if (user) slot_to_user(m, mf::d1_0);
  DataHandle d1_0 = m.fp_main[mf::d1_0];
  hw.i_gen = f_ndx_bsearch(m, id, 0, d1_0, 4, 0, 4, m.w_d1_0, 0);
  if (hw.i_gen != -1) {
    hw.found = true;
    store_skip(d1_0, 5);  // c_hin, s_pt, s_pt_h
    hw.s_rik = static_cast<uint8_t>(f_get_be(m, 1, d1_0));
    hw.s_rik2 = static_cast<uint8_t>(f_get_be(m, 1, d1_0));
    hw.i_hyj = f_get_be(m, 4, d1_0);
  }
  if (user) slot_to_builtin(m, mf::d1_0);
  return hw;
}

// The collected form codes of the last suffix look-up, up to their 0 entry.
std::vector<int32_t> saved_code_list(TfMain& m) {
  std::vector<int32_t> codes;
  for (size_t i = 0; i < m.code_list.size() && codes.size() < kMaxSavedCodes && m.code_list[i] != 0; ++i)
    codes.push_back(m.code_list[i]);
  return codes;
}

void restore_code_list(TfMain& m, const std::vector<int32_t>& codes) {
  for (size_t i = 0; i < codes.size(); ++i) m.code_list[i] = codes[i];
  m.code_list[codes.size()] = 0;
}

UnicodeString restored(TfMain& m, const UnicodeString& text) {
  return f_word_restore(m, text, static_cast<uint32_t>(m.cap_mask), 0, 0);
}

// One item of a suffix's gloss list: what the stem needs to become the base word, and the meaning.
struct SuffixItem {
  UnicodeString completion;
  UnicodeString gloss;
};

SuffixItem suffix_item(const UnicodeString& item) {
  size_t at = item.find(u';');
  if (at == UnicodeString::npos) return {UnicodeString(), item};
  return {item.substr(0, at), item.substr(at + 1)};
}

// Whether the last look-up of a suffix or an affix word found a key equal to its text: the look-up
// also answers for a text that only begins a key (ос of ость), and leaves the form codes of the equal
// keys alone in the code list.
bool found_whole_affix(TfMain& m) { return m.code_list[0] != 0; }

// The suffix step: the longest tail that is a suffix and whose stem, completed, is a dictionary
// word. Returns true with the result when one is found.
bool suffix_step(TfMain& m, const UnicodeString& word, uint8_t stage, uint8_t keep_codes, uint8_t mode,
                 const UnicodeString& reflexive_ending, UnicodeString& result) {
  for (size_t start = 0; start < word.size(); ++start) {
    int32_t address = f_key_find(m, word.substr(start), word_key::kSuffix, 0, 0);
    if (address <= 0 || !found_whole_affix(m)) continue;
    std::vector<int32_t> codes = saved_code_list(m);
    AffixRecord sfx = read_affix_record(m, int64_t{m.base_d7_2[3]} + address);
    UnicodeString stem = word.substr(0, start);
    for (const UnicodeString& text : split(sfx.glosses, u':', kMaxSuffixItems)) {
      SuffixItem item = suffix_item(text);
      UnicodeString base = stem + item.completion;
      int32_t n = f_stem_chk(m, base, UnicodeString(), reflexive_ending, keep_codes, mode + 2, stem + sfx.text);
      if (n <= 0) continue;
      restore_code_list(m, codes);
      if (stage == 1) {
        m.affix_stem = restored(m, base);
        m.affix_word = restored(m, word);
        result = f_affix_html(m, u"-" + sfx.text, sfx.sc_hin, m.affix_word, m.affix_stem, item.gloss, 5);
      } else {
        m.anal_flags += 8;
        m.affix_stem = restored(m, stem + sfx.text);
        result = three_digits(m, n);
      }
      return true;
    }
  }
  return false;
}

// What the prefix step found.
struct PrefixFind {
  int prefixes = 0;  // 0, 1 or 2
  PrefixRecord first, second;
  int32_t affix_word_address = 0;  // of the affix word after the prefixes, 0 when none
  UnicodeString analysed;          // the part that led to a headword
  UnicodeString after_prefixes;    // the letters after the prefixes
  int32_t count = 0;
};

bool is_prefix(TfMain& m, const UnicodeString& text, int32_t& number) {
  number = f_key_find(m, text, word_key::kPrefix, 0, 0);
  return number > 0;
}

int32_t affix_word_at(TfMain& m, const UnicodeString& rest) {
  if (rest.empty()) return 0;
  int32_t address = f_key_find(m, rest, word_key::kAffixWord, 0, 0);
  return address > 0 && found_whole_affix(m) ? address : 0;
}

// A word after a prefix is a base of two letters or more: one letter left over (безо: без + о,
// высок: вы + со + к) is a preposition or a conjunction by chance, never the word the prefix is on.
constexpr size_t kMinPrefixedBase = 2;

bool can_be_prefixed_base(const UnicodeString& rest) { return rest.size() >= kMinPrefixedBase; }

// The second prefix inside rest (after the first prefix); true when it leads somewhere.
bool second_prefix(TfMain& m, const UnicodeString& rest, uint8_t stage, uint8_t keep_codes, uint8_t mode,
                   const UnicodeString& reflexive_ending, PrefixFind& find) {
  for (size_t len = rest.size(); len >= 1; --len) {
    UnicodeString pfx2 = rest.substr(0, len);
    int32_t number = 0;
    if (!is_prefix(m, pfx2, number)) continue;
    PrefixRecord rec = stage == 1 ? read_prefix_record(m, number, pfx2) : PrefixRecord{pfx2, 0, {}};
    UnicodeString rest2 = rest.substr(len);
    if (int32_t address = affix_word_at(m, rest2)) {
      m.anal_flags = 7;
      find = {2, find.first, rec, address, UnicodeString(), rest2, 1};
      return true;
    }
    if (!can_be_prefixed_base(rest2)) continue;
    int32_t n = f_stem_chk(m, rest2, find.first.text + pfx2, reflexive_ending, keep_codes, mode, UnicodeString());
    if (n > 0) {
      m.anal_flags += 3;
      find = {2, find.first, rec, 0, rest2, rest2, n};
      return true;
    }
  }
  return false;
}

PrefixFind prefix_step(TfMain& m, const UnicodeString& word, uint8_t stage, uint8_t keep_codes, uint8_t mode,
                       const UnicodeString& reflexive_ending) {
  PrefixFind find;
  for (size_t len = word.size(); len >= 1; --len) {
    UnicodeString pfx = word.substr(0, len);
    int32_t number = 0;
    if (!is_prefix(m, pfx, number)) continue;
    find.first = stage == 1 ? read_prefix_record(m, number, pfx) : PrefixRecord{pfx, 0, {}};
    UnicodeString rest = word.substr(len);
    if (int32_t address = affix_word_at(m, rest)) {
      m.anal_flags = 5;
      find = {1, find.first, {}, address, UnicodeString(), rest, 1};
      return find;
    }
    int32_t n = can_be_prefixed_base(rest) ? f_stem_chk(m, rest, pfx, reflexive_ending, keep_codes, mode, UnicodeString()) : 0;
    if (n > 0) {
      m.anal_flags += 1;
      find = {1, find.first, {}, 0, rest, rest, n};
      return find;
    }
    if (second_prefix(m, rest, stage, keep_codes, mode, reflexive_ending, find)) return find;
  }
  return PrefixFind{};
}

// Puts the hyphen taken out of the word back into the analysed part. The hyphen stood before letter
// `hyphen` (1-based) of the word without it; the part starts after `part_start` letters of that word.
// A part that begins the word gets the hyphen when it is long enough; a part after the prefixes
// gets it only when the hyphen lay inside it, not between it and the prefixes.
UnicodeString with_hyphen(const UnicodeString& part, size_t hyphen, size_t part_start) {
  if (hyphen == 0 || hyphen - 1 < part_start) return part;
  size_t at = hyphen - 1 - part_start;  // letters of the part before the hyphen
  if ((part_start > 0 && at == 0) || at >= part.size()) return part;
  return part.substr(0, at) + u"-" + part.substr(at);
}

}  // namespace

AffixRecord read_affix_record(TfMain& m, int64_t position) {
  AffixRecord rec;
  DataHandle d7_2 = m.fp_main[mf::d7_2];
  if (!store_seek(d7_2, position)) return rec;
  rec.text = read_counted_text(m, d7_2, kCodeSetRussian);
  rec.accent = static_cast<uint8_t>(f_get_be(m, 1, d7_2));
  rec.sc_hin = static_cast<uint8_t>(f_get_be(m, 1, d7_2));
  rec.glosses = read_counted_text(m, d7_2, kCodeSetJapanese);
  return rec;
}

int32_t f_stem_chk(TfMain& m, const UnicodeString& word, const UnicodeString& prefix, const UnicodeString& suffix,
                   uint8_t keep_codes, uint8_t mode, const UnicodeString& replacement) {
  m.anal_flags = 0;
  uint8_t flag = 64;
  int32_t n = f_class_chk(m, word);
  if (n <= 0) {
    flag = 32;
    n = f_gb_anal(m, word, keep_codes);
    if (n <= 0) return 0;
  }
  m.anal_flags = flag;
  if (mode == 0) return n;
  selection_clear(m, 0);
  std::vector<int32_t> kept;
  for (int32_t i = 0; i < n; ++i) {
    int32_t id = m.hit_ids[i];
    StemHeadword hw = read_stem_headword(m, id);
    m.cap_mask = hw.i_hyj;
    UnicodeString base = hw.found ? i_tan2str(m, hw.i_gen, word_key::kRussianWord) : UnicodeString();
    if (mode >= 2 && base != word) continue;
    kept.push_back(id);
    if (mode == 2) continue;
    UnicodeString text = f_word_restore(m, replacement.empty() ? base : replacement,
                                        static_cast<uint32_t>(m.cap_mask), hw.s_rik, hw.s_rik2);
    UnicodeString tail = suffix;
    if (replacement.empty() && is_reflexive_ending(suffix)) tail = reflexive_ending_for(text);
    selection_add(m, prefix + text + tail, f_itoa_pad(m, id, 0));
  }
  int32_t count = static_cast<int32_t>(kept.size());
  if (mode >= 2 && count > 0 && count < n)
    for (int32_t i = 0; i < count; ++i) m.hit_ids[i] = kept[static_cast<size_t>(i)];
  if (count > 0) selection_select_first(m);
  return count;
}

UnicodeString f_affix_anal(TfMain& m, const UnicodeString& word_in, uint8_t stage, uint8_t keep_codes, uint8_t mode,
                           const UnicodeString& reflexive_ending) {
  UnicodeString result;
  if (stage != 255 && suffix_step(m, word_in, stage, keep_codes, mode, reflexive_ending, result)) return result;

  UnicodeString word = word_in;
  size_t hyphen = word.find(u'-');
  hyphen = hyphen == UnicodeString::npos ? 0 : hyphen + 1;
  if (hyphen > 0) word.erase(hyphen - 1, 1);

  PrefixFind find = prefix_step(m, word, stage, keep_codes, mode, reflexive_ending);
  AffixRecord affix_word;
  if (find.affix_word_address != 0) affix_word = read_affix_record(m, int64_t{m.base_d7_2[2]} + find.affix_word_address);
  UnicodeString prefixes = find.first.text + find.second.text;

  if (stage != 1) {
    // The analysed part: the prefixes and the affix word (one row without a headword), or the stem
    // after the prefixes. The hyphen goes back in before the row is shown.
    const bool affix = find.affix_word_address != 0;
    if (affix) find.analysed = prefixes + affix_word.text;
    m.affix_stem = with_hyphen(find.analysed, hyphen, affix ? 0 : prefixes.size());
    if (affix) {
      m.hit_ids[0] = find.affix_word_address;
      selection_clear(m, 0);
      selection_add(m, m.affix_stem, u"-2");
      s_select_head(m, 1);
    }
    return three_digits(m, find.count);
  }

  if (find.prefixes >= 1) result += f_affix_html(m, find.first.text + u"-", 0, {}, {}, find.first.glosses, find.first.hin);
  if (find.prefixes == 2)
    result += f_affix_html(m, find.second.text + u"-", 0, {}, {}, find.second.glosses, find.second.hin);
  if (find.affix_word_address != 0) {
    UnicodeString tw = f_put_yo(m, affix_word.text, affix_word.accent);
    result += f_affix_html(m, u"-" + tw, affix_word.sc_hin, u"-" + find.after_prefixes, {}, affix_word.glosses, 4);
    find.analysed = prefixes + affix_word.text;
  }
  m.affix_stem = find.analysed;
  return result;
}

UnicodeString f_affix_drv(TfMain& m, const UnicodeString& word, uint8_t keep_codes, uint8_t mode) {
  UnicodeString result;
  int32_t n = f_stem_chk(m, word, {}, {}, keep_codes, mode, {});
  if (n > 0) {
    result = three_digits(m, n) + f_itoa_pad(m, m.anal_flags, 0);
  } else if (has_reflexive_ending(word)) {
    UnicodeString ending = word.substr(word.size() - 2);
    UnicodeString shortened = word.substr(0, word.size() - 2);
    n = f_stem_chk(m, shortened, {}, ending, keep_codes, mode, {});
    if (n == 0) n = leading_count(f_affix_anal(m, shortened, 255, keep_codes, mode, ending));
    if (n > 0) m.anal_flags += 16;
    result = three_digits(m, n);
  } else {
    result = f_affix_anal(m, word, 0, keep_codes, mode, {});
    n = leading_count(result);
  }
  if (mode == 1) {
    if (n < 1) {
      selection_header_empty(m);
    } else {
      selection_select_first(m);
      m.lPrePos->SetCaption(f_itoa_pad(m, m.anal_flags, 0));
      detail_html_ru(m, -1, keep_codes, mode);
      s_select_head(m, n);
    }
  }
  return result;
}

UnicodeString f_affix_html(TfMain& m, const UnicodeString& affix, uint8_t pos_value, const UnicodeString& word,
                           const UnicodeString& stem, const UnicodeString& glosses, int kind) {
  const UnicodeString& j = m.JpSpanOpener;
  UnicodeString html = u"<p class=MsoNormal><b>" + affix + u"</b>" + j;
  if (kind == 3) {
    html += u"&nbsp;&nbsp;&nbsp; &lt;接頭辞&gt;<br>";
  } else if (kind == 1) {
    html += u"&nbsp;&nbsp;&nbsp; &lt;前綴&gt;<br>";
  } else {
    UnicodeString pos_name = pos_value == 0 ? UnicodeString() : f_rhinshi_name(m, pos_value, m.disp_mode);
    html += u"&nbsp;&nbsp;&nbsp; &lt;後綴&gt;&nbsp;【" + pos_name + u"語尾】</span><br>" + html_escape(word) + j + u" |";
    for (int i = 0; i < kMaxFormLabels && m.code_list[static_cast<size_t>(i)] != 0; ++i)
      html += u"(" + form_label(m.code_list[static_cast<size_t>(i)], m.disp_mode != 0) + u")|";
    html += kind == 5 ? u"</span><br>" + html_escape(stem) + j : UnicodeString(u"<br>");
  }
  for (const UnicodeString& gloss : split(glosses, u':', kMaxGlossLines)) {
    if (gloss.empty()) break;
    html += u"&nbsp;" + gloss + u"<br>";
  }
  return html + u"</span></p>";
}

UnicodeString f_html_sja(TfMain& m) {
  const UnicodeString& j = m.JpSpanOpener;
  return u"<p class=MsoNormal><br><b>-ся/-сь</b>" + j + u"&nbsp;&nbsp;&nbsp; &lt;接尾辞&gt;<br>" +
         u"&nbsp;「～される」の意味(被動形)<br>" + u"&nbsp;「自分に～する」の意味<br>" + u"&nbsp;「互いに～し合う」の意味<br>" +
         u"</span></p>";
}
