// The on-screen keyboard window TfKeyboard: a top strip with paste, voice, clear and close, and
// three pages of keys (Russian, Latin/Russian, kana). Its page and key states live in its controls,
// so they survive hiding the window.
#pragma once

#include "platform/comctrls.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/stdctrls.h"

class TfKeyboard : public TForm {
 public:
  explicit TfKeyboard(TComponent* Owner);
  ~TfKeyboard() override;

  TPanel* Panel1 = nullptr;
  TButton* b_paste = nullptr;
  TCheckBox* cb_voice = nullptr;
  TButton* b_clear = nullptr;
  TButton* b_cancel = nullptr;
  TMediaPlayer* MediaPlayer1 = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* ts_ru = nullptr;
  TTabSheet* ts_en = nullptr;
  TButton* b_e_zER = nullptr;  // the Latin page's toggle key: "Eng" types Latin, "Rus" Russian letters
  TTabSheet* ts_jp = nullptr;

  // Sets the captions by the main window's display mode, then opens the page that the main
  // window's kb_page names: 0 Russian, 1 kana, 3 Latin with the toggle key on "Rus", anything else
  // Latin with "Eng".
  void FormCreate(TObject* Sender);
};

extern TfKeyboard* fKeyboard;

// Sets the seven language-dependent captions: Japanese for language 1, English otherwise.
void kb_caption(TfKeyboard& k, int language);

// Relabels the Latin page's letter keys for the state of its toggle key b_e_zER. The letter keys
// come with the keyboard pages; until then there is nothing to relabel.
void kb_e_relabel(TfKeyboard& k);
