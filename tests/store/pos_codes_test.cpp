/*
 * Checks the lookups that turn a stored part-of-speech byte into a code, a name or a form number,
 * and a name back into the byte. The Russian byte is a position in one code text where codes start
 * three characters apart, so the values 1, 4, 7 and so on up to 157 name a code and others fall
 * between or outside. f_rhinshi_name also leaves the code it found in TfMain::cur_hin_code, except
 * in mode 2. Japanese indexes and feature letters have lookups of their own.
 */
#include "store/pos_codes.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

TEST(RussianPosCode, CodeModeGivesTheTwoCharactersAtTheStoredPosition) {
  struct Case {
    uint8_t value;
    const char16_t* code;
  };
  // The stored value is a 1-based position in the code text; positions that are not the start of a
  // code give whatever lies there, cut at the end of the text.
  const Case cases[] = {
      {0, u"00"}, {1, u"11"}, {2, u"1 "}, {28, u"1A"}, {118, u"61"},
      {157, u"Y5"}, {158, u"5"}, {159, u""}, {255, u""},
  };
  TfMain m;
  for (const Case& c : cases) {
    // Mode 2 must not touch the remembered code, so it is preset here and checked after the call.
    // Value 28 is the start of the tenth code, as (28 - 1) / 3 = 9 codes come before it.
    m.cur_hin_code = u"keep";
    EXPECT_EQ(f_rhinshi_name(m, c.value, 2), c.code) << "value " << int(c.value);
    EXPECT_EQ(m.cur_hin_code, u"keep") << "value " << int(c.value);
  }
}

TEST(RussianPosCode, NamingModesGiveTheNameAndRememberTheCode) {
  struct Case {
    uint8_t value;
    uint8_t mode;
    const char16_t* name;
    const char16_t* remembered;
  };
  // Value 2 starts no code and gets no name, yet the two characters found there, "1 ", are still
  // remembered. Value 159 lies past the text and replaces the old code with an empty one.
  const Case cases[] = {
      {1, 0, u"male noun", u"11"},
      {1, 1, u"男性名詞", u"11"},
      {16, 1, u"男性名詞(単数)", u"16"},
      {91, 0, u"mixed fracrion numeral", u"44"},
      {118, 0, u"preposition", u"61"},
      {118, 1, u"前置詞", u"61"},
      {130, 1, u"小詞", u"91"},
      {139, 0, u"nagative particle", u"A2"},
      {157, 7, u"命令文", u"Y5"},  // any mode other than 0 and 2 names in Japanese
      {0, 1, u"", u"00"},
      {2, 1, u"", u"1 "},
      {159, 0, u"", u""},
  };
  TfMain m;
  for (const Case& c : cases) {
    m.cur_hin_code = u"old";
    EXPECT_EQ(f_rhinshi_name(m, c.value, c.mode), c.name) << "value " << int(c.value);
    EXPECT_EQ(m.cur_hin_code, c.remembered) << "value " << int(c.value);
  }
}

TEST(RussianPosCode, DictionaryFormCodeOfEachKind) {
  struct Case {
    uint8_t value;
    int form;
  };
  // Zero comes from two sides: from codes without a form number, such as 133 and 139, and from
  // bytes that start no code, such as 2 and 158. Form 256 for value 70 shows that the result does
  // not fit a byte.
  const Case cases[] = {
      {1, 9},    {10, 17},  {28, 73}, {31, 10},  {46, 33},  {70, 256}, {85, 17},
      {97, 1},   {118, 2},  {124, 3}, {127, 4},  {130, 5},  {136, 6},  {142, 7},
      {133, 0},  {139, 0},  {145, 0}, {148, 0},  {151, 0},  {154, 0},  {157, 0},
      {0, 0},    {2, 0},    {158, 0}, {255, 0},
  };
  TfMain m;
  for (const Case& c : cases) {
    EXPECT_EQ(f_rhinshi_class(m, c.value), c.form) << "value " << int(c.value);
  }
}

