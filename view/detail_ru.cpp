#include "view/detail_ru.h"

#include <algorithm>
#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "search/affix_analysis.h"
#include "search/ending_analysis.h"
#include "search/history.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/form_codes.h"
#include "store/index_table.h"
#include "store/keys.h"
#include "store/pos_codes.h"
#include "store/word_key_lookup.h"
#include "view/code_arithmetic.h"
#include "view/detail_blocks.h"
#include "view/detail_lists.h"
#include "view/detail_source.h"
#include "view/headword_records.h"
#include "view/headword_text.h"
#include "view/page_files.h"
#include "view/ru_html.h"
#include "view/voice_file.h"

namespace {

using detail_source::kResultList;
using detail_source::kTranslationList;
using detail_source::kPhraseList;
using detail_source::kPartnerRow;
using detail_source::kRelatedRow;
using detail_source::kFullDetail;
using detail_source::kPopupTranslationList;
using detail_source::kPopupPhraseList;
using detail_source::kSearch;

// Analysis flags (lPrePos).
constexpr uint8_t kPlainHeadword = 64;
constexpr uint8_t kReflexive = 0x10;    // analysed without its reflexive ending -ся/-сь
constexpr uint8_t kAffixes = 0x0F;      // prefixes or suffixes were found
constexpr uint8_t kOnTypedWord = 0x0C;  // the affix analysis worked on the typed word
constexpr uint8_t kPrefixes = 0x03;     // the typed word carries one or two prefixes

constexpr int32_t kEmptyRecord = -2;
constexpr uint8_t kTextMode = 8;   // i_mid2tan1: the plain text
constexpr uint8_t kHtmlMode = 38;  // i_mid2tan1: the word as HTML in cur_word_html
constexpr int kRussianVoice = 0;   // s_voice_file: a Russian recording
constexpr int kRussianHistory = 0;
constexpr int kWordFormAddress = 10;  // byte of the d2_0 address in a d2_2 record

// c_live is a position from 1 in this text; the character there is the word's feature.
constexpr char16_t kFeatures[] = u" 0123456789abcdefghijklmnopqrstuvwxyz";

// The participle type codes that still stand after code_plus21: no form label follows them.
bool is_participle_type(int32_t code) { return code == 0x500 || code == 0x600 || code == 0x700 || code == 0x800; }

ListedEntry trimmed(ListedEntry entry) {
  entry.text = Trim(entry.text);
  return entry;
}

// The listed text and id of `mode` (the mode table of detail_html_ru).
ListedEntry listed_russian(TfMain& m, int32_t mode) {
  switch (mode) {
    case kResultList: return trimmed(listed_row(m.lbWordSelect, m.lbSelect));
    case kTranslationList: return trimmed(listed_row(m.lbWordTrans, m.lbTrans));
    case kPhraseList: return trimmed(listed_row(m.lbWordPhrase, m.lbPhrase));
    case kPartnerRow: return {true, -1, Trim(m.re_impf_word->Text()), m.cur_pair};
    case kRelatedRow: return {true, -1, Trim(m.re_tan_gen->Text()), m.cur_gen};
    case kFullDetail: return {true, -1, i_mid2tan1(m, m.cur_mid, kTextMode), m.cur_mid};
    case kPopupTranslationList:
      return fWordTrans != nullptr ? listed_row(fWordTrans->lbWordTrans, m.lbTrans) : ListedEntry{};
    case kPopupPhraseList:
      return fWordPhrase != nullptr ? trimmed(listed_row(fWordPhrase->lbWordPhrase, m.lbPhrase)) : ListedEntry{};
    default: return trimmed(listed_row(m.lbWordSelect, m.lbSelect, true));
  }
}

// The analysis flags of the page: a plain headword for the translation lists and the partner rows,
// else what the search left in lPrePos.
uint8_t analysis_flags(TfMain& m, int32_t mode) {
  if (mode == kTranslationList || mode == kPartnerRow || mode == kRelatedRow || mode == kPopupTranslationList)
    return kPlainHeadword;
  return static_cast<uint8_t>(StrToIntDef(m.lPrePos->Caption(), 0));
}

// What the page shows of its entry.
struct Shown {
  enum class Kind { empty, entry, word } kind = Kind::empty;
  HeadwordRecord rec;      // a single word's record; an entry's fields from its header; else zeros
  UnicodeString headword;  // a single word's own text
  UnicodeString word_html;
  UnicodeString label;     // the grammar label of a single word
  UnicodeString feature;   // its feature character
};

UnicodeString feature_of(uint8_t c_live) {
  if (c_live < 1 || c_live >= std::size(kFeatures)) return {};
  return UnicodeString(1, kFeatures[c_live - 1]);
}

void leave_empty_record(TfMain& m) {
  m.cur_mid = kEmptyRecord;
  m.cur_hyj = 0;
  m.cur_gen = 0;
  m.cur_pt_h = 0;
  m.cur_keimei = 0;
}

// A multi-part entry: its header's fields, its HTML; no label, no partners, no full detail.
Shown shown_entry(TfMain& m, int32_t id, const EntryHeader& header) {
  Shown shown;
  shown.kind = Shown::Kind::entry;
  shown.rec.i_abbrev = header.i_abbrev;
  shown.rec.i_dsc = header.i_dsc;
  shown.rec.i_yomi = header.i_yomi;
  shown.rec.i_voice = header.i_voice;
  m.cur_mid = 0;
  m.b_detail->SetEnabled(false);
  i_mid2tan1(m, id, kHtmlMode);
  shown.word_html = m.cur_word_html;
  return shown;
}

// A single word: the current-headword state, its heading and grammar label.
Shown shown_word(TfMain& m, const ListedEntry& listed, const HeadwordRecord& rec) {
  Shown shown;
  shown.kind = Shown::Kind::word;
  shown.rec = rec;
  m.cur_mid = listed.id;
  m.cur_hyj = rec.i_hyj;
  m.cur_gen = rec.i_mid_gen;
  m.cur_pt_h = rec.s_pt_h;
  m.cur_keimei = rec.keimei_ptn;
  shown.headword = i_mid2tan1(m, listed.id, kTextMode);
  m.cur_word = listed.text;
  // The stress positions count in the headword's text; another text shows no marks.
  const bool same_length = listed.text.size() == shown.headword.size();
  shown.word_html = same_length ? f_ru_html_prep(m, listed.text, rec.s_rik, rec.s_rik2, 0, static_cast<uint32_t>(rec.i_hyj))
                                : f_ru_html_prep(m, listed.text, 0, 0, 0, 0);
  shown.label = f_rhinshi_name(m, rec.c_hin, m.disp_mode != 0 ? 1 : 0);
  shown.feature = feature_of(rec.c_live);
  if (shown.feature == u"f" || shown.feature == u"t" || shown.feature == u"m")
    shown.label += u"/" + f_rfeature_name(m, shown.feature);
  return shown;
}

Shown read_shown(TfMain& m, const ListedEntry& listed) {
  if (listed.id != kEmptyRecord) {
    const HeadwordRecord rec = read_headword_record(m, listed.id);
    if (rec.i_gen >= 1) return shown_word(m, listed, rec);
    const EntryHeader header = read_entry_header(m, listed.id);
    if (header.found) return shown_entry(m, listed.id, header);
  }
  // An empty record, or an id that names neither a word nor an entry: the heading alone.
  leave_empty_record(m);
  return Shown{};
}

// The explanation blocks of the affixes of `word`, and in `stem` the part that the analysis led to a
// headword. The page runs the analysis again for its blocks only: the outcome that the search left
// (the flags and the two words) is put back afterwards for the search's other readers.
UnicodeString affix_explanation(TfMain& m, const UnicodeString& word, uint8_t option1, uint8_t option2,
                                const UnicodeString& ending, UnicodeString& stem) {
  const uint8_t search_flags = m.anal_flags;
  const UnicodeString search_word = m.affix_word;
  const UnicodeString search_stem = m.affix_stem;
  const UnicodeString html = f_affix_anal(m, word, 1, option1, option2, ending);
  stem = m.affix_stem;
  m.anal_flags = search_flags;
  m.affix_word = search_word;
  m.affix_stem = search_stem;
  return html;
}

UnicodeString without_last_two(const UnicodeString& text) { return text.substr(0, text.size() < 2 ? 0 : text.size() - 2); }

// The analysis of the typed word that the page shows under its heading.
struct Analysis {
  UnicodeString key;            // the input's Russian key
  uint32_t input_mask = 0;      // the input's capital letters
  UnicodeString html;           // the explanation blocks, empty for a plain headword
  UnicodeString analysed_input; // the form whose word-form lines the page shows
};

Analysis analyse_input(TfMain& m, uint8_t flags, const UnicodeString& listed, const Shown& shown, uint8_t option1,
                       uint8_t option2) {
  Analysis a;
  a.key = f_ru_key(m, m.eInput->Text());
  a.input_mask = static_cast<uint32_t>(m.cap_mask);  // the affix analysis sets cap_mask again
  a.analysed_input = a.key;
  UnicodeString analysed_listed = listed;
  UnicodeString ending;
  if ((flags & kReflexive) != 0) {
    a.html = f_html_sja(m);
    a.analysed_input = without_last_two(a.key);
    analysed_listed = without_last_two(listed);
    ending = u"ся";
  }
  if ((flags & kAffixes) != 0) {
    const UnicodeString& word = (flags & kOnTypedWord) != 0 ? a.analysed_input : analysed_listed;
    UnicodeString stem;
    a.html = affix_explanation(m, word, option1, option2, ending, stem) + a.html;
    if ((flags & kPrefixes) != 0) {
      // The prefixes are the letters by which the listed text is longer than the headword.
      const auto prefix = static_cast<size_t>(
          std::max<ptrdiff_t>(0, static_cast<ptrdiff_t>(analysed_listed.size()) - static_cast<ptrdiff_t>(shown.headword.size())));
      a.analysed_input = a.analysed_input.substr(std::min(prefix, a.analysed_input.size()));
    } else if ((flags & kReflexive) == 0) {
      a.analysed_input = stem;
    }
  }
  if (!a.html.empty()) {
    a.html += u"<p class=MsoNormal><br><b>" +
              f_ru_html_prep(m, shown.headword, shown.rec.s_rik, shown.rec.s_rik2, 0, static_cast<uint32_t>(shown.rec.i_hyj)) +
              u"</b></p>";
  }
  return a;
}

// One form of the analysed input: a stored form (its text's id and its own marks) or a form the
// ending analysis estimates (word id 0, the headword's marks, no preposition).
struct InputForm {
  bool stored = false;
  int32_t code = 0;
  int32_t word_id = 0;
  int s_rik = 0;
  int s_rik2 = 0;
  int s_pre = 0;
};

// The stored forms of the word text word_id that belong to the headword id (d2_2 -> d2_0).
std::vector<InputForm> stored_forms(TfMain& m, int32_t word_id, int32_t id) {
  const int32_t n = f_ndx_bound(m, m.fp_main[mf::d2_2], 0, word_id, 4, m.w_d2_2, kWordFormAddress, 0);
  std::vector<InputForm> forms;
  DataHandle d2_0 = m.fp_main[mf::d2_0];
  for (int32_t address : run_list_copy(m.run_val, n)) {
    if (!store_seek(d2_0, address) || f_get_be(m, 4, d2_0) != id) continue;
    InputForm form;
    form.stored = true;
    form.word_id = word_id;
    form.code = f_get_be(m, 2, d2_0);
    store_skip(d2_0, 4);  // i_tan
    form.s_rik = f_get_be(m, 1, d2_0);
    form.s_rik2 = f_get_be(m, 1, d2_0);
    form.s_pre = f_get_be(m, 2, d2_0);
    forms.push_back(form);
  }
  return forms;
}

// The forms the ending analysis estimates for the headword id (when cbAnalForm asks for them).
std::vector<InputForm> estimated_forms(TfMain& m, const UnicodeString& key, int32_t id, const HeadwordRecord& rec) {
  std::vector<InputForm> forms;
  if (!m.cbAnalForm->Checked()) return forms;
  const int32_t n = f_gb_anal(m, key, 1);
  for (int32_t i = 0; i < n; ++i) {
    if (m.hit_ids[i] != id) continue;
    forms.push_back({false, m.hit_codes[i], 0, rec.s_rik, rec.s_rik2, 0});
  }
  return forms;
}

std::vector<InputForm> forms_of(TfMain& m, const UnicodeString& analysed_input, int32_t id, const HeadwordRecord& rec) {
  int32_t ignored_mask = 0;
  // The analysed input may carry capitals put back by the affix analysis; the keys have none.
  const UnicodeString key = russian_key(analysed_input, ignored_mask);
  const int32_t word_id = f_key_find(m, key, word_key::kRussianWord, 0, 0);
  return word_id > 0 ? stored_forms(m, word_id, id) : estimated_forms(m, key, id, rec);
}

// The word-form lines of the analysed input: one line per spelling (text, stress, preposition),
// each followed by the labels of its forms, a stored form's as "|label", an estimated one's as
// "|(label)"; a nominative or genitive that also stands for the accusative gets that label too.
UnicodeString form_lines(TfMain& m, const Analysis& a, int32_t id, const Shown& shown) {
  const bool japanese = m.disp_mode != 0;
  const UnicodeString pos_code = f_rhinshi_name(m, shown.rec.c_hin, 2);
  UnicodeString lines;
  InputForm previous;  // the spelling of the last piece; before the first none (zeros)
  int32_t previous_code = -1;
  for (const InputForm& form : forms_of(m, a.analysed_input, id, shown.rec)) {
    int32_t code = code_fold(m, form.code);
    for (int pass = 0; pass < 2; ++pass) {
      code = code_plus21(m, code);
      if (is_participle_type(code)) break;
      const UnicodeString label = f_form_label(m, code);
      const UnicodeString piece = form.stored ? u"|" + label : u"|(" + label + u")";
      const bool new_spelling = form.word_id != previous.word_id || form.s_rik != previous.s_rik ||
                                form.s_rik2 != previous.s_rik2 || form.s_pre != previous.s_pre;
      if (new_spelling) {
        if (!lines.empty()) lines += u"</span><br>";
        lines += f_ru_html_prep(m, a.analysed_input, form.s_rik, form.s_rik2, form.s_pre, a.input_mask);
        if (japanese) lines += m.JpSpanOpener;
        lines += piece;
      } else if (code != previous_code) {
        lines += piece;
        if (!japanese) lines += u" ";
      }
      previous = form;
      previous_code = code;
      if (pass == 0) {
        code = code_partner(m, code, pos_code, shown.feature);
        if (code == 0) break;
      }
    }
  }
  if (japanese) lines += u"</span>";
  return lines;
}

bool shows_form_lines(TfMain& m, int32_t mode, const Shown& shown, const UnicodeString& listed, const Analysis& a) {
  if (mode != kResultList && mode != kFullDetail && mode != kSearch) return false;
  if (shown.kind != Shown::Kind::word) return false;
  return listed != a.key || !m.cbConstNotForm->Checked();
}

// The heading of a section of related lines.
UnicodeString section_heading(TfMain& m, const UnicodeString& en, const UnicodeString& jp) {
  return u"<p class=MsoNormal><br>&nbsp;" + m.JpSpanOpener + f_lang_text(m, en, jp) + u"</span></p>";
}

UnicodeString page_heading(TfMain& m, const ListedEntry& listed, const Shown& shown, const Analysis& a) {
  const UnicodeString open = u"<p class=MsoNormal><span lang=RU style='font-size:" + m.FontSizePt2 +
                             u"pt;font-family:Arial'><b>";
  if (a.html.empty()) return open + shown.word_html + u"</b></span></p>";
  return open + f_ru_html_prep(m, listed.text, 0, 0, 0, 0) + u"</b></span></p>" + a.html + u"<br>";
}

}  // namespace

