/*
 * Checks the two-way table of subject fields, numbered 1 to 60, where 0 and an empty name mean no
 * match. The two lookups are tried apart and then fed into each other.
 */
#include "store/field_codes.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

TEST(SubjectField, NumbersAndNamesOfTheTable) {
  struct Case {
    const char16_t* name;
    uint8_t number;
  };
  // Rows 54 to 60 are not offered by the editor but are still known by name.
  const Case cases[] = {
      {u"短縮形", 1}, {u"料理", 53}, {u"会話", 54}, {u"俗語", 55}, {u"魚類", 60},
  };
  TfMain m;
  for (const Case& c : cases) {
    EXPECT_EQ(f_field_no(m, c.name), c.number) << UnicodeToUtf8(c.name);
    EXPECT_EQ(f_field_name(m, c.number), c.name) << int(c.number);
  }
}

TEST(SubjectField, UnknownNamesAndNumbersGiveNothing) {
  TfMain m;
  // Names match whole, without trimming: 会話 is 54, but with a space before or after it gives 0.
  for (const char16_t* name : {u"----", u"", u"会話 ", u" 会話", u"ab"}) {
    EXPECT_EQ(f_field_no(m, name), 0) << "'" << UnicodeToUtf8(name) << "'";
  }
  for (int number : {0, 61, 100, 255}) {
    EXPECT_EQ(f_field_name(m, static_cast<uint8_t>(number)), u"") << number;
  }
}

TEST(SubjectField, EveryNumberSurvivesTheRoundTripThroughItsName) {
  TfMain m;
  for (int number = 1; number <= 60; ++number) {
    const UnicodeString name = f_field_name(m, static_cast<uint8_t>(number));
    EXPECT_FALSE(name.empty()) << number;
    // Two rows with the same name would fail here, since a name leads back to one number.
    EXPECT_EQ(f_field_no(m, name), number) << number;
  }
}

}  // namespace
