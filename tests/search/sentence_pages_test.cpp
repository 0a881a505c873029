#include "search/sentence_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/fonts.h"
#include "platform/user_actions.h"
#include "search/find.h"
#include "search/phrase_search.h"
#include "tests/search/ru_pages.h"
#include "tests/support/golden.h"
#include "tests/support/sample_window.h"
#include "tests/support/user_twins.h"

namespace {

using Texts = std::vector<UnicodeString>;

class SentencePagesTest : public SampleTest {
 protected:
  void search(const UnicodeString& text) {
    m.eInput->SetText(text);
    m.rbInputMode0->SetChecked(true);
    s_font_input(m);
    s_find(m);
  }
  UnicodeString sentence() { return ru_page(m, "samp0.htm"); }
  UnicodeString detail() { return ru_page(m, "samp1.htm"); }

  static size_t count(const UnicodeString& text, const UnicodeString& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != UnicodeString::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

// The anchors that links of a page point to, found in the page they land on: every
// "samp1.htm#<label>" of the sentence page and every "#m<k>" of the detail page.
void expect_links_land(const std::string& sentence, const std::string& detail) {
  const std::regex to_entry("samp1\\.htm#([0-9a-z]+) ");
  for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), to_entry); it != std::sregex_iterator(); ++it)
    EXPECT_NE(detail.find("<a name=" + (*it)[1].str() + "></a>"), std::string::npos) << "entry " << (*it)[1];
  const std::regex to_headword("<a href=#(m[0-9]+)>");
  for (auto it = std::sregex_iterator(detail.begin(), detail.end(), to_headword); it != std::sregex_iterator(); ++it)
    EXPECT_NE(detail.find("<a name=" + (*it)[1].str() + ">"), std::string::npos) << "headword line " << (*it)[1];
}

TEST_F(SentencePagesTest, EachWordIsLinkedToItsEntryWithItsReadings) {
  struct Case {
    const char16_t* input;
    Texts sentence;      // parts of the sentence page
    Texts detail;        // parts of the detail page
    Texts not_detail{};  // parts the detail page must not have
  };
  const Case cases[] = {
      // Three words with readings and the plain full stop; three entries.
      {u"Я читаю книгу.",
       {u"<a name=#1>Я</a><a href=samp1.htm#1 target=dic>(1)</a> <a name=#2>читаю</a><a href=samp1.htm#2 "
        u"target=dic>(2)</a> <a name=#3>книгу</a><a href=samp1.htm#3 target=dic>(3)</a>.</p>"},
       {u"<a name=1></a>(1)&nbsp;Я</p>", u"<a name=2></a>(2)&nbsp;читаю</p>", u"<a name=3></a>(3)&nbsp;книгу</p>"},
       {u"(4)"}},
      // The same word twice: the second links to the first one's entry and adds none.
      {u"книгу и книгу",
       {u"и</a><a href=samp1.htm#2 target=dic>(2)</a> <a name=#1>книгу</a><a href=samp1.htm#1 "
                             u"target=dic>(1)</a></p>"},
       {u"(1)&nbsp;книгу"},
       {u"(3)&nbsp;книгу"}},
      // A form of two headwords: two groups, each with its headword, translation and labels.
      {u"стали читать",
       {},
       {u"(1-1)&nbsp;ст", u"|単数生格", u"<b>сталь</b>", u"鋼", u"(1-2)&nbsp;ст", u"|複数過去", u"<b>стать</b>", u"なる"}},
      // One headword in two words: an anchor the first time, a link to it the second; its translation
      // once.
      {u"книги и книгу", {}, {u"<a name=m0><b>кн", u"<a href=#m0><b>кн"}},
      // A number is spelled out in its entry.
      {u"5 книг", {u"<a name=#1>5</a>"}, {u"(1)&nbsp;5</p>", u"пять"}},
      // An unknown hyphenated word: its parts are linked one by one under the token's number.
      {u"кто-то пишет",
       {u"<a name=#1a>кто</a><a href=samp1.htm#1a target=dic>(1a)</a>-<a name=#1b>то</a><a href=samp1.htm#1b "
        u"target=dic>(1b)</a> <a name=#2>пишет</a>"},
       {u"(1a)&nbsp;кто</p>", u"(1b)&nbsp;то</p>", u"(1a-1)&nbsp;"}},
      // The words of a phrase in another order: the phrase follows the sentence with the next number.
      {u"утро доброе.",
       {u"<p class=MsoNormal><a name=#4>доброе утро</a><a href=samp1.htm#4 target=dic>(4)</a></p>"},
       {u"<a name=4></a>(4)&nbsp;<b>"}},
      // The prepositional form in -у with its preposition.
      {u"в лесу", {}, {u"&nbsp;&nbsp;в лес", u"|単数前置格"}},
      // A line of the clipboard text becomes a line break.
      {u"стол | книга", {u"(1)</a> <br> <a name=#3>книга"}, {}},
      // Typed markup is shown as text.
      {u"<b>x</b> стол", {u"&lt;b&gt;x&lt;/b&gt; <a name=#2>стол</a>"}, {}},
      // A word found by a suffix: the analysed form and the explanation of its suffix.
      {u"красивости книгу", {}, {u"&lt;後綴&gt;", u"(1-1)&nbsp;"}},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.input);
    search(c.input);
    const UnicodeString s = sentence(), d = detail();
    for (const UnicodeString& part : c.sentence) EXPECT_NE(s.find(part), UnicodeString::npos) << name << ": " << UnicodeToUtf8(part);
    for (const UnicodeString& part : c.detail) EXPECT_NE(d.find(part), UnicodeString::npos) << name << ": " << UnicodeToUtf8(part);
    for (const UnicodeString& part : c.not_detail) EXPECT_EQ(d.find(part), UnicodeString::npos) << name << ": " << UnicodeToUtf8(part);
    expect_links_land(UnicodeToUtf8(s), UnicodeToUtf8(d));
  }
  search(u"книги и книгу");
  EXPECT_EQ(count(detail(), u"本"), 1u);
  EXPECT_EQ(count(sentence(), u"<b>x"), 0u);
}

