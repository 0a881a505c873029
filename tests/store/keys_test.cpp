/*
 * Checks the three kinds of key made from words: the folded Russian key with its bit mask of
 * capitals, the shifted Japanese units, and the byte keys that make_word_key builds by kind.
 * f_ru_key stores its mask in TfMain::cap_mask while f_cap_mask only returns one, so the tests
 * preset that field to tell the two apart.
 */
#include "store/keys.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

TEST(RussianKey, FoldsCapitalsAndYoAndRemembersTheCapitals) {
  struct Case {
    UnicodeString word;
    UnicodeString key;
    int32_t mask;
  };
  // Bit i stands for character i of the trimmed word: "мОст" gives 2, "СССР" gives 1+2+4+8 = 15,
  // and the two blanks before "Москва" do not move its bit. With 32 bits set the signed mask reads
  // -1.
  const Case cases[] = {
      {u"Ёлка", u"елка", 1},        {u"ёлка", u"елка", 0},   {u"  Москва ", u"москва", 1},
      {u"СССР", u"ссср", 15},        {u"ДОМ", u"дом", 7},     {u"мОст", u"мост", 2},
      {u"Hello", u"Hello", 0},      {u"", u"", 0},
      {UnicodeString(33, u'Я'), UnicodeString(33, u'я'), -1},  // bits past the 32nd add nothing
  };
  TfMain m;
  for (const Case& c : cases) {
    m.cap_mask = 12345;
    EXPECT_EQ(f_ru_key(m, c.word), c.key) << UnicodeToUtf8(c.word);
    EXPECT_EQ(m.cap_mask, c.mask) << UnicodeToUtf8(c.word);
  }
}

TEST(RussianKey, CapitalMaskCountsLatinAndRussianCapitalsOfTheFirst31Characters) {
  TfMain m;
  m.cap_mask = 5;
  EXPECT_EQ(f_cap_mask(m, UnicodeString(40, u'Д')), 0x7FFFFFFF);
  // The Latin B sets bit 1 and Д sets bit 3; f_ru_key, by contrast, gives "Hello" a mask of 0.
  EXPECT_EQ(f_cap_mask(m, u"aBcД"), 2 + 8);
  EXPECT_EQ(f_cap_mask(m, u"ё"), 0);
  EXPECT_EQ(m.cap_mask, 5);  // unchanged
}

TEST(JapaneseKey, AddsTheShiftModulo65536) {
  TfMain m;
  // The nines show which bytes are written: an empty text writes just one zero byte.
  uint8_t out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(key_encode_shift(m, u"", out), 0);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 9);

  ASSERT_EQ(key_encode_shift(m, u"家あ", out), 4);
  const uint16_t kanji = static_cast<uint16_t>(u'家' + kKeyShift);
  const uint16_t kana = static_cast<uint16_t>(u'あ' + kKeyShift);
  EXPECT_EQ(out[0], kanji >> 8);
  EXPECT_EQ(out[1], kanji & 0xFF);
  EXPECT_EQ(out[2], kana >> 8);
  EXPECT_EQ(out[4], 0);
  // The kanji wraps past 0xFFFF, so its key sorts before the kana's although its unit is larger.
  EXPECT_LT(kanji, kana);
}

TEST(WordKey, BuildsTheKeyOfEachKindOrSaysWhyNot) {
  struct Case {
    UnicodeString word;
    int kind;
    KeyBuild result;
    std::string key;
  };
  const Case cases[] = {
      {u"Ａb", 21, KeyBuild::ok, "\x2C\x2D"},  // full-width "Ａ" codes as "A"
      {u"Ab", 21, KeyBuild::ok, "\x2C\x2D"},
      {u"あ", 211, KeyBuild::ok, "\x93"},
      {u"дом", 21, KeyBuild::no_code, ""},
      {u"дом", 67, KeyBuild::no_code, ""},
      {u"да", 8, KeyBuild::ok, "\x5F\x5B"},
      {u"д a", 8, KeyBuild::space, ""},
      {u"дЖ", 81, KeyBuild::ok, std::string("\x5F\x00", 2)},  // no code: byte 0, the key goes on
      {UnicodeString(227, u'а'), 8, KeyBuild::ok, std::string(227, '\x5B')},
      {UnicodeString(228, u'а'), 8, KeyBuild::too_long, ""},
      {UnicodeString(113, u'あ'), 22, KeyBuild::ok, ""},
      {UnicodeString(114, u'あ'), 221, KeyBuild::too_long, ""},
  };
  for (const Case& c : cases) {
    std::string key;
    EXPECT_EQ(make_word_key(c.word, c.kind, kKeyShift, key), c.result) << c.kind << " " << UnicodeToUtf8(c.word);
    // An empty expected key beside ok means that only the result is checked, as for the 113 kana.
    if (c.result == KeyBuild::ok && !c.key.empty()) {
      EXPECT_EQ(key, c.key) << UnicodeToUtf8(c.word);
    }
  }
}

}  // namespace
