// The main window's controls as the store uses them.
#include "store/store_services.h"

#include "app/main_form.h"

bool store_zero_based_strings(TfMain& m) { return m.rbAndroid != nullptr && m.rbAndroid->Checked(); }

void assist_clear(TfMain& m) {
  if (m.lbAssistSelect != nullptr) m.lbAssistSelect->Items().Clear();
}

void assist_add(TfMain& m, const UnicodeString& row) {
  if (m.lbAssistSelect != nullptr) m.lbAssistSelect->Items().Add(row);
}

size_t assist_count(TfMain& m) {
  return m.lbAssistSelect == nullptr ? 0 : static_cast<size_t>(m.lbAssistSelect->Items().Count());
}

UnicodeString assist_row(TfMain& m, size_t index) {
  if (index >= assist_count(m)) return {};
  return m.lbAssistSelect->Items().Strings(static_cast<int>(index));
}

// The list and its close button are shown and hidden together.
void assist_show(TfMain& m, bool visible) {
  if (m.lbAssistSelect != nullptr) m.lbAssistSelect->SetVisible(visible);
  if (m.b_AssistSelect != nullptr) m.b_AssistSelect->SetVisible(visible);
}
