// Numbers written with an ending: the ordinal readings an ending allows, and the combining stem
// before an affix word.
#include "numbers/ordinal_readings.h"

#include <gtest/gtest.h>

#include "number_fixture.h"
#include "numbers/case_tables.h"
#include "numbers/numeral_words.h"

namespace number_test {
namespace {

TEST_F(NumberTest, AnEndingGivesTheGendersAndCasesTheOrdinalCanBe) {
  struct Case {
    const char16_t* digits;
    const char16_t* ending;
    const char16_t* readings;  // the Russian lines as a reader sees them, "" for no reading
  };
  const Case cases[] = {
      {u"5", u"й", u"5 пятый |男性主格|男性対格 пятой |女性生格|女性与格|女性造格|女性前置格"},
      {u"2", u"ой", u"2 второй |男性主格|男性対格 второй |女性生格|女性与格|女性造格|女性前置格"},
      {u"40", u"ой", u"40 сороковой |男性主格|男性対格 сороковой |女性生格|女性与格|女性造格|女性前置格"},
      {u"5", u"ой", u"5 пятой |女性生格|女性与格|女性造格|女性前置格"},
      {u"12", u"ой", u"12 двенадцатой |女性生格|女性与格|女性造格|女性前置格"},
      {u"3", u"ой", u""},
      {u"2", u"ый", u""},
      {u"5", u"ый", u"5 пятый |男性主格|男性対格"},
      {u"3", u"ье", u"3 третье |中性主格|中性対格"},
      {u"3", u"ое", u""},
      {u"13", u"ое", u"13 тринадцатое |中性主格|中性対格"},
      {u"13", u"ье", u""},
      {u"23", u"ья", u"23 двадцать третья |女性主格"},
      {u"1", u"м", u"1 первом |男性前置格|中性前置格 первым |男性造格|中性造格 первым |複数与格"},
      {u"21", u"го", u"21 двадцать первого |男性生格|男性対格|中性生格"},
      {u"33", u"его", u"33 тридцать третьего |男性生格|男性対格|中性生格"},
      {u"7", u"ыми", u"7 седьмыми |複数造格"},
      {u"100", u"е", u"100 сотое |中性主格|中性対格 сотые |複数主格|複数対格"},
      {u"0", u"й", u"0 нулевой |男性主格|男性対格 нулевой |女性生格|女性与格|女性造格|女性前置格"},
      // The empty ending: the masculine nominative alone, "й" after the digits and no label.
      {u"1000", u"", u"1.000й тысячный"},
      // Unknown endings have no reading, however long.
      {u"5", u"abc", u""},
      {u"5", u"abcd", u""},
      {u"5", u"ого", u"5 пятого |男性生格|男性対格|中性生格"},
      {u"5", u"ogo", u""},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.digits) + "-" + UnicodeToUtf8(c.ending);
    // The Russian lines stand before the Japanese ordinal's span.
    const UnicodeString page = s_num_ord(m, c.digits, c.ending, 1);
    EXPECT_EQ(plain(page.substr(0, page.rfind(m.JpSpanOpener))), c.readings) << name;
  }
}

TEST_F(NumberTest, AReadingPageEndsWithTheJapaneseOrdinalAndOpensTheTables) {
  const UnicodeString& j = m.JpSpanOpener;
  m.b_henka->SetEnabled(false);
  const UnicodeString page = s_num_ord(m, u"5", u"й", 0);
  EXPECT_EQ(page, u"5<br>" + s_num_ru_line(m, u"5", 1, 1, 1, 0, u"|男性主格|男性対格") +
                      s_num_ru_line(m, u"5", 1, 2, 1, 1, u"|女性生格|女性与格|女性造格|女性前置格") + u"</span><br>" + j +
                      u"5番目<br>五番目 [ご ばんめ]</span>");
  EXPECT_TRUE(m.b_henka->Enabled());
  // The compact mode has no blank line and leaves the button alone.
  m.b_henka->SetEnabled(false);
  EXPECT_EQ(s_num_ord(m, u"5", u"й", 1), u"5<br>" + s_num_ru_line(m, u"5", 1, 1, 1, 0, u"|男性主格|男性対格") +
                                             s_num_ru_line(m, u"5", 1, 2, 1, 1, u"|女性生格|女性与格|女性造格|女性前置格") +
                                             u"</span>" + j + u"5番目<br>五番目 [ご ばんめ]</span>");
  EXPECT_FALSE(m.b_henka->Enabled());
  // The word-forms window gets the ordinal's gender table, whatever the ending.
  EXPECT_EQ(s_num_ord(m, u"5", u"xyz", 2), s_num_tbl_gender(m, u"5", u"", 1));
}

TEST_F(NumberTest, DigitsThatAreNoNumberGiveNothing) {
  m.b_henka->SetEnabled(false);
  for (const char16_t* digits : {u"", u"5a", u"-5", u"+5", u"1234567890123456"})
    EXPECT_EQ(s_num_ord(m, digits, u"й", 0), u"") << UnicodeToUtf8(digits);
  EXPECT_EQ(s_num_ord(m, u"5", u"ой1", 0), u"");
  EXPECT_FALSE(m.b_henka->Enabled());
  EXPECT_NE(s_num_ord(m, u"123456789012345", u"й", 0), u"");
}

TEST_F(NumberTest, AnAffixWordAfterTheDigitsShowsTheCombiningStemAndTheAffix) {
  struct Case {
    const char16_t* digits;
    const char16_t* stem;  // what stands between the bold digits and "</P>"
  };
  const Case cases[] = {
      {u"5", u" &nbsp; &nbsp;пят<span style='color:red'>и</span>-"},
      {u"25", u" &nbsp; &nbsp;-пят<span style='color:red'>и</span>-"},
      {u"11", u" &nbsp; &nbsp;од<span style='color:red'>и</span>ннадцати-"},
      {u"112", u" &nbsp; &nbsp;-двен<span style='color:red'>а</span>дцати-"},
      {u"3", u" &nbsp; &nbsp;трёх-"},
      {u"10", u" &nbsp; &nbsp;десят<span style='color:red'>и</span>-"},
      {u"1", u" &nbsp; &nbsp;одн<span style='color:red'>о</span>-"},
      {u"20", u""},
  };
  m.b_henka->SetEnabled(false);
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.digits);
    const UnicodeString page = s_num_ord(m, c.digits, u"летний", 0);
    const UnicodeString opener = u"<p class=MsoNormal><b>" + UnicodeString(c.digits) + u"-</b>" + c.stem + u"</P>";
    EXPECT_EQ(page.substr(0, opener.size()), opener) << name;
    const UnicodeString entry = page.substr(opener.size());
    EXPECT_EQ(entry.substr(0, 33), u"<p class=MsoNormal><b>-летний</b>") << name;
    EXPECT_NE(entry.find(u"-летний" + m.JpSpanOpener + u" |(男性主格)|(男性対格)|"), UnicodeString::npos) << name;
    EXPECT_NE(entry.find(u"&nbsp;～年の、～年間の<br>&nbsp;～歳の<br>"), UnicodeString::npos) << name;
  }
  // An inflected form of the affix word, and the other affix word of the sample.
  EXPECT_NE(s_num_ord(m, u"3", u"этажного", 0).find(u" |(男性生格)|(中性生格)|"), UnicodeString::npos);
  // The affix page is no reading: the Japanese ordinal and the word-forms button stay out of it.
  EXPECT_EQ(s_num_ord(m, u"5", u"летний", 0).find(u"番目"), UnicodeString::npos);
  EXPECT_FALSE(m.b_henka->Enabled());
}

}  // namespace
}  // namespace number_test
