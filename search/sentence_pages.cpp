// The sentence page and the detail page of a Russian input that no phrase holds.
#include "search/sentence_pages.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/main_form.h"
#include "numbers/number_input.h"
#include "search/affix_analysis.h"
#include "store/be_fields.h"
#include "store/form_codes.h"
#include "store/index_table.h"
#include "store/pos_codes.h"
#include "store/records.h"
#include "view/detail_blocks.h"
#include "view/headword_records.h"
#include "view/headword_text.h"
#include "view/html_escape.h"
#include "view/page_files.h"
#include "view/page_head.h"
#include "view/ru_html.h"
#include "view/translation_entries.h"

namespace {

// Outcome flags of the analysis (anal_flags) that shape a word's entry.
constexpr uint8_t kFoundAsForm = 64;
constexpr uint8_t kReflexive = 16;
constexpr uint8_t kFoundBySuffix = 8;
constexpr uint8_t kFoundWithAffixWord = 4;
constexpr uint8_t kFoundWithAffixes = 1 | 2 | 4 | 8;

constexpr int kKatakanaReading = 115;   // text kind of a Russian headword's reading
constexpr int kDescription = 9;         // i_mid2str mode of a description
constexpr int kPlainText = 8;           // i_mid2tan1: the text
constexpr int kHtmlText = 38;           // i_mid2tan1: the text as HTML in cur_word_html
constexpr uint8_t kPosCodeText = 2;     // f_rhinshi_name: the two-character code
constexpr uint16_t kUninflected = 999;  // s_pt of a noun without forms
constexpr int32_t kFirstWordHeadword = 10;  // headwords below it are punctuation marks
constexpr uint8_t kSpellCompact = 1;    // s_num_conv: the compact text of a token
constexpr int kPhraseIndexWidth = 13;
constexpr int kPhraseInIndex = 4;       // byte of i_mid_m in a d1c_2 record
constexpr int kPartRecordWidth = 21;
constexpr int kHeadwordInPart = 9;      // byte of i_mid in a d1c_0 record

constexpr std::u16string_view kPartLetters = u"abcdefghijklmnopqrstuvwxyz";
constexpr std::u16string_view kFormIndent = u"<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";

const char16_t* const kPara = u"<p class=MsoNormal>";
const char16_t* const kBlankPara = u"<p class=MsoNormal>&nbsp;</p>";

// The label of row `part` of token `token` (both from 0): the token's number, and for a part of a
// hyphenated word a letter (a, b, ... z, then z1, z2, ...).
UnicodeString row_label(size_t token, std::optional<size_t> part) {
  UnicodeString label = IntToStr(static_cast<int64_t>(token + 1));
  if (!part) return label;
  if (*part < kPartLetters.size()) return label + kPartLetters[*part];
  return label + u"z" + IntToStr(static_cast<int64_t>(*part - kPartLetters.size() + 1));
}

// The stress positions and preposition code that a form line shows.
struct FormMarks {
  int stress1 = 0;
  int stress2 = 0;
  int preposition = 0;
  int32_t word_id = 0;
  bool operator==(const FormMarks&) const = default;
};

// A related headword, marked when its phrases are looked up.
struct Related {
  int32_t id;
  bool marked;
};

class PageBuilder {
 public:
  PageBuilder(TfMain& m, const TokenTable& table, const std::vector<Reading>& readings)
      : m_(m), table_(table), readings_(readings), numbered_(m.bNumDisp->Caption() != u"OFF"),
        japanese_(m.disp_mode != 0) {}

  SentencePages build() {
    sentence_ = m_.PageHead + kPara;
    detail_ = m_.PageHead;
    for (size_t t = 0; t < table_.token_count; ++t) {
      const std::vector<size_t> rows = token_rows(table_, t);
      const bool parts = table_.rows[t].part_count > 0;
      for (size_t k = 0; k < rows.size(); ++k)
        add_row(t, table_.rows[rows[k]], row_label(t, parts ? std::optional(k) : std::nullopt));
    }
    sentence_ += u"</p>";
    add_related_phrases();
    sentence_ += u"</body></html>";
    return {std::move(sentence_), std::move(detail_)};
  }

 private:
  // ---- One row of the input ---------------------------------------------------------------

