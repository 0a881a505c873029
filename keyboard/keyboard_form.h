// The on-screen keyboard window TfKeyboard: a top strip with the case toggle, voice, clear and
// close, and three pages of keys (Russian, English/Russian, kana) that type into the main window's
// input box. Every page keeps its state in the captions of its keys, so the states survive hiding
// the window; the page control keeps the page shown.
#pragma once

#include <array>
#include <set>

#include "platform/comctrls.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/stdctrls.h"

class TfKeyboard : public TForm {
 public:
  explicit TfKeyboard(TComponent* Owner);
  ~TfKeyboard() override;

  // Top strip.
  TPanel* Panel1 = nullptr;
  TButton* b_paste = nullptr;  // the Russian page's case toggle (its caption is a legacy one)
  TCheckBox* cb_voice = nullptr;
  TButton* b_clear = nullptr;
  TButton* b_cancel = nullptr;
  TMediaPlayer* MediaPlayer1 = nullptr;  // never visible: plays the key voices
  TPageControl* PageControl1 = nullptr;

  // Russian page: the 33 letter keys in alphabetical order (b_r_a shows the case: "а" lower).
  TTabSheet* ts_ru = nullptr;
  TPanel* p_ru = nullptr;
  std::array<TButton*, 33> ru_letters{};
  TButton* b_r_a = nullptr;
  TButton* b_r_shift = nullptr;
  TButton* b_r_zblank = nullptr;
  TButton* b_r_zslash = nullptr;
  TButton* b_r_zhyph = nullptr;
  TButton* b_r_zbs = nullptr;

  // English/Russian page: the 46 character keys in the order of their position numbers. The
  // toggle key shows "Eng" (Latin) or "Rus" (Russian letters); b_e_a shows the case.
  TTabSheet* ts_en = nullptr;
  TPanel* p_en = nullptr;
  std::array<TButton*, 46> en_keys{};
  TButton* b_e_a = nullptr;
  TButton* b_e_zbs = nullptr;
  TButton* b_e_shift = nullptr;
  TButton* b_e_zER = nullptr;
  TButton* b_e_zblank = nullptr;

  // Kana page: the 49 character keys column by column from the right (b_j_a shows the state:
  // "あ" base).
  TTabSheet* ts_jp = nullptr;
  TPanel* p_jp = nullptr;
  std::array<TButton*, 49> jp_keys{};
  TButton* b_j_a = nullptr;
  TButton* b_j_zbs = nullptr;
  TButton* b_j_shift = nullptr;

  // The key voices that could not be opened in this run; each is reported once.
  std::set<AnsiString> voices_reported;

  // Sets the captions by the main window's display mode, then opens the page that the main
  // window's kb_page names: 0 Russian, 1 kana, 3 English/Russian with Russian lower-case letters,
  // anything else English/Russian with Latin lower-case letters. Fires no page change.
  void FormCreate(TObject* Sender);

  // The user chose another page: the voice box and the main window's input mode follow it.
  void PageControl1Change(TObject* Sender);
  void b_clearClick(TObject* Sender);
  // Hides the main window's look-ahead list, then closes (hides) the keyboard.
  void b_cancelClick(TObject* Sender);
  void b_e_zbsClick(TObject* Sender);
  void b_j_zbsClick(TObject* Sender);
  void b_r_zbsClick(TObject* Sender);

  // English/Russian page.
  void b_e_shiftClick(TObject* Sender);
  void b_e_zERClick(TObject* Sender);
  void b_e_zblankClick(TObject* Sender);

  // Kana page.
  void b_j_shiftClick(TObject* Sender);

  // Russian page: the case toggle, on b_paste and on the page's own "shift" key. It touches
  // neither the clipboard nor the input box.
  void b_pasteClick(TObject* Sender);

 private:
  void bind_events();
};

extern TfKeyboard* fKeyboard;

// The captions of the English/Russian page's toggle key b_e_zER: Latin or Russian letters.
constexpr char16_t kToggleLatin[] = u"Eng";
constexpr char16_t kToggleRussian[] = u"Rus";

// Sets the seven language-dependent captions: Japanese for language 1, English otherwise.
void kb_caption(TfKeyboard& k, int language);
