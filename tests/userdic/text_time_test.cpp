/*
 * Checks the small text helpers behind the user dictionaries: time stamps, clean-up of typed text,
 * and the rows and ids of the dictionary list. The helpers take the form as their first argument,
 * and s_dic_free_no also reads the rows in its lb_dic_num. Clock-dependent results are made
 * repeatable by pinning the clock before the call.
 */
#include "userdic/text_time.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "platform/clock.h"
#include "userdic/dic_row.h"

namespace {

class TextTimeTest : public testing::Test {
 protected:
  TfMain m;
};

TEST_F(TextTimeTest, StampOfTheMomentAndItsDisplayForm) {
  // One-digit month, day, hour, minute and second show that each is padded to two digits, which
  // keeps the stamp at 14 characters.
  PinClock({.year = 2024, .month = 4, .day = 3, .hour = 9, .minute = 5, .second = 7});
  const UnicodeString stamp = f_now_stamp(m);
  EXPECT_EQ(stamp, u"20240403090507");
  EXPECT_EQ(f_stamp_disp(m, stamp), u"2024/04/03 09:05:07");
  PinClock({.year = 1999, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 58});
  EXPECT_EQ(f_now_stamp(m), u"19991231235958");
}

TEST_F(TextTimeTest, LineBreaksComeOutAPairAtATime) {
  struct Case {
    UnicodeString text;
    UnicodeString expected;
  };
  // Eleven pairs, one more than a single call removes: the result is eleven x and the last CR LF.
  UnicodeString eleven;
  for (int i = 0; i < 11; ++i) eleven += u"x\r\n";
  const Case cases[] = {
      {u"a\r\nb\r\n", u"ab"},
      {u"no breaks", u"no breaks"},
      {u"a\rb\nc\n\r", u"a\rb\nc\n\r"},  // a lone CR or LF, and LF CR, stay
      {u"\r\n", u""},
      {eleven, u"xxxxxxxxxxx\r\n"},  // the eleventh pair stays
  };
  for (const Case& c : cases) EXPECT_EQ(f_del_crlf(m, c.text), c.expected) << UnicodeToUtf8(c.text);
}

TEST_F(TextTimeTest, TheFirstBracketedGroupComesOut) {
  struct Case {
    UnicodeString text;
    UnicodeString expected;
  };
  // Only the brackets and their content go, so the spaces on both sides stay: "abc (def) ghi"
  // keeps two. Without a closing bracket everything from the opening one is cut; without an
  // opening one the text is unchanged.
  const Case cases[] = {
      {u"(x)", u""},          {u"ab)", u"ab)"},           {u"a(b)c(d)", u"ac(d)"},
      {u"abc (def) ghi", u"abc  ghi"}, {u"abc (def", u"abc "}, {u"abc(", u"abc"},
      {u"собака (пёс)", u"собака "},  {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(f_del_paren(m, c.text), c.expected) << UnicodeToUtf8(c.text);
}

TEST_F(TextTimeTest, TheLowestFreeDictionaryNumber) {
  struct Case {
    std::vector<int32_t> numbers;
    int32_t expected;
  };
  const Case cases[] = {
      {{}, 1}, {{1, 2, 4}, 3}, {{1, 2, 3}, 4}, {{2, 3}, 1}, {{12, 1}, 2},
  };
  for (const Case& c : cases) {
    // The form is shared by all the cases, so the rows of the previous one must go first.
    m.lb_dic_num->Items().Clear();
    for (int32_t n : c.numbers) m.lb_dic_num->Items().Add(make_dic_row(m, n, u"0", u"", u"", u"0", u"x"));
    EXPECT_EQ(s_dic_free_no(m, m.lb_dic_num->Count()), c.expected) << c.numbers.size();
  }
}

TEST_F(TextTimeTest, DictionaryRowsPutEachFieldAtItsPlace) {
  const UnicodeString stamp = u"20240403090507";
  const UnicodeString id(39, u'i');
  struct Case {
    int32_t number;
    UnicodeString count;
    UnicodeString owner;
    UnicodeString row;
  };
  // The count is preceded by its width in one digit and the owner by its length in two, which lets
  // both vary. In the second row 2 precedes 25, and 12 is the length of the owner in characters,
  // not bytes.
  const Case cases[] = {
      {5, u"0", u"Ivanova", u"  50" + stamp + id + u"10" + u" 7" + u"Ivanova"},
      {12, u"25", u"Иван Петров!", u" 120" + stamp + id + u"225" + u"12" + u"Иван Петров!"},
      {123, u"1", u"", u"1230" + stamp + id + u"11" + u" 0"},
  };
  for (const Case& c : cases) {
    const UnicodeString row = make_dic_row(m, c.number, u"0", stamp, id, c.count, c.owner);
    EXPECT_EQ(row, c.row) << c.number;
    EXPECT_EQ(dic_row_number(m, row), c.number);
    EXPECT_EQ(dic_row_flag(m, row), u"0");
    EXPECT_EQ(dic_row_count(m, row), c.count);
    // Renewing changes the time and the count (and the count's width), nothing else.
    const UnicodeString renewed = dic_row_renewed(m, row, u"20250101000000", u"1000");
    EXPECT_EQ(renewed, make_dic_row(m, c.number, u"0", u"20250101000000", id, u"1000", c.owner));
  }
  // A row that does not start with a number gives 0 instead of failing.
  EXPECT_EQ(dic_row_number(m, u"abc"), 0);
}

TEST_F(TextTimeTest, DictionaryIdsAreLongEnoughAndDiffer) {
  const UnicodeString a = make_dic_id(m, u"20240403090507");
  const UnicodeString b = make_dic_id(m, u"20240403090507");
  EXPECT_EQ(a.size(), 39u);
  EXPECT_EQ(a.substr(0, 14), u"20240403090507");
  // Both ids were made from the same stamp, so the characters after it must differ; dictionaries
  // created within one second still get ids of their own.
  EXPECT_NE(a, b);
}

}  // namespace
