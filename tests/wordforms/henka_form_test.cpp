// The word-forms window: its buttons as the main window opens it, the tables its buttons switch to,
// and its captions, which follow the main window's language and the entry shown each time it is
// activated.
#include "wordforms/henka_form.h"

#include <gtest/gtest.h>

#include "form_table_fixture.h"
#include "tests/support/test_files.h"

namespace {

constexpr int32_t kVerb = 100;

class HenkaFormTest : public FormTableTest {
 protected:
  HenkaFormTest() {
    dictbuild::Dictionary d;
    // An intransitive verb: no passive participles.
    d.add(ru_word(kVerb, {{584, u"иду"}, {1313, u"идущий"}, {1569, u"шедший"}}));
    d.jp_endings = {{122, 3096, u"る"}, {122, 3098, u"ます"}, {210, 7176, u"させ"}, {210, 7192, u"させる"}};
    install(d);
  }

  // The page shown last, as samp3.htm holds it (without its byte-order mark and line end).
  std::string page() {
    const std::string file = read_file(m.install_dir + "samp3.htm");
    return file.size() < 5 ? std::string() : file.substr(3, file.size() - 5);
  }
  bool page_has(const char16_t* text) { return page().find(UnicodeToUtf8(text)) != std::string::npos; }

  void japanese(const char16_t* word, int32_t reading_class) {
    m.cur_is_jp = 1;
    m.cur_word = word;
    m.cur_pt_jp = m.cur_pt_jp_h = reading_class;
  }
  bool participles_visible() {
    return h().b_nogen->Visible() && h().b_noka->Visible() && h().b_higen->Visible() && h().b_hika->Visible();
  }
  bool participles_hidden() {
    return !h().b_nogen->Visible() && !h().b_noka->Visible() && !h().b_higen->Visible() && !h().b_hika->Visible();
  }
};

TEST_F(HenkaFormTest, TheWordFormsButtonOffersTheButtonsOfTheHeadword) {
  struct Case {
    uint8_t is_jp;
    const char16_t* hin;
    bool saisho;
    bool participles;
  };
  const Case cases[] = {
      {0, u"33", false, true},
      {0, u"21", true, false},
      {0, u"22", false, false},  // the full adjective table, all the same
      {0, u"50", false, false},
      {1, u"33", true, false},
      {1, u"40", false, false},  // a number page after a Japanese entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(UnicodeToUtf8(c.hin) + (c.is_jp ? " japanese" : ""));
    h().Hide();
    m.cur_is_jp = c.is_jp;
    m.cur_pt_jp = 122;
    m.cur_word = u"食べる [たべる]";
    m.cur_hin_code = c.hin;
    m.cur_mid = kVerb;
    m.b_henka->Click();
    EXPECT_TRUE(h().Visible());
    EXPECT_EQ(h().b_saisho->Visible(), c.saisho);
    EXPECT_TRUE(c.participles ? participles_visible() : participles_hidden());
  }
}

TEST_F(HenkaFormTest, AVerbSwitchesItsParticipleButtonsAndTheyOpenTheDeclensions) {
  m.cur_hin_code = u"32";
  m.cur_mid = kVerb;
  m.b_henka->Click();
  EXPECT_TRUE(page_has(u"иду"));
  EXPECT_TRUE(h().b_nogen->Enabled());
  EXPECT_TRUE(h().b_noka->Enabled());
  EXPECT_FALSE(h().b_higen->Enabled());
  EXPECT_FALSE(h().b_hika->Enabled());
  h().b_noka->Click();
  EXPECT_TRUE(page_has(u"шедший"));
  EXPECT_FALSE(page_has(u"иду"));
  h().b_henka->Click();
  EXPECT_TRUE(page_has(u"иду"));
}

TEST_F(HenkaFormTest, AJapaneseVerbTogglesItsGridAndTheCaptionReturnsOnActivation) {
  m.disp_mode = 0;
  h().b_saisho->SetEnabled(false);  // as an adjective without a superlative leaves it
  japanese(u"食べる [たべる]", 122);
  m.cur_hin_code = u"21";
  m.b_henka->Click();
  h().FormActivate(&h());
  EXPECT_TRUE(h().b_saisho->Visible());
  EXPECT_TRUE(h().b_saisho->Enabled());
  EXPECT_EQ(h().b_saisho->Caption(), u"Details");
  EXPECT_TRUE(page_has(u"хирагана"));  // the verb table

  struct Step {
    const char16_t* caption_after;
    const char16_t* label;  // a label of the grid shown
  };
  const Step steps[] = {{u"詳細表示", u"Простая форма"}, {u"Details", u"普通形"}, {u"詳細表示", u"Простая форма"}};
  for (const Step& s : steps) {
    h().b_saisho->Click();
    EXPECT_EQ(h().b_saisho->Caption(), s.caption_after);
    EXPECT_TRUE(page_has(s.label));
  }
  h().FormActivate(&h());
  EXPECT_EQ(h().b_saisho->Caption(), u"Details");
}

TEST_F(HenkaFormTest, AnAuxiliaryShowsItsJapaneseLabelsOnce) {
  japanese(u"させる [させる]", 210);
  m.b_henka->Click();
  h().FormActivate(&h());
  EXPECT_EQ(h().b_saisho->Caption(), u"日本語");
  EXPECT_TRUE(page_has(u"Непредсказуемая форма"));
  h().b_saisho->Click();
  EXPECT_FALSE(h().b_saisho->Visible());
  EXPECT_TRUE(page_has(u"未然形"));
}

TEST_F(HenkaFormTest, ARussianHeadwordsSuperlativeButtonShowsTheSuperlative) {
  m.cur_hin_code = u"21";
  m.cur_mid = kVerb;
  m.b_henka->Click();
  EXPECT_TRUE(page_has(u"比較級"));
  h().b_saisho->Click();
  EXPECT_FALSE(page_has(u"比較級"));
  EXPECT_TRUE(page_has(u"長語尾"));
  h().b_close->Click();
  EXPECT_FALSE(h().Visible());
}

TEST_F(HenkaFormTest, CaptionsFollowTheLanguageAndTheEntryShown) {
  struct Case {
    uint8_t disp_mode;
    uint8_t is_jp;
    int32_t pt_jp;
    const char16_t* henka;
    const char16_t* saisho;
    const char16_t* nogen;
    const char16_t* close;
  };
  const Case cases[] = {
      {1, 0, 0, u"変化形", u"最上級", u"能現", u"閉じる"},
      {0, 0, 0, u"Wordforms", u"Superlative", u"ac.pr.", u"Close"},
      {1, 1, 205, u"Wordforms", u"日本語", u"ac.pr.", u"Close"},  // participles keep what they had
      {1, 1, 26, u"Wordforms", u"日本語", u"ac.pr.", u"Close"},
      {0, 1, 25, u"Wordforms", u"Details", u"ac.pr.", u"Close"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pt_jp);
    m.disp_mode = c.disp_mode;
    m.cur_is_jp = c.is_jp;
    m.cur_pt_jp = c.pt_jp;
    h().FormActivate(&h());
    EXPECT_EQ(h().b_henka->Caption(), c.henka);
    EXPECT_EQ(h().b_saisho->Caption(), c.saisho);
    EXPECT_EQ(h().b_nogen->Caption(), c.nogen);
    EXPECT_EQ(h().b_close->Caption(), c.close);
  }
  // The hints keep their Japanese texts in both languages.
  EXPECT_EQ(h().b_hika->Hint(), u"被動形動詞過去形");
}

}  // namespace
