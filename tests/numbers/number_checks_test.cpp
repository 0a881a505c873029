// The digit checks that every builder of the number speller makes.
#include "numbers/number_checks.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

TEST(NumberChecksTest, DigitsAreTheTenAsciiDigitsOnly) {
  TfMain m;
  EXPECT_TRUE(s_is_digits(m, u""));
  EXPECT_TRUE(s_is_digits(m, u"0123456789"));
  for (const char16_t* text : {u"1a", u" 1", u"-1", u"１", u"1.0"}) EXPECT_FALSE(s_is_digits(m, text)) << UnicodeToUtf8(text);
}

TEST(NumberChecksTest, ANumberIsASignedIntegerPartAndDecimalsOfReadableLength) {
  TfMain m;
  struct Case {
    const char16_t* integer;
    const char16_t* decimals;
    bool number;
  };
  const Case cases[] = {
      {u"5", u"", true},
      {u"", u"5", true},
      {u"+12", u"50", true},
      {u"-0", u"", true},
      {u"007", u"", true},
      {u"-", u"", false},
      {u"+", u"", false},
      {u"", u"", false},
      {u"1a", u"", false},
      {u"--5", u"", false},
      {u"5", u"1a", false},
      {u"5", u"-1", false},
      // The words end with the trillions: fifteen digits are read, a sixteenth makes no number.
      {u"999999999999999", u"", true},
      {u"-999999999999999", u"", true},
      {u"1000000000000000", u"", false},
      // A decimal part needs a denominator, which ends with the hundred-trillionths.
      {u"1", u"12345678901234", true},
      {u"1", u"123456789012345", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(s_str_to_num(m, c.integer, c.decimals), c.number) << UnicodeToUtf8(c.integer) << "," << UnicodeToUtf8(c.decimals);
}

TEST(NumberChecksTest, ARangeCheckGivesTheValueOrWhyNot) {
  TfMain m;
  struct Case {
    const char16_t* text;
    int32_t expected;
  };
  const Case cases[] = {
      {u"24", 24},   {u"0", 0},     {u"00", 0},   {u"024", 24},  {u"25", -1},
      {u"", -2},     {u"2a", -3},   {u"-1", -3},  {u" 1", -3},
      // Digit strings too large for 32 bits are out of range and never wrap round into it.
      {u"2147483647", -1},  {u"4294967320", -1},  {u"99999999999999999999999", -1},
      {u"0000000000000000000012", 12},
  };
  for (const Case& c : cases) EXPECT_EQ(s_num_range(m, c.text, 0, 24), c.expected) << UnicodeToUtf8(c.text);
  EXPECT_EQ(s_num_range(m, u"2147483647", 0, 2147483647), 2147483647);
  EXPECT_EQ(s_num_range(m, u"0", 1, 12), -1);
}

}  // namespace