  void add_row(size_t token, const RuToken& row, UnicodeString label) {
    bool linked = false;
    bool repeat = false;
    UnicodeString number;
    if (row.word_id == kNumberToken) {
      number = s_num_conv(m_, row.text, kSpellCompact);
      linked = !number.empty();
    } else if (row.word_id != kPunctuationToken && row.word_id != kOtherToken && row.flags != 0) {
      if (std::optional<UnicodeString> earlier = earlier_label(token, row)) {
        label = *earlier;
        repeat = true;
      } else if (row.word_id > 0 && row.word_id < kFirstWordHeadword) {
        add_related(row.word_id, false);
      }
      linked = row.reading_count > 0;
    }
    add_to_sentence(row, label, linked);
    if (!linked || repeat) return;
    if (row.text != u"-")
      detail_ += UnicodeString(kBlankPara) + kPara + u"<a name=" + label + u"></a>(" + label + u")&nbsp;" +
                 html_escape(row.text) + u"</p>";
    if (row.word_id == kNumberToken) {
      detail_ += kPara + number + u"</p>";
    } else {
      add_reading_groups(label, row);
    }
  }

  // The label of an earlier token (or part) with the same key, when there is one.
  std::optional<UnicodeString> earlier_label(size_t token, const RuToken& row) const {
    const bool unknown_token = table_.rows[token].word_id == 0;
    for (size_t e = 0; e < token; ++e) {
      const RuToken& earlier = table_.rows[e];
      if (unknown_token && earlier.part_count > 0) {
        const std::vector<size_t> parts = token_rows(table_, e);
        for (size_t k = 0; k < parts.size(); ++k)
          if (table_.rows[parts[k]].key == row.key) return row_label(e, k);
      } else if (earlier.key == row.key) {
        return row_label(e, std::nullopt);
      }
    }
    return std::nullopt;
  }

  void add_to_sentence(const RuToken& row, const UnicodeString& label, bool linked) {
    if (!linked) {
      sentence_ += row.text == u"|" ? UnicodeString(u"<br>") : html_escape(row.text);
    } else if (numbered_) {
      sentence_ += u"<a name=#" + label + u">" + html_escape(row.text) + u"</a><a href=samp1.htm#" + label +
                   u" target=dic>(" + label + u")</a>";
    } else {
      sentence_ += u"<a href=samp1.htm#" + label + u" target=dic>" + html_escape(row.text) + u"</a>";
    }
    if (row.separator == TokenSeparator::space) sentence_ += u" ";
    if (row.separator == TokenSeparator::hyphen) sentence_ += u"-";
  }

  // ---- The reading groups of a word ---------------------------------------------------------

  void add_reading_groups(const UnicodeString& label, const RuToken& row) {
    const size_t end = row.reading_start + row.reading_count;
    int group = 0;
    for (size_t first = row.reading_start; first < end;) {
      size_t last = first + 1;
      while (last < end && readings_[last].headword == readings_[first].headword) ++last;
      add_group(label, row, first, last, group);
      first = last;
    }
  }

  // Readings [first, last) of the row, all of one headword.
  void add_group(const UnicodeString& label, const RuToken& row, size_t first, size_t last, int& group) {
    const int32_t h = readings_[first].headword;
    const bool affix_word = (row.flags & kFoundWithAffixWord) != 0;
    HeadwordRecord rec;
    if (!affix_word) {
      rec = read_headword_record(m_, h);
      if (rec.i_gen <= 0) return;  // no record (a user index that cannot be opened is reported)
    }
    const bool shown_before = std::find(shown_.begin(), shown_.end(), h) != shown_.end();

    detail_ += kPara + UnicodeString(u"(") + label + u"-" + IntToStr(++group) + u")&nbsp;";
    if ((row.flags & (kFoundBySuffix | kFoundWithAffixWord)) != 0)
      detail_ += f_ru_html_prep(m_, row.analysed_form, 0, 0, 0, 0) + u"&nbsp;";
    const UnicodeString explanation = affix_explanation(row);
    const UnicodeString headword = affix_word ? explanation : explanation + headword_line(h, rec);
    if (!affix_word && shows_form_lines(row, rec)) add_form_lines(row, first, last);
    detail_ += headword;
    if (affix_word || shown_before) return;
    if (rec.i_dsc > 0) detail_ += kPara + description(rec.i_dsc);
    detail_ += u"</span></p>";
    add_translations(h);
    add_related(h, f_rhinshi_name(m_, rec.c_hin, kPosCodeText) != u"61" && h >= kFirstWordHeadword);
    if (rec.i_mid_impf > 0) {
      add_related(rec.i_mid_impf, true);
    } else if (rec.i_mid_pf > 0) {
      add_related(rec.i_mid_pf, true);
    }
  }

