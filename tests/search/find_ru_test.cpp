#include "search/find_ru.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/fonts.h"
#include "search/find.h"
#include "tests/search/ru_pages.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/sample_window.h"

namespace {

using Rows = std::vector<UnicodeString>;

// What one search showed.
struct Outcome {
  Rows candidates;       // lbWordSelect
  UnicodeString header;  // lbSelA
  bool number_page;      // the number page in wbTrans
  bool sentence_pages;   // samp0.htm and samp1.htm, shown through ts_browser
  Rows offered;          // the look-ahead list, when shown
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "{candidates";
  for (const UnicodeString& r : o.candidates) out << " " << UnicodeToUtf8(r);
  out << " | " << UnicodeToUtf8(o.header) << " | number " << o.number_page << " | pages " << o.sentence_pages
      << " | offered";
  for (const UnicodeString& r : o.offered) out << " " << UnicodeToUtf8(r);
  return out << "}";
}

class FindRuTest : public SampleTest {
 protected:
  FindRuTest() { forget(); }

  // Types text into the input box in Russian mode and searches, as the search button does.
  void search(const UnicodeString& text) {
    m.eInput->SetText(text);
    m.rbInputMode0->SetChecked(true);
    s_font_input(m);
    s_find(m);
  }

  // Clears what a search shows, so that the next one is seen alone.
  void forget() {
    for (const char* page : {"samp0.htm", "samp1.htm", "samp2.htm"}) std::filesystem::remove(m.install_dir + page);
    m.cur_hin_code.clear();
    m.lbWordSelect->Items().Clear();
    m.lbSelect->Items().Clear();
    m.lbAssistSelect->Items().Clear();
    s_assist_show(m, false);
    m.lbSelA->SetCaption(u"-");
    m.PageControl2->SetActivePage(m.ts_find);
  }