void detail_html_ru(TfMain& m, int32_t mode, uint8_t option1, uint8_t option2) {
  const ListedEntry listed = listed_russian(m, mode);
  if (!listed.found) return;
  close_word_forms(m);
  m.cur_is_jp = 0;
  const int noted_row = m.lbWordSelect->ItemIndex();
  const uint8_t flags = analysis_flags(m, mode);
  if (mode == kResultList) show_row_counter(m, listed.row);
  s_history_add(m, listed.text, kRussianHistory);

  const Shown shown = read_shown(m, listed);
  RelatedLines related;
  if (shown.kind == Shown::Kind::word) related = detail_phrase_lists(m, listed.id, mode, m.cur_hin_code);
  s_voice_file(m, shown.rec.i_voice, kRussianVoice);
  if (tutor_plays_word(m)) return;

  m.b_henka->SetEnabled(shown.rec.s_pt != 0 && shown.rec.s_pt != 11);
  const PartnerHtml partners = detail_partner_rows(m, shown.rec.i_mid_impf, shown.rec.i_mid_pf, shown.rec.i_mid_gen);
  const Analysis a = analyse_input(m, flags, listed.text, shown, option1, option2);
  const UnicodeString lines = shows_form_lines(m, mode, shown, listed.text, a) ? form_lines(m, a, listed.id, shown) : UnicodeString();

  UnicodeString html = page_heading(m, listed, shown, a);
  if (shown.kind != Shown::Kind::empty) {
    html += detail_abbr_block(m, lines, listed.id, shown.label, shown.rec.i_yomi, shown.rec.i_abbrev, shown.rec.i_dsc,
                              partners, 0);
  }
  if (!related.phrases.empty())
    html += section_heading(m, u"&lt;&lt;Phrase&gt;&gt;", u"&lt;&lt;熟語&gt;&gt;") + related.phrases;
  if (!related.examples.empty())
    html += section_heading(m, u"&lt;&lt;Example&gt;&gt;", u"&lt;&lt;文例&gt;&gt;") + related.examples;
  s_samp_page(m, m.PageHead + html + u"</body></html>", 1);

  m.lbWordSelect->SetItemIndex(noted_row);
  show_result_tab(m);
}
