// The forms of a Russian word that declines like an adjective: the long forms, the short forms and
// the comparison; on the same frame the superlative declined and the participles of a verb.
#include <algorithm>
#include <array>

#include "app/main_form.h"
#include "wordforms/form_tables.h"
#include "wordforms/henka_form.h"
#include "wordforms/ru_form_frame.h"
#include "wordforms/window_fit.h"

namespace {

constexpr int kMinChars = 9;           // the label column, and the least width of a form column
constexpr int kSeparatorWidth = 2;     // ", " between two variants
constexpr int kComparisonExtra = 160;  // what the comparison table's width attribute adds

// clang-format off
// Page kinds: the tables built, the code added to every base code, and whether the masculine and
// plural accusatives show the mark "主/生" for a stored form (every kind but 10). A kind not listed
// builds the page of kind 20.
struct PageKind {
  int kind;
  bool long_forms, short_forms, comparison;
  int32_t addition;
  bool accusative_mark;
};
constexpr PageKind kPageKinds[] = {
  //kind  long   short  comparison addition  mark
  {10,    true,  false, false,         0,    false},
  {20,    true,  true,  true,          0,    true },
  {21,    true,  false, false,         0,    true },
  {25,    true,  true,  false,         0,    true },
  {26,    false, true,  false,         0,    true },
  {29,    true,  false, false,     16384,    true },  // superlative
  {30,    true,  false, false,      1280,    true },  // active present participle
  {31,    true,  false, false,      1536,    true },  // active past participle
  {32,    true,  true,  false,      1792,    true },  // passive present participle
  {33,    true,  true,  false,      2048,    true },  // passive past participle
};
constexpr int kFullPage = 20;
constexpr int kSuperlativePage = 29;

// The columns: label, base code of the nominative (the other cases follow it, the short form is 6
// more), and whether the accusative stands for the nominative or the genitive (masculine, plural).
struct GenderColumn { const char16_t* label; int32_t nominative; bool accusative_mark; };
constexpr std::array<GenderColumn, 4> kColumns = {{
  {u"男性単数",   33, true },
  {u"女性単数",   41, false},
  {u"中性単数",   49, false},
  {u"&nbsp;複数", 57, true },
}};
// The case rows of the long forms, nominative to prepositional.
constexpr std::array<const char16_t*, 6> kCaseLabels = {
  u"&nbsp;主格", u"&nbsp;生格", u"&nbsp;与格", u"&nbsp;対格", u"&nbsp;造格", u"前置格",
};
// clang-format on

constexpr int32_t kAccusativeStep = 3;
constexpr int32_t kShortFormStep = 6;
constexpr int32_t kComparative = 8;
constexpr int32_t kSuperlative = 16;

const PageKind& page_kind(int kind) {
  for (const PageKind& k : kPageKinds)
    if (k.kind == kind) return k;
  return page_kind(kFullPage);
}

// What the tables of one page share: the word, the kind, the widths, and the widest table so far.
struct AdjectivePage {
  RuHeadwordForms word;
  const PageKind& kind;
  int unit;
  int label_width;
  int widest = 0;

  UnicodeString label(const char16_t* text) const { return ru_label(word.m, text); }

  int measure(std::vector<RuColumn>& columns) {
    const int width = ru_measure(columns, kMinChars, unit, label_width);
    widest = std::max(widest, width);
    return width;
  }

  std::vector<RuColumn> gender_columns() const {
    std::vector<RuColumn> columns;
    for (const GenderColumn& c : kColumns) columns.push_back({label(c.label)});
    return columns;
  }

  // The code of one long form: the kind's addition on the base code, except that the superlative
  // page shows the superlative itself as its masculine nominative.
  int32_t long_form_code(size_t column, int32_t case_step) const {
    if (kind.kind == kSuperlativePage && column == 0 && case_step == 0) return kSuperlative;
    return kColumns[column].nominative + case_step + kind.addition;
  }

  UnicodeString long_form_table() {
    // The mark leaves its span open, as the page always has.
    const UnicodeString mark = ru_label_opener(word.m) + u"&nbsp;主/生";
    std::vector<RuColumn> columns = gender_columns();
    for (size_t c = 0; c < kColumns.size(); ++c) {
      for (int32_t step = 0; step < static_cast<int32_t>(kCaseLabels.size()); ++step) {
        RuCellRules rules{.separator_width = kSeparatorWidth};
        if (kind.accusative_mark && kColumns[c].accusative_mark && step == kAccusativeStep) rules.mark = &mark;
        columns[c].cells.push_back(ru_cell(word, long_form_code(c, step), rules));
      }
    }
    std::array<UnicodeString, kCaseLabels.size()> rows;
    for (size_t r = 0; r < rows.size(); ++r) rows[r] = label(kCaseLabels[r]);
    const int width = measure(columns);
    return ru_grid_table(width, label_width, label(u"長語尾"), rows, columns);
  }

  std::vector<RuColumn> short_form_columns() {
    std::vector<RuColumn> columns = gender_columns();
    for (size_t c = 0; c < kColumns.size(); ++c)
      columns[c].cells.push_back(
          ru_cell(word, kColumns[c].nominative + kShortFormStep + kind.addition, {kSeparatorWidth}));
    return columns;
  }

  UnicodeString short_form_table(std::vector<RuColumn>& columns) {
    const int width = measure(columns);
    return u"<p> </p>" + ru_spanned_table(width, label_width, label(u"短語尾"), columns);
  }

  // The comparative and the superlative in one measured column; the label and the form of the
  // superlative take the widths of the short forms' feminine and neuter columns. A stored
  // superlative enables b_saisho, none disables it.
  UnicodeString comparison_table(const std::vector<RuColumn>& short_columns) {
    std::vector<RuColumn> forms{{u"", {ru_cell(word, kComparative, {kSeparatorWidth}),
                                       ru_cell(word, kSuperlative, {kSeparatorWidth})}}};
    const int width = measure(forms);
    const RuCell& comparative = forms[0].cells[0];
    const RuCell& superlative = forms[0].cells[1];
    if (fHenka != nullptr) fHenka->b_saisho->SetEnabled(superlative.main_found);
    return u"<p> </p>" + ru_table_open(width + kComparisonExtra) + u"<tr>" +
           ru_head_cell(label_width, label(u"比較級")) + ru_form_cell(forms[0].width, comparative) +
           ru_head_cell(short_columns[1].width, label(u"最上級")) + ru_form_cell(short_columns[2].width, superlative) +
           u"</tr></table>";
  }
};

}  // namespace

UnicodeString henka_adj_html(TfMain& m, int32_t mid, int32_t cap_mask, int kind) {
  const int font = page_font_size(m);
  const int unit = ru_char_unit(font);
  AdjectivePage t{{m, mid, cap_mask}, page_kind(kind), unit, kMinChars * unit};

  UnicodeString page = m.PageHead;
  if (t.kind.long_forms) page += t.long_form_table();
  std::vector<RuColumn> short_columns;
  if (t.kind.short_forms) {
    short_columns = t.short_form_columns();
    page += t.short_form_table(short_columns);
  }
  // Only the full page has the comparison, and it always has the short forms before it.
  if (t.kind.comparison) page += t.comparison_table(short_columns);
  page += u"</body></html>";

  henka_fit(m, {.height_tenths = int64_t{145} * font,
                .height_margin = 230,
                .width_tenths = int64_t{10} * t.widest,
                .width_margin = 70});
  return page;
}
