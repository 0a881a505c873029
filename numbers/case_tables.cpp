#include "numbers/case_tables.h"

#include <array>

#include "app/main_form.h"
#include "numbers/numeral_words.h"

namespace {

// clang-format off
constexpr std::array<const char16_t*, 6> kCaseLabels = {u"主格", u"生格", u"与格", u"対格", u"造格", u"前置格"};
// The gender groups' labels, one character above the other, by gender index 1 to 4.
constexpr std::array<const char16_t*, 5> kGroupLabels = {
    u"", u"男<br><br>性</span>", u"女<br><br>性</span>", u"中<br><br>性</span>", u"複<br><br>数</span>"};
constexpr std::array<const char16_t*, 4> kGenderLabels = {u"", u"男性", u"女性", u"中性"};
// clang-format on

constexpr uint8_t kNominative = 0, kGenitive = 1, kDative = 2, kAccusative = 3, kInstrumental = 4,
                  kPrepositional = 5;
constexpr uint8_t kMasculine = 1, kNeuter = 3, kPlural = 4;

const UnicodeString kRow = u"<tr>";
const UnicodeString kAfterGroupCell = u"</td>";

// The grey label cell that spans `rows` rows, left open for the row that follows it.
UnicodeString group_cell(TfMain& m, int rows, const UnicodeString& label) {
  return u"<td width=30 rowspan=" + IntToStr(rows) + u" align=center bgcolor=#C0C0C0>" + m.JpSpanOpener + label;
}

// The rows under their title. The title is the digit form the last row left, so the rows come first.
UnicodeString titled_table(TfMain& m, const UnicodeString& rows, const UnicodeString& title_letter) {
  return m.NumDigits + title_letter + u"<br><table border=1 width=100%>" + rows + u"</table>";
}

// The cases of one number in one gender, each row of its own.
struct Cells {
  TfMain& m;
  const UnicodeString& integer;
  const UnicodeString& decimals;
  uint8_t ordinal;

  UnicodeString operator()(uint8_t n, const UnicodeString& opener, const UnicodeString& label, uint8_t g,
                           uint8_t c) const {
    return s_tbl_cell(m, n, opener, label, integer, decimals, g, ordinal, c, 0);
  }
};

// One gender group of s_num_tbl_gender: its tall label and its six or seven rows.
UnicodeString gender_group(TfMain& m, const Cells& cell, uint8_t g) {
  const bool ordinal = cell.ordinal == 1;
  const uint8_t n = ordinal ? 1 : 2;  // a cardinal's split accusative needs two label columns
  const bool split_accusative = g == kMasculine || g == kPlural;
  UnicodeString rows = kRow + group_cell(m, !ordinal && split_accusative ? 7 : 6, kGroupLabels[g]);
  rows += cell(n, kAfterGroupCell, kCaseLabels[kNominative], g, kNominative);
  rows += cell(n, kRow, kCaseLabels[kGenitive], g, kGenitive);
  rows += cell(n, kRow, kCaseLabels[kDative], g, kDative);
  if (!split_accusative) {
    rows += cell(n, kRow, kCaseLabels[kAccusative], g, kAccusative);
  } else if (ordinal) {
    rows += cell(1, kRow, kCaseLabels[kAccusative], g, kAccusativeAsOther);
  } else {
    rows += kRow + group_cell(m, 2, u"対<br>格</span>");
    rows += cell(1, kAfterGroupCell, u"不活", g, kAccusative);
    rows += cell(1, kRow, u"活動", g, kGenitive);
  }
  rows += cell(n, kRow, kCaseLabels[kInstrumental], g, kInstrumental);
  rows += cell(n, kRow, kCaseLabels[kPrepositional], g, kPrepositional);
  return rows;
}

// A case split into the three genders under a tall label.
UnicodeString genders_of_case(TfMain& m, const Cells& cell, const UnicodeString& label, uint8_t c) {
  UnicodeString rows = kRow + group_cell(m, 3, label);
  for (uint8_t g = kMasculine; g <= kNeuter; ++g) rows += cell(1, g == kMasculine ? kAfterGroupCell : kRow, kGenderLabels[g], g, c);
  return rows;
}

}  // namespace

UnicodeString s_tbl_cell(TfMain& m, uint8_t n, const UnicodeString& opener, const UnicodeString& label,
                         const UnicodeString& integer, const UnicodeString& decimals, uint8_t g, uint8_t ordinal,
                         uint8_t c, uint8_t animate) {
  UnicodeString row = opener + u"<td width=" + IntToStr(30 * n + 30);
  if (n > 1) row += u" colspan=" + IntToStr(n);
  row += u" align=center bgcolor=#C0C0C0>" + m.JpSpanOpener + label + u"</span></td><td>";
  if (c == kAccusativeAsOther) {
    row += m.JpSpanOpener + u" 主格/生格</span>";
  } else {
    row += m.RuSpanOpener + s_num_ru_cell(m, integer, decimals, g, ordinal, c, animate) + u"</span>";
  }
  return row + u"</td></tr>";
}

UnicodeString s_num_tbl1(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t g,
                         uint8_t accusative) {
  const Cells cell{m, integer, decimals, 0};
  UnicodeString rows;
  for (uint8_t c = kNominative; c <= kPrepositional; ++c)
    rows += cell(1, kRow, kCaseLabels[c], g, c == kAccusative ? accusative : c);
  return titled_table(m, rows, u"");
}

UnicodeString s_num_tbl_gender(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals,
                               uint8_t ordinal) {
  const Cells cell{m, integer, decimals, ordinal};
  UnicodeString rows;
  for (uint8_t g = kMasculine; g <= kPlural; ++g) rows += gender_group(m, cell, g);
  return titled_table(m, rows, ordinal == 1 ? u"й" : u"");
}

UnicodeString s_num_tbl_case(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals,
                             uint8_t accusative) {
  const Cells cell{m, integer, decimals, 0};
  UnicodeString rows = genders_of_case(m, cell, u"主<br>格</span>", kNominative);
  rows += cell(2, kRow, kCaseLabels[kGenitive], kMasculine, kGenitive);
  rows += cell(2, kRow, kCaseLabels[kDative], kMasculine, kDative);
  rows += genders_of_case(m, cell, u"対<br>格</span>", accusative);
  rows += cell(2, kRow, kCaseLabels[kInstrumental], kMasculine, kInstrumental);
  rows += cell(2, kRow, kCaseLabels[kPrepositional], kMasculine, kPrepositional);
  return titled_table(m, rows, u"");
}
