/*
 * Checks how s_j_deinfl leads an inflected Japanese form, given as a written word or as a reading,
 * to its dictionary headwords. A call returns the number of hits and leaves them in the main form:
 * the display rows in lbWordSelect, and the matching ids in lbSelect and hit_ids in the same
 * order. A hit also shows the page of the first row. A miss resets the header but keeps the
 * earlier page, so the tests of a miss compare with the search before it.
 */
#include "search/jp_deinflection.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"
#include "store/word_key_lookup.h"

namespace analysis_test {
namespace {

// The kind selects the index in which the text is looked up. A form typed in kana needs kReading,
// one with kanji kWord; the rows found look the same either way.
constexpr int kReading = word_key::kReading;
constexpr int kWord = word_key::kJapaneseWord;

class JpDeinflectionTest : public SampleTest {};

// The row count matters as much as the rows: several endings may explain one form, but a headword
// is expected once. For いった two different verbs fit, so two rows come back in a fixed order.
TEST_F(JpDeinflectionTest, InflectedFormsLeadToTheirDictionaryForms) {
  struct Case {
    const char16_t* text;
    int kind;
    std::vector<UnicodeString> rows;
  };
  const Case cases[] = {
      // Plain, polite, negative, past, te, potential, passive and causative forms, as words.
      {u"食べた", kWord, {u"食べる [たべる]"}},
      {u"食べます", kWord, {u"食べる [たべる]"}},
      {u"食べなかった", kWord, {u"食べる [たべる]"}},
      {u"食べさせる", kWord, {u"食べる [たべる]"}},
      {u"行かない", kWord, {u"行く [いく]"}},
      {u"行って", kWord, {u"行く [いく]"}},
      {u"書いて", kWord, {u"書く [かく]"}},
      {u"書かれる", kWord, {u"書く [かく]"}},
      {u"読みました", kWord, {u"読む [よむ]"}},
      {u"読める", kWord, {u"読む [よむ]"}},
      {u"話せば", kWord, {u"話す [はなす]"}},
      {u"生きよう", kWord, {u"生きる [いきる]"}},
      {u"来た", kWord, {u"来る [くる]"}},
      {u"来ない", kWord, {u"来る [くる]"}},
      {u"勉強した", kWord, {u"勉強する [べんきょうする]"}},
      // Forms on a derived form are single entries of the table; a bare stem has an empty ending.
      {u"読んでいる", kWord, {u"読む [よむ]"}},
      {u"食べ", kWord, {u"食べる [たべる]"}},
      {u"綺麗", kWord, {u"綺麗な [きれいな]"}},
      {u"高くて", kWord, {u"高い [たかい]"}},
      {u"大きかった", kWord, {u"大きい [おおきい]"}},
      {u"新しければ", kWord, {u"新しい [あたらしい]"}},
      // The same forms typed as readings.
      {u"たべた", kReading, {u"食べる [たべる]"}},
      {u"いかない", kReading, {u"行く [いく]"}},
      {u"たかくて", kReading, {u"高い [たかい]"}},
      {u"きた", kReading, {u"来る [くる]"}},
      {u"こない", kReading, {u"来る [くる]"}},
      {u"べんきょうしません", kReading, {u"勉強する [べんきょうする]"}},
      // One reading, two verbs: 行った and 言った.
      {u"いった", kReading, {u"言う [いう]", u"行く [いく]"}},
  };
  for (const Case& c : cases) {
    const int32_t n = s_j_deinfl(m, c.text, c.kind);
    ASSERT_EQ(static_cast<size_t>(n), c.rows.size()) << UnicodeToUtf8(c.text);
    if (n == 0) continue;  // the lists keep the rows of the last search that found something
    EXPECT_EQ(list_items(m.lbWordSelect), c.rows) << UnicodeToUtf8(c.text);
    EXPECT_EQ(m.lbSelect->Items().Count(), n);
    // Both lists must agree row by row, since a choice in the visible list is turned into a
    // headword through the id at the same index.
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(m.lbSelect->Items().Strings(i), IntToStr(m.hit_ids[i]));
  }
}

TEST_F(JpDeinflectionTest, ShowsTheFirstRowOrAnEmptyHeader) {
  EXPECT_EQ(s_j_deinfl(m, u"食べた", kWord), 1);
  EXPECT_EQ(m.lbSelA->Caption(), u"[1/1]");
  EXPECT_EQ(m.lbWordSelect->ItemIndex(), 0);
  EXPECT_EQ(m.lbWordSelect->Font().Charset(), 128);
  // The ids are kept as decimal text, so the row is converted back to compare it with the headword
  // now shown.
  const int32_t taberu = StrToIntDef(m.lbSelect->Items()[0], 0);
  EXPECT_EQ(m.cur_mid_jp, taberu);
  EXPECT_NE(detail_page(m).find(u"食べる [たべる]"), UnicodeString::npos);

  // A one-character text that the dictionary does not have, and a text no ending explains.
  const std::string page = detail_page_file(m);
  for (const char16_t* text : {u"た", u"ぱぴぷ"}) {
    // Neither failed search may disturb the word on display: the current id and the page file are
    // compared with those that 食べた left.
    EXPECT_EQ(s_j_deinfl(m, text, kReading), 0);
    EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]");
  }
  EXPECT_EQ(m.cur_mid_jp, taberu);
  EXPECT_EQ(detail_page_file(m), page);
}

// A text that is already a dictionary form gives one hit, not a second one by way of an ending.
TEST_F(JpDeinflectionTest, DictionaryWordsAreListedDirectly) {
  EXPECT_EQ(s_j_deinfl(m, u"食べる", kWord), 1);
  EXPECT_EQ(list_items(m.lbWordSelect), std::vector<UnicodeString>{u"食べる [たべる]"});
  EXPECT_EQ(s_j_deinfl(m, u"たべる", kReading), 1);
  EXPECT_EQ(list_items(m.lbWordSelect), std::vector<UnicodeString>{u"食べる [たべる]"});
}

TEST_F(JpDeinflectionTest, AWordSearchLeavesTheReadingClassOfItsHeadword) {
  // 来る: the reading くる has the class 161, the written form 来る the class 162.
  EXPECT_EQ(s_j_deinfl(m, u"来ない", kWord), 1);
  EXPECT_EQ(m.jp_conj_class, 161);
}

TEST_F(JpDeinflectionTest, UserHeadwordsOfAReadingFollowTheBuiltInOnes) {
  // The user record refers to its reading and written form by key id, so both ids are looked up
  // first in the built-in dictionary.
  const int32_t reading = f_key_find(m, u"たべる", kReading, 0, 0);
  const int32_t written = f_key_find(m, u"食べる", kWord, 0, 0);
  ASSERT_GT(reading, 0);
  const std::string record = be_bytes(0x1000002, 4) + be_bytes(static_cast<uint32_t>(written), 4) +
                             be_bytes(static_cast<uint32_t>(reading), 4) + std::string(11, '\0');
  write_user_file(m, "du61_0", be_bytes(1, 4) + record);
  write_user_file(m, "du61_3", be_bytes(1, 4) + be_bytes(static_cast<uint32_t>(reading), 4) + be_bytes(4, 4));
  m.ud_use = 1;
  EXPECT_EQ(s_j_deinfl(m, u"たべる", kReading), 2);
  EXPECT_EQ(list_items(m.lbWordSelect), (std::vector<UnicodeString>{u"食べる [たべる]", u"食べる [たべる]"}));
  // This is 0x1000002, the id in the record above, in decimal. The two rows read alike, so only
  // the ids show that the user's headword comes second.
  EXPECT_EQ(m.lbSelect->Items().Strings(1), u"16777218");
  EXPECT_NE(m.lbSelect->Items().Strings(0), u"16777218");
}

// The result is the index just behind the last kanji: 2 for 勉強した. For 勉強 that equals the length,
// which leaves an empty ending. Without kanji it is 1, so たべた still keeps its first character as a
// stem.
TEST(JpSplitStartTest, SplitsStartAtTheLastKanji) {
  struct Case {
    const char16_t* text;
    int start;
  };
  const Case cases[] = {
      {u"食べた", 1}, {u"行かない", 1}, {u"勉強した", 2}, {u"勉強", 2}, {u"たべた", 1}, {u"来", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(jp_split_start(c.text), c.start) << UnicodeToUtf8(c.text);
}

}  // namespace
}  // namespace analysis_test
