// Dates in Russian words and Japanese readings.
#include "numbers/dates.h"

#include <gtest/gtest.h>

#include "number_fixture.h"

namespace number_test {
namespace {

// The parts are kept as typed text in the order s_num_date takes them, year first, although the
// Russian figures on the page run day first: {2000, 5, 1} is shown as 1.5.2000.
struct Date {
  const char16_t* year;
  const char16_t* month;
  const char16_t* day;
};

TEST_F(NumberTest, DatesReadInRussianAndJapanese) {
  struct Case {
    Date date;
    const char16_t* page;
  };
  // A year of round thousands is one ordinal word (2000 is двухтысячного), while in 2024 just the
  // last word is an ordinal in the genitive. Days 14, 15, 20 and 25 carry a second Japanese
  // reading in round brackets; days 1, 2, 8 and 10 have a single special one.
  const Case cases[] = {
      {{u"2000", u"5", u"1"},
       u"1.5.2000 первое мая двухтысячного года 2000/5/1 (2000年5月1日) 二千年五月一日 [にせんねん ごがつ ついたち]"},
      {{u"2024", u"4", u"20"},
       u"20.4.2024 двадцатое апреля две тысячи двадцать четвёртого года 2024/4/20 (2024年4月20日) "
       u"二千二十四年四月二十日(廿日) [にせんにじゅうよんねん しがつ にじゅうにち(はつか)]"},
      {{u"1999", u"12", u"31"},
       u"31.12.1999 тридцать первое декабря тысяча девятьсот девяносто девятого года 1999/12/31 (1999年12月31日) "
       u"千九百九十九年十二月三十一日 [せんきゅうひゃくきゅうじゅうきゅうねん じゅうにがつ さんじゅういちにち]"},
      // Days are not checked against the month; the figures keep the typed zero.
      {{u"2023", u"02", u"30"},
       u"30.02.2023 тридцатое февраля две тысячи двадцать третьего года 2023/02/30 (2023年02月30日) "
       u"二千二十三年二月三十日 [にせんにじゅうさんねん にがつ さんじゅうにち]"},
      {{u"2023", u"7", u"14"},
       u"14.7.2023 четырнадцатое июля две тысячи двадцать третьего года 2023/7/14 (2023年7月14日) "
       u"二千二十三年七月十四日 [にせんにじゅうさんねん ひちがつ じゅうよんにち(じゅうよっか)]"},
      {{u"2023", u"09", u"10"},
       u"10.09.2023 десятое сентября две тысячи двадцать третьего года 2023/09/10 (2023年09月10日) "
       u"二千二十三年九月十日 [にせんにじゅうさんねん くがつ とおか]"},
      {{u"2023", u"1", u"15"},
       u"15.1.2023 пятнадцатое января две тысячи двадцать третьего года 2023/1/15 (2023年1月15日) "
       u"二千二十三年一月十五日 [にせんにじゅうさんねん いちがつ じゅうごにち(じゅういつか)]"},
      {{u"0", u"3", u"8"}, u"8.3.0 восьмое марта нулевого года 0/3/8 (0年3月8日) 零年三月八日 [れいねん さんがつ ようか]"},
      {{u"0000", u"11", u"02"},
       u"02.11.0000 второе ноября нулевого года 0000/11/02 (0000年11月02日) 零年十一月二日 [れいねん じゅういちがつ ふつか]"},
      {{u"3000", u"6", u"25"},
       u"25.6.3000 двадцать пятое июня трёхтысячного года 3000/6/25 (3000年6月25日) 三千年六月二十五日 "
       u"[さんぜんねん ろくがつ にじゅうごにち(にじゅういつか)]"},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.date.year) + "/" + UnicodeToUtf8(c.date.month) + "/" + UnicodeToUtf8(c.date.day);
    // plain() drops the tags, so these rows fix the words and their order but neither the stress
    // marks nor the line breaks.
    EXPECT_EQ(plain(s_num_date(m, c.date.year, c.date.month, c.date.day, 1)), c.page) << name;
  }
}

TEST_F(NumberTest, EveryMonthHasItsGenitive) {
  const char16_t* months[] = {u"января", u"февраля", u"марта",    u"апреля",  u"мая",    u"июня",
                              u"июля",   u"августа", u"сентября", u"октября", u"ноября", u"декабря"};
  // Months count from 1 and the array from 0, so month 5 is compared with months[4], мая.
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(plain(s_month_name(m, IntToStr(month))), months[month - 1]) << month;
  // The raw results are compared here, so a typed leading zero may change neither the name nor its
  // markup.
  EXPECT_EQ(s_month_name(m, u"05"), s_month_name(m, u"5"));
  for (const char16_t* text : {u"0", u"13", u"", u"x"}) EXPECT_EQ(s_month_name(m, text), u"") << UnicodeToUtf8(text);
}

TEST_F(NumberTest, PartsThatMakeNoDateGiveNothing) {
  // Each row spoils one part. 3001 is one past the last year accepted above, 0 and 13 lie just
  // outside the months, 0 and 32 just outside the days, and the eleven-digit year does not fit 32
  // bits.
  const Date refused[] = {
      {u"3001", u"1", u"1"}, {u"2000", u"0", u"1"}, {u"2000", u"13", u"1"}, {u"2000", u"1", u"0"},
      {u"2000", u"1", u"32"}, {u"2000", u"5", u""}, {u"", u"5", u"1"},     {u"20x0", u"5", u"1"},
      {u"2000", u"", u"1"},  {u"99999999999", u"1", u"1"},
  };
  // The button starts enabled because a valid date in mode 0 disables it; if it is still enabled
  // after the loop, the refusals came before any change to the window.
  m.b_henka->SetEnabled(true);
  for (const Date& d : refused) {
    EXPECT_EQ(s_num_date(m, d.year, d.month, d.day, 0), u"")
        << UnicodeToUtf8(d.year) << "/" << UnicodeToUtf8(d.month) << "/" << UnicodeToUtf8(d.day);
  }
  EXPECT_TRUE(m.b_henka->Enabled());
}

TEST_F(NumberTest, TheMainWindowsDatePageHasABlankLineAndNoCaseTables) {
  m.b_henka->SetEnabled(true);
  const UnicodeString page = s_num_date(m, u"2000", u"5", u"1", 0);
  EXPECT_FALSE(m.b_henka->Enabled());
  EXPECT_NE(page.find(u"<br><br>" + m.JpSpanOpener), UnicodeString::npos);
  // The mode 0 call has just switched the button off, so it must be set again before mode 2 can be
  // seen to leave it alone.
  m.b_henka->SetEnabled(true);
  const UnicodeString window = s_num_date(m, u"2000", u"5", u"1", 2);
  EXPECT_TRUE(m.b_henka->Enabled());
  EXPECT_EQ(window.find(u"<br><br>"), UnicodeString::npos);
  // The two pages differ in spacing only, and plain() folds that away.
  EXPECT_EQ(plain(window), plain(page));
}

}  // namespace
}  // namespace number_test
