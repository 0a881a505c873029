#include "search/find.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis_fixture.h"
#include "app/fonts.h"
#include "numbers/number_input.h"
#include "platform/dialogs.h"
#include "tests/support/test_files.h"

namespace analysis_test {
namespace {

using Rows = std::vector<UnicodeString>;

// A katakana word whose stored reading is spelt with う for the long vowel: only the katakana
// retry of hiragana input finds it as a word.
constexpr const char* kExtraWords = "jp ボール [ぼうる] | 2\n";

class FindTest : public SampleTest {
 protected:
  FindTest() : SampleTest(kExtraWords) {
    m.rbMainte1->SetChecked(true);
    m.Memo2->SetText(u"");
  }

  // The number page the search wrote last (samp2.htm of the installation), empty when none.
  std::string number_page() const { return read_file(m.install_dir + "samp2.htm"); }
  void forget_number_page() const { std::filesystem::remove(m.install_dir + "samp2.htm"); }

  // Types text into the input box, then sets the input mode (the input box's font follows it)
  // and searches.
  void search(const UnicodeString& text, bool japanese) {
    m.eInput->SetText(text);
    (japanese ? m.rbInputMode1 : m.rbInputMode0)->SetChecked(true);
    s_font_input(m);
    s_find(m);
  }

  // The trace lines written to the maintenance memo, each as "\r\n" + line.
  static UnicodeString trace(const Rows& lines) {
    UnicodeString text;
    for (const UnicodeString& line : lines) text += u"\r\n" + line;
    return text;
  }
};

TEST_F(FindTest, JapaneseInputIsLookedUpAsReadingAndWordWithKanaRetries) {
  struct Case {
    const char16_t* input;
    Rows rows;    // the candidates listed; none means the header shows "[0/0]"
    Rows trace;   // the maintenance trace lines
    bool number;  // shown as a number page
  };
  const Case cases[] = {
      // Kana: a registered reading is found at once and leaves no trace.
      {u"つくえ", {u"机 [つくえ]"}, {}, false},
      // Katakana is no reading as it stands: its hiragana form is tried as a word, then as a reading.
      {u"ツクエ", {u"机 [つくえ]"}, {u"s_find:2111 vstr1=つくえ"}, false},
      {u"テーブル", {u"テーブル [てーぶる]"}, {u"s_find:2111 vstr1=てーぶる"}, false},
      {u"ﾂｸｴ", {u"机 [つくえ]"}, {u"s_find:2111 vstr1=つくえ"}, false},
      // Hiragana that is no reading: its katakana form is looked up as a word.
      {u"ぼーる", {u"ボール [ぼうる]"}, {u"s_find:2111 vstr1=ぼーる", u"s_find:2111.21 vresult=1"}, false},
      {u"ぬぬぬ", {}, {u"s_find:2111 vstr1=ぬぬぬ", u"s_find:2111.21 vresult=0"}, false},
      // Katakana found nowhere: its katakana form is itself, so no further look-up and no count.
      {u"ヌヌヌ", {}, {u"s_find:2111 vstr1=ぬぬぬ"}, false},
      // Text with kanji: a word as typed, de-inflected; then its hiragana and katakana forms.
      {u"食べた", {u"食べる [たべる]"}, {u"s_find:212 vstr=食べた"}, false},
      {u"行かない", {u"行く [いく]"}, {u"s_find:212 vstr=行かない"}, false},
      {u"高くて", {u"高い [たかい]"}, {u"s_find:212 vstr=高くて"}, false},
      {u"お母サン", {u"お母さん [おかあさん]"}, {u"s_find:212 vstr=お母サン", u"s_find:2121 vstr1=お母さん"}, false},
      {u"鳥", {}, {u"s_find:212 vstr=鳥", u"s_find:2121 vstr1=鳥"}, false},
      {u"ぬ鳥", {}, {u"s_find:212 vstr=ぬ鳥", u"s_find:2121 vstr1=ぬ鳥", u"s_find:2121.121 vresult=0"}, false},
      {u"ぬヌ鳥",
       {},
       {u"s_find:212 vstr=ぬヌ鳥", u"s_find:2121 vstr1=ぬぬ鳥", u"s_find:2121.1111 vresult=0"},
       false},
      // A date in kanji is looked up as a word, then goes to the number speller, which reads the
      // number in front and drops what follows it.
      {u"2011年5月3日", {}, {u"s_find:212 vstr=2011年5月3日", u"s_find:2121 vstr1=2011年5月3日"}, true},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.input);
    m.Memo2->SetText(u"");
    forget_number_page();
    search(UnicodeString(u"  ") + c.input + u" ", true);
    EXPECT_EQ(m.Memo2->Text(), trace(c.trace)) << name;
    EXPECT_GE(m.lbHistoryJp->Items().IndexOf(c.input), 0) << name;
    if (c.rows.empty()) {
      EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]") << name;
    } else {
      EXPECT_EQ(list_items(m.lbWordSelect), c.rows) << name;
      EXPECT_EQ(m.lbSelA->Caption(), u"[1/1]") << name;
      // The first candidate's page is shown.
      EXPECT_EQ(m.cur_is_jp, 1) << name;
      EXPECT_EQ(m.cur_mid_jp, StrToIntDef(m.lbSelect->Items()[0], 0)) << name;
      EXPECT_NE(detail_page(m).find(c.rows[0]), UnicodeString::npos) << name;
      // The page adds the written form of its word to the history.
      EXPECT_GE(m.lbHistoryJp->Items().IndexOf(c.rows[0].substr(0, c.rows[0].find(u" ["))), 0) << name;
    }
    // Found rows show their detail page, a number its number page, anything else no page.
    EXPECT_EQ(!number_page().empty(), c.number || !c.rows.empty()) << name;
  }
  EXPECT_NE(number_page().find("2.011"), std::string::npos);
}

