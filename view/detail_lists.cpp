#include "view/detail_lists.h"

#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "store/index_table.h"
#include "userdic/display_scale.h"
#include "view/detail_source.h"
#include "view/headword_text.h"
#include "view/ru_rtf.h"

namespace {

constexpr uint8_t kTextMode = 8;         // i_mid2tan1: the plain text, as the lists show it
constexpr uint8_t kHtmlMode = 38;        // i_mid2tan1: the word as HTML in cur_word_html
constexpr int kEntryInPartIndex = 4;     // byte of i_mid_m in a d1c_2 record
const UnicodeString kRowMarker = u">>>1<<<";  // between a phrase row's text and its id while sorting

// The entries of the part index d1c_2 that hold the word id, in index order: one record per part,
// so an entry that holds the word twice comes twice, side by side.
std::vector<int32_t> entries_holding(TfMain& m, int32_t id) {
  const int32_t n = f_ndx_bound(m, m.fp_main[mf::d1c_2], 0, id, 4, m.w_d1c_2, kEntryInPartIndex, 0);
  return run_list_copy(m.run_val, n);
}

// An entry whose text ends in a full stop, "!" or "?" is an example sentence, any other a phrase.
bool is_example(const UnicodeString& text) {
  if (text.empty()) return false;
  const char16_t last = text.back();
  return last == u'.' || last == u'!' || last == u'?';
}

// The most lines of one kind that the page takes: all of them with the check box ticked or in full
// detail, else the number in the edit (the spinner's position when the edit holds no number).
int32_t line_limit(TCheckBox* all, TEdit* edit, TUpDown* spinner, int mode, int32_t count) {
  if (all->Checked() || mode == detail_source::kFullDetail) return count;
  return StrToIntDef(Trim(edit->Text()), spinner->Position());
}

TListBox* popup_phrase_list() { return fWordPhrase != nullptr ? fWordPhrase->lbWordPhrase : nullptr; }

void clear_phrase_lists(TfMain& m) {
  m.lbPhrase->Clear();
  m.lbWordPhrase->Clear();
  if (TListBox* popup = popup_phrase_list()) popup->Clear();
}

// Fills lbPhrase with one "text>>>1<<<id" row per entry (an entry listed on adjacent records is
// taken once) and sorts it by text. Returns the number of rows.
int32_t sorted_phrase_rows(TfMain& m, const std::vector<int32_t>& entries) {
  TStrings& rows = m.lbPhrase->Items();
  int32_t previous = 0;
  for (int32_t entry : entries) {
    if (entry == previous) continue;
    previous = entry;
    if (rows.Count() >= kPhraseRowsMax) break;
    rows.Add(i_mid2tan1(m, entry, kTextMode) + kRowMarker + f_itoa_pad(m, entry, 0));
  }
  m.lbPhrase->SetSorted(true);
  m.lbPhrase->SetSorted(false);
  return rows.Count();
}

// Lines taken and lines counted of one kind.
struct LineCount {
  int32_t limit = 0;
  int32_t counted = 0;
};

// Splits every sorted row into the id (which stays in lbPhrase) and the text (which goes to both
// phrase lists), and makes the related line of each entry while its kind has room on the page.
void fill_phrase_lists(TfMain& m, RelatedLines& lines, LineCount& phrases, LineCount& examples) {
  TStrings& rows = m.lbPhrase->Items();
  TListBox* popup = popup_phrase_list();
  for (int i = 0; i < rows.Count(); ++i) {
    const UnicodeString row = rows[i];
    const size_t at = row.rfind(kRowMarker);
    const UnicodeString text = row.substr(0, at);
    const UnicodeString id_text = row.substr(at + kRowMarker.size());
    rows.SetStrings(i, id_text);
    m.lbWordPhrase->Items().Add(text);
    if (popup != nullptr) popup->Items().Add(text);
    const bool example = is_example(text);
    LineCount& kind = example ? examples : phrases;
    if (kind.counted++ < kind.limit) {
      (example ? lines.examples : lines.phrases) += detail_related_line(m, StrToIntDef(id_text, 0), 0);
    }
  }
}

// The word of a partner row as HTML.
UnicodeString partner_html(TfMain& m, int32_t id) {
  i_mid2tan1(m, id, kHtmlMode);
  return m.cur_word_html;
}

// Loads the one-paragraph rich text of the word id into a partner row's view.
void show_partner_word(TfMain& m, TRichEdit* view, int32_t id, const AnsiString& size) {
  view->LoadFromFile(f_rtf_ru_run(m, id, size));
}

// Puts the word id into the first row under the label of `role`; the partner button opens it.
void show_first_row(TfMain& m, UnicodeString UiState::*role, int32_t id, const AnsiString& size) {
  m.impf_word_caption = role;
  m.b_impf_word->SetCaption(m.*role);
  m.p_impf_tan->SetVisible(true);
  m.p_impf_word->SetVisible(true);
  m.cur_pair = id;
  show_partner_word(m, m.re_impf_word, id, size);
}

}  // namespace

