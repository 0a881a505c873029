// The detailed form grid of a Japanese verb or adjective: plain and polite forms, affirmative and
// negative, predicative and attributive, non-past and past, then a list of further forms. Every
// form is shown written and, below it, its reading in brackets.
#include <algorithm>
#include <array>
#include <span>

#include "app/main_form.h"
#include "view/html_escape.h"
#include "wordforms/form_tables.h"
#include "wordforms/jp_form_common.h"
#include "wordforms/window_fit.h"

namespace {

constexpr int kColumns = 4;
constexpr int kLabelChars = 12;       // the two label columns together
constexpr int kFirstLabelChars = 5;   // the first of them
constexpr int kMinChars = 4;
constexpr char16_t kEmptyCell[] = u"　";  // U+3000

using CodeRow = std::array<int32_t, kColumns>;  // 0: no form, the cell is always empty

// A label of the further rows: its Japanese text (after PJ), its Russian text and whether the
// Russian one begins with PJ (a kana name) rather than P.
struct RowLabel {
  const char16_t* japanese;
  const char16_t* russian;
  bool russian_kana;
};

struct Layout {
  std::span<const CodeRow> codes;
  std::span<const RowLabel> labels;  // grid rows 5 and following
  bool adjective;
};

// clang-format off
// Form codes by grid row and column (plain affirmative, plain negative, polite affirmative, polite
// negative). The plain past negative of a verb has the code 3101, the one between 3100 and 3102.
constexpr CodeRow kVerbCodes[] = {
  {3096, 3097, 3098, 3099},  //  1 predicative, non-past
  {3100, 3101, 3102, 3103},  //  2 predicative, past
  {3104, 3105, 3106, 3107},  //  3 attributive, non-past
  {3108, 3109, 3110, 3111},  //  4 attributive, past
  {3128, 3129, 3130,    0},  //  5 volitional
  {3120, 3121,    0,    0},  //  6 imperative
  {3136, 3137,    0,    0},  //  7 suspensive
  {3144, 3145, 3146, 3147},  //  8 te
  {3152, 3153,    0,    0},  //  9 tara
  {3112, 3113,    0,    0},  // 10 ba
  {3168, 3169,    0,    0},  // 11 tari
  {3160,    0,    0,    0},  // 12 nagara
};
constexpr RowLabel kVerbLabels[] = {
  {u"意志形</span></p>",     u"Волевое наклонение</span></p>",  false},
  {u"命令形</span></p>",     u"Повелительная форма</span></p>", false},
  {u"中止形</span></p>",     u"Конъюнктивная форма</span></p>", false},
  {u"テの形</span></p>",     u"て</span>-форма",                true },
  {u"タラの形</span></p>",   u"Условная ра-форма</span></p>",   false},
  {u"バの形</span></p>",     u"Условная эба-форма</span></p>",  false},
  {u"タリの形</span></p>",   u"たり</span>-форма",              true },
  {u"ナガラの形</span></p>", u"ながら</span>-форма",            true },
};
constexpr CodeRow kAdjectiveCodes[] = {
  {2072, 2073, 2074, 2075},  //  1 predicative, non-past
  {2076, 2077, 2078, 2079},  //  2 predicative, past
  {2080, 2081,    0,    0},  //  3 attributive, non-past
  {2084, 2085,    0,    0},  //  4 attributive, past
  {2064, 2320, 2376,    0},  //  5 before た, なる, ある
  {2112, 2113,    0,    0},  //  6 suspensive
  {2120, 2121, 2122, 2123},  //  7 te
  {2028, 2029, 2030, 2031},  //  8 tara
  {2088, 2089,    0,    0},  //  9 ba
  {2136,    0,    0,    0},  // 10 noun form
};
constexpr RowLabel kAdjectiveLabels[] = {
  {u"連用形</span></p>",   u"Сослагательное наклонение</span></p>",     false},
  {u"中止形</span></p>",   u"Конъюнктивная форма</span></p>",           false},
  {u"テの形</span></p>",   u"て</span>-форма",                          true },
  {u"タラの形</span></p>", u"Условное предварительное наклонение</span>", false},
  {u"バの形</span></p>",   u"Условное гипотетическая наклонение</span>",  false},
  {u"名詞形</span></p>",   u"Степень, качество</span></p>",             false},
};
// What the forms before た, なる and ある show after their written endings.
constexpr const char16_t* kBeforeWords[kColumns] = {u"(+た)", u"(+なる)", u"(+ある)", u""};

// The head labels, H0 to H7: Japanese (after PJ), Russian (after P).
struct HeadLabel { const char16_t* japanese; const char16_t* russian; };
constexpr HeadLabel kPlain       = {u"&nbsp;普通形</span></p>", u"Простая форма</span></p>"};
constexpr HeadLabel kPolite      = {u"&nbsp;丁寧形</span></p>", u"Вежливая форма</span></p>"};
constexpr HeadLabel kAffirmative = {u"&nbsp;肯定形</span></p>", u"Утверд.</span></p>"};
constexpr HeadLabel kNegative    = {u"&nbsp;否定形</span></p>", u"Отриц.</span></p>"};
constexpr HeadLabel kPredicative = {u"叙述形</span></p>",       u"Заключи-<br>тельная форма</span></p>"};
constexpr HeadLabel kNonPast     = {u"現在形</span></p>",       u"Непрош. вр.</span></p>"};
constexpr HeadLabel kPast        = {u"過去形</span></p>",       u"Прош. вр.</span></p>"};
constexpr HeadLabel kAttributive = {u"連体形</span></p>",       u"Прилага-<br>тельное причастие</span></p>"};

// The class labels after the header line; any other class gets the verb-group label.
struct ClassLabel { int32_t reading_class; bool kana; const char16_t* text; };
constexpr ClassLabel kClassLabels[] = {
  {21, true,  u"い</span>-прилагательное </p>"},
  {26, true,  u"い</span>-прилагательное </p>"},
  {22, true,  u"な</span>-прилагательное </p>"},
  {23, false, u"сослагательное наклонение глагола + вспомагательный глагол 「た」</p>"},
  {24, false, u"существительное+「の」+「ある」</p>"},
  {25, false, u"существительное+「の」</p>"},
};
// clang-format on

constexpr size_t kBeforeWordsRow = 4;  // grid row 5
constexpr size_t kFirstListRow = 4;    // the further rows begin with grid row 5
constexpr int32_t kVerbTaClass = 23;   // verb + た: the stems come from grid row 4

// A cell of the grid: the written and the reading ending, or none (missing cell).
struct GridCell {
  bool present = false;
  UnicodeString written;
  UnicodeString reading;
};

struct FormGrid {
  FormGrid(TfMain& main, const JpEntry& e, Layout l, bool japanese_labels)
      : m(main), entry(e), layout(l), japanese(japanese_labels) {}

