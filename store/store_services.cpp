// Stand-ins for the main window's controls until the window provides them: messages go to the
// standard error stream, the developer switch is off, the look-ahead list is a list of texts.
#include "store/store_services.h"

#include <cstdio>
#include <vector>

namespace {
std::vector<UnicodeString>& assist_rows() {
  static std::vector<UnicodeString> rows;
  return rows;
}
bool assist_visible = false;
}  // namespace

void store_message(TfMain& /*m*/, const UnicodeString& text) {
  std::fprintf(stderr, "%s\n", UnicodeToUtf8(text).c_str());
}

bool store_zero_based_strings(TfMain& /*m*/) { return false; }

void assist_clear(TfMain& /*m*/) { assist_rows().clear(); }
void assist_add(TfMain& /*m*/, const UnicodeString& row) { assist_rows().push_back(row); }
size_t assist_count(TfMain& /*m*/) { return assist_rows().size(); }
UnicodeString assist_row(TfMain& /*m*/, size_t index) {
  return index < assist_rows().size() ? assist_rows()[index] : UnicodeString();
}
void assist_show(TfMain& /*m*/, bool visible) { assist_visible = visible; }
