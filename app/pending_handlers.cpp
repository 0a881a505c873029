// Handlers of the main window whose behaviour is still to come. Each group is replaced by the
// definitions in the folder that owns it; until then the controls are bound and do nothing.
#include "app/main_form.h"

// Interface language, fonts, settings page, menus, small windows.
void s_ui_lang(TfMain&);
void s_mainte_show(TfMain&);
void s_ui_lang(TfMain&) {}
void s_mainte_show(TfMain&) {}
void TfMain::rbDispMode0Click(TObject*) {}
void TfMain::rbDispMode1Click(TObject*) {}
void TfMain::rbOSLangMode0Click(TObject*) {}
void TfMain::rbOSLangMode1Click(TObject*) {}
void TfMain::FormResize(TObject*) {}
void TfMain::rbDisplayScale1Click(TObject*) {}
void TfMain::SpeedButton1Click(TObject*) {}
void TfMain::Button1Click(TObject*) {}
void TfMain::rbTouchPad0Click(TObject*) {}
void TfMain::rbTouchPad1Click(TObject*) {}
void TfMain::mmExit1Click(TObject*) {}
void TfMain::Settings1Click(TObject*) {}
void TfMain::rbInputMode0Click(TObject*) {}
void TfMain::rbInputMode1Click(TObject*) {}
void TfMain::cbAllPhraseClick(TObject*) {}
void TfMain::cbAllSampleClick(TObject*) {}
void TfMain::rbPhraseList0Click(TObject*) {}
void TfMain::rbPhraseList1Click(TObject*) {}
void TfMain::e_font_sizeChange(TObject*) {}
void TfMain::rbUserDic0Click(TObject*) {}
void TfMain::rbUserDic1Click(TObject*) {}
void TfMain::rbMainte1Click(TObject*) {}
void TfMain::b_voiceClick(TObject*) {}
void TfMain::e_rikClick(TObject*) {}
void TfMain::e_rik2Click(TObject*) {}
void TfMain::e_rikChange(TObject*) {}
void TfMain::e_rik2Change(TObject*) {}
void TfMain::rb_rik0Click(TObject*) {}
void TfMain::rb_rik1Click(TObject*) {}
void TfMain::TrackBar2Change(TObject*) {}
void TfMain::AboutVIRELKO1Click(TObject*) {}
void TfMain::b_sepClick(TObject*) {}
void TfMain::UserDic1Click(TObject*) {}

// Maintenance page.
void TfMain::b_dispClick(TObject*) {}
void TfMain::lbDBClick(TObject*) {}
void TfMain::b_clear_memo2Click(TObject*) {}
void TfMain::lb_dic_numClick(TObject*) {}