  TfMain& m;
  const JpEntry& entry;
  Layout layout;
  bool japanese;
  std::vector<std::array<GridCell, kColumns>> cells;
  std::array<int, kColumns> chars{};
  std::array<int, kColumns> widths{};
  UnicodeString written_stem;
  UnicodeString reading_stem;

  GridCell look_up(int32_t code, size_t row, int column) const {
    GridCell c;
    if (code == 0) return c;
    const JpEnding written = jp_ending(m, entry.written_class, code);
    if (!written.found()) return c;  // the reading is not looked up then
    const JpEnding reading = jp_ending(m, entry.reading_class, code);
    if (!reading.found()) return c;
    c.present = true;
    c.written = written.text;
    if (layout.adjective && row == kBeforeWordsRow) c.written += kBeforeWords[column];
    c.reading = reading.text;
    return c;
  }

  // Looks every ending up, column by column, and measures the columns.
  void fill() {
    cells.resize(layout.codes.size());
    std::array<int, kColumns> widest{};
    for (int k = 0; k < kColumns; ++k) {
      for (size_t r = 0; r < layout.codes.size(); ++r) {
        cells[r][k] = look_up(layout.codes[r][k], r, k);
        if (cells[r][k].present) widest[k] = std::max(widest[k], static_cast<int>(cells[r][k].reading.size()) + 2);
      }
    }
    // The stems are cut with the endings of the dictionary form (row 4 for verb + た); a missing
    // dictionary form counts as empty endings.
    const GridCell& dictionary = cells[entry.reading_class == kVerbTaClass ? 3 : 0][0];
    written_stem = jp_stem(m, entry.written, entry.lead_written, static_cast<int>(dictionary.written.size()));
    reading_stem = jp_stem(m, entry.reading, entry.lead_reading, static_cast<int>(dictionary.reading.size()));
    // Only the reading stem widens the columns: the reading is the longer line of a cell.
    for (int k = 0; k < kColumns; ++k) chars[k] = std::max(widest[k] + static_cast<int>(reading_stem.size()) + 1, kMinChars);
  }

  UnicodeString cell_html(const GridCell& c) const {
    if (!c.present) return kEmptyCell;
    return jp_pj(m) + html_escape(written_stem) + c.written + u"<br>[" + html_escape(reading_stem) + c.reading +
           u"]</span></p>";
  }

