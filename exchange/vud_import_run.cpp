#include "exchange/vud_import_run.h"

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "store/string_prims.h"

int64_t import_pairs(TfMain&, const VudHeader&, uint32_t) {
  ShowMessage(u"s_dic_import: Registering the pairs of an exchange file is not available yet.");
  return -1;
}

UnicodeString import_stamp_disp(TfMain& m, const UnicodeString& s) {
  return s_copy(m, s, 1, 4) + u"/" + s_copy(m, s, 5, 2) + u"/" + s_copy(m, s, 7, 2) + u" " + s_copy(m, s, 9, 2) + u":" +
         s_copy(m, s, 11, 2) + u":" + s_copy(m, s, 13, 2);
}
