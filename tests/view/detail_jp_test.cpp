// The Japanese detail page: where it takes its entry from, the state it leaves, the Russian words it
// lists with all their translations, and the user dictionaries.
#include "view/detail_jp.h"

#include <gtest/gtest.h>

#include "app/small_windows.h"
#include "detail_fixture.h"
#include "tests/support/user_twins.h"
#include "wordforms/henka_form.h"

namespace {

using Rows = std::vector<UnicodeString>;

// A written form that HTML would read as markup, translating a Russian word.
constexpr const char* kExtra =
    "jp <猫> [ねこ] | 2\n"
    "ru ко'шка | 12 | live=1\n"
    "tr ко'шка | <猫> | text=猫 & <ねこ>\n";

class DetailJpTest : public DetailTest {
 protected:
  DetailJpTest() : DetailTest(kExtra) {}

  UnicodeString page() const { return detail_page(m); }
};

TEST_F(DetailJpTest, EachTypeTakesItsTextAndIdFromItsList) {
  const int32_t ie = jp_id(u"家");
  struct Case {
    int32_t type;
    TListBox* shown;
    TListBox* ids;
  };
  const Case cases[] = {
      {0, m.lbWordSelect, m.lbSelect},
      {1, m.lbWordTrans, m.lbTrans},
      {11, fWordTrans->lbWordTrans, m.lbTrans},
      {-1, m.lbWordSelect, m.lbSelect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    m.cur_mid_jp = 0;
    put_row(c.shown, c.ids, u"家 [いえ]", ie);
    detail_html_jp(m, c.type);
    EXPECT_EQ(m.cur_mid_jp, ie);
    EXPECT_EQ(m.cur_word, u"家 [いえ]");
    EXPECT_EQ(m.cur_is_jp, 1);
    EXPECT_EQ(m.lbHistoryJp->Items()[0], u"家");
  }
  // Without a selected row nothing is built.
  const std::string before = detail_page_file(m);
  for (const int32_t type : {0, 1, 11}) {
    for (TListBox* list : {m.lbWordSelect, m.lbWordTrans, fWordTrans->lbWordTrans}) list->SetItemIndex(-1);
    m.cur_mid_jp = 0;
    detail_html_jp(m, type);
    EXPECT_EQ(m.cur_mid_jp, 0) << type;
    EXPECT_EQ(detail_page_file(m), before) << type;
  }
}

TEST_F(DetailJpTest, TheStateOfTheEntryIsLeftForTheWordForms) {
  fHenka->Show();
  m.p_impf_tan->SetVisible(true);
  m.b_detail->SetEnabled(true);
  search(u"勉強する", true);
  EXPECT_FALSE(fHenka->Visible());
  EXPECT_EQ(m.cur_pt_jp, 160);
  EXPECT_EQ(m.cur_pt_jp_h, 160);
  EXPECT_EQ(m.cur_lead_h, 2);
  EXPECT_EQ(m.cur_lead_f, 5);
  EXPECT_TRUE(m.b_henka->Enabled());
  EXPECT_FALSE(m.p_impf_tan->Visible());
  EXPECT_FALSE(m.b_detail->Enabled());
  EXPECT_TRUE(page().find(u"【動詞】") != UnicodeString::npos) << UnicodeToUtf8(page());

  // A noun has no forms; its recording is offered.
  search(u"家", true);
  EXPECT_FALSE(m.b_henka->Enabled());
  EXPECT_TRUE(m.b_voice->Enabled());
  EXPECT_NE(m.MediaPlayer1->FileName(), u"");
}

TEST_F(DetailJpTest, RussianWordsListInTheRussianFontAndOpenTheirPages) {
  search(u"家", true);
  EXPECT_EQ(list_items(m.lbWordTrans), (Rows{u"дом", u"семья", u"жилище"}));
  EXPECT_EQ(list_items(fWordTrans->lbWordTrans), list_items(m.lbWordTrans));
  EXPECT_EQ(list_items(m.lbTrans), (Rows{IntToStr(ru_id(u"до'м")), IntToStr(ru_id(u"семья'")), IntToStr(ru_id(u"жили'ще"))}));
  EXPECT_EQ(m.lbWordTrans->Font().Charset(), RUSSIAN_CHARSET);
  // Each Russian word with all its translations, this one among them.
  EXPECT_NE(page().find(u"семь<span style='color:red'>я</span>&nbsp;" + m.JpSpanOpener + u"/家族/家</span></p>"),
            UnicodeString::npos);
  EXPECT_EQ(m.PageControl3->ActivePage(), m.ts_detail);
  EXPECT_TRUE(slots_on_builtin_files());
}

TEST_F(DetailJpTest, TheListedTextAndTheWrittenFormsAreEscaped) {
  search(u"ねこ", true);
  ASSERT_EQ(m.cur_mid_jp, jp_id(u"<猫>"));
  EXPECT_NE(page().find(u"<b>&lt;猫&gt; [ねこ]</b>"), UnicodeString::npos) << UnicodeToUtf8(page());
  EXPECT_NE(page().find(u"/&lt;猫&gt;</span>"), UnicodeString::npos) << UnicodeToUtf8(page());
  EXPECT_EQ(page().find(u"<猫>"), UnicodeString::npos);
  // The Russian page of the word escapes its translation text as well.
  click_row(m.lbWordTrans, 0);
  EXPECT_NE(page().find(u"猫 &amp; &lt;ねこ&gt; [ねこ]"), UnicodeString::npos) << UnicodeToUtf8(page());
}

TEST_F(DetailJpTest, AnIdWithoutRecordShowsTheHeadingAlone) {
  put_row(m.lbWordSelect, m.lbSelect, u"幽霊 [ゆうれい]", 999999);
  detail_html_jp(m, 0);
  EXPECT_EQ(page(), m.PageHead +
                        u"<p class=MsoNormal><span lang=JP style='font-size:11pt;font-family:MS Gothic'><b>幽霊 "
                        u"[ゆうれい]</b></span></p><br></body></html>");
  EXPECT_FALSE(m.b_voice->Enabled());
  EXPECT_FALSE(m.b_henka->Enabled());
  EXPECT_EQ(m.lbWordTrans->Items().Count(), 0);
}

TEST_F(DetailJpTest, UserEntriesFollowTheBuiltInOnes) {
  UserTwins user(m);
  const int32_t kot = user.add_word({.text = u"ко'т", .pos = 1});
  user.add_translation(kot, jp_id(u"家"), u"猫の家");
  const int32_t neko = user.add_japanese(u"ネコ", u"ねこ", 2, 7);
  user.add_translation(ru_id(u"ко'шка"), neko, u"ネコ");
  user.write();

  search(u"家", true);
  EXPECT_EQ(list_items(m.lbWordTrans), (Rows{u"дом", u"семья", u"жилище", u"кот"}));
  EXPECT_EQ(m.lbTrans->Items()[3], IntToStr(kot));
  EXPECT_TRUE(slots_on_builtin_files());

  // A user Japanese headword takes its record from the user file, and its Russian word lists the
  // built-in translation before the user one.
  put_row(m.lbWordSelect, m.lbSelect, u"ネコ [ねこ]", neko);
  detail_html_jp(m, 0);
  EXPECT_EQ(m.cur_mid_jp, neko);
  EXPECT_TRUE(m.b_voice->Enabled());
  EXPECT_NE(page().find(u"【名詞】"), UnicodeString::npos);
  EXPECT_NE(page().find(u"/&lt;猫&gt;/ネコ</span>"), UnicodeString::npos) << UnicodeToUtf8(page());
  EXPECT_EQ(list_items(m.lbWordTrans), Rows{u"кошка"});
  EXPECT_TRUE(slots_on_builtin_files());
}

}  // namespace