  UnicodeString head(const HeadLabel& h) const { return japanese ? jp_pj(m) + h.japanese : jp_p() + h.russian; }

  UnicodeString list_label(const RowLabel& l) const {
    if (japanese) return jp_pj(m) + l.japanese;
    return (l.russian_kana ? jp_pj(m) : jp_p()) + l.russian;
  }

  UnicodeString form_cells(size_t row) const {
    UnicodeString html;
    for (int k = 0; k < kColumns; ++k) html += jp_td(widths[k], cell_html(cells[row][k]));
    return html + u"</tr>";
  }

  UnicodeString class_label() const {
    for (const ClassLabel& c : kClassLabels)
      if (c.reading_class == entry.reading_class) return (c.kana ? jp_pj(m) : UnicodeString()) + c.text;
    return jp_verb_group_label(entry.reading_class);
  }
};

constexpr char16_t kGrey[] = u" bgcolor=#C0C0C0";

}  // namespace

UnicodeString henka_jform_html(TfMain& m, int label_flag) {
  const JpEntry e = jp_current_entry(m);
  const int cw = jp_char_width(page_font_size(m));
  const Layout layout = jp_adjective_class(e.reading_class) ? Layout{kAdjectiveCodes, kAdjectiveLabels, true}
                                                          : Layout{kVerbCodes, kVerbLabels, false};
  FormGrid g{m, e, layout, label_flag == 1};
  g.fill();

  const int W0 = kLabelChars * cw;
  const int W0a = kFirstLabelChars * cw;
  const int W0b = W0 - W0a;
  for (int k = 0; k < kColumns; ++k) g.widths[k] = g.chars[k] * cw;
  const int W12 = (g.chars[0] + g.chars[1]) * cw;
  const int W34 = (g.chars[2] + g.chars[3]) * cw;
  const UnicodeString pj = jp_pj(m);

  UnicodeString page = m.PageHead + jp_header_line(m, e, g.class_label());
  page += u"</p><table border=1 width=" + IntToStr(W0 + g.widths[0] + g.widths[1] + g.widths[2] + g.widths[3]) + u">";
  // The two head rows are left without "</tr>"; the next "<tr>" ends them.
  page += u"<tr>" + jp_td(W0, kEmptyCell, u" colspan=2 rowspan=2" + UnicodeString(kGrey)) +
          jp_td(W12, pj + g.head(kPlain), u" colspan=2 align=center" + UnicodeString(kGrey)) +
          jp_td(W34, pj + g.head(kPolite), u" colspan=2 align=center" + UnicodeString(kGrey));
  const UnicodeString centred = u" align=center" + UnicodeString(kGrey);
  page += u"<tr>" + jp_td(g.widths[0], pj + g.head(kAffirmative), centred) +
          jp_td(g.widths[1], pj + g.head(kNegative), centred) + jp_td(g.widths[2], pj + g.head(kAffirmative), centred) +
          jp_td(g.widths[3], pj + g.head(kNegative), centred);
  const UnicodeString label_cell = kGrey + UnicodeString(u" align=center");
  for (size_t r = 0; r < 4; ++r) {
    const bool first_of_pair = r % 2 == 0;
    page += u"<tr>";
    if (first_of_pair)
      page += jp_td(W0a, pj + g.head(r == 0 ? kPredicative : kAttributive), u" rowspan=2" + label_cell);
    page += jp_td(W0b, g.head(first_of_pair ? kNonPast : kPast), label_cell) + g.form_cells(r);
  }
  const UnicodeString list_cell = u" colspan=2" + label_cell;
  for (size_t r = kFirstListRow; r < layout.codes.size(); ++r) {
    const size_t grid_row = r + 1;
    // The te and ba rows (8 and 10) are left out when their first form is missing.
    if ((grid_row == 8 || grid_row == 10) && !g.cells[r][0].present) continue;
    page += u"<tr>" + jp_td(W0, g.list_label(layout.labels[r - kFirstListRow]), list_cell);
    if (layout.adjective && r == kBeforeWordsRow) {
      page += u"<td colspan=4><table border=0 width=100%><tr>";
      for (int k = 0; k < 3; ++k) page += jp_td(g.widths[k], g.cell_html(g.cells[r][k]));
      page += jp_td(g.widths[3], kEmptyCell) + u"</tr></table></tr>";
    } else {
      page += g.form_cells(r);
    }
  }
  page += u"</table></body></html>";

  jp_fit(m, 440, 150, int64_t{24} * (kLabelChars + g.chars[0] + g.chars[1]));
  return page;
}
