#include "exchange/vud_import_run.h"

#include "app/main_form.h"
#include "platform/dialogs.h"

int64_t import_pairs(TfMain&, const VudHeader&, uint32_t) {
  ShowMessage(u"s_dic_import: Registering the pairs of an exchange file is not available yet.");
  return -1;
}
