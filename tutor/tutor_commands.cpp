// The main window's entries into the tutor: the tutor button (also the menu item "Exercize") and
// the menu item "Phasebook".
#include "app/main_form.h"
#include "tutor/tutor_form.h"

void TfMain::b_tutorClick(TObject*) {
  if (!fTutor->Visible()) fTutor->Show();
}

void TfMain::mmPhasebook1Click(TObject*) {
  if (!fTutor->Visible()) {
    fTutor->SetTop(Top());
    fTutor->SetLeft(Left() + Width());
  }
  fTutor->Show();
  fTutor->PageControl1->SetActivePage(fTutor->ts_talk);
}
