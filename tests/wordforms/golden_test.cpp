// The word-form tables of the sample dictionary, byte for byte as samp3.htm holds them, reached as
// a user reaches them: a search, the word-forms button, then the window's own buttons.
#include <gtest/gtest.h>

#include "sample_tables_fixture.h"
#include "tests/support/golden.h"

namespace {

using GoldenTest = SampleTablesTest;

TEST_F(GoldenTest, Tables) {
  struct Case {
    const char16_t* input;
    bool japanese;
    TButton* TfHenka::*then;  // a button of the word-forms window pressed after b_henka, or none
    int presses;              // how often
    const char* golden;
  };
  const Case cases[] = {
      {u"стол", false, nullptr, 0, "noun_stol.htm"},
      {u"я", false, nullptr, 0, "pronoun_ya.htm"},
      {u"кто", false, nullptr, 0, "pronoun_kto.htm"},
      {u"хорошо", false, nullptr, 0, "adverb_khorosho.htm"},
      {u"новый", false, nullptr, 0, "adjective_novyj.htm"},
      {u"новый", false, &TfHenka::b_saisho, 1, "superlative_novyj.htm"},
      {u"читать", false, nullptr, 0, "verb_chitat.htm"},
      {u"читать", false, &TfHenka::b_nogen, 1, "participle_chitayushchij.htm"},
      {u"食べる", true, nullptr, 0, "jp_verb_taberu.htm"},
      {u"～させる", true, nullptr, 0, "jp_auxiliary_saseru.htm"},
      {u"～させる", true, &TfHenka::b_saisho, 1, "jp_auxiliary_saseru_japanese.htm"},
      {u"書く", true, &TfHenka::b_saisho, 1, "jp_grid_kaku.htm"},
      {u"書く", true, &TfHenka::b_saisho, 2, "jp_grid_kaku_japanese.htm"},
      {u"高い", true, nullptr, 0, "jp_grid_takai.htm"},
      {u"普通", true, nullptr, 0, "jp_noun_futsuu.htm"},
      {u"21", false, nullptr, 0, "numbers_21.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    search(c.input, c.japanese);
    EXPECT_TRUE(m.b_henka->Enabled());
    m.b_henka->Click();
    h().FormActivate(&h());
    for (int i = 0; i < c.presses; ++i) (h().*c.then)->Click();
    expect_golden(std::string(WORDFORMS_GOLDEN_DIR "/") + c.golden, page_file());
  }
}

TEST_F(GoldenTest, ANumbersTablesAreThoseOfItsPageNotOfTheEditedInput) {
  search(u"21");
  m.eInput->SetText(u"35");
  m.b_henka->Click();
  expect_golden(WORDFORMS_GOLDEN_DIR "/numbers_21.htm", page_file());
}

}  // namespace
