// Numbers read in Japanese: kanji numeral, digit form, kana and the counter's sound changes.
#include "numbers/japanese_reading.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

// One reading to check: integer, decimals and counter go into s_num_jp, code is what it returns,
// and kanji, digits and kana are what it leaves in NumWords, NumDigits and NumKana of the form.
struct Case {
  const char16_t* integer;
  const char16_t* decimals;
  uint8_t counter;
  const char16_t* kanji;
  const char16_t* digits;
  const char16_t* kana;
  uint8_t code;
};

TEST(JapaneseReadingTest, NumbersReadInKanjiDigitsAndKana) {
  // From four digits on, the digit form has commas every three digits and then, in brackets,
  // groups of four: 12345678 gives 12,345,678(1234,5678). A number of exactly four digits stands
  // undivided in the brackets, as in 1,234(1234). A thousand is plain 千 in 1234 but 一千 in front of
  // 万. Decimals are read digit by digit, so 05 is 零五, and an empty integer part reads 零 while its
  // digits stay empty, as in .5.
  const Case cases[] = {
      {u"0", u"", 0, u"零", u"0", u"れい", 0},
      {u"-0", u"", 0, u"マイナス零", u"-0", u"まいなすれい", 0},
      // Every integer part of zeros reads 零, its digits as typed.
      {u"00", u"", 0, u"零", u"00", u"れい", 0},
      {u"0000", u"", 0, u"零", u"0,000(0000)", u"れい", 0},
      {u"00", u"", 1, u"零", u"00", u"れい", 0},
      {u"10", u"", 0, u"十", u"10", u"じゅう", 0},
      {u"300", u"", 0, u"三百", u"300", u"さんびゃく", 0},
      {u"600", u"", 0, u"六百", u"600", u"ろっぴゃく", 0},
      {u"800", u"", 0, u"八百", u"800", u"はっぴゃく", 0},
      {u"3000", u"", 0, u"三千", u"3,000(3000)", u"さんぜん", 0},
      {u"8000", u"", 0, u"八千", u"8,000(8000)", u"はっせん", 0},
      {u"6000", u"", 0, u"六千", u"6,000(6000)", u"ろくせん", 0},
      {u"1234", u"", 0, u"千二百三十四", u"1,234(1234)", u"せんにひゃくさんじゅうよん", 0},
      {u"10000", u"", 0, u"一万", u"10,000(1,0000)", u"いちまん", 0},
      // A group of zeros adds nothing, not even a space or its myriad word.
      {u"120000", u"", 0, u"十二万", u"120,000(12,0000)", u"じゅうにまん", 0},
      {u"12345678", u"", 0, u"一千二百三十四万五千六百七十八", u"12,345,678(1234,5678)",
       u"いっせんにひゃくさんじゅうよんまん ごせんろっぴゃくななじゅうはち", 0},
      {u"10000000", u"", 0, u"一千万", u"10,000,000(1000,0000)", u"いっせんまん", 0},
      {u"100000000", u"", 0, u"一億", u"100,000,000(1,0000,0000)", u"いちおく", 0},
      {u"1000000000000", u"", 0, u"一兆", u"1,000,000,000,000(1,0000,0000,0000)", u"いっちょう", 0},
      {u"200010005", u"", 0, u"二億一万五", u"200,010,005(2,0001,0005)", u"におく いちまん ご", 0},
      {u"999999999999999", u"", 0, u"九百九十九兆九千九百九十九億九千九百九十九万九千九百九十九",
       u"999,999,999,999,999(999,9999,9999,9999)",
       u"きゅうひゃくきゅうじゅうきゅうちょう きゅうせんきゅうひゃくきゅうじゅうきゅうおく "
       u"きゅうせんきゅうひゃくきゅうじゅうきゅうまん きゅうせんきゅうひゃくきゅうじゅうきゅう", 0},
      {u"-3", u"14", 0, u"マイナス三点一四", u"-3.14", u"まいなすさんてんいちよん", 0},
      {u"0", u"05", 0, u"零点零五", u"0.05", u"れいてんれいご", 0},
      {u"", u"5", 0, u"零点五", u".5", u"れいてんご", 0},
      {u"1234", u"5", 0, u"千二百三十四点五", u"1,234.5(1234.5)", u"せんにひゃくさんじゅうよんてんご", 0},
      {u"+5", u"", 0, u"プラス五", u"+5", u"ぷらすご", 0},
  };
  // One form serves all rows, and each call overwrites the three result fields, so they have to be
  // read before the next call.
  TfMain m;
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.integer) + "." + UnicodeToUtf8(c.decimals);
    EXPECT_EQ(s_num_jp(m, c.integer, c.decimals, c.counter), c.code) << name;
    EXPECT_EQ(m.NumWords, c.kanji) << name;
    EXPECT_EQ(m.NumDigits, c.digits) << name;
    EXPECT_EQ(m.NumKana, c.kana) << name;
  }
}

TEST(JapaneseReadingTest, TheCounterFlagChangesTheLastSoundAndSaysHow) {
  // The kana stops before the counter itself: for 10 it is じっ, and the code tells the caller to
  // put ぷん after it.
  struct CounterCase {
    const char16_t* integer;
    const char16_t* kana;
    uint8_t code;
  };
  // Code 1: the reading ends in a small っ (ぷん follows); 2: in さん or よん (ぷん follows); 0: ふん.
  const CounterCase cases[] = {
      {u"1", u"いっ", 1},        {u"3", u"さん", 2},        {u"4", u"よん", 2},
      {u"14", u"じゅうよん", 2}, {u"6", u"ろっ", 1},        {u"8", u"はっ", 1},
      {u"11", u"じゅういっ", 1}, {u"10", u"じっ", 1},       {u"20", u"にじっ", 1},
      {u"30", u"さんじっ", 1},   {u"60", u"ろくじっ", 1},   {u"80", u"はちじっ", 1},
      {u"40", u"よんじっ", 1},   {u"13", u"じゅうさん", 2}, {u"5", u"ご", 0},
      {u"7", u"なな", 0},        {u"9", u"きゅう", 0},      {u"15", u"じゅうご", 0},
      {u"100", u"ひゃく", 0},    {u"05", u"ご", 0},         {u"01", u"いっ", 1},
      {u"101", u"ひゃくいっ", 1},
  };
  TfMain m;
  for (const CounterCase& c : cases) {
    EXPECT_EQ(s_num_jp(m, c.integer, u"", 1), c.code) << UnicodeToUtf8(c.integer);
    EXPECT_EQ(m.NumKana, c.kana) << UnicodeToUtf8(c.integer);
    // Without the flag the reading has no sound change and the code is 0.
    EXPECT_EQ(s_num_jp(m, c.integer, u"", 0), 0) << UnicodeToUtf8(c.integer);
  }
  // The loop looks at the code alone when the flag is off. This call checks the kana too: 10 goes
  // back to じゅう after having been read as じっ.
  s_num_jp(m, u"10", u"", 0);
  EXPECT_EQ(m.NumKana, u"じゅう");
}

}  // namespace
