// The inflection bases of a Japanese auxiliary verb, each form written and then its reading in
// brackets, labelled in Russian or in Japanese.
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
constexpr int kFirstLines = 4;           // the header line and the head row
constexpr int32_t kStemForm = 7192;      // 終止形, its first variant: the dictionary form
constexpr size_t kMaxVariants = 3;

// clang-format off
// The bases: Japanese label, Russian label, the codes of their variants (0: none), and the lines a
// written base counts (0: one for itself and one for each further variant written).
struct Base {
  const char16_t* japanese;
  const char16_t* russian;
  std::array<int32_t, kMaxVariants> codes;
  int lines;
};
constexpr std::array<Base, 6> kBases = {{
  {u"未然形", u"Непредсказуемая форма",    {7176, 7432,    0}, 2},
  {u"連用形", u"Наречное наклонение",      {7184, 7440, 7696}, 0},
  {u"終止形", u"Заключительная форма",     {7192, 7448,    0}, 2},
  {u"連体形", u"Прилагательное причастие", {7200, 7456,    0}, 2},
  {u"仮定形", u"Условная форма",           {7208,    0,    0}, 1},
  {u"命令形", u"Повелительная форма",      {7216, 7472,    0}, 2},
}};
// clang-format on

// The two cells of one form code before the stems are put in front: the written ending (class of
// the written form) and the reading ending (class of the reading).
struct FormEndings {
  JpEnding written;
  JpEnding reading;
};

using BaseEndings = std::array<FormEndings, kMaxVariants>;

// A form as the table shows it: written stem + ending, then "[" + reading stem + ending + "]"; a cell
// whose ending is empty (missing or stored empty) stays empty.
struct Stems {
  UnicodeString written;
  UnicodeString reading;
};

UnicodeString written_cell(const Stems& s, const FormEndings& f) {
  return f.written.text.empty() ? u"" : html_escape(s.written) + f.written.text;
}

UnicodeString reading_cell(const Stems& s, const FormEndings& f) {
  return f.reading.text.empty() ? u"" : u"[" + html_escape(s.reading) + f.reading.text + u"]";
}

// The cell of a base and the lines it counts; an empty text when its first variant is not written.
struct BaseRow {
  UnicodeString forms;
  int lines = 0;
};

BaseRow base_row(const Base& base, const BaseEndings& endings, const Stems& stems) {
  BaseRow row;
  if (written_cell(stems, endings[0]).empty()) return row;
  row.forms = written_cell(stems, endings[0]) + reading_cell(stems, endings[0]);
  row.lines = base.lines != 0 ? base.lines : 1;
  for (size_t v = 1; v < kMaxVariants; ++v) {
    if (base.codes[v] == 0 || written_cell(stems, endings[v]).empty()) continue;
    row.forms += u"<br>" + written_cell(stems, endings[v]) + reading_cell(stems, endings[v]);
    if (base.lines == 0) ++row.lines;
  }
  return row;
}

}  // namespace

UnicodeString henka_jbase_html(TfMain& m, int label_flag) {
  const JpEntry e = jp_current_entry(m);
  const int cw = jp_char_width(page_font_size(m));
  const bool japanese = label_flag == 1;

  std::array<BaseEndings, kBases.size()> endings;  // every ending starts as not found
  FormEndings stem_form;
  int widest = 0;
  for (size_t b = 0; b < kBases.size(); ++b) {
    for (size_t v = 0; v < kMaxVariants; ++v) {
      const int32_t code = kBases[b].codes[v];
      if (code == 0) continue;
      FormEndings& f = endings[b][v];
      f.written = jp_ending(m, e.written_class, code);
      f.reading = jp_ending(m, e.reading_class, code);
      widest = std::max(widest, f.written.length() + f.reading.length() + 3);
      if (code == kStemForm) stem_form = f;
    }
  }
  const Stems stems{jp_stem(m, e.written, e.lead_written, stem_form.written.length()),
                    jp_stem(m, e.reading, e.lead_reading, stem_form.reading.length())};
  widest += static_cast<int>(stems.written.size() + stems.reading.size());

  const int W0 = kLabelChars * cw;
  const int C = std::max(widest + 1, kMinChars);
  const int W1 = C * cw;
  constexpr char16_t kHead[] = u" bgcolor=#C0C0C0";
  const UnicodeString pj = jp_pj(m);

  UnicodeString page = m.PageHead + jp_header_line(m, e, u" Вспомогательный глагол");
  page += u"</p><table border=1 width=" + IntToStr(W0 + W1) + u">";
  page += u"<tr>" + jp_td(W0, pj + jp_p() + (japanese ? u"&nbsp;変化形名称" : u"&nbsp;название формы") + u"</span></p>", kHead) +
          jp_td(W1, pj + jp_p() + (japanese ? u"&nbsp;変化形" : u"&nbsp;форма") + u"</span></p>", kHead) + u"</tr>";
  int lines = kFirstLines;
  for (size_t b = 0; b < kBases.size(); ++b) {
    const BaseRow row = base_row(kBases[b], endings[b], stems);
    if (row.lines == 0) continue;
    const UnicodeString label = jp_p() + (japanese ? kBases[b].japanese : kBases[b].russian) + u"</span></p>";
    page += u"<tr>" + jp_td(W0, label) + jp_td(W1, pj + row.forms + u"</span></p>") + u"</tr>";
    lines += row.lines;
  }
  page += u"</table></body></html>";

  jp_fit(m, int64_t{18} * lines, 150, int64_t{14} * (kLabelChars + C));
  return page;
}
