// The separate-window button b_sep: shows the translation and phrase lists of the current headword
// in windows of their own, or closes them again.
#include "app/main_form.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "tutor/tutor_form.h"

namespace {

// The first time only: the pop-ups at the screen's top left, one above the other, the main window
// beside them and a visible tutor window beside the main window.
void place_popups(TfMain& m) {
  fWordTrans->SetLeft(0);
  fWordTrans->SetTop(0);
  fWordPhrase->SetLeft(0);
  fWordPhrase->SetTop(fWordTrans->Height());
  if (m.Left() > 0) {
    m.SetLeft(fWordPhrase->Width());
    m.SetTop(0);
  }
  if (fTutor->Visible()) {
    fTutor->SetLeft(m.Left() + m.Width());
    fTutor->SetTop(m.Top());
  }
  fWordTrans->SetCaption(f_lang_text(m, u"List", u"リスト表示"));
  fWordPhrase->SetCaption(f_lang_text(m, u"Phrase", u"関連熟語リスト"));
}

}  // namespace

void TfMain::b_sepClick(TObject*) {
  if (fWordTrans->Visible()) {
    fWordTrans->Close();
    if (fWordPhrase->Visible()) fWordPhrase->Close();
    return;
  }
  if (sep_windows_placed == 0) {
    sep_windows_placed = 1;
    place_popups(*this);
  }
  if (rbPhraseList1->Checked()) fWordPhrase->Show();
  fWordTrans->Show();
}
