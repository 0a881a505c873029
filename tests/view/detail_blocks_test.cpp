// The blocks of the Russian detail page: the full paragraph under the heading, the translation
// lines with the lists they fill, the compact block of an entry and the line of a related entry.
#include "view/detail_blocks.h"

#include <gtest/gtest.h>

#include "app/small_windows.h"
#include "detail_fixture.h"
#include "tests/support/user_twins.h"
#include "view/headword_records.h"

namespace {

using Rows = std::vector<UnicodeString>;

// A noun without translations, and the short form of an entry of several words (whose words have
// one vowel each, so they show no stress).
constexpr const char* kExtra =
    "ru сту'л | 11 | live=0 | read=ストゥール\n"
    "phrase то' е'сть | 71\n"
    "phrase т. е. | 71 | abbr=то' е'сть | note=сокращение: 略語\n";

class DetailBlocksTest : public DetailTest {
 protected:
  DetailBlocksTest() : DetailTest(kExtra) { m.JpSpanOpener = u"<J>"; }

  // Puts a row into each translation list and its twin, as an earlier page leaves them.
  void fill_translation_lists() {
    for (TListBox* list : {m.lbWordTrans, fWordTrans->lbWordTrans, m.lbTrans}) list->Items().Add(u"old");
  }
};

TEST_F(DetailBlocksTest, TheFullParagraphHoldsEveryPartInItsOrder) {
  const int32_t stol = ru_id(u"сто'л");
  const HeadwordRecord rec = read_headword_record(m, stol);
  const PartnerHtml partners{u"<i>impf</i>", u"<i>pf</i>", u"<i>rel</i>"};
  fill_translation_lists();
  EXPECT_EQ(detail_abbr_block(m, u"<forms>", stol, u"男性名詞", rec.i_yomi, ru_id(u"то' е'сть"), rec.i_dsc, partners, 0),
            u"<p class=MsoNormal><J> [ストール]</span><br>"
            u"<J>【男性名詞】</span><br>"
            u"<J>(不完了体動詞: </span><i>impf</i>)<br>"
            u"<J>(完了体動詞: </span><i>pf</i>)<br>"
            u"<J>(関連語: </span><i>rel</i>)<br>"
            u"то&nbsp;есть<J>の短縮形</span><br>"
            u"<br><forms><br>"
            u"<br>"
            u"мебель<J>: 天板と脚からなる家具</span><br>"
            u"<J>机 [つくえ]</span><br>"
            u"<J>テーブル [てーぶる]</span><br>"
            u"    <J>食卓・作業台として</span><br>"
            u"</p>");
  // The lists hold the Japanese headwords row for row with their ids, in the Japanese font.
  EXPECT_EQ(list_items(m.lbWordTrans), (Rows{u"机 [つくえ]", u"テーブル [てーぶる]"}));
  EXPECT_EQ(list_items(fWordTrans->lbWordTrans), list_items(m.lbWordTrans));
  EXPECT_EQ(list_items(m.lbTrans), (Rows{IntToStr(jp_id(u"机")), IntToStr(jp_id(u"テーブル"))}));
  EXPECT_EQ(m.lbWordTrans->Font().Charset(), SHIFTJIS_CHARSET);
  EXPECT_EQ(fWordTrans->lbWordTrans->Font().Charset(), SHIFTJIS_CHARSET);
}

TEST_F(DetailBlocksTest, AWordWithoutTranslationsEndsItsParagraphAndEmptiesTheLists) {
  fill_translation_lists();
  EXPECT_EQ(detail_abbr_block(m, u"", ru_id(u"сту'л"), u"", 0, 0, 0, {}, 0), u"<p class=MsoNormal><br><br></p>");
  EXPECT_EQ(m.lbWordTrans->Items().Count() + fWordTrans->lbWordTrans->Items().Count() + m.lbTrans->Items().Count(), 0);
}

TEST_F(DetailBlocksTest, TextOnlyLeavesTheListsAlone) {
  fill_translation_lists();
  EXPECT_EQ(detail_reading_line(m, u"<x>", ru_id(u"ёлка"), 1),
            u"<x><J>もみの木 [もみのき]</span><br>    <J>クリスマスツリーにもいう</span><br>");
  EXPECT_EQ(list_items(m.lbWordTrans), Rows{u"old"});
}

TEST_F(DetailBlocksTest, TheCompactBlockEndsItsDescriptionWithTheOldLineBreak) {
  const int32_t entry = ru_id(u"т. е.");
  const EntryHeader header = read_entry_header(m, entry);
  ASSERT_TRUE(header.found);
  EXPECT_EQ(detail_abbr_line(m, entry, 0, header.i_abbrev, header.i_dsc),
            u"&nbsp;то&nbsp;есть<J>の短縮形</span><br>"
            u"сокращение<J>: 略語</span></br>");
  // The related line of the short form: its own text in bold, then the full word.
  EXPECT_EQ(detail_related_line(m, entry, 1),
            u"<b>т.&nbsp;е.</b>&nbsp;&nbsp;то&nbsp;есть"
            u"<J>の短縮形</span><br>сокращение<J>: 略語</span></br>");
  EXPECT_EQ(detail_related_line(m, entry, 0), u"<p class=MsoNormal>* " + detail_related_line(m, entry, 1) + u"</p>");
}

TEST_F(DetailBlocksTest, AShortFormShowsTheWordItAbbreviates) {
  search(u"метро");
  EXPECT_NE(detail_page(m).find(u"метрополит<span style='color:red'>е</span>н<J>の短縮形</span><br>"), UnicodeString::npos)
      << UnicodeToUtf8(detail_page(m));
}

TEST_F(DetailBlocksTest, ATranslationWhoseJapaneseHeadwordIsMissingShowsNoReading) {
  UserTwins user(m);
  user.add_translation(ru_id(u"сту'л"), 0x1000050, u"椅子");
  user.write();
  EXPECT_EQ(detail_reading_line(m, u"", ru_id(u"сту'л"), 0), u"<J>椅子 []</span><br>");
  EXPECT_EQ(list_items(m.lbWordTrans), Rows{u" []"});
  EXPECT_TRUE(slots_on_builtin_files());
}

}  // namespace
