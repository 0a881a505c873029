// The word-forms window TfHenka: a button strip over a browser that shows the form table of the
// current headword.
#pragma once

#include "platform/forms.h"
#include "platform/stdctrls.h"
#include "platform/webbrowser.h"

class TfHenka : public TForm {
 public:
  explicit TfHenka(TComponent* Owner);
  ~TfHenka() override;

  TPanel* Panel1 = nullptr;
  TButton* b_henka = nullptr;
  TButton* b_nogen = nullptr;
  TButton* b_saisho = nullptr;
  TButton* b_noka = nullptr;
  TButton* b_higen = nullptr;
  TButton* b_hika = nullptr;
  TButton* b_close = nullptr;
  TPanel* Panel2 = nullptr;
  TWebBrowser* WebBrowser1 = nullptr;
};

extern TfHenka* fHenka;
