// The one-row table of an uninflected Russian word: its category and its forms.
#include "app/main_form.h"
#include "wordforms/form_tables.h"
#include "wordforms/ru_form_frame.h"
#include "wordforms/window_fit.h"

namespace {

constexpr int kMinChars = 10;       // the label column, and the least width of the form column
constexpr int kSeparatorWidth = 3;  // ", " between two variants

// clang-format off
// Categories by part-of-speech code: code, label, base form code of the stored forms.
struct Category { const char16_t* code; const char16_t* label; int32_t base_code; };
constexpr Category kCategories[] = {
  {u"50", u"副詞",     1},
  {u"51", u"疑問副詞", 1},
  {u"52", u"否定副詞", 1},
  {u"53", u"関係副詞", 1},
  {u"54", u"不定副詞", 1},
  {u"55", u"指定副詞", 1},
  {u"56", u"定副詞",   1},
  {u"61", u"前置詞",   2},
  {u"71", u"接続詞",   3},
  {u"81", u"間投詞",   4},
  {u"91", u"小詞",     5},
  {u"92", u"挿入語",   5},
  {u"A1", u"助詞",     6},
  {u"A2", u"否定助詞", 6},
  {u"C1", u"述語",     7},
};
// clang-format on

const Category* category_of(const UnicodeString& code) {
  for (const Category& c : kCategories)
    if (code == c.code) return &c;
  return nullptr;
}

}  // namespace

UnicodeString henka_adv_html(TfMain& m, int32_t mid, int32_t cap_mask, const UnicodeString& hin_code) {
  const int font = page_font_size(m);
  const int unit = ru_char_unit(font);
  const Category* category = category_of(hin_code);
  const RuCell cell = category != nullptr
                          ? ru_cell({m, mid, cap_mask}, category->base_code, {.separator_width = kSeparatorWidth})
                          : ru_missing_cell();  // a code outside the table names no form to look up
  const int W0 = kMinChars * unit;
  const int W1 = ru_column_chars({&cell, 1}, kMinChars) * unit;

  UnicodeString page = m.PageHead + ru_table_open(W0 + W1);
  page += u"<tr>" + ru_head_cell(W0, ru_label(m, category != nullptr ? category->label : u"")) +
          ru_form_cell(W1, cell) + u"</tr>";
  page += u"</table></body></html>";

  henka_fit(m, {.height_tenths = int64_t{20} * font,
                .height_margin = 110,
                .width_tenths = int64_t{180} * font,
                .width_margin = 100});
  return page;
}
