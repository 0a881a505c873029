// The four small windows of the main window: the About box, the pop-up translation and phrase
// lists, and the progress window of long operations. They hold nothing beyond their controls.
#pragma once

#include <cstdint>

#include "platform/comctrls.h"
#include "platform/forms.h"
#include "platform/stdctrls.h"

// The About box.
class TfVersion : public TForm {
 public:
  explicit TfVersion(TComponent* Owner);
  ~TfVersion() override;

  TLabel* Label1 = nullptr;
  TLabel* lbVer = nullptr;
  TLabel* Label5 = nullptr;
  TButton* Button1 = nullptr;

  // Closes the box.
  void Button1Click(TObject* Sender);

  void SetVisible(bool visible) override;

 private:
  void stack_texts();
};

// The translations of the current headword in a window of their own, row for row with the main
// window's translation list.
class TfWordTrans : public TForm {
 public:
  explicit TfWordTrans(TComponent* Owner);
  ~TfWordTrans() override;

  TListBox* lbWordTrans = nullptr;

  // Opens the detail page of the clicked row: a Japanese entry when the list carries the Japanese
  // character set, else a Russian headword; nothing for an empty list.
  void lbWordTransClick(TObject* Sender);
};

// The related phrases of the current headword in a window of their own.
class TfWordPhrase : public TForm {
 public:
  explicit TfWordPhrase(TComponent* Owner);
  ~TfWordPhrase() override;

  TListBox* lbWordPhrase = nullptr;

  // Opens the detail page of the clicked phrase.
  void lbWordPhraseClick(TObject* Sender);
};

// The progress window: a "k/N" label over a bar.
class Tf_progress : public TForm {
 public:
  explicit Tf_progress(TComponent* Owner);
  ~Tf_progress() override;

  TLabel* Label1 = nullptr;
  TProgressBar* ProgressBar1 = nullptr;
};

class TfMain;

// The progress protocol of long operations (deleting a user dictionary, export, import): begin,
// then one step call before the work of each step, then end.
// Titles the progress window in the interface language, sets its bar to 0 of `steps` and its label
// to "0/<steps>", and shows it modeless.
void progress_begin(TfMain& m, const UnicodeString& en_title, const UnicodeString& jp_title, int32_t steps);
// Shows step k of n as begun: label "k/n", the bar one step on, the window painted at once (the
// operation holds the window thread until it ends).
void progress_step(TfMain& m, int32_t k, int32_t n);
// Closes the progress window; its contents stay until the next run.
void progress_end(TfMain& m);

extern TfVersion* fVersion;
extern TfWordTrans* fWordTrans;
extern TfWordPhrase* fWordPhrase;
extern Tf_progress* f_progress;
