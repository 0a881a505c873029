// The export options dialog Tf_export: the rich-text exports in Russian and Japanese order with
// their options, the word-list export and the exchange-file export of one user dictionary.
#pragma once

#include "platform/forms.h"
#include "platform/stdctrls.h"

class Tf_export : public TForm {
 public:
  explicit Tf_export(TComponent* Owner);
  ~Tf_export() override;

  TPanel* Panel5 = nullptr;
  TPanel* Panel1 = nullptr;
  TButton* b_rtf_ru = nullptr;
  TLabel* l_rtf_r_ru = nullptr;
  TCheckBox* cb_r_hin = nullptr;
  TCheckBox* cb_r_dsc_ru = nullptr;
  TLabel* l_rtf_r_jp = nullptr;
  TCheckBox* cb_r_furi = nullptr;
  TCheckBox* cb_r_dsc_jp = nullptr;
  TLabel* l_dic_name = nullptr;
  TLabel* l_dic_num = nullptr;
  TPanel* Panel2 = nullptr;
  TButton* b_rtf_jp = nullptr;
  TLabel* l_rtf_j_jp = nullptr;
  TCheckBox* cb_j_furi = nullptr;
  TLabel* l_rtf_j_ru = nullptr;
  TCheckBox* cb_j_dsc_jp = nullptr;
  TCheckBox* cb_j_dsc_ru = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* l_rtf_op = nullptr;
  TCheckBox* cb_sort = nullptr;
  TCheckBox* cb_dbl = nullptr;
  TRadioGroup* rgRik = nullptr;
  TCheckBox* cb_kei = nullptr;
  TPanel* Panel4 = nullptr;
  TButton* b_list = nullptr;
  TRadioGroup* rg_lang = nullptr;
  TCheckBox* cb_sort_lang = nullptr;
  TButton* b_file = nullptr;
  TButton* b_close = nullptr;

  // The exports run as routines of the main window, which read this window's options; the window
  // stays open after each, so several exports can be made in one showing.
  void b_rtf_ruClick(TObject* Sender);
  void b_rtf_jpClick(TObject* Sender);
  void b_listClick(TObject* Sender);
  void b_fileClick(TObject* Sender);
  void b_closeClick(TObject* Sender);
  // Sets the captions in the interface language of the main window.
  void FormActivate(TObject* Sender);
};

// Sets the captions of the export dialog in Japanese for mode 1, in English otherwise; the items
// of the two radio groups stay in English.
void ex_caption(Tf_export* form, int mode);

extern Tf_export* f_export;
