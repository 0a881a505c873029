// The export dialog's handlers and captions, and the dictionary list's export button that opens it.
#include "app/main_form.h"
#include "exchange/export_form.h"
#include "exchange/list_export.h"
#include "exchange/rtf_export.h"
#include "exchange/udic_switch.h"
#include "exchange/vud_export.h"
#include "userdic/dic_page.h"

namespace {

// One control of the dialog with its caption in both languages. The control is named by a function
// of the form, not by a pointer to the control, because the table is a namespace constant that is
// tied to no form; the lookup happens when the captions are set.
struct CaptionRow {
  TControl* (*control)(Tf_export&);
  const char16_t* jp;
  const char16_t* en;
};

// Turns a member pointer such as &Tf_export::b_list into a plain function returning TControl*.
// Buttons, labels, check boxes and radio groups are members of different pointer types, so this
// common signature is what lets them share one table column.
template <auto Member>
TControl* ctl(Tf_export& f) {
  return f.*Member;
}

// clang-format off
// Captions of the export dialog; the items of rgRik and rg_lang stay in English.
//   control                          Japanese                           English
const CaptionRow kCaptions[] = {
    {ctl<&Tf_export::b_rtf_ru>,       u"ロシア語順RTFファイル出力",      u"RTF File Export by Russian Order"},
    {ctl<&Tf_export::b_rtf_jp>,       u"日本語順RTFファイル出力",        u"RTF File Export by Japanese Order"},
    {ctl<&Tf_export::b_list>,         u"単語リスト出力",                 u"Word List Export"},
    {ctl<&Tf_export::b_file>,         u"インポート用ファイル出力",       u"Import File Export"},
    {ctl<&Tf_export::b_close>,        u"終了",                           u"End"},
    {ctl<&Tf_export::l_rtf_r_ru>,     u"ロシア語",                       u"Russian"},
    {ctl<&Tf_export::l_rtf_r_jp>,     u"+ 日本語訳",                     u"+ Japanese"},
    {ctl<&Tf_export::l_rtf_j_ru>,     u"+ ロシア語訳",                   u"+ Russian"},
    {ctl<&Tf_export::l_rtf_j_jp>,     u"日本語",                         u"Japanese"},
    {ctl<&Tf_export::l_rtf_op>,       u"< RTFファイル出力オプション >",  u"< RTF File Export Option >"},
    {ctl<&Tf_export::cb_r_hin>,       u"+ 品詞",                         u"+ Part of Speech"},
    {ctl<&Tf_export::cb_r_dsc_ru>,    u"+ ロシア語解説",                 u"+ Rs Descript"},
    {ctl<&Tf_export::cb_r_furi>,      u"+ [ふりがな]",                   u"+ [Kana]"},
    {ctl<&Tf_export::cb_r_dsc_jp>,    u"+ 日本語語解説",                 u"+ Jp Descript"},
    {ctl<&Tf_export::cb_j_furi>,      u"+ ふりがな",                     u"+ Kana"},
    {ctl<&Tf_export::cb_j_dsc_ru>,    u"+ ロシア語解説",                 u"+ Rs Descript"},
    {ctl<&Tf_export::cb_j_dsc_jp>,    u"+ 日本語語解説",                 u"+ Jp Descript"},
    {ctl<&Tf_export::cb_dbl>,         u"見出し語の重複表示",             u"Duplicated Word Display"},
    {ctl<&Tf_export::cb_kei>,         u"罫線表示",                       u"Ruled Line Display"},
    {ctl<&Tf_export::cb_sort>,        u"見出し語で並べ替えて出力",       u"Export after Sort"},
    {ctl<&Tf_export::cb_sort_lang>,   u"出力言語で並べ替えて出力",       u"Export after Sort"},
    {ctl<&Tf_export::rgRik>,          u"力点表示",                       u"Accent Display"},
    {ctl<&Tf_export::rg_lang>,        u"言語",                           u"Language"},
};
// clang-format on

// Runs an export between s_udic_on 1 and 0, so that it reads the user files even while the
// user-dictionary switch stands at "off".
template <class Export>
void with_user_files(Export run) {
  // An export that returns early only leaves run(), so the closing call below still follows.
  s_udic_on(*fMain, 1);
  run();
  s_udic_on(*fMain, 0);
}

}  // namespace

// Mode 1 gives the Japanese captions and every other value the English ones. Each control in the
// table must already exist, since its pointer is used unchecked.
void ex_caption(Tf_export* form, int mode) {
  const bool japanese = mode == 1;
  form->SetCaption(japanese ? u"ユーザ辞書のエクスポート" : u"Export of User Dictionary");
  for (const CaptionRow& row : kCaptions) row.control(*form)->SetCaption(japanese ? row.jp : row.en);
}

// Runs at each activation, so the dialog follows the current disp_mode and the Japanese texts set
// by the constructor are replaced.
void Tf_export::FormActivate(TObject*) { ex_caption(this, fMain->disp_mode); }

// The second argument picks the order: 0 here for Russian, 1 in the next handler for Japanese.
void Tf_export::b_rtf_ruClick(TObject*) { f_exp_rtf(*fMain, 0); }

void Tf_export::b_rtf_jpClick(TObject*) { f_exp_rtf(*fMain, 1); }

void Tf_export::b_listClick(TObject*) {
  // The index of rg_lang is passed on as the language: 0 is Russian and 1 Japanese, by the order
  // in which the constructor adds the items.
  with_user_files([this] { f_exp_list(*fMain, rg_lang->ItemIndex()); });
}

void Tf_export::b_fileClick(TObject*) {
  with_user_files([] { s_dic_export(*fMain); });
}

void Tf_export::b_closeClick(TObject*) { Close(); }

void TfMain::b_dic_exportClick(TObject*) {
  const int selected = lb_dic_name->ItemIndex();
  // Names and numbers are parallel lists read with one index, so it must fit both: with three
  // names but two numbers, row 2 stops here. Nothing selected (-1) also leaves the dialog closed.
  if (lb_dic_name->Items().Count() == 0 || selected < 0 || selected >= lb_dic_num->Items().Count()) return;
  // The exports read the current dictionary's word list: the selected one is made current.
  s_dic_select(*this);
  // These two labels are invisible; they carry the chosen dictionary's name and number into the
  // dialog. They must be filled before ShowModal, which returns only when the dialog is closed.
  f_export->l_dic_name->SetCaption(lb_dic_name->Items()[selected]);
  f_export->l_dic_num->SetCaption(lb_dic_num->Items()[selected]);
  f_export->ShowModal();
}
