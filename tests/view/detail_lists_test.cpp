// The phrase lists and the partner rows of the Russian detail page.
#include "view/detail_lists.h"

#include <gtest/gtest.h>

#include "app/small_windows.h"
#include "detail_fixture.h"

namespace {

using Rows = std::vector<UnicodeString>;

class DetailListsTest : public DetailTest {
 protected:
  size_t count_of(const UnicodeString& html) const {
    const UnicodeString page = detail_page(m);
    size_t n = 0;
    for (size_t at = page.find(html); at != UnicodeString::npos; at = page.find(html, at + 1)) ++n;
    return n;
  }
  // The related lines of the page: phrases and examples together.
  size_t related_lines() const { return count_of(u"<p class=MsoNormal>* <b>"); }

  // The rows of the phrase list that are example sentences.
  static size_t examples_in(const Rows& rows) {
    size_t n = 0;
    for (const UnicodeString& row : rows) n += row.back() == u'.' || row.back() == u'!' || row.back() == u'?';
    return n;
  }
};

TEST_F(DetailListsTest, ThePageTakesFivePhrasesTheListsHoldThemAll) {
  // стол is in eight phrases and three examples, one of which holds it twice.
  search(u"стол");
  const Rows rows = list_items(m.lbWordPhrase);
  EXPECT_EQ(rows.size(), 11u);
  EXPECT_EQ(examples_in(rows), 3u);
  EXPECT_EQ(list_items(fWordPhrase->lbWordPhrase), rows);
  EXPECT_EQ(m.lbPhrase->Items().Count(), 11);
  EXPECT_EQ(rows.front(), u"журнальный стол");  // sorted by text
  EXPECT_EQ(related_lines(), 5u + 3u);
  EXPECT_EQ(m.ts_phrase->Caption(), u"関連熟語リスト(11)");
  EXPECT_EQ(m.b_detail->Caption(), u"詳細全表示(11)");
  EXPECT_TRUE(m.b_detail->Enabled());

  // The full detail shows every line; nothing is left out then.
  m.b_detail->Click();
  EXPECT_EQ(related_lines(), 8u + 3u);
  EXPECT_EQ(m.b_detail->Caption(), u"詳細全表示");
  EXPECT_FALSE(m.b_detail->Enabled());

  // A row of the list opens its entry, by the id of the same row.
  click_row(m.lbWordPhrase, 0);
  EXPECT_EQ(m.cur_mid, 0);
  EXPECT_NE(detail_page(m).find(u"<b>журн<span style='color:red'>а</span>льный&nbsp;стол</b>"), UnicodeString::npos);
  EXPECT_EQ(list_items(m.lbWordPhrase), rows) << "a phrase page keeps the lists";
}

TEST_F(DetailListsTest, TheLimitsComeFromTheSettings) {
  struct Case {
    bool all_phrases;
    const char16_t* max_phrase;  // the text of e_max_phrase
    bool all_examples;
    int max_sample;
    size_t lines;
    bool more;  // b_detail offers the rest
  };
  const Case cases[] = {
      {false, u"2", false, 1, 2 + 1, true},
      {true, u"2", true, 0, 8 + 3, false},
      {false, u"8", false, 3, 8 + 3, false},
      // A text that is no number counts as the spinner's position (5).
      {false, u"abc", false, 5, 5 + 3, true},
      {false, u"", false, 5, 5 + 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(UnicodeToUtf8(c.max_phrase));
    m.ud_max_phrase->SetPosition(5);
    m.cbAllPhrase->SetChecked(c.all_phrases);
    m.e_max_phrase->SetText(c.max_phrase);
    m.cbAllSample->SetChecked(c.all_examples);
    m.ud_max_sample->SetPosition(c.max_sample);
    search(u"стол");
    EXPECT_EQ(related_lines(), c.lines);
    EXPECT_EQ(m.b_detail->Enabled(), c.more);
  }
}

TEST_F(DetailListsTest, APrepositionGetsListsOnlyWhenAsked) {
  for (TRadioButton* language : {m.rbDispMode1, m.rbDispMode0}) {
    SCOPED_TRACE(UnicodeToUtf8(language->Name()));
    language->SetChecked(true);
    for (TListBox* list : {m.lbWordPhrase, m.lbPhrase}) list->Items().Clear();
    m.rbPrepos0->SetChecked(true);
    search(u"на");
    ASSERT_EQ(m.cur_mid, ru_id(u"на"));
    EXPECT_EQ(m.lbWordPhrase->Items().Count(), 0);
    EXPECT_EQ(related_lines(), 0u);
    EXPECT_FALSE(m.b_detail->Enabled());

    m.rbPrepos1->SetChecked(true);
    search(u"на");
    EXPECT_EQ(list_items(m.lbWordPhrase),
              (Rows{u"Книга лежит на столе.", u"на завтра", u"на улице", u"накрыть на стол"}));
    EXPECT_EQ(related_lines(), 4u);
  }
}

TEST_F(DetailListsTest, WithoutListsTheFullDetailButtonOffersTheEntries) {
  m.rbPhraseList0->SetChecked(true);
  search(u"стол");
  EXPECT_EQ(related_lines(), 0u);
  EXPECT_TRUE(m.b_detail->Enabled());
  EXPECT_EQ(m.b_detail->Caption(), u"詳細全表示(12)") << "the part records, the repeated one too";
  // The full detail builds the lists all the same.
  m.b_detailClick(nullptr);
  EXPECT_EQ(related_lines(), 11u);
  EXPECT_EQ(m.lbWordPhrase->Items().Count(), 11);
}

TEST_F(DetailListsTest, AWordInNoEntryEmptiesTheListsItsTabCounts) {
  search(u"стол");
  search(u"книга");
  EXPECT_EQ(m.ts_phrase->Caption(), u"関連熟語リスト(1)");
  search(u"вода");
  EXPECT_EQ(m.ts_phrase->Caption(), u"関連熟語リスト(0)");
  EXPECT_EQ(m.lbWordPhrase->Items().Count(), 0);
  EXPECT_EQ(m.lbPhrase->Items().Count(), 0);
  EXPECT_EQ(fWordPhrase->lbWordPhrase->Items().Count(), 0);
}

TEST_F(DetailListsTest, AVerbWithPartnerAndRelatedWordShowsTwoRows) {
  m.rbDisplayScale1->SetChecked(true);  // 125 %
  search(u"читать");
  EXPECT_TRUE(m.p_impf_tan->Visible());
  EXPECT_TRUE(m.p_tan_gen->Visible());
  EXPECT_TRUE(m.p_impf_word->Visible());
  EXPECT_EQ(m.p_impf_tan->Height(), 57);
  EXPECT_EQ(m.p_tan_gen->Height(), 28);
  EXPECT_EQ(m.p_impf_word->Height(), 28);
  EXPECT_EQ(m.b_impf_word->Caption(), u"完了体動詞");
  EXPECT_EQ(m.b_tan_gen->Caption(), u"関連語");
  EXPECT_EQ(m.cur_pair, ru_id(u"прочита'ть"));
  EXPECT_EQ(m.cur_gen, ru_id(u"чте'ние"));
  // Each row holds its word with the stressed letter in red.
  struct Row {
    TRichEdit* view;
    const char16_t* text;
    int stressed;  // 0-based
  };
  for (const Row& r : {Row{m.re_impf_word, u"прочитать", 6}, Row{m.re_tan_gen, u"чтение", 2}}) {
    SCOPED_TRACE(UnicodeToUtf8(r.text));
    EXPECT_EQ(Trim(r.view->Text()), r.text);
    r.view->SetSelStart(r.stressed);
    EXPECT_EQ(r.view->SelAttributes().Color(), clRed);
    r.view->SetSelStart(r.stressed - 1);
    EXPECT_NE(r.view->SelAttributes().Color(), clRed);
  }

  // The touch pad makes the rows higher.
  m.rbDisplayScale0->SetChecked(true);
  m.rbTouchPad1->SetChecked(true);
  search(u"читать");
  EXPECT_EQ(m.p_impf_tan->Height(), 68);
}

TEST_F(DetailListsTest, TheButtonsOpenThePartnerAndTheRelatedWord) {
  search(u"читать");
  m.b_impf_word->Click();
  EXPECT_EQ(m.cur_mid, ru_id(u"прочита'ть"));
  // The perfective verb's row leads back to its imperfective partner.
  EXPECT_EQ(m.b_impf_word->Caption(), u"不完了体動詞");
  EXPECT_FALSE(m.p_tan_gen->Visible());
  EXPECT_EQ(m.p_impf_tan->Height(), 23);
  m.b_impf_word->Click();
  EXPECT_EQ(m.cur_mid, ru_id(u"чита'ть"));
  m.b_tan_gen->Click();
  EXPECT_EQ(m.cur_mid, ru_id(u"чте'ние"));
  EXPECT_FALSE(m.p_impf_tan->Visible());
  EXPECT_EQ(m.cur_pair, 0);
}

TEST_F(DetailListsTest, ARelatedWordAloneTakesTheFirstRow) {
  m.rbDispMode0->SetChecked(true);
  search(u"хорошо");
  EXPECT_TRUE(m.p_impf_tan->Visible());
  EXPECT_FALSE(m.p_tan_gen->Visible());
  EXPECT_EQ(m.p_impf_tan->Height(), 23);
  EXPECT_EQ(m.b_impf_word->Caption(), u"Reference");
  EXPECT_EQ(Trim(m.re_impf_word->Text()), u"хороший");
  EXPECT_EQ(m.cur_pair, ru_id(u"хоро'ший"));
  m.b_impf_word->Click();
  EXPECT_EQ(m.cur_mid, ru_id(u"хоро'ший"));
}

}  // namespace