RelatedLines detail_phrase_lists(TfMain& m, int32_t id, int mode, const UnicodeString& pos_code) {
  const std::vector<int32_t> entries = entries_holding(m, id);
  const bool build = mode == detail_source::kFullDetail || (m.rbPhraseList1->Checked() && m.tutor_feed == 0 &&
                                             (m.rbPrepos1->Checked() || pos_code != u"61"));
  RelatedLines lines;
  int32_t count = static_cast<int32_t>(entries.size());
  LineCount phrases, examples;
  if (build) {
    // Emptied also for a word in no entry, so that the tab's count of 0 matches its rows.
    clear_phrase_lists(m);
    count = sorted_phrase_rows(m, entries);
    phrases.limit = line_limit(m.cbAllPhrase, m.e_max_phrase, m.ud_max_phrase, mode, count);
    examples.limit = line_limit(m.cbAllSample, m.e_max_sample, m.ud_max_sample, mode, count);
    fill_phrase_lists(m, lines, phrases, examples);
    m.ts_phrase->SetCaption(m.cap_phrase + u"(" + f_itoa_pad(m, count, 0) + u")");
  }
  const bool lines_left_out = phrases.counted > phrases.limit || examples.counted > examples.limit;
  const bool lists_not_shown = (m.tutor_feed != 0 || m.rbPhraseList0->Checked()) && count > 0;
  const bool more = lines_left_out || lists_not_shown;
  m.b_detail->SetCaption(more ? m.cap_detail + u"(" + f_itoa_pad(m, count, 0) + u")" : m.cap_detail);
  m.b_detail->SetEnabled(more);
  return lines;
}

PartnerHtml detail_partner_rows(TfMain& m, int32_t impf, int32_t pf, int32_t related) {
  const bool touch_pad = !m.rbTouchPad0->Checked();
  const int row_height = touch_pad ? kTouchPadPartnerRowHeight : kPartnerRowHeight;
  const AnsiString size = touch_pad ? "36" : "22";
  const long double scale = f_disp_scale(m);
  auto rows_high = [&](int rows) { return static_cast<int>(rows * row_height * scale); };

  PartnerHtml html;
  m.cur_pair = 0;
  if (impf >= 1) {
    show_first_row(m, &UiState::cap_impf_word, impf, size);
    html.impf = partner_html(m, impf);
  } else if (pf >= 1) {
    show_first_row(m, &UiState::cap_pf_word, pf, size);
    html.pf = partner_html(m, pf);
  } else {
    m.p_impf_tan->SetVisible(false);
  }

  if (related < 1) {
    m.p_tan_gen->SetVisible(false);
    if (m.p_impf_tan->Visible()) {
      m.p_impf_tan->SetHeight(rows_high(1));
      m.p_impf_word->SetHeight(rows_high(1));
    }
    return html;
  }
  html.related = partner_html(m, related);
  if (m.p_impf_tan->Visible()) {
    m.p_tan_gen->SetVisible(true);
    m.b_tan_gen->SetCaption(m.cap_tan_gen);
    show_partner_word(m, m.re_tan_gen, related, size);
    m.p_impf_tan->SetHeight(rows_high(2));
    m.p_tan_gen->SetHeight(rows_high(1));
  } else {
    show_first_row(m, &UiState::cap_tan_gen, related, size);
    m.p_tan_gen->SetVisible(false);
    m.p_impf_tan->SetHeight(rows_high(1));
  }
  m.p_impf_word->SetHeight(rows_high(1));
  return html;
}
