// The Russian detail page: where each mode takes its entry from, what the page shows for a single
// word, a multi-part entry and an empty record, the analysis of the typed word and its word-form
// lines, and the tutor's sound drill.
#include "view/detail_ru.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "detail_fixture.h"
#include "search/affix_analysis.h"
#include "app/small_windows.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "store/file_catalogue.h"
#include "tests/support/user_twins.h"
#include "wordforms/henka_form.h"

namespace {

using Rows = std::vector<UnicodeString>;

// A Japanese headword that only a user translation leads to.
constexpr const char* kExtra = "jp 猫 [ねこ] | 2\n";

class DetailRuTest : public DetailTest {
 protected:
  DetailRuTest() : DetailTest(kExtra) {}

  // The page's body: the text between the page head and "</body></html>".
  UnicodeString body() const {
    const UnicodeString page = detail_page(m);
    if (page.rfind(m.PageHead, 0) != 0 || page.size() < m.PageHead.size() + 14) return u"(no page)";
    return page.substr(m.PageHead.size(), page.size() - m.PageHead.size() - 14);
  }

  bool page_has(const UnicodeString& html) const { return detail_page(m).find(html) != UnicodeString::npos; }

  // The heading of a page that shows `word_html`.
  static UnicodeString heading(const UnicodeString& word_html) {
    return u"<p class=MsoNormal><span lang=RU style='font-size:12pt;font-family:Arial'><b>" + word_html +
           u"</b></span></p>";
  }
};

TEST_F(DetailRuTest, EachModeTakesItsTextAndIdFromItsList) {
  const int32_t kniga = ru_id(u"кни'га");
  struct Case {
    int32_t mode;
    TListBox* shown;  // nullptr: the mode reads no list
    TListBox* ids;
  };
  const Case cases[] = {
      {0, m.lbWordSelect, m.lbSelect},
      {1, m.lbWordTrans, m.lbTrans},
      {2, m.lbWordPhrase, m.lbPhrase},
      {11, fWordTrans->lbWordTrans, m.lbTrans},
      {12, fWordPhrase->lbWordPhrase, m.lbPhrase},
      {-1, m.lbWordSelect, m.lbSelect},
      {7, m.lbWordSelect, m.lbSelect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    m.cur_mid = 0;
    put_row(c.shown, c.ids, u" книга ", kniga);
    if (c.mode != 0 && c.mode != 11) m.lbWordSelect->SetItemIndex(-1);
    detail_html_ru(m, c.mode, 0, 1);
    EXPECT_EQ(m.cur_mid, kniga);
    // Every list but the pop-up translation list hands its text over trimmed.
    EXPECT_EQ(m.cur_word, c.mode == 11 ? u" книга " : u"книга");
    EXPECT_EQ(m.cur_is_jp, 0);
  }
  // The partner rows and the full-detail button take the id that the last page left.
  m.re_impf_word->SetText(u"прочитать ");
  m.cur_pair = ru_id(u"прочита'ть");
  detail_html_ru(m, 3, 0, 1);
  EXPECT_EQ(m.cur_mid, ru_id(u"прочита'ть"));
  EXPECT_EQ(m.cur_word, u"прочитать");
  m.re_tan_gen->SetText(u"книга");
  m.cur_gen = kniga;
  detail_html_ru(m, 4, 0, 1);
  EXPECT_EQ(m.cur_mid, kniga);
  detail_html_ru(m, 10, 0, 1);
  EXPECT_EQ(m.cur_mid, kniga);
  EXPECT_TRUE(page_has(heading(u"кн<span style='color:red'>и</span>га")));
}

TEST_F(DetailRuTest, AResultClickShowsItsRowInTheCounter) {
  search(u"замок");
  ASSERT_EQ(m.lbWordSelect->Items().Count(), 2);
  click_row(m.lbWordSelect, 1);
  EXPECT_EQ(m.lbSelA->Caption(), u"[2/2]");
  EXPECT_EQ(m.cur_mid, StrToIntDef(m.lbSelect->Items()[1], 0));
  EXPECT_EQ(m.lbWordSelect->ItemIndex(), 1);
}

TEST_F(DetailRuTest, AListWithoutSelectedRowBuildsNothing) {
  for (const int32_t mode : {0, 1, 2, 11, 12}) {
    SCOPED_TRACE(mode);
    for (TListBox* list : {m.lbWordSelect, m.lbWordTrans, m.lbWordPhrase, fWordTrans->lbWordTrans, fWordPhrase->lbWordPhrase}) {
      list->Items().Clear();
      list->Items().Add(u"книга");
      list->SetItemIndex(-1);
    }
    m.lbSelect->Items().Add(IntToStr(ru_id(u"кни'га")));
    detail_html_ru(m, mode, 0, 1);
    EXPECT_EQ(detail_page_file(m), "");
    EXPECT_EQ(m.lbHistoryRu->Items().Count(), 0);
  }
  // The search's first row needs a row.
  m.lbWordSelect->Items().Clear();
  detail_html_ru(m, -1, 0, 1);
  EXPECT_EQ(detail_page_file(m), "");
}

TEST_F(DetailRuTest, ASingleWordLeavesItsStateAndOpensItsRow) {
  fHenka->Show();
  search(u"читает");
  const int32_t chitat = ru_id(u"чита'ть");
  EXPECT_FALSE(fHenka->Visible());
  EXPECT_EQ(m.cur_mid, chitat);
  EXPECT_EQ(m.cur_word, u"читать");
  EXPECT_EQ(m.cur_pair, ru_id(u"прочита'ть"));
  EXPECT_EQ(m.cur_gen, ru_id(u"чте'ние"));
  EXPECT_EQ(m.cur_pt_h, 50);
  EXPECT_EQ(m.lbHistoryRu->Items()[0], u"читать");
  EXPECT_TRUE(m.b_voice->Enabled());
  EXPECT_EQ(m.PageControl3->ActivePage(), m.ts_detail);
  EXPECT_TRUE(slots_on_builtin_files());

  // With the list result mode the list tab comes to the front.
  m.rbResultMode2->SetChecked(true);
  search(u"стол");
  EXPECT_EQ(m.PageControl3->ActivePage(), m.ts_list);
}

TEST_F(DetailRuTest, ALongerListedTextGetsAHeadingWithoutStress) {
  // The reflexive analysis lists the headword with its ending put back: longer than its text.
  search(u"приходилась");
  ASSERT_EQ(m.lPrePos->Caption(), u"48");
  const UnicodeString page = body();
  EXPECT_EQ(page.rfind(heading(u"приходиться"), 0), 0u) << UnicodeToUtf8(page);
  // Then the reflexive explanation, the stressed headword in a paragraph of its own, and the
  // word-form lines of the input without its ending.
  const size_t explanation = page.find(f_html_sja(m));
  const size_t headword = page.find(u"<p class=MsoNormal><br><b>приход<span style='color:red'>и</span>ть</b></p>");
  EXPECT_NE(explanation, UnicodeString::npos);
  EXPECT_NE(headword, UnicodeString::npos);
  EXPECT_LT(explanation, headword);
  EXPECT_NE(page.find(u"приход<span style='color:red'>и</span>ла" + m.JpSpanOpener + u"|(女性過去)"),
            UnicodeString::npos)
      << UnicodeToUtf8(page);
}

TEST_F(DetailRuTest, AMultiPartEntryShowsItsHtmlWithoutLabelOrFullDetail) {
  const int32_t entry = ru_id(u"кру'глый сто'л");
  put_row(m.lbWordPhrase, m.lbPhrase, u"круглый стол", entry);
  m.b_detail->SetEnabled(true);
  detail_html_ru(m, 2, 0, 1);
  const UnicodeString page = body();
  EXPECT_EQ(page.rfind(heading(u"кр<span style='color:red'>у</span>глый&nbsp;стол"), 0), 0u) << UnicodeToUtf8(page);
  EXPECT_EQ(page.find(u"【"), UnicodeString::npos);
  EXPECT_FALSE(m.b_detail->Enabled());
  EXPECT_FALSE(m.p_impf_tan->Visible());
  EXPECT_EQ(m.cur_mid, 0);
  // Its translations fill the list.
  EXPECT_EQ(list_items(m.lbWordTrans), Rows{u"円卓 [えんたく]"});
}

TEST_F(DetailRuTest, AnEmptyRecordShowsTheHeadingAlone) {
  m.lPrePos->SetCaption(u"64");
  m.cur_hyj = 5;
  m.cur_gen = 6;
  put_row(m.lbWordSelect, m.lbSelect, u"абв", -2);
  detail_html_ru(m, 0, 0, 1);
  EXPECT_EQ(body(), heading(u""));
  EXPECT_EQ(m.cur_mid, -2);
  EXPECT_EQ(m.cur_hyj, 0);
  EXPECT_EQ(m.cur_gen, 0);
  EXPECT_FALSE(m.b_voice->Enabled());

  // An id that names neither a word nor an entry shows the same page.
  put_row(m.lbWordSelect, m.lbSelect, u"абв", 77777);
  detail_html_ru(m, 0, 0, 1);
  EXPECT_EQ(body(), heading(u""));
}

TEST_F(DetailRuTest, AnAffixWordShowsItsExplanationUnderTheListedText) {
  search(u"микроскоп");
  ASSERT_EQ(m.lPrePos->Caption(), u"5");
  const UnicodeString page = body();
  EXPECT_EQ(page.rfind(heading(u"микроскоп") + u"<p class=MsoNormal><b>микро-</b>", 0), 0u) << UnicodeToUtf8(page);
  EXPECT_EQ(m.cur_mid, -2);
}

TEST_F(DetailRuTest, WordFormLinesEndInTheJapaneseSpanEvenWithoutForms) {
  // учила is found by its ending: no stored form, and estimated forms are off.
  m.cbAnalForm->SetChecked(false);
  struct Case {
    uint8_t disp_mode;
    UnicodeString block_part;  // what stands between the label and the translations
  };
  const Case cases[] = {
      {1, u"【不完了体動詞】</span><br><br></span><br><br>"},
      {0, u"【imperfective verb】</span><br><br>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.disp_mode});
    m.disp_mode = c.disp_mode;
    search(u"учила");
    EXPECT_NE(body().find(c.block_part), UnicodeString::npos) << UnicodeToUtf8(body());
  }
  // With estimated forms the line is marked as estimated.
  m.cbAnalForm->SetChecked(true);
  m.disp_mode = 1;
  search(u"учила");
  EXPECT_NE(body().find(u"уч<span style='color:red'>и</span>ла" + m.JpSpanOpener + u"|(女性過去)</span>"),
            UnicodeString::npos)
      << UnicodeToUtf8(body());
}

TEST_F(DetailRuTest, TheTypedDictionaryFormShowsNoFormLinesUnlessAsked) {
  search(u"стол");
  EXPECT_EQ(body().find(u"|単数"), UnicodeString::npos);
  m.cbConstNotForm->SetChecked(false);
  search(u"стол");
  // The nominative also names the accusative of an inanimate noun.
  EXPECT_NE(body().find(u"стол" + m.JpSpanOpener + u"|単数主格|単数対格"), UnicodeString::npos) << UnicodeToUtf8(body());
}

TEST_F(DetailRuTest, TheTutorsSoundDrillOnlySetsTheRecording) {
  search(u"дом");
  const std::string page = detail_page_file(m);
  const int32_t dom = m.cur_mid;
  m.MediaPlayer1->SetFileName(u"");
  m.Show();
  Application->ProcessMessages();
  m.b_tutor->SetFocus();
  ASSERT_TRUE(m.b_tutor->Focused());
  m.rbExerciseSound1->SetChecked(true);
  search(u"читать");
  EXPECT_EQ(detail_page_file(m), page);
  EXPECT_TRUE(m.b_voice->Enabled());
  EXPECT_NE(m.MediaPlayer1->FileName(), u"");
  EXPECT_NE(m.cur_mid, dom);

  // Without the drill's sound the page is built.
  m.rbExerciseSound0->SetChecked(true);
  search(u"читать");
  EXPECT_NE(detail_page_file(m), page);
}

TEST_F(DetailRuTest, UserTranslationsFollowTheBuiltInOnes) {
  UserTwins user(m);
  const int32_t taku = user.add_japanese(u"卓", u"たく", 2);
  user.add_translation(ru_id(u"сто'л"), taku, u"卓");
  const int32_t kot = user.add_word({.text = u"ко'т", .pos = 1});
  user.add_translation(kot, jp_id(u"猫"), u"猫");
  user.write();

  search(u"стол");
  EXPECT_EQ(list_items(m.lbWordTrans), (Rows{u"机 [つくえ]", u"テーブル [てーぶる]", u"卓 [たく]"}));
  EXPECT_EQ(list_items(fWordTrans->lbWordTrans), list_items(m.lbWordTrans));
  EXPECT_EQ(list_items(m.lbTrans), (Rows{IntToStr(jp_id(u"机")), IntToStr(jp_id(u"テーブル")), IntToStr(taku)}));
  const UnicodeString page = body();
  EXPECT_LT(page.find(u"テーブル [てーぶる]"), page.find(u"卓 [たく]"));
  EXPECT_TRUE(slots_on_builtin_files());

  // A user word has a page of its own.
  put_row(m.lbWordSelect, m.lbSelect, u"кот", kot);
  m.lbWordSelectClick(nullptr);
  EXPECT_EQ(m.cur_mid, kot);
  EXPECT_EQ(body().rfind(heading(u"кот"), 0), 0u);
  EXPECT_EQ(list_items(m.lbWordTrans), Rows{u"猫 [ねこ]"});
  EXPECT_TRUE(slots_on_builtin_files());
}

TEST_F(DetailRuTest, AUserIndexThatCannotBeOpenedIsReportedAndCountsAsAMiss) {
  struct Case {
    int32_t id;
    const char* index;
    const char16_t* prefix;
  };
  const Case cases[] = {
      {0x1000001, "du1_1", u"i_mid2tan1: "},
      {0x2000001, "du1b_1", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const std::string path = m.path_user[static_cast<size_t>(user_slot_of(c.index))];
    std::filesystem::remove(path);
    TestDialogs()->Reset();
    put_row(m.lbWordSelect, m.lbSelect, u"кот", c.id);
    detail_html_ru(m, 0, 0, 1);
    EXPECT_EQ(TestDialogs()->ShownTexts(), Rows{c.prefix + UnicodeString(u"File ") + Utf8ToUnicode(path) + u" cannot be opened."});
    EXPECT_EQ(body(), heading(u""));
    EXPECT_TRUE(slots_on_builtin_files());
  }
}

}  // namespace
