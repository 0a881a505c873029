// The separate-window button b_sep: shows the translation and phrase lists of the current headword
// in windows of their own, or closes them again.
#include "app/main_form.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "tutor/tutor_form.h"

namespace {

// Moves a window, setting both coordinates at once so that neither is read back half-moved.
void move_to(TForm& window, int left, int top) { window.SetBounds(left, top, window.Width(), window.Height()); }

// The first time only: the pop-ups at the screen's top left, one above the other, the main window
// beside them and a visible tutor window beside the main window.
void place_popups(TfMain& m) {
  move_to(*fWordTrans, 0, 0);
  move_to(*fWordPhrase, 0, fWordTrans->Height());
  if (m.Left() > 0) move_to(m, fWordPhrase->Width(), 0);
  if (fTutor->Visible()) move_to(*fTutor, m.Left() + m.Width(), m.Top());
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
