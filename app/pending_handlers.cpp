// Handlers of the main window whose behaviour is still to come. Each group is replaced by the
// definitions in the folder that owns it; until then the controls are bound and do nothing.
#include "app/main_form.h"

// Input box, look-ahead, edit commands, history lists.
void TfMain::eInputChange(TObject*) {}
void TfMain::eInputKeyUp(TObject*, uint16_t&, TShiftState) {}
void TfMain::lbAssistSelectClick(TObject*) {}
void TfMain::b_AssistSelectClick(TObject*) {}
void TfMain::cb_predClick(TObject*) {}
void TfMain::bFindClick(TObject*) {}
void TfMain::mmTranslate2Click(TObject*) {}
void TfMain::mmTranslateTextfromClipboard1Click(TObject*) {}
void TfMain::mmClear1Click(TObject*) {}
void TfMain::mmUndo1Click(TObject*) {}
void TfMain::m1Cut1Click(TObject*) {}
void TfMain::m1Copy1Click(TObject*) {}
void TfMain::m1Paste1Click(TObject*) {}
void TfMain::m1Clear1Click(TObject*) {}
void TfMain::m1SelectAll1Click(TObject*) {}
void TfMain::lbHistoryRuClick(TObject*) {}
void TfMain::lbHistoryJpClick(TObject*) {}
void TfMain::lbHistoryYomiClick(TObject*) {}
void TfMain::b_clear_ruClick(TObject*) {}
void TfMain::b_clear_jpClick(TObject*) {}
void TfMain::b_clear_yomiClick(TObject*) {}
