// The word-forms window takes its captions from the main window's language and current entry each
// time it is activated.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "wordforms/henka_form.h"

namespace {

TEST(HenkaFormTest, CaptionsFollowTheLanguageAndTheEntryShown) {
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
  TfMain m;
  fMain = &m;
  TfHenka h(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pt_jp);
    m.disp_mode = c.disp_mode;
    m.cur_is_jp = c.is_jp;
    m.cur_pt_jp = c.pt_jp;
    h.FormActivate(&h);
    EXPECT_EQ(h.b_henka->Caption(), c.henka);
    EXPECT_EQ(h.b_saisho->Caption(), c.saisho);
    EXPECT_EQ(h.b_nogen->Caption(), c.nogen);
    EXPECT_EQ(h.b_close->Caption(), c.close);
  }
  fMain = nullptr;
}

}  // namespace
