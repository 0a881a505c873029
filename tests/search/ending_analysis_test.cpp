#include "search/ending_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "analysis_fixture.h"
#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/word_key_lookup.h"

namespace analysis_test {
namespace {

using Words = std::multiset<UnicodeString>;
using WordCodes = std::set<std::pair<UnicodeString, int32_t>>;

class EndingAnalysisTest : public SampleTest {
 protected:
  explicit EndingAnalysisTest(const std::string& extra = std::string()) : SampleTest(extra) {}

  // The dictionary-form words of the results of the last analysis.
  Words result_words(int32_t n) {
    Words words;
    for (int32_t i = 0; i < n; ++i) words.insert(headword_word(m, m.hit_ids[i]));
    return words;
  }
  WordCodes result_codes(int32_t n) {
    WordCodes codes;
    for (int32_t i = 0; i < n; ++i) codes.insert({headword_word(m, m.hit_ids[i]), m.hit_codes[i]});
    return codes;
  }
};

TEST_F(EndingAnalysisTest, InflectedFormsLeadToTheirHeadwords) {
  struct Case {
    const char16_t* form;
    Words headwords;
  };
  const Case cases[] = {
      {u"столами", {u"стол"}},
      {u"пишет", {u"писать"}},
      {u"красивой", {u"красивый"}},
      {u"хорошего", {u"хороший"}},
      {u"прочитали", {u"прочитать"}},
      {u"скажешь", {u"сказать"}},
      {u"шла", {u"идти"}},
      {u"дня", {u"день"}},
      {u"писем", {u"письмо"}},
      {u"временем", {u"время"}},
      {u"высока", {u"высокий"}},
      // Two headwords of one spelling (за'мок, замо'к), and two different headwords.
      {u"замками", {u"замок", u"замок"}},
      {u"стали", {u"сталь", u"стать"}},
      // Reflexive: analysed as учит with ся put back.
      {u"учится", {u"учиться"}},
      // Participles of a verb whose forms are not stored lead to it through the second step, the
      // short passive ones too; a gerund of a reflexive verb gets its ending back.
      {u"учащего", {u"учить"}},
      {u"учимой", {u"учить"}},
      {u"учена", {u"учить"}},
      {u"учившись", {u"учиться"}},
      // Only endings of at least one letter are split off; unknown words give nothing.
      {u"стол", {}},
      {u"абвгдейка", {}},
      // An ending alone leads only to a headword whose paradigm spells its forms whole (идти: шла
      // above), not to a word spelt like a paradigm's dictionary ending (о, и).
      {u"ами", {}},
      {u"ом", {}},
      {u"ах", {}},
  };
  for (const Case& c : cases) {
    const int32_t n = f_gb_anal(m, c.form, 0);
    EXPECT_EQ(n, m.gb_raw_count);
    EXPECT_EQ(result_words(n), c.headwords) << UnicodeToUtf8(c.form);
  }
}

TEST_F(EndingAnalysisTest, FormCodesAreKeptWhenAsked) {
  struct Case {
    const char16_t* form;
    WordCodes with_codes;
  };
  const Case cases[] = {
      {u"столами", {{u"стол", 21}}},
      {u"стали", {{u"сталь", 10}, {u"сталь", 11}, {u"сталь", 14}, {u"сталь", 17}, {u"сталь", 20}, {u"стать", 824}}},
      {u"красивой", {{u"красивый", 42}, {u"красивый", 43}, {u"красивый", 45}, {u"красивый", 46}}},
      // The participle's form: its adjectival form plus the participle type.
      {u"учащего", {{u"учить", 34 + 1280}, {u"учить", 36 + 4096 + 1280}, {u"учить", 50 + 1280}}},
  };
  for (const Case& c : cases) {
    const int32_t n = f_gb_anal(m, c.form, 1);
    EXPECT_EQ(result_codes(n), c.with_codes) << UnicodeToUtf8(c.form);
    EXPECT_EQ(static_cast<size_t>(n), c.with_codes.size()) << UnicodeToUtf8(c.form);
  }
  // Without codes a headword found under several form codes is listed once.
  EXPECT_EQ(f_gb_anal(m, u"стали", 0), 2);
}

TEST_F(EndingAnalysisTest, DirectLookUpListsDictionaryFormsAndStoredForms) {
  // A dictionary form, with the form code of its part of speech.
  ASSERT_EQ(f_class_chk(m, u"замок"), 2);
  EXPECT_NE(m.word_key_id, 0);
  EXPECT_EQ(result_codes(2), (WordCodes{{u"замок", 9}}));
  EXPECT_NE(m.hit_ids[0], m.hit_ids[1]);
  // A stored form of a headword, with its code.
  ASSERT_EQ(f_class_chk(m, u"столами"), 1);
  EXPECT_EQ(result_codes(1), (WordCodes{{u"стол", 21}}));
  // A word the dictionary does not have.
  EXPECT_EQ(f_class_chk(m, u"абвгдейка"), 0);
  EXPECT_EQ(m.word_key_id, 0);
}

// Headwords of the tests below: two nouns, one with a pattern high byte, and a plural-only noun.
class ExtraWordsTest : public EndingAnalysisTest {
 protected:
  ExtraWordsTest()
      : EndingAnalysisTest("ru ко'т | 11 | live=1\n"
                           "ru ки'т | 11 | live=1 | pattern=256\n"
                           "ru но'жницы | 14 | live=0\n") {}
};

TEST_F(ExtraWordsTest, HeadwordsWithAPatternHighByteAreDropped) {
  EXPECT_EQ(f_gb_anal(m, u"котом", 0), 1);
  EXPECT_EQ(f_gb_anal(m, u"китом", 0), 0);
  EXPECT_EQ(m.gb_cand_count, 1);  // the candidate was found, its headword dropped
}

TEST_F(ExtraWordsTest, ANounIsLookedForInThePluralOnlyWithoutCodes) {
  EXPECT_EQ(result_words(f_gb_anal(m, u"ножницами", 0)), Words{u"ножницы"});
  EXPECT_EQ(f_gb_anal(m, u"ножницами", 1), 0);
}

// A user-dictionary headword on the word "кот": the word key appended to the user files by the
// store, its d1_2 and d1_0 records written here; du1_1 written or left out.
class UserHeadwordTest : public EndingAnalysisTest {
 protected:
  static constexpr int32_t kUserHeadword = 0x1000005;

