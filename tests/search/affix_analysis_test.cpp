#include "search/affix_analysis.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"

namespace analysis_test {
namespace {

class AffixAnalysisTest : public SampleTest {
 protected:
  AffixAnalysisTest() {
    m.disp_mode = 1;
    m.JpSpanOpener = u"<J>";
  }
};

TEST_F(AffixAnalysisTest, UnregisteredWordsAreExplainedByTheirAffixes) {
  struct Case {
    const char16_t* word;
    UnicodeString result;  // count in three digits (and the flags when the word itself was found)
    int flags;
    std::vector<UnicodeString> rows;
    UnicodeString stem;  // affix_stem where the affix steps set it
  };
  const Case cases[] = {
      {u"стол", u"00164", 64, {u"стол"}, {}},
      {u"столами", u"00164", 64, {u"стол"}, {}},
      {u"учила", u"00132", 32, {u"учить"}, {}},
      // The reflexive ending is taken off and put back on the rows.
      {u"приходиться", u"001", 80, {u"приходиться"}, {}},
      {u"приходилась", u"001", 48, {u"приходиться"}, {}},
      // Suffixes: the row shows the analysed word under the base word's id.
      {u"красивость", u"001", 72, {u"красивость"}, u"красивость"},
      {u"читатель", u"001", 72, {u"читатель"}, u"читатель"},
      // One and two prefixes before a known word, a form the ending analysis finds, or an affix word.
      {u"перечитать", u"001", 65, {u"перечитать"}, u"читать"},
      {u"переучила", u"001", 33, {u"переучить"}, u"учила"},
      {u"понаписать", u"001", 67, {u"понаписать"}, u"писать"},
      {u"микроскоп", u"001", 5, {u"микроскоп"}, u"микроскоп"},
      {u"радиотелефон", u"001", 7, {u"радиотелефон"}, u"радиотелефон"},
      // A hyphenated word is analysed without its hyphen, which comes back into the analysed part.
      {u"по-русски", u"001", 5, {u"по-русски"}, u"по-русски"},
      {u"абвгдейка", u"000", 0, {}, {}},
      // A superlative with наи- before the stored one: the row shows the prefix on the base word.
      {u"наивысшего", u"001", 65, {u"наивысокий"}, u"высшего"},
  };
  for (const Case& c : cases) {
    m.affix_stem.clear();
    EXPECT_EQ(f_affix_drv(m, c.word, 0, 1), c.result) << UnicodeToUtf8(c.word);
    EXPECT_EQ(m.anal_flags, c.flags) << UnicodeToUtf8(c.word);
    if (c.flags == 0) {
      EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]") << UnicodeToUtf8(c.word);
    } else {
      EXPECT_EQ(list_items(m.lbWordSelect), c.rows) << UnicodeToUtf8(c.word);
    }
    if (!c.stem.empty()) {
      EXPECT_EQ(m.affix_stem, c.stem) << UnicodeToUtf8(c.word);
    }
  }
}

TEST_F(AffixAnalysisTest, NoWordIsBuiltOnALeftOverLetterOrOnTheBeginningOfAnAffix) {
  // A letter left over after the prefixes is no base (без + о, вы + со + к), and the beginning of a
  // suffix (красив + ос of -ость, чит + ан of -ание) or of an affix word (микро + ск of -скоп) is no
  // affix.
  for (const char16_t* word : {u"безо", u"высок", u"красивос", u"читан", u"микроск"}) {
    EXPECT_EQ(f_affix_anal(m, word, 0, 0, 0, {}), u"000") << UnicodeToUtf8(word);
  }
  // The whole affixes still lead to their words.
  EXPECT_EQ(f_affix_anal(m, u"красивость", 0, 0, 0, {}), u"001");
  EXPECT_EQ(f_affix_anal(m, u"микроскоп", 0, 0, 0, {}), u"001");
}

TEST_F(AffixAnalysisTest, AnAffixWordGivesOneRowWithoutAHeadword) {
  EXPECT_EQ(f_affix_anal(m, u"микроскоп", 0, 0, 0, {}), u"001");
  EXPECT_EQ(list_items(m.lbSelect), std::vector<UnicodeString>{u"-2"});
  EXPECT_EQ(m.lbSelA->Caption(), u"[1/1]");
}

TEST_F(AffixAnalysisTest, TheDriverShowsWhatItFound) {
  f_affix_drv(m, u"перечитать", 0, 1);
  EXPECT_EQ(m.lPrePos->Caption(), u"65");
  EXPECT_EQ(m.lbWordSelect->ItemIndex(), 0);
  EXPECT_EQ(m.lbSelA->Caption(), u"[1/1]");
  // The page of the word it is built on explains the prefix.
  const int32_t chitat = StrToIntDef(m.lbSelect->Items()[0], 0);
  EXPECT_EQ(m.cur_mid, chitat);
  EXPECT_NE(detail_page(m).find(u"<b>пере-</b>"), UnicodeString::npos);

  const std::string page = detail_page_file(m);
  f_affix_drv(m, u"абвгдейка", 0, 1);
  EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]");
  EXPECT_EQ(m.cur_mid, chitat);
  EXPECT_EQ(detail_page_file(m), page);
}

