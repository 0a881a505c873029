// The commands of the detail view: list clicks choose the page by the language of the list, the
// partner and related-word buttons follow what the page recorded, and the pop-up lists open the
// same pages as the main window's lists.
#include <gtest/gtest.h>

#include "app/small_windows.h"
#include "detail_fixture.h"

namespace {

using DetailCommandsTest = DetailTest;

TEST_F(DetailCommandsTest, AnEmptyListDoesNothing) {
  for (TListBox* list : {m.lbWordSelect, m.lbWordTrans, m.lbWordPhrase, fWordTrans->lbWordTrans, fWordPhrase->lbWordPhrase}) {
    list->Click();
    EXPECT_EQ(detail_page_file(m), "") << UnicodeToUtf8(list->Name());
  }
  EXPECT_EQ(m.lbHistoryRu->Items().Count() + m.lbHistoryJp->Items().Count(), 0);
}

TEST_F(DetailCommandsTest, ThePartnerButtonsDoNothingWithoutAWord) {
  m.re_impf_word->SetText(u"книга");
  m.re_tan_gen->SetText(u"книга");
  m.cur_pair = 0;
  m.cur_gen = 0;
  m.b_impf_wordClick(nullptr);
  m.b_tan_genClick(nullptr);
  EXPECT_EQ(detail_page_file(m), "");
  EXPECT_EQ(m.cur_mid, 0);
}

TEST_F(DetailCommandsTest, ATranslationClickSwitchesTheLanguageBothWays) {
  search(u"стол");
  ASSERT_EQ(m.lbWordTrans->Font().Charset(), SHIFTJIS_CHARSET);
  click_row(m.lbWordTrans, 0);
  EXPECT_EQ(m.cur_is_jp, 1);
  EXPECT_EQ(m.cur_mid_jp, jp_id(u"机"));
  // 机 translates стол and a phrase of it.
  ASSERT_EQ(m.lbWordTrans->Font().Charset(), RUSSIAN_CHARSET);
  EXPECT_EQ(list_items(m.lbWordTrans), (std::vector<UnicodeString>{u"стол", u"письменный стол"}));
  click_row(m.lbWordTrans, 0);
  EXPECT_EQ(m.cur_is_jp, 0);
  EXPECT_EQ(m.cur_mid, ru_id(u"сто'л"));
  EXPECT_EQ(m.lbWordTrans->Font().Charset(), SHIFTJIS_CHARSET);
}

TEST_F(DetailCommandsTest, AResultClickOpensThePageOfTheListsLanguage) {
  search(u"いえ", true);
  click_row(m.lbWordSelect, 0);
  EXPECT_EQ(m.cur_is_jp, 1);
  EXPECT_EQ(m.lbSelA->Caption(), u"[1/1]");
  search(u"замок");
  click_row(m.lbWordSelect, 1);
  EXPECT_EQ(m.cur_is_jp, 0);
  EXPECT_EQ(m.cur_mid, StrToIntDef(m.lbSelect->Items()[1], 0));
}

TEST_F(DetailCommandsTest, ThePopupListsOpenTheSamePages) {
  struct Case {
    const char16_t* input;
    bool japanese;
    TListBox* main_list;
    TListBox* popup;
  };
  const Case cases[] = {
      {u"стол", false, m.lbWordTrans, fWordTrans->lbWordTrans},   // a Japanese headword
      {u"家", true, m.lbWordTrans, fWordTrans->lbWordTrans},      // a Russian headword
      {u"стол", false, m.lbWordPhrase, fWordPhrase->lbWordPhrase},  // a phrase
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(UnicodeToUtf8(c.input));
    search(c.input, c.japanese);
    ASSERT_GE(c.popup->Items().Count(), 2);
    click_row(c.main_list, 1);
    const std::string from_main = detail_page_file(m);
    search(c.input, c.japanese);
    click_row(c.popup, 1);
    EXPECT_EQ(detail_page_file(m), from_main);
  }
}

}  // namespace