TEST_F(SentencePagesTest, NumberingOffGivesPlainLinksAndTheSwitchTurnsOnePageIntoTheOther) {
  const UnicodeString input = u"Доброе утро! Стали читать 2 книги и книгу, утро доброе.";
  m.bNumDisp->SetCaption(u"OFF");
  search(input);
  const UnicodeString plain = sentence();
  EXPECT_NE(plain.find(u"<a href=samp1.htm#1 target=dic>Доброе</a> "), UnicodeString::npos);
  EXPECT_NE(plain.find(u"<p class=MsoNormal><a href=samp1.htm#14 target=dic>доброе утро</a></p>"), UnicodeString::npos);
  EXPECT_EQ(plain.find(u"(1)"), UnicodeString::npos);
  expect_links_land(UnicodeToUtf8(plain), UnicodeToUtf8(detail()));

  m.bNumDisp->SetCaption(u"ON");
  search(input);
  const UnicodeString numbered = sentence();
  // The numbering switch rewrites the page between the two forms the search writes.
  UserClick(m.bNumDisp);
  EXPECT_EQ(sentence(), plain);
  UserClick(m.bNumDisp);
  EXPECT_EQ(sentence(), numbered);
}

TEST_F(SentencePagesTest, GoldenPagesOfASentence) {
  // Links, a repeated word, a form of two headwords, a number, a headword in two words and a
  // phrase made of the sentence's words.
  search(u"Доброе утро! Стали читать 2 книги и книгу, утро доброе.");
  expect_golden(std::string(SEARCH_GOLDEN_DIR) + "/samp0.htm", ru_page_file(m, "samp0.htm"));
  expect_golden(std::string(SEARCH_GOLDEN_DIR) + "/samp1.htm", ru_page_file(m, "samp1.htm"));
}