  Outcome outcome() const {
    const bool sentence = file_exists(m.install_dir + "samp0.htm") && file_exists(m.install_dir + "samp1.htm");
    EXPECT_EQ(sentence, m.PageControl2->ActivePage() == m.ts_browser);
    return {list_items(m.lbWordSelect), m.lbSelA->Caption(),
            m.cur_hin_code == u"40" && file_exists(m.install_dir + "samp2.htm"), sentence,
            m.lbAssistSelect->Visible() ? list_items(m.lbAssistSelect) : Rows{}};
  }
};

TEST_F(FindRuTest, OneWordGoesToTheAnalysisTheNumberSpellerItsPartsAndThenItsSound) {
  struct Case {
    const char16_t* input;
    Outcome outcome;
  };
  const Case cases[] = {
      // The analysis finds the headword of a dictionary form or an inflected one.
      {u"стол", {{u"стол"}, u"[1/1]", false, false, {}}},
      {u"Столами", {{u"стол"}, u"[1/1]", false, false, {}}},
      {u"учила", {{u"учить"}, u"[1/1]", false, false, {}}},
      // A number with its ending, a clock time, a date: the number page.
      {u"5-й", {{}, u"[0/0]", true, false, {}}},
      {u"12:30", {{}, u"[0/0]", true, false, {}}},
      {u"2011/5/3", {{}, u"[0/0]", true, false, {}}},
      // A hyphenated word the index does not hold is searched by its parts: as a phrase, or on the
      // sentence pages when no phrase holds them.
      {u"кто-нибудь", {{u"кто-нибудь"}, u"[1/1]", false, false, {}}},
      {u"кто-то", {{}, u"[0/0]", false, true, {}}},
      // A word found nowhere: the words of its sound are offered.
      {u"Горот", {{}, u"[0/0]", false, false, {u"город"}}},
      {u"Брад", {{}, u"[0/0]", false, false, {u"брат"}}},
      {u"ъъъ", {{}, u"[0/0]", false, false, {}}},
  };
  for (const Case& c : cases) {
    forget();
    search(c.input);
    EXPECT_EQ(outcome(), c.outcome) << UnicodeToUtf8(c.input);
    EXPECT_GE(m.lbHistoryRu->Items().IndexOf(c.input), 0) << UnicodeToUtf8(c.input);
  }
  // With the correction off nothing is offered.
  forget();
  m.rbSpell0->SetChecked(true);
  search(u"Горот");
  EXPECT_EQ(outcome(), (Outcome{{}, u"[0/0]", false, false, {}}));
}

TEST_F(FindRuTest, SeveralWordsListThePhrasesThatHoldThemAll) {
  struct Case {
    const char16_t* input;
    Rows phrases;
  };
  const Case cases[] = {
      // Typed exactly (pass 0), with another form of a word (pass 1), in another order (pass 2).
      {u"до свидания", {u"до свидания"}},
      {u"доброго утра", {u"доброе утро"}},
      {u"утро доброе", {u"доброе утро"}},
      {u"Спасибо большое", {u"большое спасибо"}},
      // Every phrase that begins with the words, in index order.
      {u"за столом", {u"за столом"}},
      {u"стол находок", {u"стол находок"}},
      // A phrase that holds стол twice is listed once.
      {u"это стол", {u"Это мой стол или твой стол?"}},
  };
  for (const Case& c : cases) {
    forget();
    search(c.input);
    const std::string name = UnicodeToUtf8(c.input);
    EXPECT_EQ(list_items(m.lbWordSelect), c.phrases) << name;
    EXPECT_EQ(m.lbSelA->Caption(), u"[1/" + IntToStr(static_cast<int64_t>(c.phrases.size())) + u"]") << name;
    EXPECT_EQ(m.lbWordSelect->ItemIndex(), 0) << name;
    // The first phrase's detail page is shown.
    ASSERT_EQ(m.lbSelect->Items().Count(), static_cast<int>(c.phrases.size())) << name;
    EXPECT_NE(detail_page(m).find(u"<b>"), UnicodeString::npos) << name;
    EXPECT_EQ(m.PageControl2->ActivePage(), m.ts_find) << name;
    EXPECT_FALSE(file_exists(m.install_dir + "samp0.htm")) << name;
  }
}

TEST_F(FindRuTest, APhrasePageShowsNothingOfTheWordSearchedBeforeIt) {
  // приходилась is found with its reflexive ending taken off; the phrase after it is not.
  search(u"приходилась");
  ASSERT_NE(detail_page(m).find(u"-ся/-сь"), UnicodeString::npos);
  search(u"до свидания");
  EXPECT_EQ(list_items(m.lbWordSelect), Rows{u"до свидания"});
  EXPECT_EQ(detail_page(m).find(u"-ся/-сь"), UnicodeString::npos);
}

TEST_F(FindRuTest, WordsThatNoPhraseHoldsAreExplainedOnTheSentencePages) {
  // The candidate rows of the last search stay; the header says that there is no candidate.
  search(u"до свидания");
  ASSERT_EQ(list_items(m.lbWordSelect), Rows{u"до свидания"});
  search(u"Я читаю книгу.");
  EXPECT_EQ(list_items(m.lbWordSelect), Rows{u"до свидания"});
  EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]");
  EXPECT_EQ(m.PageControl2->ActivePage(), m.ts_browser);
  EXPECT_EQ(m.WebBrowser1->LocationURL(), u"file://" + Utf8ToUnicode(m.install_dir) + u"sample.htm");
  EXPECT_EQ(m.WebBrowser1->FrameNames(), (Rows{u"sentence", u"dic"}));
  EXPECT_NE(m.WebBrowser1->FrameText(u"dic").find(u"(3)"), UnicodeString::npos);
  EXPECT_EQ(m.sample_html, ru_page(m, "samp0.htm"));
  EXPECT_EQ(list_items(m.lbHistoryRu).front(), u"Я читаю книгу.");
  // A capital at the start of the sentence is found like the word in lower case.
  EXPECT_NE(ru_page(m, "samp0.htm").find(u"<a name=#1>Я</a>"), UnicodeString::npos);
}

TEST_F(FindRuTest, ALoneHyphenIsNoWord) {
  search(u"-");
  EXPECT_EQ(outcome(), (Outcome{{}, u"-", false, false, {}}));
  EXPECT_EQ(list_items(m.lbHistoryRu), Rows{u"-"});
}

}  // namespace