TEST_F(AffixAnalysisTest, StageOneWritesTheExplanationBlocks) {
  const UnicodeString pere =
      u"<p class=MsoNormal><b>пере-</b><J>&nbsp;&nbsp;&nbsp; &lt;接頭辞&gt;<br>"
      u"&nbsp;「再び～する」<br>&nbsp;「越えて～する」<br>&nbsp;「～し過ぎる」<br></span></p>";
  EXPECT_EQ(f_affix_anal(m, u"перечитать", 1, 0, 0, {}), pere);

  EXPECT_EQ(f_affix_anal(m, u"микроскоп", 1, 0, 0, {}),
            u"<p class=MsoNormal><b>микро-</b><J>&nbsp;&nbsp;&nbsp; &lt;前綴&gt;<br>&nbsp;「微小～」<br></span></p>"
            u"<p class=MsoNormal><b>-скоп</b><J>&nbsp;&nbsp;&nbsp; &lt;後綴&gt;&nbsp;【男性名詞語尾】</span><br>"
            u"-скоп<J> |(単数主格)|(単数対格)|<br>&nbsp;～を見る器械、～鏡<br></span></p>");

  // A suffix: the form labels of the suffix's form, the word and the base word.
  EXPECT_EQ(f_affix_anal(m, u"красивости", 1, 0, 0, {}),
            u"<p class=MsoNormal><b>-ость</b><J>&nbsp;&nbsp;&nbsp; &lt;後綴&gt;&nbsp;【女性名詞語尾】</span><br>"
            u"красивости<J> |(単数生格)|(単数与格)|(単数前置格)|(複数主格)|(複数対格)|</span><br>красивый<J>"
            u"&nbsp;～であること、～さ(性質・状態を表す名詞)<br></span></p>");
  EXPECT_EQ(m.affix_stem, u"красивый");
  EXPECT_EQ(m.affix_word, u"красивости");
}

TEST_F(AffixAnalysisTest, BlocksEscapeTheUsersText) {
  m.code_list[0] = 0;
  EXPECT_EQ(f_affix_html(m, u"-ка", 0, u"<b>&", u"x'y", u"意味", 5),
            u"<p class=MsoNormal><b>-ка</b><J>&nbsp;&nbsp;&nbsp; &lt;後綴&gt;&nbsp;【語尾】</span><br>&lt;b&gt;&amp;<J> |"
            u"</span><br>x&#39;y<J>&nbsp;意味<br></span></p>");
}

TEST_F(AffixAnalysisTest, ReflexiveBlock) {
  EXPECT_EQ(f_html_sja(m),
            u"<p class=MsoNormal><br><b>-ся/-сь</b><J>&nbsp;&nbsp;&nbsp; &lt;接尾辞&gt;<br>"
            u"&nbsp;「～される」の意味(被動形)<br>&nbsp;「自分に～する」の意味<br>&nbsp;「互いに～し合う」の意味<br>"
            u"</span></p>");
}

}  // namespace
}  // namespace analysis_test
