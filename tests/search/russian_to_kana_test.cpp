/*
 * Pins the katakana that f_ru2kana writes for Russian words, by sound rather than letter by
 * letter. A table gives each word with its stress positions and expected kana, and one loop runs
 * all rows through a single TfMain, so a row's result must not depend on the rows before it. A
 * second test covers surrounding blanks and stress positions beyond the word.
 */
#include "search/russian_to_kana.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

struct Case {
  const char16_t* word;
  // One-based position of the stressed letter, or 0 for none. Stress lengthens the vowel and keeps
  // о from becoming ア: окно with 4 ends in ノー. Adding 100 also makes the letter a ё, so 102 reads
  // лес as лёс, リョース.
  uint8_t stress1;
  // Zero in every table row; only the test of positions past the end sets it.
  uint8_t stress2;
  const char16_t* kana;
};

// clang-format off
const Case kCases[] = {
  // empty and letter-less words, single vowels
  {u"",          0,   0, u""},
  {u"   ",       0,   0, u""},
  {u"ь",         0,   0, u""},
  {u"ъ",         0,   0, u""},
  {u"а",         0,   0, u"ア"},
  {u"о",         0,   0, u"ア"},
  {u"е",         0,   0, u"イェ"},
  // unstressed о, long stressed vowels, final devoicing
  {u"москва",    0,   0, u"マスクヴァ"},
  {u"москва",    6,   0, u"マスクヴァー"},
  {u"окно",      4,   0, u"アクノー"},
  {u"этаж",      3,   0, u"エターシ"},
  {u"русский",   0,   0, u"ルスキイ"},
  {u"русский",   2,   0, u"ルースキイ"},
  {u"город",     0,   0, u"ガラト"},
  {u"городской", 0,   0, u"ガラツカイ"},
  {u"поезд",     0,   0, u"パイェスト"},
  {u"дождь",     0,   0, u"ダシチ"},
  {u"кровь",     0,   0, u"クラフィ"},
  // clusters, assimilation, silent consonants
  {u"хорошо",    0,   0, u"ハラシャ"},
  {u"сердце",    0,   0, u"スェルツェ"},
  {u"счастье",   0,   0, u"スシャスチエ"},
  {u"учиться",   0,   0, u"ウチッツァ"},
  {u"вокзал",    0,   0, u"ヴァグザル"},
  {u"отдать",    0,   0, u"アッダチ"},
  {u"подъезд",   0,   0, u"パドイェスト"},
  // fixed words and word parts
  {u"что",       0,   0, u"シタ"},
  {u"что",       3,   0, u"シトー"},
  {u"чувство",   2,   0, u"チューストヴァ"},
  {u"японский",  0,   0, u"イパンスキイ"},
  {u"язык",      0,   0, u"イズィク"},
  // prepositions before the next word
  {u"в дом",     0,   0, u"ヴ ダム"},
  {u"в сад",     0,   0, u"フ サト"},
  {u"из дома",   0,   0, u"イズ ダマ"},
  {u"из сада",   0,   0, u"イス サダ"},
  // doubled consonants
  {u"касса",     0,   0, u"カッサ"},
  {u"анна",      0,   0, u"アンナ"},
  {u"ссора",     0,   0, u"スサラ"},
  {u"нрав",      0,   0, u"ヌラフ"},
  // щ
  {u"щука",      0,   0, u"シシュカ"},
  {u"ищу",       0,   0, u"イッシュ"},
  {u"вещь",      0,   0, u"ヴェッシ"},
  // е and ё
  {u"лес",       0,   0, u"リェス"},
  {u"лес",     102,   0, u"リョース"},
  {u"звезды",  103,   0, u"ズヴョーズディ"},
  {u"синие",     2,   0, u"スィーニエ"},
  {u"новое",     2,   0, u"ノーヴァエ"},
  // characters outside the lower-case alphabet
  {u"нос;а",     0,   0, u"ナス"},
  {u"Москва",    0,   0, u"スクヴァ"},
};
// clang-format on

TEST(RussianToKana, WritesEachWordByItsSound) {
  TfMain m;
  for (const Case& c : kCases) {
    // The stresses are cast to int because a uint8_t would be streamed as a character.
    EXPECT_EQ(UnicodeToUtf8(f_ru2kana(m, c.word, c.stress1, c.stress2)), UnicodeToUtf8(c.kana))
        << UnicodeToUtf8(c.word) << " stress " << int(c.stress1) << "/" << int(c.stress2);
  }
}

TEST(RussianToKana, TrimsTheWordAndIgnoresStressesPastItsEnd) {
  TfMain m;
  EXPECT_EQ(f_ru2kana(m, u"  москва\t", 0, 0), u"マスクヴァ");
  EXPECT_EQ(f_ru2kana(m, u"москва", 0, 99), u"マスクヴァ");
  // москва has six letters, so 250 and 120 miss it even with the 100 taken off (150 and 20), and
  // the result equals the unstressed one.
  EXPECT_EQ(f_ru2kana(m, u"москва", 250, 120), u"マスクヴァ");
}

}  // namespace
