// The candidate lists that the analyses fill.
#include "search/selection_lists.h"

#include "app/fonts.h"
#include "app/main_form.h"

void selection_clear(TfMain& m, uint8_t japanese) { s_font_select(m, japanese); }

// Each call adds one entry to both lists, so rows and ids stay paired by index as long as both
// start level.
void selection_add(TfMain& m, const UnicodeString& row, const UnicodeString& id) {
  m.lbWordSelect->Items().Add(row);
  m.lbSelect->Items().Add(id);
}

// Index 0 exists only once a row was added, hence the count test.
void selection_select_first(TfMain& m) {
  if (m.lbWordSelect->Items().Count() > 0) m.lbWordSelect->SetItemIndex(0);
}

void selection_header_empty(TfMain& m) { m.lbSelA->SetCaption(u"[0/0]"); }
