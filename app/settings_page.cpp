// Handlers of the settings pages, the main menu and the stress-position controls. The settings
// controls are the live settings: the code that uses a setting reads its control.
#include <algorithm>

#include "app/fonts.h"
#include "app/main_form.h"
#include "view/page_head.h"

namespace {

// Enables or disables the controls that set up the phrase and sample lists of the detail page. Their
// spinners stay as they are.
void enable_phrase_settings(TfMain& m, bool enabled) {
  for (TControl* control : std::initializer_list<TControl*>{m.l_disp_detail, m.e_max_phrase, m.e_max_sample,
                                                           m.cbAllPhrase, m.cbAllSample, m.l_max_phrase,
                                                           m.l_max_sample}) {
    control->SetEnabled(enabled);
  }
}

// A checked "all" box makes its count edit and the edit's label meaningless.
void follow_all_box(TCheckBox* all, TEdit* count, TLabel* label) {
  count->SetEnabled(!all->Checked());
  label->SetEnabled(!all->Checked());
}

// Moves the stress bar to the number in `edit`, as near as its range allows. Raises the platform's
// conversion error when the edit holds no integer; the bar then stays where it is.
void bar_to_edit(TfMain& m, TEdit* edit) {
  const int position = StrToInt(edit->Text());
  m.TrackBar2->SetPosition(std::clamp(position, m.TrackBar2->Min(), m.TrackBar2->Max()));
}

}  // namespace

void TfMain::mmExit1Click(TObject*) { Close(); }

void TfMain::Settings1Click(TObject*) {
  // Always the first settings page, whichever was shown last.
  PageControl5->SetActivePage(ts_set0);
  PageControl2->SetActivePage(ts_set);
}

void TfMain::rbInputMode0Click(TObject*) { s_font_input(*this); }

void TfMain::rbInputMode1Click(TObject*) { s_font_input(*this); }

void TfMain::cbAllPhraseClick(TObject*) { follow_all_box(cbAllPhrase, e_max_phrase, l_max_phrase); }

void TfMain::cbAllSampleClick(TObject*) { follow_all_box(cbAllSample, e_max_sample, l_max_sample); }

void TfMain::rbPhraseList0Click(TObject*) { enable_phrase_settings(*this, false); }

void TfMain::rbPhraseList1Click(TObject*) { enable_phrase_settings(*this, true); }

void TfMain::e_font_sizeChange(TObject*) { s_html_head(*this); }

void TfMain::rbUserDic0Click(TObject*) { ud_use = 0; }

void TfMain::rbUserDic1Click(TObject*) { ud_use = 1; }

void TfMain::rbMainte1Click(TObject*) { s_mainte_show(*this); }

void TfMain::b_voiceClick(TObject*) {
  // The detail view has put the headword's sound file into the player; a file that cannot be
  // opened raises the player's error, which the dispatcher shows.
  MediaPlayer1->Open();
  MediaPlayer1->Play();
}

void TfMain::e_rikClick(TObject*) { rb_rik0->SetChecked(true); }

void TfMain::e_rik2Click(TObject*) { rb_rik1->SetChecked(true); }

void TfMain::e_rikChange(TObject*) {
  rb_rik0->SetChecked(true);
  bar_to_edit(*this, e_rik);
}

void TfMain::e_rik2Change(TObject*) {
  rb_rik1->SetChecked(true);
  bar_to_edit(*this, e_rik2);
}

void TfMain::rb_rik0Click(TObject*) { bar_to_edit(*this, e_rik); }

void TfMain::rb_rik1Click(TObject*) { bar_to_edit(*this, e_rik2); }

void TfMain::TrackBar2Change(TObject*) {
  TEdit* edit = rb_rik1->Checked() ? e_rik2 : e_rik;
  const UnicodeString text = IntToStr(TrackBar2->Position());
  // Only a different text is written, so that edit and bar settle after one exchange.
  if (edit->Text() != text) edit->SetText(text);
}