  void add_user_headword(bool with_number_index) {
    m.ud_use = 1;
    const int32_t word = f_key_find(m, u"кот", 8, 1, 0);
    ASSERT_GE(word, m.wid_bound1);
    const std::string record =
        be_bytes(kUserHeadword, 4) + be_bytes(static_cast<uint32_t>(word), 4) + be_bytes(1, 1) + std::string(40, '\0');
    write_user_file(m, "du1_0", be_bytes(1, 4) + record);
    write_user_file(m, "du1_2", be_bytes(1, 4) + be_bytes(static_cast<uint32_t>(word), 4) + be_bytes(kUserHeadword, 4) +
                                    be_bytes(4, 4));
    if (with_number_index)
      write_user_file(m, "du1_1", be_bytes(1, 4) + be_bytes(kUserHeadword, 4) + be_bytes(4, 4));
    else
      std::filesystem::remove(m.path_user[uf::du1_1]);
  }

};

TEST(AnalysisListTest, AFullListDropsWhatDoesNotFitAndSaysSoOnce) {
  TfMain m;
  if (TestDialogs() != nullptr) SetDialogService(TestDialogs());
  TestDialogs()->Reset();
  m.gb_raw_count = kHitListMax - 1;
  analysis_run_start(m);
  EXPECT_TRUE(analysis_list_append(m, m.gb_raw_ids, m.gb_raw_codes, m.gb_raw_count, 7, 9));
  EXPECT_FALSE(analysis_list_append(m, m.gb_raw_ids, m.gb_raw_codes, m.gb_raw_count, 8, 9));
  EXPECT_FALSE(analysis_list_append(m, m.gb_raw_ids, m.gb_raw_codes, m.gb_raw_count, 9, 9));
  EXPECT_EQ(m.gb_raw_count, kHitListMax);
  EXPECT_EQ(m.gb_raw_ids[kHitListMax - 1], 7);
  EXPECT_EQ(TestDialogs()->ShownTexts(),
            std::vector<UnicodeString>{u"解析結果の数(1000)が限界最大値999を超えています。"});
}

TEST_F(UserHeadwordTest, UserHeadwordsAreFoundThroughTheUserFiles) {
  add_user_headword(true);
  ASSERT_EQ(f_gb_anal(m, u"котами", 0), 1);
  EXPECT_EQ(m.hit_ids[0], kUserHeadword);
}

TEST_F(UserHeadwordTest, AMissingUserIndexIsReportedOnceAndItsHeadwordSkipped) {
  add_user_headword(false);
  TestDialogs()->Reset();
  // With codes kept the raw list holds the headword once per form code (кота: genitive, animate
  // accusative, plurals in -а); the message comes once all the same.
  EXPECT_EQ(f_gb_anal(m, u"кота", 1), 0);
  EXPECT_GT(m.gb_cand_count, 0);
  EXPECT_EQ(TestDialogs()->ShownTexts(),
            std::vector<UnicodeString>{u"f_gb_anal: File " + Utf8ToUnicode(m.path_user[uf::du1_1]) + u" cannot be opened."});
}

}  // namespace
}  // namespace analysis_test
