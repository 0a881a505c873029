#include "search/find.h"

#include "app/main_form.h"

void s_find(TfMain& m) {
  ++m.find_calls;
  m.find_last_text = m.eInput->Text();
}
