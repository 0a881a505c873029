// Every form of the sample's words, typed into the search, lists its headword: the stored forms,
// the paradigms of the ending analysis, the affixes and the Japanese ending table together.
#include <gtest/gtest.h>

#include <string>

#include "analysis_fixture.h"
#include "app/fonts.h"
#include "search/find.h"

namespace analysis_test {
namespace {

struct FormCase {
  const char16_t* form;
  const char16_t* headword;  // Russian: its dictionary word; Japanese: its row ("食べる [たべる]")
};

class SampleFormsTest : public SampleTest {
 protected:
  // Searches text as the user would type it and says whether a row of the selection list is the
  // headword: for Russian by the headword the row stands for, for Japanese by the row's text.
  bool lists(const FormCase& c, bool japanese) {
    m.eInput->SetText(c.form);
    (japanese ? m.rbInputMode1 : m.rbInputMode0)->SetChecked(true);
    s_font_input(m);
    s_find(m);
    if (m.lbSelA->Caption() == u"[0/0]") return false;
    const std::vector<UnicodeString> rows = list_items(m.lbWordSelect);
    for (size_t i = 0; i < rows.size(); ++i) {
      if (japanese ? rows[i] == c.headword
                   : headword_word(m, StrToIntDef(m.lbSelect->Items().Strings(static_cast<int>(i)), 0)) ==
                         c.headword)
        return true;
    }
    return false;
  }

  void expect_all(std::initializer_list<FormCase> cases, bool japanese) {
    for (const FormCase& c : cases) EXPECT_TRUE(lists(c, japanese)) << UnicodeToUtf8(c.form);
  }
};

TEST_F(SampleFormsTest, RussianNounsAndPronouns) {
  expect_all({{u"столами", u"стол"},    {u"книгою", u"книга"},  {u"водою", u"вода"},  {u"Москвою", u"москва"},
              {u"Япониею", u"япония"},  {u"лесу", u"лес"},      {u"дому", u"дом"},    {u"людьми", u"человек"},
              {u"человек", u"человек"}, {u"ёлок", u"елка"},     {u"мною", u"я"},      {u"нас", u"я"},
              {u"тобою", u"ты"},        {u"вами", u"ты"},       {u"нечему", u"нечего"}, {u"нечем", u"нечего"}},
             false);
}

TEST_F(SampleFormsTest, RussianAdjectives) {
  expect_all({// short forms, comparatives and superlatives, with their declension and the наи- prefix
              {u"нов", u"новый"},          {u"нова", u"новый"},          {u"новее", u"новый"},
              {u"новей", u"новый"},        {u"поновее", u"новый"},       {u"новейшего", u"новый"},
              {u"наиновейший", u"новый"},  {u"красивою", u"красивый"},   {u"красивейшими", u"красивый"},
              {u"лучше", u"хороший"},      {u"лучшая", u"хороший"},      {u"наилучшим", u"хороший"},
              {u"больше", u"большой"},     {u"побольше", u"большой"},    {u"наибольшую", u"большой"},
              {u"мал", u"маленький"},      {u"меньше", u"маленький"},    {u"высок", u"высокий"},
              {u"выше", u"высокий"},       {u"высшего", u"высокий"},     {u"высочайшей", u"высокий"},
              {u"обычен", u"обычный"},     {u"обычнее", u"обычный"},     {u"добрейший", u"добрый"}},
             false);
}

TEST_F(SampleFormsTest, RussianVerbs) {
  expect_all({// participles and their declension, passive short forms, gerunds, the hortative
              {u"читающими", u"читать"},    {u"читавшая", u"читать"},     {u"читаемого", u"читать"},
              {u"читан", u"читать"},         {u"читанной", u"читать"},     {u"читая", u"читать"},
              {u"читавши", u"читать"},       {u"прочитано", u"прочитать"}, {u"прочитанную", u"прочитать"},
              {u"прочитав", u"прочитать"},   {u"прочитаемте", u"прочитать"}, {u"сказаны", u"сказать"},
              {u"говорящего", u"говорить"},  {u"говоримы", u"говорить"},   {u"пишущий", u"писать"},
              {u"шедшего", u"идти"},         {u"идя", u"идти"},            {u"живя", u"жить"},
              {u"любимого", u"любить"},      {u"знающему", u"знать"},      {u"делано", u"делать"},
              {u"сох", u"сохнуть"},          {u"сохнул", u"сохнуть"},      {u"сохнувших", u"сохнуть"},
              // verbs without stored forms, through their paradigms
              {u"учившись", u"учиться"},     {u"учащимися", u"учиться"},   {u"приходившей", u"приходить"},
              {u"едящего", u"есть"},       {u"ставши", u"стать"}},
             false);
}

TEST_F(SampleFormsTest, RussianUninflectedWords) {
  expect_all({{u"ко", u"к"}, {u"безо", u"без"}, {u"изо", u"из"}, {u"хорошо", u"хорошо"}}, false);
}

TEST_F(SampleFormsTest, JapaneseVerbs) {
  expect_all({// one ending
              {u"書かない", u"書く [かく]"},      {u"かきます", u"書く [かく]"},      {u"乾いた", u"乾く [かわく]"},
              {u"食べ", u"食べる [たべる]"},      {u"たべ", u"食べる [たべる]"},      {u"しない", u"する [する]"},
              {u"来い", u"来る [くる]"},          {u"こさせる", u"来る [くる]"},      {u"愛さない", u"愛する [あいする]"},
              {u"愛せる", u"愛する [あいする]"},  {u"させれ", u"～させる [させる]"},
              // two endings
              {u"食べている", u"食べる [たべる]"}, {u"たべてた", u"食べる [たべる]"},  {u"書かれた", u"書く [かく]"},
              {u"読めない", u"読む [よむ]"},      {u"行きたかった", u"行く [いく]"}, {u"食べられた", u"食べる [たべる]"},
              {u"食べれる", u"食べる [たべる]"},  {u"書かせられる", u"書く [かく]"},  {u"書かされた", u"書く [かく]"},
              {u"話せなかった", u"話す [はなす]"}, {u"読みそう", u"読む [よむ]"},    {u"食べすぎた", u"食べる [たべる]"},
              {u"勉強している", u"勉強する [べんきょうする]"},                         {u"勉強させられた", u"勉強する [べんきょうする]"},
              {u"来ている", u"来る [くる]"},       {u"こられなかった", u"来る [くる]"}},
             true);
}

TEST_F(SampleFormsTest, JapaneseAdjectives) {
  expect_all({{u"高くなった", u"高い [たかい]"},       {u"高くありません", u"高い [たかい]"},
              {u"たかすぎる", u"高い [たかい]"},       {u"高そう", u"高い [たかい]"},
              {u"いい", u"良い [いい]"},               {u"いいです", u"良い [いい]"},
              {u"よくない", u"良い [よい]"},           {u"よさそう", u"良い [いい]"},
              {u"綺麗", u"綺麗な [きれいな]"},         {u"綺麗だ", u"綺麗な [きれいな]"},
              {u"きれいじゃない", u"綺麗な [きれいな]"}, {u"綺麗になった", u"綺麗な [きれいな]"}},
             true);
}

}  // namespace
}  // namespace analysis_test
