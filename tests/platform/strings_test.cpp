/*
 * Checks the string helpers against fixed literals: conversion between UTF-8, UTF-16 and code
 * pages, UTF-8 validation, integer parsing and trimming.
 */
#include "platform/strings.h"

#include <gtest/gtest.h>

#include "platform/exceptions.h"

TEST(Strings, Utf8RoundTripKeepsRussianAndJapanese) {
  const std::string text = "Дом 家 いえ ｲｴ 𠀋";
  EXPECT_EQ(UnicodeToUtf8(Utf8ToUnicode(text)), text);
  EXPECT_EQ(Utf8ToUnicode("ё").size(), 1u);
  // This character lies above U+FFFF, so UTF-16 stores it as a surrogate pair: one character, size
  // 2.
  EXPECT_EQ(Utf8ToUnicode("𠀋").size(), 2u);
}

TEST(Strings, ValidUtf8RejectsMalformedBytes) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  // The rejected rows are a lead byte without its continuation, an overlong slash, the surrogate
  // U+D800, and U+110000, one past the Unicode limit.
  const Case cases[] = {
      {"abc", true},          {"Дом", true},          {"\xC3", false},
      {"\xC0\xAF", false},    {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
      {"\xE3\x81\x82", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(Strings, StrToIntAcceptsBlanksAndRaisesOnGarbage) {
  EXPECT_EQ(StrToInt(u"  42"), 42);
  EXPECT_EQ(StrToInt(u"-7 "), -7);
  EXPECT_EQ(StrToInt(u"0"), 0);
  // A leading $ means hexadecimal: 1 * 16 + 15 = 31.
  EXPECT_EQ(StrToInt(u"$1F"), 31);
  for (const UnicodeString bad : {u"", u"abc", u"12a", u"-", u"99999999999"}) {
    EXPECT_THROW(StrToInt(bad), EConvertError) << UnicodeToUtf8(bad);
  }
}

TEST(Strings, TrimRemovesControlCharactersAndBlanks) {
  EXPECT_EQ(Trim(u" \t\r\nслово\x01 "), u"слово");
  EXPECT_EQ(Trim(u"   "), u"");
}

TEST(Strings, CodePagesRoundTrip) {
  EXPECT_EQ(DecodeCodePage("\xC4\xEE\xEC", "CP1251"), u"Дом");
  EXPECT_EQ(EncodeCodePage(u"Дом", "CP1251"), "\xC4\xEE\xEC");
  EXPECT_EQ(DecodeCodePage("\x82\xA0", "CP932"), u"あ");
  EXPECT_EQ(DecodeCodePage("", "CP932"), u"");
}
