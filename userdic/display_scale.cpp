/*
 * Tests two buttons in order; with neither checked, nothing is enlarged.
 */
#include "userdic/display_scale.h"

#include "app/main_form.h"

long double f_disp_scale(TfMain& m) {
  if (m.rbDisplayScale1->Checked()) return 1.25L;
  if (m.rbDisplayScale2->Checked()) return 1.5L;
  return 1.0L;
}
