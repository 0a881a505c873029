#include "exchange/udic_switch.h"

#include "app/main_form.h"

bool s_udic_on(TfMain& m, uint8_t on) {
  const bool off = m.rbUserDic0->Checked();
  if (off) m.ud_use = on != 0 ? 1 : 0;
  return off;
}
