// The store's readers on files written by the dictionary builder: reader and writer agree on every
// key, text and index they share.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/index_table.h"
#include "store/records.h"
#include "store/store_services.h"
#include "store/word_key_lookup.h"
#include "tools/dictbuild/fixture.h"

namespace {

dictbuild::Dictionary sample_dictionary() {
  dictbuild::Dictionary d;
  for (const UnicodeString w : {u"до'м", u"до'мик", u"доро'га", u"Москва'", u"ёж"}) {
    dictbuild::RuHeadword word;
    word.text = w;
    word.pos = dictbuild::russian_pos_value("11");
    d.add(word);
  }
  for (const auto& [written, reading] : {std::pair<UnicodeString, UnicodeString>{u"家", u"いえ"},
                                         {u"家族", u"かぞく"}, {u"道", u"みち"}}) {
    dictbuild::JpHeadword word;
    word.written = written;
    word.reading = reading;
    word.pos = 1;
    d.add(word);
  }
  return d;
}

class BuiltDictionaryTest : public testing::Test {
 protected:
  // The files are opened as start-up opens them, the base offsets read from d53_0.
  BuiltDictionaryTest() { install_.open(m); }

  TfMain m;  // before the installation, which closes the window's handles when it goes
  dictbuild::FixtureInstallation install_{sample_dictionary()};
};

TEST_F(BuiltDictionaryTest, EveryWordKeyFindsItsText) {
  struct Case {
    UnicodeString word;
    int kind;
  };
  const Case cases[] = {{u"дом", 8},  {u"домик", 8}, {u"москва", 8}, {u"еж", 8},    {u"家", 22},
                        {u"家族", 22}, {u"道", 22},   {u"いえ", 21},  {u"かぞく", 21}};
  for (const Case& c : cases) {
    const int32_t number = f_key_find(m, c.word, c.kind, 0, 0);
    EXPECT_GT(number, 0) << UnicodeToUtf8(c.word);
    EXPECT_EQ(i_tan2str(m, number, c.kind), c.word) << UnicodeToUtf8(c.word);
  }
  EXPECT_EQ(f_key_find(m, u"кот", 8, 0, 0), 0);
  EXPECT_EQ(f_key_find(m, u"家", 221, 0, 0), 2);  // 家 and 家族 start with 家
}

TEST_F(BuiltDictionaryTest, JapaneseHeadwordsLeadToTheirWrittenForm) {
  const int32_t written = f_key_find(m, u"家族", 22, 0, 0);
  // Some d61_0 record names the written form; its i_tan_h search finds it by i_mid_jp.
  DataHandle f = m.fp_main[mf::d61_0];
  const int32_t n = be_read_at(f, 0, 4);
  int hits = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const int32_t id = be_read_at(f, 4 + static_cast<int64_t>(m.w_d61_0) * (k - 1), 4);
    if (f_ndx_bsearch(m, id, 0, f, 4, 0, 4, m.w_d61_0, 0) == written) ++hits;
  }
  EXPECT_EQ(hits, 1);
}

TEST_F(BuiltDictionaryTest, LookAheadListsTheBuiltWords) {
  EXPECT_EQ(f_key_find(m, u"до", 81, 0, 1), 3);
  ASSERT_EQ(assist_count(m), 3u);
  EXPECT_EQ(assist_row(m, 0), u"дом");
  EXPECT_EQ(assist_row(m, 1), u"домик");
  EXPECT_EQ(assist_row(m, 2), u"дорога");
}

}  // namespace
