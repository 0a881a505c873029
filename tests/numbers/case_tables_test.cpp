// The case tables of a numeral: their rows, labels and cells.
#include "numbers/case_tables.h"

#include <gtest/gtest.h>

#include "number_fixture.h"

namespace number_test {
namespace {

size_t count_of(const UnicodeString& text, const UnicodeString& part) {
  size_t n = 0;
  // The search goes on one character after each match, so overlapping matches would count too. The
  // tags and attributes counted here cannot overlap themselves.
  for (size_t at = text.find(part); at != UnicodeString::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_F(NumberTest, ACellRowHasAGreyLabelAndTheWords) {
  const UnicodeString& j = m.JpSpanOpener;
  const UnicodeString& r = m.RuSpanOpener;
  // The text passed as the third argument opens the row unchanged: "<tr>" for a row of its own,
  // "</td>" to continue a row whose group cell is already open.
  EXPECT_EQ(s_tbl_cell(m, 1, u"<tr>", u"生格", u"5", u"", 1, 0, 1, 0),
            u"<tr><td width=60 align=center bgcolor=#C0C0C0>" + j + u"生格</span></td><td>" + r +
                u"пят<span style='color:red'>и</span>  </span></td></tr>");
  // With 2 as the second argument the label spans two columns and is 90 wide instead of 60, which
  // keeps it level with rows that have a separate sub-label.
  EXPECT_EQ(s_tbl_cell(m, 2, u"</td>", u"与格", u"5", u"", 1, 0, 2, 0),
            u"</td><td width=90 colspan=2 align=center bgcolor=#C0C0C0>" + j + u"与格</span></td><td>" + r +
                u"пят<span style='color:red'>и</span>  </span></td></tr>");
  // With kAccusativeAsOther the cell holds no numeral but a reference to the nominative or
  // genitive. That text is Japanese, so it stands in the Japanese span and not in the Russian one.
  EXPECT_EQ(s_tbl_cell(m, 1, u"<tr>", u"対格", u"5", u"", 1, 1, kAccusativeAsOther, 0),
            u"<tr><td width=60 align=center bgcolor=#C0C0C0>" + j + u"対格</span></td><td>" + j +
                u" 主格/生格</span></td></tr>");
  // Texts that are no number leave the cell empty.
  EXPECT_EQ(s_tbl_cell(m, 1, u"<tr>", u"主格", u"x", u"", 1, 0, 0, 0),
            u"<tr><td width=60 align=center bgcolor=#C0C0C0>" + j + u"主格</span></td><td>" + r + u"</span></td></tr>");
}

TEST_F(NumberTest, TheThreeLayoutsHaveTheirRowsUnderTheNumbersTitle) {
  struct Case {
    UnicodeString table;
    size_t rows;
    const char16_t* title;
  };
  // The row counts follow from the layouts. The cardinal gender table has two groups of 7 and two
  // of 6, so 26; the ordinal one has four of 6, so 24. The case table has three rows each for
  // nominative and accusative and one for each of the other four cases, so 10. The plain table has
  // one per case.
  const Case cases[] = {
      {s_num_tbl_gender(m, u"21", u"", 0), 26, u"21<br>"},
      {s_num_tbl_gender(m, u"1234", u"", 1), 24, u"1.234й<br>"},
      {s_num_tbl_case(m, u"2", u"", 13), 10, u"2<br>"},
      {s_num_tbl1(m, u"5", u"", 4, 3), 6, u"5<br>"},
      {s_num_tbl1(m, u"3", u"14", 4, 3), 6, u"3,14<br>"},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.title);
    EXPECT_EQ(count_of(c.table, u"</tr>"), c.rows) << name;
    // The title stands before the table: text inside a table before its first row is not shown.
    EXPECT_EQ(c.table.substr(0, c.table.find(u"<table")), c.title) << name;
    // The closing tag is 8 characters long, so this also shows that nothing follows the table.
    EXPECT_EQ(c.table.substr(c.table.size() - 8), u"</table>") << name;
  }
}

TEST_F(NumberTest, TheGenderTableSplitsTheAccusativeOfACardinalAndNotOfAnOrdinal) {
  // In the cardinal table only the masculine and the plural split the accusative into inanimate
  // (один, одни) and animate (одного, одних).
  const UnicodeString cardinal = plain(s_num_tbl_gender(m, u"1", u"", 0));
  EXPECT_EQ(cardinal,
            u"1 男 性 主格 один 生格 одного 与格 одному 対 格 不活 один 活動 одного 造格 одним 前置格 одном "
            u"女 性 主格 одна 生格 одной 与格 одной 対格 одну 造格 одной 前置格 одной "
            u"中 性 主格 одно 生格 одного 与格 одному 対格 одно 造格 одним 前置格 одном "
            u"複 数 主格 одни 生格 одних 与格 одним 対 格 不活 одни 活動 одних 造格 одними 前置格 одних");
  const UnicodeString ordinal = plain(s_num_tbl_gender(m, u"3", u"", 1));
  EXPECT_EQ(ordinal,
            u"3й 男 性 主格 третий 生格 третьего 与格 третьему 対格 主格/生格 造格 третьим 前置格 третьем "
            u"女 性 主格 третья 生格 третьей 与格 третьей 対格 третью 造格 третьей 前置格 третьей "
            u"中 性 主格 третье 生格 третьего 与格 третьему 対格 третье 造格 третьим 前置格 третьем "
            u"複 数 主格 третьи 生格 третьих 与格 третьим 対格 主格/生格 造格 третьими 前置格 третьих");
  const UnicodeString groups = s_num_tbl_gender(m, u"1", u"", 0);
  // The split accusative makes the masculine and plural groups 7 rows high, while feminine and
  // neuter keep 6. The two cells with rowspan=2 are the accusative labels over their two halves.
  // An ordinal has no split, hence four groups of 6.
  EXPECT_EQ(count_of(groups, u"rowspan=7"), 2u);
  EXPECT_EQ(count_of(groups, u"rowspan=6"), 2u);
  EXPECT_EQ(count_of(groups, u"rowspan=2"), 2u);
  EXPECT_EQ(count_of(s_num_tbl_gender(m, u"1", u"", 1), u"rowspan=6"), 4u);
}

TEST_F(NumberTest, TheCaseTableSplitsNominativeAndAccusativeByGender) {
  EXPECT_EQ(plain(s_num_tbl_case(m, u"22", u"", 3)),
            u"22 主 格 男性 двадцать два 女性 двадцать две 中性 двадцать два 生格 двадцати двух "
            u"与格 двадцати двум 対 格 男性 двадцать два 女性 двадцать две 中性 двадцать два "
            u"造格 двадцатью двумя 前置格 двадцати двух");
  // Here the accusative is the reference text for all three genders, where the table for 22 above
  // writes the words out. The nominative still differs, with две for the feminine.
  EXPECT_EQ(plain(s_num_tbl_case(m, u"2", u"", 13)),
            u"2 主 格 男性 два 女性 две 中性 два 生格 двух 与格 двум 対 格 男性 主格/生格 女性 主格/生格 "
            u"中性 主格/生格 造格 двумя 前置格 двух");
  EXPECT_EQ(plain(s_num_tbl1(m, u"5", u"", 4, 3)), u"5 主格 пять 生格 пяти 与格 пяти 対格 пять 造格 пятью 前置格 пяти");
  // This layout has no gender rows, so the accusative of 3 is a single reference, while that of 5
  // above is written out as пять.
  EXPECT_EQ(plain(s_num_tbl1(m, u"3", u"", 4, 13)), u"3 主格 три 生格 трёх 与格 трём 対格 主格/生格 造格 тремя 前置格 трёх");
}

}  // namespace
}  // namespace number_test
