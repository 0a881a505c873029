/*
 * Builds the export dialog in code: the constructor creates the controls on nested panels, gives
 * them their starting choices and finally connects the events to the handlers. Two small helpers
 * make the check boxes and radio groups, so that each starts in a definite state. The texts given
 * here are Japanese and last until the form is activated, when the handler sets them again for the
 * current display language. The choices are kept in the controls themselves.
 */
#include "exchange/export_form.h"

#include "app/control_layout.h"

// Null until a form is assigned to it. The dictionary list's export button uses it unchecked, so
// the form must exist before that button can be clicked.
Tf_export* f_export = nullptr;

namespace {

// The form owns the box while the parent panel shows it, so left and top count from the panel's
// corner. Every box is 18 high.
TCheckBox* check(Tf_export* f, TWinControl* parent, const char16_t* name, int left, int top, int width,
                 const UnicodeString& caption, bool checked) {
  TCheckBox* box = place<TCheckBox>(f, parent, name, left, top, width, 18, caption);
  box->SetChecked(checked);
  return box;
}

// The items are added before index 0 is chosen, so that there is an item to select; a handler
// reading ItemIndex then gets 0 or 1 from the start, not -1. The order of first and second
// therefore fixes what each index means.
TRadioGroup* radio_group(Tf_export* f, TWinControl* parent, const char16_t* name, int left, int top, int width,
                         const UnicodeString& caption, const char16_t* first, const char16_t* second) {
  TRadioGroup* group = place<TRadioGroup>(f, parent, name, left, top, width, 40, caption);
  group->SetColumns(2);
  group->Items().Add(first);
  group->Items().Add(second);
  group->SetItemIndex(0);
  return group;
}

}  // namespace

