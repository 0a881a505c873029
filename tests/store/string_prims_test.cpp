/*
 * Checks the byte-wise key comparison and the 1-based substring helpers. s_copy0 and s_pos0 take
 * no form, while s_copy and s_pos read a switch on it that shifts their positions by one.
 */
#include "store/string_prims.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

TEST(KeyCompare, TellsPrefixesFromRealDifferences) {
  struct Case {
    std::string key;
    std::string stored;
    int count;
    int8_t width;
    int expected;
  };
  // The sign tells the order and the size tells the kind: 1 when one key is the beginning of the
  // other, 2 when a byte differs, 0 when they are equal.
  const Case cases[] = {
      {"ab", "abc", 3, 1, -1},          {"abc", "ab", 2, 1, 1},  {"abd", "abc", 3, 1, 2},
      {"abb", "abc", 3, 1, -2},         {"", "", 0, 1, 0},       {"abc", "abc", 3, 1, 0},
      {"abcdef", "abcdef", 3, 2, 0},    // 3 two-byte characters are 6 bytes
      {"abcde", "abcdef", 3, 2, -1},    {"\x80", "\x7F", 1, 1, 2},  // bytes compare unsigned
  };
  TfMain m;
  for (const Case& c : cases) {
    // The key's length is given in bytes, but the stored key's in characters of the given width.
    EXPECT_EQ(s_key_cmp(m, reinterpret_cast<const uint8_t*>(c.key.data()), static_cast<int>(c.key.size()),
                        reinterpret_cast<const uint8_t*>(c.stored.data()), c.count, c.width),
              c.expected)
        << c.key << " / " << c.stored;
  }
}

TEST(Substrings, CopyClampsItsIndexAndCount) {
  struct Case {
    UnicodeString text;
    int index;
    int count;
    UnicodeString expected;
  };
  // An index below 1 counts as 1, and a count that runs past the end is cut.
  const Case cases[] = {
      {u"abcdef", 0, 3, u"abc"}, {u"abcdef", -5, 2, u"ab"}, {u"abcdef", 5, 10, u"ef"},
      {u"abc", 4, 1, u""},       {u"abc", 1, 0, u""},       {u"abc", 3, 1, u"c"},
      {u"слово", 2, 3, u"лов"},  {u"", 1, 1, u""},
  };
  TfMain m;
  for (const Case& c : cases) {
    EXPECT_EQ(s_copy0(c.text, c.index, c.count), c.expected) << c.index << "," << c.count;
    EXPECT_EQ(s_copy(m, c.text, c.index, c.count), c.expected) << c.index << "," << c.count;
  }
}

TEST(Substrings, PositionIsOneBasedAndZeroWhenAbsent) {
  struct Case {
    UnicodeString text;
    UnicodeString sub;
    int expected;
  };
  const Case cases[] = {
      {u"abc", u"x", 0}, {u"abc", u"a", 1}, {u"abcabc", u"ca", 3}, {u"abc", u"", 0}, {u"дом", u"м", 3},
  };
  TfMain m;
  for (const Case& c : cases) {
    EXPECT_EQ(s_pos0(c.text, c.sub), c.expected);
    EXPECT_EQ(s_pos(m, c.text, c.sub), c.expected);
  }
}

TEST(Substrings, DeveloperSwitchShiftsPositionsAndCopies) {
  TfMain m;
  m.rbAndroid->SetChecked(true);
  // With the switch on an absent text gives 1 instead of 0, so a caller cannot test for 0.
  EXPECT_EQ(s_pos(m, u"abc", u"x"), 1);
  EXPECT_EQ(s_pos(m, u"abc", u"c"), 4);
  EXPECT_EQ(s_copy(m, u"abcdef", 2, 2), u"ab");
  // The index is lowered by one first and clamped afterwards: 1 becomes 0, which counts as 1.
  EXPECT_EQ(s_copy(m, u"abcdef", 1, 2), u"ab");  // index 0 counts as 1
  // A position from s_pos handed to s_copy selects the same character with the switch on or off.
  EXPECT_EQ(s_copy(m, u"abcdef", s_pos(m, u"abcdef", u"d"), 1), u"d");
  // Checking one radio button has to clear the other, which brings the plain positions back.
  m.rbWindows->SetChecked(true);
  EXPECT_EQ(s_pos(m, u"abc", u"x"), 0);
  EXPECT_EQ(s_copy(m, u"abcdef", 2, 2), u"bc");
}

}  // namespace