TEST(RussianPosCode, RegistrationNamesLeadBackToTheStoredValue) {
  struct Case {
    const char16_t* name;
    uint8_t value;
  };
  // Several spellings may lead to one value, as with 16, 79 and 130. The match is otherwise exact:
  // a trailing blank or an English name gives 0, which no real code uses.
  const Case cases[] = {
      {u"男性名詞", 1},          {u"男性名詞(単数のみ)", 16}, {u"男性名詞(単数)", 16},
      {u"小詞(挿入語含む)", 130}, {u"小詞", 130},              {u"感嘆文(！で終わる文)", 151},
      {u"命令文", 157},          {u"", 0},                    {u"動詞 ", 0},
      {u"male noun", 0},         {u"完・不完了体動詞", 79},   {u"完/不完了体動詞", 79},
  };
  TfMain m;
  for (const Case& c : cases) {
    EXPECT_EQ(f_rhinshi_val(m, c.name), c.value) << "name " << UnicodeToUtf8(c.name);
  }
}

TEST(RussianPosCode, JapaneseNamesRoundTrip) {
  TfMain m;
  for (int value = 1; value <= 157; value += 3) {
    const auto v = static_cast<uint8_t>(value);
    // This holds only while the Japanese names differ from one another; two values sharing a name
    // could not both come back.
    EXPECT_EQ(f_rhinshi_val(m, f_rhinshi_name(m, v, 1)), v) << "value " << value;
  }
}

TEST(RussianPosCode, EveryPartOfSpeechThePairEditorOffersHasItsValue) {
  TfMain m;
  const TStrings& choices = m.cb_hin->Items();
  ASSERT_EQ(choices.Count(), 23);
  EXPECT_EQ(f_rhinshi_val(m, choices[0]), 0);  // "-----": none
  // A result of 0 would make a choice look the same as "-----".
  for (int i = 1; i < choices.Count(); ++i) EXPECT_NE(f_rhinshi_val(m, choices[i]), 0) << UnicodeToUtf8(choices[i]);
}

TEST(JapanesePosCode, NamesByIndexInBothLanguages) {
  struct Case {
    uint8_t index;
    const char16_t* english;
    const char16_t* japanese;
  };
  // Indexes 16 and 20 give their Japanese name in both languages. Gaps inside the range, such as 9
  // and 14, give an empty name just as 22 and 255 do.
  const Case cases[] = {
      {2, u"noun", u"名詞"},
      {6, u"verb+da", u"動詞連用形+完了助動詞「た」"},
      {8, u"verb", u"動詞"},
      {15, u"adverb", u"副詞"},
      {16, u"判定詞", u"判定詞"},
      {17, u"verb", u"動詞"},
      {20, u"感動詞", u"感動詞"},
      {21, u"directive", u"指示詞"},
      {1, u"", u""},
      {9, u"", u""},
      {14, u"", u""},
      {0, u"", u""},
      {22, u"", u""},
      {255, u"", u""},
  };
  TfMain m;
  for (const Case& c : cases) {
    EXPECT_EQ(f_jhinshi_name(m, c.index, false), c.english) << "index " << int(c.index);
    EXPECT_EQ(f_jhinshi_name(m, c.index, true), c.japanese) << "index " << int(c.index);
  }
}

TEST(RussianFeature, NamesKnownFeaturesAndNothingElse) {
  struct Case {
    const char16_t* feature;
    const char16_t* name;
  };
  // A feature is exactly one character and its case counts: "t" is known and "T" is not, and "01"
  // fails although "0" and "1" are both known.
  const Case cases[] = {
      {u"0", u"不活動体名詞"},     {u"1", u"活動体名詞"},  {u"e", u"被動形動詞過去ёも有る動詞"},
      {u"t", u"定動詞"},           {u"y", u"能動形動詞現在形"},
      {u"4", u"N.A."},             {u" ", u"N.A."},        {u"z", u"N.A."},
      {u"T", u"N.A."},             {u"", u"N.A."},         {u"01", u"N.A."},
  };
  TfMain m;
  for (const Case& c : cases) {
    EXPECT_EQ(f_rfeature_name(m, c.feature), c.name) << "feature '" << UnicodeToUtf8(c.feature) << "'";
  }
}

}  // namespace