  // The form lines of readings [first, last) of one headword: the word with the stress and
  // preposition of its stored form, a new line where they change, and the label of every code.
  void add_form_lines(const RuToken& row, size_t first, size_t last) {
    FormMarks marks;
    for (size_t i = first; i < last; ++i) {
      const FormMarks here = form_marks(row, readings_[i].headword, readings_[i].code);
      if (i == first) {
        // A word found by a suffix shows the form the analysis made of it (with no marks, as every
        // form not found as it stands).
        const UnicodeString& word = (row.flags & kFoundBySuffix) != 0 ? row.analysed_form : row.text;
        detail_ += f_ru_html_prep(m_, word, here.stress1, here.stress2, here.preposition, 0) + u"&nbsp;";
        marks = here;
      } else if (here != marks) {
        detail_ += UnicodeString(kFormIndent) +
                   f_ru_html_prep(m_, row.text, here.stress1, here.stress2, here.preposition, 0) + u"&nbsp;";
        marks = here;
      }
      add_form_label(row, readings_[i].code);
    }
    detail_ += u"<br>";
  }

  // The explanation of the affixes and of the reflexive ending the analysis found.
  UnicodeString affix_explanation(const RuToken& row) {
    UnicodeString html;
    if ((row.flags & kFoundWithAffixes) != 0) html = f_affix_anal(m_, row.key, 1, 1, 0, u"0");
    if ((row.flags & kReflexive) != 0) html += f_html_sja(m_);
    return html;
  }

  // The headword line: the headword with its stress, an anchor the first time and a link to it
  // later, its reading, its part of speech and the word it is a short form of.
  UnicodeString headword_line(int32_t h, const HeadwordRecord& rec) {
    const UnicodeString text = i_mid2tan1(m_, h, kPlainText);
    UnicodeString line =
        u"<b>" + f_ru_html_prep(m_, text, rec.s_rik, rec.s_rik2, 0, static_cast<uint32_t>(rec.i_hyj)) + u"</b>";
    const auto at = std::find(shown_.begin(), shown_.end(), h);
    const UnicodeString k = IntToStr(at - shown_.begin());
    if (at != shown_.end()) {
      line = kPara + (u"<a href=#m" + k + u">") + line + u"</a>";
    } else {
      line = kPara + (u"<a name=m" + k + u">") + line + u"</a>";
      shown_.push_back(h);
    }
    line += u"&nbsp;" + m_.JpSpanOpener;
    if (rec.i_yomi > 0) line += u"[" + html_escape(i_tan2str(m_, rec.i_yomi, kKatakanaReading)) + u"]";
    line += u"【" + f_rhinshi_name(m_, rec.c_hin, japanese_ ? 1 : 0) + u"】</span>";
    if (rec.i_abbrev > 0) {
      i_mid2tan1(m_, rec.i_abbrev, kHtmlText);
      line += kPara + (u"&nbsp;" + m_.cur_word_html) + m_.JpSpanOpener + u"の短縮形</span>";
    }
    return line;
  }

  // Form lines are left out for the headword's own form, for an estimated form while cbAnalForm is
  // off, and for an uninflected noun while cbConstNotForm is on.
  bool shows_form_lines(const RuToken& row, const HeadwordRecord& rec) const {
    if (row.word_id == rec.i_gen) return false;
    if (row.word_id == 0 && !m_.cbAnalForm->Checked()) return false;
    return !(rec.s_pt == kUninflected && m_.cbConstNotForm->Checked());
  }

  // The stress and preposition of the stored form (h, code) of a word found as a form; none else.
  FormMarks form_marks(const RuToken& row, int32_t h, int32_t code) {
    FormMarks marks{.word_id = row.word_id};
    if (row.flags != kFoundAsForm) return marks;
    DataHandle d2_0 = m_.fp_main[mf::d2_0];
    if (f_ndx_bsearch(m_, h, code, d2_0, 4, 2, 4, m_.w_d2_0, 0) == -1) return marks;
    marks.stress1 = f_get_be(m_, 1, d2_0);
    marks.stress2 = f_get_be(m_, 1, d2_0);
    marks.preposition = f_get_be(m_, 2, d2_0);
    return marks;
  }

  // "|" and the label of the code (in parentheses when the form was not found as it stands),
  // unless the form line shows it already.
  void add_form_label(const RuToken& row, int32_t code) {
    UnicodeString label = f_form_label(m_, code);
    if (row.flags != kFoundAsForm) label = u"(" + label + u")";
    label = u"|" + label;
    if (japanese_) label = m_.JpSpanOpener + label + u"</span>";
    const size_t space = detail_.rfind(u"&nbsp;");
    const UnicodeString tail = space == UnicodeString::npos ? detail_ : detail_.substr(space + 6);
    if (tail.empty() || tail.find(label) == UnicodeString::npos) detail_ += label;
  }

