// The declension table of a Russian noun or pronoun: six cases in the singular and the plural.
#include <array>

#include "app/main_form.h"
#include "wordforms/form_tables.h"
#include "wordforms/ru_form_frame.h"
#include "wordforms/window_fit.h"

namespace {

constexpr int kMinChars = 7;        // the label column, and the least width of a form column
constexpr int kSeparatorWidth = 2;  // ", " between two variants

// clang-format off
// The case rows: label, singular code, plural code (case + 8 × number group).
struct CaseRow { const char16_t* label; int32_t singular; int32_t plural; };
constexpr std::array<CaseRow, 6> kCases = {{
  {u"主格",   9, 17},
  {u"生格",  10, 18},
  {u"与格",  11, 19},
  {u"対格",  12, 20},
  {u"造格",  13, 21},
  {u"前置格", 14, 22},
}};

// Pronouns whose forms are stored under codes shifted by an offset: headword number, offset.
struct PronounOffset { int32_t mid; int32_t offset; };
constexpr PronounOffset kPronounOffsets[] = {
  {61019,  64}, {24538,  64},
  {53241, 128}, { 7002, 128},
  {30884, 192},
  {30854, 216},
  {30877, 224},
  {30890, 232},
};

// The negative pronouns' prepositional forms, shown when the file stores none: headword number,
// text, first and second stress (above 100: ё at the position less 100).
struct FixedPrepositional { int32_t mid; RuFixedForm form; };
constexpr FixedPrepositional kFixedPrepositionals[] = {
  {27649, {u"не о ком",   2,   7}},
  {28832, {u"ни о ком",   7,   0}},
  {28643, {u"не о чем",   2, 107}},
  {28888, {u"ни о чем", 107,   0}},
};
// clang-format on

constexpr size_t kPrepositionalRow = 5;

int32_t pronoun_offset(int32_t mid) {
  for (const PronounOffset& p : kPronounOffsets)
    if (p.mid == mid) return p.offset;
  return 0;
}

const RuFixedForm* fixed_prepositional(int32_t mid) {
  for (const FixedPrepositional& f : kFixedPrepositionals)
    if (f.mid == mid) return &f.form;
  return nullptr;
}

}  // namespace

UnicodeString henka_noun_html(TfMain& m, int32_t mid, int32_t cap_mask) {
  const int font = page_font_size(m);
  const int unit = ru_char_unit(font);
  const RuHeadwordForms word{m, mid, cap_mask};
  const int32_t offset = pronoun_offset(mid);

  std::vector<RuColumn> columns{{ru_label(m, u"&nbsp;単数")}, {ru_label(m, u"&nbsp;複数")}};
  std::array<UnicodeString, kCases.size()> row_labels;
  for (size_t i = 0; i < kCases.size(); ++i) {
    RuCellRules rules{.separator_width = kSeparatorWidth};
    if (i == kPrepositionalRow) rules.fixed = fixed_prepositional(mid);
    columns[0].cells.push_back(ru_cell(word, kCases[i].singular + offset, rules));
    row_labels[i] = ru_label(m, kCases[i].label);
  }
  for (const CaseRow& c : kCases) columns[1].cells.push_back(ru_cell(word, c.plural + offset, {kSeparatorWidth}));

  const int label_width = kMinChars * unit;
  const int table_width = ru_measure(columns, kMinChars, unit, label_width);
  const UnicodeString page = m.PageHead +
                             ru_grid_table(table_width, label_width, ru_label(m, u"&nbsp;格"), row_labels, columns) +
                             u"</body></html>";

  // The width follows the columns' characters at F × 0.8 pixels each, uncut: 8 × F tenths a character.
  const int chars = kMinChars + columns[0].chars + columns[1].chars;
  henka_fit(m, {.height_tenths = int64_t{108} * font,
                .height_margin = 150,
                .width_tenths = int64_t{8} * font * chars,
                .width_margin = 80});
  return page;
}
