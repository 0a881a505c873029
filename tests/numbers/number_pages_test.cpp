// The pages of whole and decimal numbers, and their case tables in the word-forms window.
#include "numbers/number_pages.h"

#include <gtest/gtest.h>

#include "number_fixture.h"
#include "numbers/case_tables.h"
#include "numbers/numeral_words.h"
#include "wordforms/henka_form.h"

namespace number_test {
namespace {

TEST_F(NumberTest, AWholeNumbersPageReadsItInRussianJapaneseAndAsAnOrdinal) {
  const UnicodeString& j = m.JpSpanOpener;
  m.b_henka->SetEnabled(false);
  const UnicodeString page = s_num_card(m, u"42", u"", 0);
  EXPECT_EQ(plain(page), u"42 сорок два 42 四十二 [よんじゅうに] 42й сорок второй 42番目 四十二番目 [よんじゅうに ばんめ]");
  // Blank lines between the blocks in the main window, and the word-forms button opens the tables.
  EXPECT_EQ(page.substr(0, page.find(j)).substr(page.substr(0, page.find(j)).size() - 8), u"<br><br>");
  EXPECT_NE(page.find(u"</span><br><br>42й<br>"), UnicodeString::npos);
  EXPECT_TRUE(m.b_henka->Enabled());
  // The compact text has no blank lines and leaves the button alone.
  m.b_henka->SetEnabled(false);
  const UnicodeString compact = s_num_card(m, u"42", u"", 1);
  EXPECT_EQ(plain(compact), plain(page));
  EXPECT_EQ(compact.find(u"<br><br>"), UnicodeString::npos);
  EXPECT_FALSE(m.b_henka->Enabled());
}

TEST_F(NumberTest, ADecimalNumberHasNoOrdinalAndTablesOnlyWithTheSetting) {
  m.b_henka->SetEnabled(true);
  EXPECT_EQ(plain(s_num_card(m, u"3", u"14", 0)), u"3,14 три целых четырнадцать сотых 3.14 三点一四 [さんてんいちよん]");
  EXPECT_FALSE(m.b_henka->Enabled());
  m.cbDecimTblDisp->SetChecked(true);
  s_num_card(m, u"3", u"14", 0);
  EXPECT_TRUE(m.b_henka->Enabled());
  EXPECT_EQ(s_num_card(m, u"3", u"1a", 0), u"");
  EXPECT_EQ(s_num_card(m, u"", u"", 0), u"");
}

TEST_F(NumberTest, ANumberWithOneGroupAfterTheSeparatorReadsBothWays) {
  m.b_henka->SetEnabled(false);
  EXPECT_EQ(plain(s_num_dec(m, u"1", u"234", 0)),
            u"1.234 тысяча двести тридцать четыре 1,234(1234) 千二百三十四 [せんにひゃくさんじゅうよん] "
            u"1.234й тысяча двести тридцать четвёртый 1,234(1234)番目 千二百三十四番目 [せんにひゃくさんじゅうよん ばんめ] "
            u"1,234 одна целая двести тридцать четыре тысячных 1.234 一点二三四 [いちてんにさんよん]");
  EXPECT_TRUE(m.b_henka->Enabled());
  // The kind left behind is the whole number's, for its case tables.
  s_num_dec(m, u"2", u"001", 1);
  EXPECT_EQ(m.cur_pt_h, 1);
  EXPECT_EQ(s_num_dec(m, u"1", u"234", 2), s_num_tbl(m, u"1234", u""));
  EXPECT_EQ(s_num_dec(m, u"x", u"234", 0), u"");
}

TEST_F(NumberTest, TheCaseTablesFitTheNumbersDeclension) {
  struct Case {
    const char16_t* integer;
    const char16_t* decimals;
    UnicodeString first_table;
  };
  const Case cases[] = {
      {u"21", u"", s_num_tbl_gender(m, u"21", u"", 0)},
      {u"22", u"", s_num_tbl_case(m, u"22", u"", 3)},
      {u"2", u"", s_num_tbl_case(m, u"2", u"", kAccusativeAsOther)},
      {u"23", u"", s_num_tbl1(m, u"23", u"", 4, 3)},
      {u"3", u"", s_num_tbl1(m, u"3", u"", 4, kAccusativeAsOther)},
      {u"21000000", u"", s_num_tbl1(m, u"21000000", u"", 1, 3)},
      {u"25", u"", s_num_tbl1(m, u"25", u"", 4, 3)},
      {u"3", u"14", s_num_tbl1(m, u"3", u"14", 4, 3)},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.integer) + "," + UnicodeToUtf8(c.decimals);
    // Whatever was spelled before, the tables are those of this number.
    s_num_ru(m, u"1", u"", 1, 0, 0, 0);
    UnicodeString expected = c.first_table;
    if (*c.decimals == u'\0') expected += u"<br>" + s_num_tbl_gender(m, c.integer, u"", 1);
    EXPECT_EQ(s_num_card(m, c.integer, c.decimals, 2), expected) << name;
  }
}

TEST_F(NumberTest, TheWordFormsWindowGrowsToHoldTheTables) {
  TfHenka henka(nullptr);
  fHenka = &henka;
  ASSERT_EQ(m.FontSizePt, u"10");
  henka.SetWidth(100);
  henka.SetHeight(100);
  s_num_tbl(m, u"1000", u"");
  EXPECT_EQ(henka.Width(), (2 + 0) * 10 * 8);
  EXPECT_EQ(henka.Height(), static_cast<int>(10 * (8 + 26) * 1.95));
  // It never shrinks: a wider window keeps its width, a taller one its height.
  henka.SetWidth(700);
  henka.SetHeight(900);
  s_num_tbl(m, u"1000", u"");
  EXPECT_EQ(henka.Width(), 700);
  EXPECT_EQ(henka.Height(), 900);
  // The gender table of a lone one and the ordinal's have 28 + 26 rows.
  henka.SetHeight(100);
  s_num_tbl(m, u"1", u"");
  EXPECT_EQ(henka.Height(), static_cast<int>(10 * (28 + 26) * 1.95));
  // Decimals widen it by their own digits and have no ordinal table.
  henka.SetWidth(100);
  henka.SetHeight(100);
  s_num_tbl(m, u"3", u"14");
  EXPECT_EQ(henka.Width(), (2 + 3) * 10 * 8);
  EXPECT_EQ(henka.Height(), static_cast<int>(10 * 8 * 1.95));
  fHenka = nullptr;
}

TEST_F(NumberTest, TheWidthEstimateLeavesOutTheZerosAtOneEnd) {
  struct Case {
    const char16_t* text;
    uint8_t from_left;
    int32_t width;
  };
  const Case cases[] = {{u"1000", 0, 2}, {u"105", 0, 4}, {u"", 0, 0}, {u"000", 0, 1},
                        {u"0012", 1, 3}, {u"0012", 0, 5}, {u"5", 0, 2}, {u"1000", 1, 5}};
  for (const Case& c : cases) EXPECT_EQ(s_num_tbl_word(m, c.text, c.from_left), c.width) << UnicodeToUtf8(c.text);
}

}  // namespace
}  // namespace number_test