TEST_F(SentencePagesTest, TheLinksOfBothPagesLandInTheFrameDic) {
  search(u"Доброе утро! Стали читать 2 книги и книгу, утро доброе.");
  const UnicodeString dic = u"file://" + Utf8ToUnicode(m.install_dir) + u"samp1.htm";
  ASSERT_EQ(m.WebBrowser1->FrameNames(), (Texts{u"sentence", u"dic"}));
  // A word of the sentence page opens its entry in the frame dic.
  UserClickLink(m.WebBrowser1, u"samp1.htm#4", u"sentence");
  EXPECT_EQ(m.WebBrowser1->FrameLocation(u"dic"), dic + u"#4");
  m.WebBrowser1->FollowLink(u"samp1.htm#14", u"dic", u"sentence");
  EXPECT_EQ(m.WebBrowser1->FrameLocation(u"dic"), dic + u"#14");
  // A headword line of the detail page opens the headword's first line.
  ASSERT_NE(detail().find(u"<a href=#m5>"), UnicodeString::npos);
  UserClickLink(m.WebBrowser1, u"#m5", u"dic");
  EXPECT_EQ(m.WebBrowser1->FrameLocation(u"dic"), dic + u"#m5");
  EXPECT_NE(m.WebBrowser1->FrameText(u"dic").find(u"книга"), UnicodeString::npos);
}

TEST_F(SentencePagesTest, FormLinesFollowTheSettings) {
  // An estimated form (not in the word-form index) shows its form line only with cbAnalForm.
  m.cbAnalForm->SetChecked(true);
  search(u"учила книгу");
  EXPECT_NE(detail().find(u"(1-1)&nbsp;учила&nbsp;"), UnicodeString::npos);
  m.cbAnalForm->SetChecked(false);
  search(u"учила книгу");
  EXPECT_EQ(detail().find(u"(1-1)&nbsp;учила"), UnicodeString::npos);
  EXPECT_NE(detail().find(u"(1-1)&nbsp;<p class=MsoNormal><a name=m0><b>уч"), UnicodeString::npos);

  // In English display the labels are the Russian abbreviations outside the Japanese span, and the
  // part of speech is named in English.
  m.disp_mode = 0;
  search(u"стали читать");
  EXPECT_NE(detail().find(u"&nbsp;|"), UnicodeString::npos);
  EXPECT_EQ(detail().find(u"【女性名詞】"), UnicodeString::npos);
}

TEST_F(SentencePagesTest, TheWordFormsWindowKeepsTheHeadwordOfTheDetailTab) {
  search(u"стол");
  const UnicodeString code = m.cur_hin_code;
  ASSERT_EQ(code, u"11");
  search(u"Я читаю книгу.");
  EXPECT_EQ(m.cur_hin_code, code);
}

TEST_F(SentencePagesTest, AUserHeadwordWhoseIndexCannotBeOpenedIsReportedAndLeftOut) {
  UserTwins user(m);
  const int32_t kot = user.add_word({.text = u"ко'т", .pos = 1});
  user.write();
  std::filesystem::remove(m.path_user[uf::du1_1]);
  // The word's readings name the user headword and a built-in one.
  TokenTable table = ru_tokenize(m, u"кот стол");
  collect_token_headwords(m, table);
  table.rows[0].flags = 32;
  table.rows[0].reading_count = 1;
  table.rows[1].flags = 64;
  table.rows[1].reading_start = 1;
  table.rows[1].reading_count = 1;
  const std::vector<Reading> readings = {{kot, 11, u'0'}, {table.rows[1].headwords.at(0), 9, u'0'}};
  const SentencePages pages = build_sentence_pages(m, table, readings);
  EXPECT_EQ(TestDialogs()->ShownTexts(),
            Texts{u"i_mid2tan1: File " + Utf8ToUnicode(m.path_user[uf::du1_1]) + u" cannot be opened."});
  EXPECT_EQ(pages.detail.find(u"(1-1)"), UnicodeString::npos);
  EXPECT_NE(pages.detail.find(u"(2-1)"), UnicodeString::npos);
}

}  // namespace
