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

  // Sets the captions in the main window's interface language each time the window is activated.
  void FormActivate(TObject* Sender);
  // Shows the table of the current headword again.
  void b_henkaClick(TObject* Sender);
  // The declensions of the four participles (page kinds 30 to 33).
  void b_nogenClick(TObject* Sender);
  void b_nokaClick(TObject* Sender);
  void b_higenClick(TObject* Sender);
  void b_hikaClick(TObject* Sender);
  // The superlative of a Russian headword; for a Japanese entry the table with Japanese labels
  // ("日本語", then hidden), or the form grid in turn with Russian ("Details") and Japanese labels
  // ("詳細表示").
  void b_saishoClick(TObject* Sender);
  void b_closeClick(TObject* Sender);
};

extern TfHenka* fHenka;

// Sets the button captions: for a Japanese entry (cur_is_jp) "Wordforms", "Close" and on b_saisho
// "日本語" for the patterns 201 to 299, 21 to 24 and 26, else "Details" (the participle buttons keep
// theirs); for a Russian headword the Japanese captions when `language` is 1, else the English ones.
void k_henka_caption(TfHenka& h, int language);