TEST_F(FindTest, TheTraceIsWrittenOnlyInMaintenanceMode) {
  m.rbMainte0->SetChecked(true);
  search(u"食べた", true);
  EXPECT_EQ(list_items(m.lbWordSelect), Rows{u"食べる [たべる]"});
  EXPECT_EQ(m.Memo2->Text(), u"");
}

TEST_F(FindTest, BlankInputChangesNothing) {
  m.lbSelA->SetCaption(u"[1/3]");
  for (const uint8_t charset : {204, 128}) {
    m.eInput->SetText(u" \t  ");
    m.eInput->Font().SetCharset(charset);
    s_assist_show(m, true);
    s_find(m);
    EXPECT_TRUE(m.lbAssistSelect->Visible());
    EXPECT_EQ(m.lbSelA->Caption(), u"[1/3]");
    EXPECT_EQ(m.lbHistoryRu->Items().Count(), 0);
    EXPECT_EQ(m.lbHistoryJp->Items().Count(), 0);
    EXPECT_EQ(detail_page_file(m), "") << "neither a detail page nor a number page";
    EXPECT_EQ(m.Memo2->Text(), u"");
  }
}

TEST_F(FindTest, TheInputFontDecidesTheLanguage) {
  // Russian letters under the Japanese font are Japanese text.
  m.eInput->SetText(u"стол");
  m.eInput->Font().SetCharset(128);
  s_find(m);
  EXPECT_EQ(list_items(m.lbHistoryJp), Rows{u"стол"});
  EXPECT_EQ(m.lbHistoryRu->Items().Count(), 0);
  EXPECT_EQ(m.Memo2->Text(), trace({u"s_find:212 vstr=стол", u"s_find:2121 vstr1=стол"}));
  EXPECT_EQ(detail_page_file(m), "");

  // Kana under the Russian font goes to the Russian search, which writes no trace.
  m.Memo2->SetText(u"");
  m.eInput->SetText(u"つくえ");
  m.eInput->Font().SetCharset(204);
  s_find(m);
  EXPECT_EQ(list_items(m.lbHistoryRu), Rows{u"つくえ"});
  EXPECT_EQ(list_items(m.lbHistoryJp), Rows{u"стол"});
  EXPECT_EQ(m.Memo2->Text(), u"");
}

