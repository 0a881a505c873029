// The export dialog: its captions in both interface languages, and the dictionary list's export
// button that opens it on the selected dictionary.
#include "exchange/export_form.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "platform/forms.h"
#include "tests/exchange/exchange_fixture.h"

namespace {

class ExportDialog : public ExchangeTest {
 protected:
  // The user files go in before start-up so that 動物 is already the first row of the dictionary
  // lists.
  void SetUp() override {
    write_user(sample_user_dictionary(builtins_));
    start();
  }
  // The runner is set globally and captures a local counter of the test by reference, so it must
  // not outlive the test.
  void TearDown() override { SetModalRunner(nullptr); }
};

TEST_F(ExportDialog, CaptionsFollowTheInterfaceLanguageButTheRadioItemsStayEnglish) {
  struct Case {
    uint8_t disp_mode;
    UnicodeString window, file, close, jp_note, sort_lang, accent;
  };
  const Case cases[] = {
      {0, u"Export of User Dictionary", u"Import File Export", u"End", u"+ Jp Descript", u"Export after Sort",
       u"Accent Display"},
      {1, u"ユーザ辞書のエクスポート", u"インポート用ファイル出力", u"終了", u"+ 日本語語解説", u"出力言語で並べ替えて出力",
       u"力点表示"},
  };
  for (const Case& c : cases) {
    m().disp_mode = c.disp_mode;
    // Activation is what sets the captions, so it is called by hand after each change of
    // disp_mode. Both cases use one dialog, which also shows that the Japanese captions replace
    // the English ones.
    f_export->FormActivate(f_export);
    EXPECT_EQ(f_export->Caption(), c.window);
    EXPECT_EQ(f_export->b_file->Caption(), c.file);
    EXPECT_EQ(f_export->b_close->Caption(), c.close);
    EXPECT_EQ(f_export->cb_r_dsc_jp->Caption(), c.jp_note);
    EXPECT_EQ(f_export->cb_j_dsc_jp->Caption(), c.jp_note);
    EXPECT_EQ(f_export->cb_sort_lang->Caption(), c.sort_lang);
    EXPECT_EQ(f_export->rgRik->Caption(), c.accent);
    EXPECT_EQ(f_export->rgRik->Items()[0], u"Symbol");
    EXPECT_EQ(f_export->rg_lang->Items()[1], u"Japanese");
    EXPECT_FALSE(f_export->cb_r_dsc_ru->Visible());
    EXPECT_FALSE(f_export->cb_j_dsc_ru->Visible());
  }
}

TEST_F(ExportDialog, TheExportButtonOpensTheDialogOnTheSelectedDictionary) {
  // The two lists run in parallel: name and row of a dictionary share one index. 旅 becomes index 1
  // in both, after 動物 at index 0.
  m().lb_dic_name->Items().Add(u"旅");
  m().lb_dic_num->Items().Add(dic_row(2, u"1", u"20240101000000", UnicodeString(39, u'z'), 0, u"Ivan"));
  int shown = 0;
  // Stands in for showing the dialog, so Click returns at once and the test can count the
  // openings.
  SetModalRunner([&](TForm& form) {
    EXPECT_EQ(&form, f_export);
    ++shown;
    return mrCancel;
  });
  m().lb_dic_name->SetItemIndex(-1);
  m().b_dic_export->Click();
  EXPECT_EQ(shown, 0) << "nothing is selected";
  m().lb_dic_name->SetItemIndex(1);
  m().b_dic_export->Click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(f_export->l_dic_name->Caption(), u"旅");
  EXPECT_EQ(f_export->l_dic_num->Caption(), m().lb_dic_num->Items()[1]);
  // The selected row has index 1 but carries dictionary number 2, and ud_num must hold the number.
  EXPECT_EQ(m().ud_num, 2) << "the exports read the dictionary that is exported";
  // Going back to the first row shows that each opening replaces the captions left by the one
  // before.
  m().lb_dic_name->SetItemIndex(0);
  m().b_dic_export->Click();
  EXPECT_EQ(f_export->l_dic_name->Caption(), u"動物");
}

}  // namespace
