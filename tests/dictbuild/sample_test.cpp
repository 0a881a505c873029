// The sample dictionary compiles from the source tree's data/ and holds what the program's fixed
// numbers expect of it.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace dictbuild