Tf_export::Tf_export(TComponent* Owner) : TForm(Owner, u"f_export") {
  SetCaption(u"ユーザ辞書のエクスポート");
  SetClientWidth(323);
  SetClientHeight(370);
  Font().SetName(u"Tahoma");
  Font().SetSize(8);

  // Positions are relative to the parent. Panel5 stacks three panels with gaps of 2: 2 + 74 + 2 =
  // 78 for the second, 78 + 74 + 2 = 154 for the third, which ends at 230 of 232. A change of one
  // height moves everything below it.
  Panel5 = place<TPanel>(this, this, u"Panel5", 4, 4, 315, 232);
  Panel1 = place<TPanel>(this, Panel5, u"Panel1", 2, 2, 311, 74);
  Panel1->SetBevelOuter(TBevelCut::bvLowered);
  b_rtf_ru = place<TButton>(this, Panel1, u"b_rtf_ru", 4, 2, 200, 24, u"ロシア語順RTFファイル出力");
  l_rtf_r_ru = place<TLabel>(this, Panel1, u"l_rtf_r_ru", 4, 32, 60, 16, u"ロシア語");
  cb_r_hin = check(this, Panel1, u"cb_r_hin", 66, 30, 120, u"+ 品詞", true);
  cb_r_dsc_ru = check(this, Panel1, u"cb_r_dsc_ru", 190, 30, 100, u"+ ロシア語解説", false);
  // Stays hidden and unchecked, but must still be created because the caption table reaches it;
  // cb_j_dsc_ru below is treated alike.
  cb_r_dsc_ru->SetVisible(false);
  l_rtf_r_jp = place<TLabel>(this, Panel1, u"l_rtf_r_jp", 4, 52, 70, 16, u"+ 日本語訳");
  cb_r_furi = check(this, Panel1, u"cb_r_furi", 76, 50, 100, u"+ [ふりがな]", true);
  cb_r_dsc_jp = check(this, Panel1, u"cb_r_dsc_jp", 180, 50, 110, u"+ 日本語解説", true);
  l_dic_name = place<TLabel>(this, Panel1, u"l_dic_name", 210, 6, 50, 16, u"l_dic_name");
  l_dic_num = place<TLabel>(this, Panel1, u"l_dic_num", 262, 6, 40, 16, u"l_dic_num");
  // Hidden because the two labels only hold data; their first captions are placeholders until the
  // export button fills them.
  l_dic_name->SetVisible(false);
  l_dic_num->SetVisible(false);

  Panel2 = place<TPanel>(this, Panel5, u"Panel2", 2, 78, 311, 74);
  Panel2->SetBevelOuter(TBevelCut::bvLowered);
  b_rtf_jp = place<TButton>(this, Panel2, u"b_rtf_jp", 4, 2, 200, 24, u"日本語順RTFファイル出力");
  l_rtf_j_jp = place<TLabel>(this, Panel2, u"l_rtf_j_jp", 4, 32, 60, 16, u"日本語");
  cb_j_furi = check(this, Panel2, u"cb_j_furi", 66, 30, 100, u"+ ふりがな", true);
  l_rtf_j_ru = place<TLabel>(this, Panel2, u"l_rtf_j_ru", 4, 52, 80, 16, u"+ ロシア語訳");
  cb_j_dsc_jp = check(this, Panel2, u"cb_j_dsc_jp", 86, 50, 110, u"+ 日本語解説", true);
  cb_j_dsc_ru = check(this, Panel2, u"cb_j_dsc_ru", 200, 50, 100, u"+ ロシア語解説", false);
  cb_j_dsc_ru->SetVisible(false);

  Panel3 = place<TPanel>(this, Panel5, u"Panel3", 2, 154, 311, 76);
  Panel3->SetBevelOuter(TBevelCut::bvLowered);
  l_rtf_op = place<TLabel>(this, Panel3, u"l_rtf_op", 4, 2, 250, 16, u"< RTFファイル出力オプション >");
  cb_sort = check(this, Panel3, u"cb_sort", 4, 20, 200, u"見出し語で並べ替えて出力", true);
  cb_dbl = check(this, Panel3, u"cb_dbl", 4, 38, 158, u"見出し語の重複表示", false);
  cb_kei = check(this, Panel3, u"cb_kei", 4, 56, 158, u"罫線表示", false);
  // The two 158-wide boxes beside it end at 4 + 158 = 162, just short of this group at 166.
  rgRik = radio_group(this, Panel3, u"rgRik", 166, 30, 140, u"力点表示", u"Symbol", u"Color");

  Panel4 = place<TPanel>(this, this, u"Panel4", 4, 240, 315, 72);
  b_list = place<TButton>(this, Panel4, u"b_list", 4, 4, 150, 24, u"単語リスト出力");
  // The item order matters: the word list export receives this index as its language.
  rg_lang = radio_group(this, Panel4, u"rg_lang", 158, 0, 152, u"言語", u"Russian", u"Japanese");
  cb_sort_lang = check(this, Panel4, u"cb_sort_lang", 4, 48, 250, u"出力言語で並べ替えて出力", true);

  b_file = place<TButton>(this, this, u"b_file", 4, 318, 200, 26, u"インポート用ファイル出力");
  b_close = place<TButton>(this, this, u"b_close", 230, 340, 89, 26, u"終了");

  // Binds a handler to this form as a callable event. The member pointer is captured by value,
  // since the parameter is gone by the time a click arrives.
  auto click = [this](void (Tf_export::*handler)(TObject*)) {
    return [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  OnActivate = click(&Tf_export::FormActivate);
  b_rtf_ru->OnClick = click(&Tf_export::b_rtf_ruClick);
  b_rtf_jp->OnClick = click(&Tf_export::b_rtf_jpClick);
  b_list->OnClick = click(&Tf_export::b_listClick);
  b_file->OnClick = click(&Tf_export::b_fileClick);
  b_close->OnClick = click(&Tf_export::b_closeClick);
}

// Destroys the owned controls here, while the Tf_export part of the object still exists; the TForm
// destructor runs only after this body.
Tf_export::~Tf_export() { DestroyComponents(); }