  UnicodeString description(int32_t i_dsc) { return span_cyrillic(m_, i_mid2str(m_, kDescription, i_dsc)); }

  void add_translations(int32_t h) {
    for (const TranslationEntry& entry : translations_of(m_, h)) {
      detail_ += kPara + (u"&nbsp;" + span_cyrillic(m_, entry.text)) + m_.JpSpanOpener + u" [" +
                 html_escape(jp_word(m_, entry.i_mid_jp).reading) + u"]</span>";
      if (entry.i_dsc > 0) detail_ += u"&nbsp;&nbsp;&nbsp;<br>" + description(entry.i_dsc) + u"</p>";
    }
  }

  // ---- Related phrases ----------------------------------------------------------------------

  void add_related(int32_t id, bool marked) {
    if (related_.size() < kMaxRelatedHeadwords) related_.push_back({id, marked});
  }

  bool is_related(int32_t id) const {
    return std::any_of(related_.begin(), related_.end(), [id](const Related& r) { return r.id == id; });
  }

  // The phrases of the marked related headwords whose words all have related headwords, each once.
  std::vector<int32_t> related_phrases() {
    std::vector<int32_t> phrases;
    for (const Related& r : related_) {
      if (!r.marked) continue;
      const int32_t n = f_ndx_bound(m_, m_.fp_main[mf::d1c_2], 0, r.id, 4, kPhraseIndexWidth, kPhraseInIndex, 0);
      for (int32_t p : run_list_copy(m_.run_val, n)) {
        if (phrases.size() >= kMaxRelatedPhrases) return phrases;
        if (std::find(phrases.begin(), phrases.end(), p) != phrases.end()) continue;
        const int32_t words = f_ndx_bound(m_, m_.fp_main[mf::d1c_0], 0, p, 4, kPartRecordWidth, kHeadwordInPart, 0);
        const std::vector<int32_t> headwords = run_list_copy(m_.run_val, words);
        const auto related = [this](int32_t w) { return is_related(w); };
        if (!headwords.empty() && std::all_of(headwords.begin(), headwords.end(), related)) phrases.push_back(p);
      }
    }
    return phrases;
  }

  void add_related_phrases() {
    const std::vector<int32_t> phrases = related_phrases();
    sentence_ += kBlankPara;
    detail_ += kBlankPara;
    for (size_t k = 0; k < phrases.size(); ++k) {
      const UnicodeString number = IntToStr(static_cast<int64_t>(table_.token_count + k + 1));
      const UnicodeString text = html_escape(i_mid2tan1(m_, phrases[k], kPlainText));
      if (numbered_) {
        sentence_ += kPara + (u"<a name=#" + number + u">") + text + u"</a><a href=samp1.htm#" + number +
                     u" target=dic>(" + number + u")</a></p>";
      } else {
        sentence_ += kPara + (u"<a href=samp1.htm#" + number + u" target=dic>") + text + u"</a></p>";
      }
      detail_ += kPara + (u"<a name=" + number + u"></a>(" + number + u")&nbsp;") +
                 detail_related_line(m_, phrases[k], 1) + u"</p>";
    }
  }

  TfMain& m_;
  const TokenTable& table_;
  const std::vector<Reading>& readings_;
  const bool numbered_;
  const bool japanese_;
  UnicodeString sentence_;
  UnicodeString detail_;
  std::vector<int32_t> shown_;  // headwords with an anchored headword line, in order
  std::vector<Related> related_;
};

}  // namespace

SentencePages build_sentence_pages(TfMain& m, const TokenTable& table, const std::vector<Reading>& readings) {
  // The part-of-speech names overwrite cur_hin_code; the headword on the detail tab keeps its own.
  struct KeepHinCode {
    TfMain& m;
    const UnicodeString code = m.cur_hin_code;
    ~KeepHinCode() { m.cur_hin_code = code; }
  } keep{m};
  return PageBuilder(m, table, readings).build();
}

void show_sentence_pages(TfMain& m, const SentencePages& pages) {
  f_html_save(m, pages.sentence, "samp0.htm");
  f_html_save(m, pages.detail, "samp1.htm");
  m.sample_html = pages.sentence;
  s_samp_show(m, "sample.htm", 0);
  m.PageControl2->SetActivePage(m.ts_browser);
}
