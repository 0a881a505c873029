#include "search/kana_to_russian.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "store/word_key_lookup.h"
#include "tests/search/search_fixture.h"

namespace {

using Rows = std::vector<UnicodeString>;

class KanaToRussianTest : public SearchFixture {};

TEST_F(KanaToRussianTest, ListsTheWholeWordsInTheOrderOfForming) {
  install({u"кот", u"код", u"корт", u"кто", u"спасибо", u"сало"});
  // コ: ко, кко, кор; ト: то, т, д, ... — ко+т before ко+д before кор+т, not in alphabetical order.
  EXPECT_EQ(f_kana2ru(m(), u"コト"), 3);
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"код", u"корт"}));
  EXPECT_TRUE(m().lbAssistSelect->Visible());
  EXPECT_TRUE(m().b_AssistSelect->Visible());
  EXPECT_TRUE(m().rbInputMode0->Checked());

  EXPECT_EQ(f_kana2ru(m(), u"すぱしーば"), 1);
  EXPECT_EQ(assist_rows(), (Rows{u"спасибо"}));
}

TEST_F(KanaToRussianTest, HiraganaAndKatakanaReadingsGiveTheSameWords) {
  install({u"гелий", u"кот", u"код", u"корт"});
  for (const UnicodeString reading : {u"こと", u"コト"}) {
    f_kana2ru(m(), reading);
    EXPECT_EQ(assist_rows(), (Rows{u"кот", u"код", u"корт"})) << UnicodeToUtf8(reading);
  }
  // The full-width hyphen-minus typed after り is the long mark and forms the unit リー (…лий).
  for (const UnicodeString reading : {u"げり－", u"ゲリー"}) {
    f_kana2ru(m(), reading);
    EXPECT_EQ(assist_rows(), (Rows{u"гелий"})) << UnicodeToUtf8(reading);
  }
}

TEST_F(KanaToRussianTest, CutsTheReadingIntoItsLongestUnitsAndSkipsTheRest) {
  install({u"битый", u"бить", u"каша", u"лото", u"кино"});
  struct Case {
    const char16_t* reading;
    Rows words;
  };
  const Case cases[] = {
      {u"ビトゥイ", {u"битый"}},  // トゥイ is one unit (тый), not トゥ and イ
      {u"ッカシャ", {u"каша"}},   // a leading ッ starts nothing
      {u"ロット", {u"лото"}},     // ッ in the middle adds nothing
      {u"キョノ", {u"кино"}},     // キョ is no unit: キ, then the small ョ adds nothing
  };
  for (const Case& c : cases) {
    f_kana2ru(m(), c.reading);
    EXPECT_EQ(assist_rows(), c.words) << UnicodeToUtf8(c.reading);
  }
}

TEST_F(KanaToRussianTest, ListsAWordFormedTwiceOnceAndShowsItsYo) {
  install({u"сии", u"ёж"});
  // си+и and с+ии both form сии.
  EXPECT_EQ(f_kana2ru(m(), u"シイ"), 1);
  EXPECT_EQ(assist_rows(), (Rows{u"сии"}));
  // The key index holds еж; the list shows the spelling as formed.
  EXPECT_EQ(f_kana2ru(m(), u"ヨジ"), 1);
  EXPECT_EQ(assist_rows(), (Rows{u"ёж"}));
}

TEST_F(KanaToRussianTest, ANoMatchHidesTheListWithoutClearingIt) {
  install({u"кот", u"код", u"корт", u"каша"});
  f_kana2ru(m(), u"コト");
  m().rbInputMode1->SetChecked(true);
  struct Case {
    const char16_t* reading;
    const char* why;
  };
  const Case cases[] = {
      {u"ッーャ abc", "no character starts a unit"},
      {u"ヌカ", "the first unit begins no word, though カ would"},
  };
  for (const Case& c : cases) {
    m().lbAssistSelect->SetVisible(true);
    EXPECT_EQ(f_kana2ru(m(), c.reading), 0) << c.why;
    EXPECT_FALSE(m().lbAssistSelect->Visible()) << c.why;
    EXPECT_EQ(assist_rows(), (Rows{u"кот", u"код", u"корт"})) << c.why;
    EXPECT_TRUE(m().rbInputMode1->Checked()) << c.why;
  }
}

