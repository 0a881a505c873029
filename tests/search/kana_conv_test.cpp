/*
 * Pins exact results for kana conversion, the ё helpers and hexadecimal output through small case
 * tables. One function, f_kana_conv, does two jobs chosen by its mode: 0 and 1 return converted
 * text, 2 and 3 return a verdict on the input. Each test builds its own TfMain and hands it to
 * every call, so no form is shared between tests.
 */
#include "search/kana_conv.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

// UTF-8 text lets a failed comparison print readable letters.
std::string show(const UnicodeString& s) { return UnicodeToUtf8(s); }

TEST(KanaConv, ConvertsToHiraganaWithHalfWidthVoicingAndToKatakana) {
  TfMain m;
  struct Case {
    int mode;  // 0 to hiragana, 1 to katakana
    UnicodeString input;
    UnicodeString expected;
  };
  // In mode 0 a half-width letter and its mark merge into one kana, so ｶﾞ gives が; mode 1 leaves
  // half-width kana as they are.
  const Case cases[] = {
      {0, u"カタカナ", u"かたかな"},
      {0, u"ｶﾞｯｺｳ", u"がっこう"},
      {0, u"ﾊﾟﾝ", u"ぱん"},
      {0, u"ﾊﾞｽ", u"ばす"},
      {0, u"ﾃｰﾌﾞﾙ", u"てーぶる"},
      {0, u"ヴ", u"ヴ"},                    // no hiragana partner: copied
      {0, u"ヰヱ", u"ヰヱ"},                // old katakana wi and we are left alone
      {0, u"ｳﾞ", u"うﾞ"},                  // a mark after a plain letter is copied
      {0, u"ｶﾟ", u"かﾟ"},                  // a semi-voiced mark the letter cannot take stays
      {0, u"ﾄﾞ", u"ど"},
      {0, u"ﾄ", u"と"},                    // voiceable letter at the end of the text
      {0, u"abc 123 日本 слово", u"abc 123 日本 слово"},
      {0, u"", u""},
      {1, u"ひらがな", u"ヒラガナ"},
      {1, u"ゐゑ", u"ゐゑ"},
      {1, u"らーめん", u"ラーメン"},
      {1, u"ｶﾀｶﾅ漢字abc", u"ｶﾀｶﾅ漢字abc"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(show(f_kana_conv(m, c.input, c.mode)), show(c.expected)) << c.mode << " " << show(c.input);
  }
}

TEST(KanaConv, ReadingCheckAllowsKanaAndAlphanumericsOfBothWidths) {
  TfMain m;
  struct Case {
    UnicodeString input;
    bool rejected_by_reading_check;
    // The stricter check: katakana of either width passes the reading check but fails here.
    bool rejected_by_hiragana_check;
  };
  const Case cases[] = {
      {u"さくら", false, false},
      {u"サクラ", false, true},
      {u"ｻｸﾗ", false, true},
      {u"abc123", false, false},
      {u"ＡＢＣ９", false, false},
      {u"", false, false},
      {u"さくら花", true, true},
      {u"sakuraд", true, true},
      {u"さ くら", true, true},
      {u"ｶﾞ", true, true},
  };
  for (const auto& c : cases) {
    // The verdict is a string, "1" for rejected and empty for accepted, so empty input counts as
    // accepted.
    EXPECT_EQ(f_kana_conv(m, c.input, 2), c.rejected_by_reading_check ? u"1" : u"") << show(c.input);
    EXPECT_EQ(f_kana_conv(m, c.input, 3), c.rejected_by_hiragana_check ? u"1" : u"") << show(c.input);
  }
}

TEST(KanaConv, PutYoMarksTheStoredPosition) {
  TfMain m;
  struct Case {
    UnicodeString word;
    // 100 plus the one-based letter position: 103 turns the third letter of еще into ё. The values
    // 5 and 100 mark no letter.
    uint8_t pos;
    UnicodeString expected;
  };
  const Case cases[] = {
      {u"елка", 101, u"ёлка"},
      {u"Елка", 101, u"Ёлка"},
      {u"еще", 103, u"ещё"},
      {u"елка", 100, u"елка"},
      {u"елка", 5, u"елка"},
      {u"елка", 120, u"елка"},  // a damaged position past the word changes nothing
  };
  for (const auto& c : cases) EXPECT_EQ(show(f_put_yo(m, c.word, c.pos)), show(c.expected)) << show(c.word) << int(c.pos);
}

TEST(KanaConv, YoToEFoldsOnlyTheSmallLetter) {
  TfMain m;
  EXPECT_EQ(show(f_yo_to_e(m, u"ёлка")), "елка");
  EXPECT_EQ(show(f_yo_to_e(m, u"Ёлка")), "Ёлка");
  EXPECT_EQ(show(f_yo_to_e(m, u"всё ещё")), "все еще");
}

TEST(KanaConv, HexWritesUpperCaseDigits) {
  TfMain m;
  struct Case {
    int32_t value;
    UnicodeString expected;
  };
  // Negative values do not simply give their 32-bit pattern. The expected texts fit repeated
  // division by 256 rounding toward zero, keeping the low byte of each remainder: -256 leaves 0
  // and then -1, hence FF00, while -255 leaves only -255, whose low byte is 01, hence 1.
  const Case cases[] = {
      {255, u"FF"},   {4096, u"1000"}, {0, u"0"},         {123, u"7B"},        {0x7FFFFFFF, u"7FFFFFFF"},
      {-1, u"FF"},    {-256, u"FF00"}, {-255, u"1"},      {-65536, u"FF0000"}, {-16777216, u"FF000000"},
      {INT32_MIN, u"80000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(show(f_hex(m, c.value)), show(c.expected)) << c.value;
}

}  // namespace
