/*
 * Counts requests per language, while both kinds overwrite one detail_last_source.
 */
#include "view/detail.h"

#include "app/main_form.h"

void detail_html_ru(TfMain& m, int32_t source, uint8_t flag1, uint8_t flag2) {
  ++m.detail_ru_calls;
  m.detail_last_source = source;
  m.detail_last_flag1 = flag1;
  m.detail_last_flag2 = flag2;
}

// The flag fields keep the last Russian request's values.
void detail_html_jp(TfMain& m, int32_t source) {
  ++m.detail_jp_calls;
  m.detail_last_source = source;
}
