// The five basic forms of a Japanese verb, each written and in hiragana, labelled in Russian.
#include <algorithm>
#include <array>

#include "app/main_form.h"
#include "view/html_escape.h"
#include "wordforms/form_tables.h"
#include "wordforms/jp_form_common.h"
#include "wordforms/window_fit.h"

namespace {

constexpr int kLabelChars = 11;
constexpr int kMinChars = 4;
constexpr int32_t kDictionaryForm = 3096;

// clang-format off
// The rows: form code, the kana of the label (empty: a Russian label alone), the rest of the label.
struct VerbRow { int32_t code; const char16_t* kana; const char16_t* name; };
constexpr std::array<VerbRow, 5> kRows = {{
  {3098, u"ます", u"-форма</p>"},
  {3144, u"て",   u"-форма</p>"},
  {3096, u"",     u"словарная форма</span></p>"},
  {3097, u"ない", u"-форма</p>"},
  {3100, u"た",   u"-форма</p>"},
}};
// clang-format on

UnicodeString row_label(TfMain& m, const VerbRow& row) {
  if (row.kana[0] == 0) return jp_p() + row.name;
  return jp_pj(m) + row.kana + u"</span>" + row.name;
}

// One column of forms: the endings of one class, the stem cut with its dictionary form's ending, and
// the width in characters (the longest ending with the stem, + 1, at least 4).
struct FormColumn {
  std::array<JpEnding, kRows.size()> endings;
  UnicodeString stem;
  int chars = 0;
};

FormColumn form_column(TfMain& m, int32_t conj_class, const UnicodeString& form, int lead) {
  FormColumn c;
  int longest = 0;
  int dictionary_ending = 0;
  for (size_t i = 0; i < kRows.size(); ++i) {
    c.endings[i] = jp_ending(m, conj_class, kRows[i].code);
    longest = std::max(longest, c.endings[i].length());
    if (kRows[i].code == kDictionaryForm) dictionary_ending = c.endings[i].length();
  }
  c.stem = jp_stem(m, form, lead, dictionary_ending);
  c.chars = std::max(longest + static_cast<int>(c.stem.size()) + 1, kMinChars);
  return c;
}

UnicodeString form_cell(TfMain& m, const FormColumn& c, size_t row) {
  return jp_pj(m) + html_escape(c.stem) + c.endings[row].text + u"</span></p>";
}

}  // namespace

UnicodeString henka_jverb_html(TfMain& m) {
  const JpEntry e = jp_current_entry(m);
  const int cw = jp_char_width(page_font_size(m));
  const FormColumn written = form_column(m, e.written_class, e.written, e.lead_written);
  const FormColumn reading = form_column(m, e.reading_class, e.reading, e.lead_reading);
  const int W0 = kLabelChars * cw;
  const int W1 = written.chars * cw;
  const int W2 = reading.chars * cw;

  constexpr char16_t kHead[] = u" bgcolor=#C0C0C0";
  UnicodeString page = m.PageHead + jp_header_line(m, e, jp_verb_group_label(e.reading_class));
  page += u"</p><table border=1 width=" + IntToStr(W0 + W1 + W2) + u">";
  page += u"<tr>" + jp_td(W0, jp_pj(m) + jp_p() + u"&nbsp;название формы</span></p>", kHead) +
          jp_td(W1, jp_pj(m) + jp_p() + u"&nbsp;форма</span></p>", kHead) +
          jp_td(W2, jp_pj(m) + jp_p() + u"&nbsp;хирагана</span></p>", kHead) + u"</tr>";
  for (size_t i = 0; i < kRows.size(); ++i)
    page += u"<tr>" + jp_td(W0, row_label(m, kRows[i])) + jp_td(W1, form_cell(m, written, i)) +
            jp_td(W2, form_cell(m, reading, i)) + u"</tr>";
  page += u"</table></body></html>";

  jp_fit(m, 128, 150, int64_t{14} * (kLabelChars + written.chars + reading.chars));
  return page;
}
