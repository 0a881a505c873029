// The sample dictionary compiles from the source tree's data/ and holds what the program's fixed
// numbers expect of it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/form_codes.h"
#include "store/index_table.h"
#include "store/records.h"
#include "store/word_key_lookup.h"
#include "tools/dictbuild/fixture.h"

namespace dictbuild {
namespace {

class SampleTest : public testing::Test {
 protected:
  SampleTest() : fx_(sample_dictionary()) { fx_.open(m); }

  // The text of a headword by its number.
  UnicodeString headword(int32_t id) {
    const int32_t text = f_ndx_bsearch(m, id, 0, m.fp_main[mf::d1_0], 4, 0, 4, 49, 0);
    return text > 0 ? i_tan2str(m, text, 8) : UnicodeString();
  }

  TfMain m;
  FixtureInstallation fx_;
};

TEST_F(SampleTest, HoldsEnoughOfEachGroup) {
  const Dictionary d = sample_dictionary();
  EXPECT_GE(d.ru_words.size(), 40u);
  EXPECT_GE(d.jp_words.size(), 40u);
  EXPECT_GE(d.phrases.size(), 3u);
  EXPECT_GE(d.translations.size(), 40u);
}

TEST_F(SampleTest, FixedNumbersNameTheirWords) {
  struct Case {
    int32_t id;
    const char16_t* key;
  };
  const Case cases[] = {
      {5573, u"на"},    {906, u"в"},     {17789, u"во"}, {468, u"без"},    {2662, u"до"},
      {10225, u"с"},    {7014, u"от"},   {3955, u"к"},   {7744, u"по"},    {3645, u"из"},
      {6761, u"около"}, {3104, u"за"},   {10924, u"со"}, {58184, u"час"},  {23699, u"минута"},
      {46429, u"секунда"}, {61019, u"я"}, {53241, u"ты"},
  };
  for (const Case& c : cases) EXPECT_EQ(headword(c.id), c.key) << c.id;
  // Every preposition code of the word forms leads to a headword of the sample.
  for (uint32_t code = 1; code <= 13; ++code) EXPECT_FALSE(headword(f_kind_const(m, code)).empty()) << code;
  // The hour after two, three and four: the genitive singular variant часа́.
  const int32_t text = f_ndx_bsearch(m, 58184, 4106, m.fp_main[mf::d2_0], 4, 2, 4, 18, 0);
  EXPECT_EQ(i_tan2str(m, text, 8), u"часа");
  EXPECT_EQ(f_get_be(m, 1, m.fp_main[mf::d2_0]), 4);
}

TEST_F(SampleTest, AnInflectedFormLeadsToItsHeadwordAndItsTranslation) {
  const int32_t form = f_key_find(m, u"стола", 8, 0, 0);
  ASSERT_EQ(f_ndx_bound(m, m.fp_main[mf::d2_2], 0, form, 4, 14, 4, 0), 1);
  const int32_t stol = m.run_val[0];
  EXPECT_EQ(headword(stol), u"стол");
  ASSERT_GE(f_ndx_bound(m, m.fp_main[mf::d03_1], 0, stol, 4, 9, 5, 0), 1);
  store_seek(m.fp_main[mf::d03_0], m.run_val[0] + 5);
  const int32_t jp = f_get_be(m, 4, m.fp_main[mf::d03_0]);
  const int32_t written = f_ndx_bsearch(m, jp, 0, m.fp_main[mf::d61_0], 4, 0, 4, 23, 0);
  EXPECT_EQ(i_tan2str(m, written, 22), u"机");
  EXPECT_EQ(i_tan2str(m, f_get_be(m, 4, m.fp_main[mf::d61_0]), 21), u"つくえ");
}

// The forms that the word-form tables look up for the sample's words: the Russian tables by
// headword and form code in the word-form file, the Japanese ones by class and form code in the
// ending table.
class SampleFormTablesTest : public SampleTest {
 protected:
  // The headword whose dictionary form is word (the first one).
  int32_t headword_of(const UnicodeString& word) {
    const int32_t key = f_key_find(m, word, 8, 0, 0);
    return f_ndx_bound(m, m.fp_main[mf::d1_2], 0, key, 4, 12, 4, 0) > 0 ? m.run_val[0] : 0;
  }
  bool stored(int32_t id, int32_t code) { return f_ndx_bsearch(m, id, code, m.fp_main[mf::d2_0], 4, 2, 4, 18, 0) > 0; }
  // The codes of `codes` that id lacks (expected present) or has (expected absent).
  std::vector<int32_t> wrong(int32_t id, const std::vector<int32_t>& codes, bool present) {
    std::vector<int32_t> out;
    for (int32_t c : codes)
      if (stored(id, c) != present) out.push_back(c);
    return out;
  }
  int32_t jp_ending(int32_t conj_class, int32_t code) {
    return f_ndx_bsearch(m, conj_class, code, m.fp_main[mf::d7_0], 2, 2, 4, 8, m.base_d7_0[5]);
  }
  std::vector<int32_t> missing_endings(int32_t conj_class, const std::vector<int32_t>& codes) {
    std::vector<int32_t> out;
    for (int32_t c : codes)
      if (jp_ending(conj_class, c) < 0) out.push_back(c);
    return out;
  }
  // A run of codes: first, first + step, ... up to last.
  static std::vector<int32_t> run(int32_t first, int32_t last, int32_t step = 1) {
    std::vector<int32_t> codes;
    for (int32_t c = first; c <= last; c += step) codes.push_back(c);
    return codes;
  }
  static std::vector<int32_t> plus(std::vector<int32_t> codes, int32_t offset) {
    for (int32_t& c : codes) c += offset;
    return codes;
  }
  static std::vector<int32_t> join(std::initializer_list<std::vector<int32_t>> lists) {
    std::vector<int32_t> all;
    for (const auto& l : lists) all.insert(all.end(), l.begin(), l.end());
    return all;
  }
  using Codes = std::vector<int32_t>;
  const Codes noun_cells = join({run(9, 14), run(17, 22)});
  const Codes long_forms = join({run(33, 38), run(41, 46), run(49, 54), run(57, 62)});
  const Codes short_forms = {39, 47, 55, 63};
};

TEST_F(SampleFormTablesTest, RussianWordsHoldEveryCellOfTheirTables) {
  EXPECT_EQ(wrong(headword_of(u"стол"), noun_cells, true), Codes{});
  EXPECT_EQ(wrong(headword_of(u"лес"), {4110}, true), Codes{});
  // The pronouns under their offsets; не'чего without a nominative and a stored prepositional.
  EXPECT_EQ(wrong(61019, plus(noun_cells, 64), true), Codes{});
  EXPECT_EQ(wrong(53241, plus(noun_cells, 128), true), Codes{});
  EXPECT_EQ(wrong(28643, {10, 11, 12, 13}, true), Codes{});
  EXPECT_EQ(wrong(28643, {9, 14}, false), Codes{});
  // An adverb and a preposition with two variants.
  EXPECT_EQ(wrong(headword_of(u"хорошо"), {1}, true), Codes{});
  EXPECT_EQ(wrong(headword_of(u"к"), {2, 4098}, true), Codes{});
  // Adjectives: long, short, comparative and superlative forms, the superlative declined.
  for (const char16_t* adjective : {u"новый", u"красивый"}) {
    const int32_t id = headword_of(adjective);
    Codes superlative{16};
    for (int32_t c : long_forms)
      if (c != 33) superlative.push_back(16384 + c);
    EXPECT_EQ(wrong(id, join({long_forms, short_forms, {8}, superlative}), true), Codes{}) << UnicodeToUtf8(adjective);
  }
  // Verbs: the five tables and the declension of the four participles.
  const Codes verb_table = {584, 648, 712, 592, 656, 720, 800, 808, 816, 824, 1032, 1040, 2304, 2560, 2816};
  const int32_t chitat = headword_of(u"читать");
  EXPECT_EQ(wrong(chitat, join({verb_table, plus(long_forms, 1280), plus(long_forms, 1536), plus(long_forms, 1792),
                                plus(long_forms, 2048), plus(short_forms, 1792), plus(short_forms, 2048)}),
                  true),
            Codes{});
  const int32_t prochitat = headword_of(u"прочитать");
  EXPECT_EQ(wrong(prochitat, join({{3072, 2560, 2816}, plus(long_forms, 1536), plus(long_forms, 2048)}), true), Codes{});
  EXPECT_EQ(wrong(prochitat, {1313, 1825}, false), Codes{}) << "a perfective verb has no present participles";
  // An intransitive verb: a second past masculine, active participles only.
  const int32_t sokhnut = headword_of(u"сохнуть");
  EXPECT_EQ(wrong(sokhnut, {800, 4896, 1313, 1569, 5665}, true), Codes{});
  EXPECT_EQ(wrong(sokhnut, {1825, 2081}, false), Codes{});
}

TEST_F(SampleFormTablesTest, JapaneseClassesHoldEveryFormOfTheirTables) {
  // The verb table and the verb grid (3101 for the plain past negative).
  const Codes verb_table = {3098, 3144, 3096, 3097, 3100};
  const Codes verb_grid = join({run(3096, 3111), {3128, 3129, 3130, 3120, 3121, 3136, 3137, 3144, 3145, 3146, 3147,
                                                  3152, 3153, 3112, 3113, 3168, 3169, 3160}});
  // 書く, 食べる, する and 勉強する, くる and 来る, 愛する
  for (int32_t conj_class : {102, 122, 160, 161, 162, 110}) {
    EXPECT_EQ(missing_endings(conj_class, join({verb_table, verb_grid})), Codes{}) << conj_class;
  }
  // Empty endings are records of their own: 食べ, the written 来.
  for (int32_t conj_class : {122, 162}) {
    const int32_t ending = jp_ending(conj_class, 3136);
    ASSERT_GE(ending, 0) << conj_class;
    EXPECT_EQ(i_tan2str(m, ending, 27), u"") << conj_class;
  }
  // The adjective grid of the i- and na-adjectives (and いい).
  const Codes adjective_grid = {2072, 2073, 2074, 2075, 2076, 2077, 2078, 2079, 2080, 2081, 2084, 2085,
                                2064, 2320, 2376, 2112, 2113, 2120, 2121, 2028, 2029, 2088, 2089, 2136};
  for (int32_t conj_class : {21, 22, 26}) {
    EXPECT_EQ(missing_endings(conj_class, adjective_grid), Codes{}) << conj_class;
  }
  // The auxiliary させる: every base it has, the first 終止形 being its dictionary form.
  EXPECT_EQ(missing_endings(201, {7176, 7184, 7192, 7200, 7208, 7216, 7472}), Codes{});
  EXPECT_EQ(i_tan2str(m, jp_ending(201, 7192), 27), u"させる");
}

}  // namespace
}  // namespace dictbuild