TEST_F(KanaToRussianTest, CandidatesThatAreNoWholeWordClearTheList) {
  install({u"кот", u"код"});
  f_kana2ru(m(), u"コト");
  m().rbInputMode1->SetChecked(true);
  EXPECT_EQ(f_kana2ru(m(), u"コ"), 0);  // ко begins words but is none
  EXPECT_TRUE(assist_rows().empty());
  EXPECT_FALSE(m().lbAssistSelect->Visible());
  EXPECT_TRUE(m().rbInputMode0->Checked());
}

TEST_F(KanaToRussianTest, AnEmptyReadingChangesNothing) {
  install({u"кот", u"код"});
  f_kana2ru(m(), u"コト");
  m().rbInputMode1->SetChecked(true);
  EXPECT_EQ(f_kana2ru(m(), u""), 0);
  EXPECT_EQ(assist_rows(), (Rows{u"кот", u"код"}));
  EXPECT_TRUE(m().lbAssistSelect->Visible());
  EXPECT_TRUE(m().rbInputMode1->Checked());
  EXPECT_TRUE(dialogs().Shown().empty());
}

TEST_F(KanaToRussianTest, FindsTheWordsOfTheUserDictionariesWhileTheyAreInUse) {
  install({u"кот"});
  m().ud_use = 1;
  ASSERT_GT(f_key_find(m(), u"котик", 8, 1, 0), 0);
  EXPECT_EQ(f_kana2ru(m(), u"コティク"), 1);
  EXPECT_EQ(assist_rows(), Rows{u"котик"});
  m().ud_use = 0;
  EXPECT_EQ(f_kana2ru(m(), u"コティク"), 0);
  EXPECT_FALSE(m().lbAssistSelect->Visible());
}

// シ has 20 spellings: シシ forms 400 combinations. A word for each makes more than 200 of them
// survive the index test, and the third シ then has 200 × 20 combinations to form.
std::vector<UnicodeString> words_for_every_shi_shi() {
  const std::vector<UnicodeString> shi = {u"си", u"сь", u"сы", u"с", u"ш", u"ши", u"шь", u"щ", u"щи", u"щь",
                                          u"зчи", u"счи", u"жь", u"ч", u"чи", u"че", u"сси", u"ссы", u"ший", u"щий"};
  std::vector<UnicodeString> words;
  for (const UnicodeString& first : shi) {
    for (const UnicodeString& second : shi) words.push_back(first + second + u"ка");
  }
  return words;
}

TEST_F(KanaToRussianTest, FullWorkingListsAreReportedOnceInTheDisplayLanguage) {
  install(words_for_every_shi_shi());
  struct Case {
    uint8_t disp_mode;
    UnicodeString kept_message;
    UnicodeString formed_message;
  };
  const Case cases[] = {
      {1, u"ロシア語単語候補数(200)が制限値(200)を越えています。",
       u"ロシア語単語テンポラリ候補数(1000)が制限値(1000)を越えています。"},
      {0, u"The number of russian word candidates (200) has succeeded the limit (200).",
       u"The number of russian word candidates (1000) has succeeded the limit (1000)."},
  };
  for (const Case& c : cases) {
    m().disp_mode = c.disp_mode;
    // Two units: 400 combinations begin words; the first 200 go on.
    dialogs().Reset();
    EXPECT_EQ(kana_spelling_candidates(m(), u"シシ").size(), 200u);
    EXPECT_EQ(dialogs().ShownTexts(), std::vector<UnicodeString>{c.kept_message});
    // A third unit would form 200 x 20 combinations: 1000 are formed and tested.
    dialogs().Reset();
    kana_spelling_candidates(m(), u"シシシ");
    EXPECT_EQ(dialogs().ShownTexts(), (std::vector<UnicodeString>{c.kept_message, c.formed_message}));
  }
}

}  // namespace
