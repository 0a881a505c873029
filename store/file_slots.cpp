#include "store/file_slots.h"

#include "app/main_form.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/store_services.h"

namespace {

// Reopens a slot on path in the given mode; a failed open leaves it empty and is reported.
void reopen_slot(TfMain& m, int slot, const std::string& path, const char* mode) {
  store_close(m.fp_main[slot]);
  m.fp_main[slot] = store_open(path, mode);
  if (m.fp_main[slot] == nullptr) {
    store_message(m, u"s_fp_chg: File " + Utf8ToUnicode(path) + u" cannot be opened.");
  }
}

}  // namespace

int s_fp_chg(TfMain& m, const std::string& path) {
  if (path.empty()) return 0;
  // Built-in paths are compared first, then the user paths, each in slot order.
  for (int slot = 0; slot < mf::kCount; ++slot) {
    if (main_file_entry(slot).user_twin >= 0 && m.path_main[slot] == path) {
      reopen_slot(m, slot, path, "rb");
      return 0;
    }
  }
  for (int slot = 0; slot < mf::kCount; ++slot) {
    const int twin = main_file_entry(slot).user_twin;
    if (twin >= 0 && m.path_user[twin] == path) {
      reopen_slot(m, slot, path, "rb+");
      return 0;
    }
  }
  return 0;
}

bool has_user_twin_path(TfMain& m, int main_slot) {
  const int twin = main_file_entry(main_slot).user_twin;
  return twin >= 0 && !m.path_user[twin].empty() && !m.path_main[main_slot].empty();
}

void slot_to_user(TfMain& m, int main_slot) {
  if (has_user_twin_path(m, main_slot)) s_fp_chg(m, m.path_user[main_file_entry(main_slot).user_twin]);
}

void slot_to_builtin(TfMain& m, int main_slot) {
  if (m.path_main[main_slot].empty()) return;
  s_fp_chg(m, m.path_main[main_slot]);
}
