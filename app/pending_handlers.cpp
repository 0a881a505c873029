// Handlers of the main window whose behaviour is still to come. Each group is replaced by the
// definitions in the folder that owns it; until then the controls are bound and do nothing.
#include "app/main_form.h"

// Maintenance page.
void TfMain::b_dispClick(TObject*) {}
void TfMain::lbDBClick(TObject*) {}
void TfMain::b_clear_memo2Click(TObject*) {}
void TfMain::lb_dic_numClick(TObject*) {}