TEST_F(FindTest, RussianWordsLeadToTheirHeadwords) {
  struct Case {
    const char16_t* input;
    Rows rows;
    const char16_t* flags;  // the analysis flags that lPrePos shows
  };
  const Case cases[] = {
      {u"стол", {u"стол"}, u"64"},
      {u"столами", {u"стол"}, u"64"},
      {u"Столами", {u"стол"}, u"64"},
      {u"пишет", {u"писать"}, u"64"},
      {u"красивой", {u"красивый"}, u"64"},
      {u"учила", {u"учить"}, u"32"},
      {u"приходилась", {u"приходиться"}, u"48"},
      {u"красивость", {u"красивость"}, u"72"},
      // Prefixed words the dictionary does not list, led to the words they are built on.
      {u"перечитать", {u"перечитать"}, u"65"},
      {u"микроскоп", {u"микроскоп"}, u"5"},
  };
  for (const Case& c : cases) {
    const std::string name = UnicodeToUtf8(c.input);
    s_assist_show(m, true);
    search(c.input, false);
    EXPECT_FALSE(m.lbAssistSelect->Visible()) << name;
    EXPECT_EQ(list_items(m.lbWordSelect), c.rows) << name;
    EXPECT_EQ(m.lbWordSelect->ItemIndex(), 0) << name;
    EXPECT_EQ(m.lbSelA->Caption(), u"[1/1]") << name;
    EXPECT_EQ(m.lPrePos->Caption(), c.flags) << name;
    // The first candidate's page is shown, and the history holds the input and the headword.
    EXPECT_EQ(m.cur_is_jp, 0) << name;
    EXPECT_EQ(m.cur_mid, StrToIntDef(m.lbSelect->Items()[0], 0)) << name;
    EXPECT_GE(m.lbHistoryRu->Items().IndexOf(c.rows[0]), 0) << name;
    EXPECT_GE(m.lbHistoryRu->Items().IndexOf(c.input), 0) << name;
  }
  EXPECT_EQ(m.Memo2->Text(), u"");
}

TEST_F(FindTest, AMisspeltWordOffersTheWordsOfItsSound) {
  search(u"Горот", false);
  EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]");
  EXPECT_EQ(detail_page_file(m), "") << "neither a detail page nor a number page";
  EXPECT_EQ(list_items(m.lbAssistSelect), Rows{u"город"});
  EXPECT_TRUE(m.lbAssistSelect->Visible());
  EXPECT_EQ(list_items(m.lbHistoryRu), Rows{u"Горот"});

  // With the correction switched off nothing is offered.
  m.rbSpell0->SetChecked(true);
  search(u"Брад", false);
  EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]");
  EXPECT_FALSE(m.lbAssistSelect->Visible());
  m.rbSpell1->SetChecked(true);
  search(u"Брад", false);
  EXPECT_EQ(list_items(m.lbAssistSelect), Rows{u"брат"});
}

TEST_F(FindTest, NoWordIsSearchedInALoneHyphen) {
  search(u"-", false);
  EXPECT_EQ(list_items(m.lbHistoryRu), Rows{u"-"});
  EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]");  // as start-up left it
  EXPECT_EQ(detail_page_file(m), "") << "neither a detail page nor a number page";
  EXPECT_FALSE(m.lbAssistSelect->Visible());
}

TEST_F(FindTest, WhatNoLookUpFindsIsShownAsANumberWhenItIsOne) {
  // A clock time typed in Japanese, and a number typed in Russian, get the number page.
  search(u"12:00", true);
  EXPECT_NE(number_page().find("十二時零分"), std::string::npos);
  EXPECT_EQ(m.cur_hin_code, u"40");
  forget_number_page();
  search(u"1234", false);
  EXPECT_NE(number_page().find("1.234"), std::string::npos);
  EXPECT_EQ(list_items(m.lbHistoryRu), Rows{u"1234"});
  // The speller's entry says whether the text was a number; a text that is none writes nothing.
  forget_number_page();
  EXPECT_EQ(s_num_page(m, u"горот"), 0);
  EXPECT_EQ(number_page(), "");
  EXPECT_EQ(s_num_page(m, u"2024/4/20"), 1);
  EXPECT_NE(number_page().find("2024/4/20"), std::string::npos);
}

TEST_F(FindTest, OddInputIsSearchedInEitherLanguageWithoutHarm) {
  const UnicodeString inputs[] = {UnicodeString(500, u'ж'), UnicodeString(500, u'ぬ'), u"<b>&amp;", u"😀ё", u"--ся", u"ъ"};
  for (const UnicodeString& input : inputs) {
    for (const uint8_t charset : {204, 128}) {
      m.eInput->SetText(input);
      m.eInput->Font().SetCharset(charset);
      s_find(m);
      EXPECT_EQ(m.lbSelA->Caption(), u"[0/0]") << UnicodeToUtf8(input.substr(0, 8)) << " " << int{charset};
    }
  }
  EXPECT_EQ(TestDialogs()->ShownTexts(), Rows{});
  EXPECT_EQ(detail_page_file(m), "");
}

}  // namespace
}  // namespace analysis_test
