#include "store/file_slots.h"

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"

namespace {

// Opens path into a slot in the given mode; a failed open leaves it empty and is reported.
void open_slot(TfMain& m, int slot, const std::string& path, const char* mode) {
  m.fp_main[slot] = store_open(path, mode);
  if (m.fp_main[slot] == nullptr) {
    ShowMessage(u"s_fp_chg: File " + Utf8ToUnicode(path) + u" cannot be opened.");
  }
}

// Back to the built-in file. The built-in handle kept aside while the user file was in the slot is
// taken back at its start (the built-in files do not change while the program runs, so this is the
// file a reopening would give, without reading it again); otherwise the file is opened anew.
void switch_to_builtin(TfMain& m, int slot, const std::string& path) {
  store_close(m.fp_main[slot]);
  if (m.fp_parked[slot] == nullptr) {
    open_slot(m, slot, path, "rb");
    return;
  }
  m.fp_main[slot] = m.fp_parked[slot];
  m.fp_parked[slot] = nullptr;
  store_seek(m.fp_main[slot], 0);
}

// To the user file: the built-in handle is kept aside, a user handle already there is closed (its
// writes are flushed).
void switch_to_user(TfMain& m, int slot, const std::string& path) {
  if (m.fp_parked[slot] == nullptr) {
    m.fp_parked[slot] = m.fp_main[slot];
    m.fp_main[slot] = nullptr;
  } else {
    store_close(m.fp_main[slot]);
  }
  open_slot(m, slot, path, "rb+");
}

}  // namespace

int s_fp_chg(TfMain& m, const std::string& path) {
  if (path.empty()) return 0;
  // Built-in paths are compared first, then the user paths, each in slot order.
  for (int slot = 0; slot < mf::kCount; ++slot) {
    if (main_file_entry(slot).user_twin >= 0 && m.path_main[slot] == path) {
      switch_to_builtin(m, slot, path);
      return 0;
    }
  }
  for (int slot = 0; slot < mf::kCount; ++slot) {
    const int twin = main_file_entry(slot).user_twin;
    if (twin >= 0 && m.path_user[twin] == path) {
      switch_to_user(m, slot, path);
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

void read_builtin_then_user(TfMain& m, std::initializer_list<int> slots, const std::function<void(bool user)>& read) {
  read(false);
  if (m.ud_use != 1) return;
  for (int slot : slots) slot_to_user(m, slot);
  struct SwitchBack {
    TfMain& m;
    std::initializer_list<int> slots;
    ~SwitchBack() {
      for (int slot : slots) slot_to_builtin(m, slot);
    }
  } switch_back{m, slots};
  read(true);
}
