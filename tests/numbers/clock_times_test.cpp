// Clock times in Russian words and Japanese readings.
#include "numbers/clock_times.h"

#include <gtest/gtest.h>

#include "number_fixture.h"
#include "numbers/number_pages.h"

namespace number_test {
namespace {

struct Time {
  const char16_t* hours;
  const char16_t* minutes;
  const char16_t* seconds;
};

TEST_F(NumberTest, ClockTimesReadInRussianAndJapanese) {
  struct Case {
    Time time;
    const char16_t* page;
  };
  const Case cases[] = {
      {{u"12", u"30", u""}, u"12:30 двенадцать часов тридцать минут 12:30 十二時三十分 [じゅうにじ さんじっぷん]"},
      // The hour after two to four is stored as a variant of the genitive singular (часа́).
      {{u"2", u"05", u""}, u"2:05 два часа пять минут 2:05 二時五分 [にじ ごふん]"},
      {{u"3", u"01", u""}, u"3:01 три часа одна минута 3:01 三時一分 [さんじ いっぷん]"},
      {{u"21", u"22", u""}, u"21:22 двадцать один час двадцать две минуты 21:22 二十一時二十二分 [にじゅういちじ にじゅうにふん]"},
      {{u"12", u"30", u"15"},
       u"12:30:15 двенадцать часов тридцать минут пятнадцать секунд 12:30:15 十二時三十分十五秒 "
       u"[じゅうにじ さんじっぷん じゅうごびょう]"},
      {{u"1", u"04", u"01"},
       u"1:04:01 один час четыре минуты одна секунда 1:04:01 一時四分一秒 [いちじ よんぷん いちびょう]"},
      // Hours whose reading before じ is not the number's.
      {{u"4", u"00", u""}, u"4:00 четыре часа ноль минут 4:00 四時零分 [よじ れいふん]"},
      {{u"7", u"00", u""}, u"7:00 семь часов ноль минут 7:00 七時零分 [ひちじ れいふん]"},
      {{u"9", u"00", u""}, u"9:00 девять часов ноль минут 9:00 九時零分 [くじ れいふん]"},
      {{u"19", u"00", u""}, u"19:00 девятнадцать часов ноль минут 19:00 十九時零分 [じゅうくじ れいふん]"},
      {{u"24", u"00", u""}, u"24:00 двадцать четыре часа ноль минут 24:00 二十四時零分 [にじゅうよじ れいふん]"},
      // Zero minutes and hours read 零 in Japanese.
      {{u"12", u"00", u""}, u"12:00 двенадцать часов ноль минут 12:00 十二時零分 [じゅうにじ れいふん]"},
      {{u"00", u"15", u""}, u"00:15 ноль часов пятнадцать минут 00:15 零時十五分 [れいじ じゅうごふん]"},
      {{u"24", u"60", u""}, u"24:60 двадцать четыре часа шестьдесят минут 24:60 二十四時六十分 [にじゅうよじ ろくじっぷん]"},
      {{u"8", u"14", u""}, u"8:14 восемь часов четырнадцать минут 8:14 八時十四分 [はちじ じゅうよんぷん]"},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.time.hours) + ":" + UnicodeToUtf8(c.time.minutes);
    EXPECT_EQ(plain(s_num_time(m, c.time.hours, c.time.minutes, c.time.seconds, u":", 1)), c.page) << name;
  }
}

TEST_F(NumberTest, ATimeWithAPointIsAlsoADecimalNumber) {
  // The decimal number's page comes first, with a blank line after it in the main window.
  const UnicodeString card = s_num_card(m, u"12", u"30", 0) + u"<br><br>";
  EXPECT_EQ(s_num_time(m, u"12", u"30", u"", u".", 0).substr(0, card.size()), card);
  EXPECT_EQ(plain(s_num_time(m, u"12", u"30", u"", u".", 1)),
            plain(s_num_card(m, u"12", u"30", 1)) +
                u" 12.30 двенадцать часов тридцать минут 12:30 十二時三十分 [じゅうにじ さんじっぷん]");
  // 75 minutes are no time: the decimal number alone.
  EXPECT_EQ(s_num_time(m, u"12", u"75", u"", u".", 0), s_num_card(m, u"12", u"75", 0) + u"<br><br>");
  EXPECT_EQ(s_num_time(m, u"", u"50", u"", u".", 1), s_num_card(m, u"", u"50", 1) + u"<br>");
  // In the word-forms window only the decimal number's tables are asked for.
  EXPECT_EQ(s_num_time(m, u"12", u"30", u"", u".", 2), s_num_card(m, u"12", u"30", 2));
  EXPECT_EQ(s_num_time(m, u"12", u"30", u"", u":", 2), u"");
}

TEST_F(NumberTest, PartsThatMakeNoTimeGiveNothing) {
  const Time refused[] = {
      {u"25", u"00", u""}, {u"12", u"61", u""}, {u"12", u"30", u"61"}, {u"12", u"", u""},  {u"", u"30", u""},
      {u"", u"", u""},     {u"", u"", u"15"},   {u"12", u"", u"15"},   {u"1a", u"30", u""}, {u"12", u"3b", u""},
      {u"12", u"30", u"x"}, {u"99999999999", u"30", u""},
  };
  for (const Time& t : refused) {
    EXPECT_EQ(s_num_time(m, t.hours, t.minutes, t.seconds, u":", 0), u"")
        << UnicodeToUtf8(t.hours) << ":" << UnicodeToUtf8(t.minutes) << ":" << UnicodeToUtf8(t.seconds);
  }
}

TEST_F(NumberTest, AClockTimeHasNoCaseTables) {
  m.b_henka->SetEnabled(true);
  const UnicodeString page = s_num_time(m, u"12", u"30", u"", u":", 0);
  EXPECT_FALSE(m.b_henka->Enabled());
  // The main window's page has a blank line between the Russian and the Japanese lines.
  EXPECT_NE(page.find(u"<br><br>" + m.JpSpanOpener), UnicodeString::npos);
  m.b_henka->SetEnabled(true);
  EXPECT_EQ(s_num_time(m, u"12", u"30", u"", u":", 1).find(u"<br><br>"), UnicodeString::npos);
  EXPECT_TRUE(m.b_henka->Enabled());
}

}  // namespace
}  // namespace number_test
