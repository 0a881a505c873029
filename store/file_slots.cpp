#include "store/file_slots.h"

#include <set>

#include "app/main_form.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/user_journal.h"

namespace {

DataHandle open_or_report(const std::string& path, const char* mode) {
  DataHandle handle = store_open(path, mode);
  if (handle == nullptr) report_user_file_failure(u"s_fp_chg", path, u"be opened");
  return handle;
}

// True while the slot holds its user twin.
bool on_user_file(TfMain& m, int slot) {
  const int twin = main_file_entry(slot).user_twin;
  return m.fp_main[slot] != nullptr && m.fp_main[slot] == m.fp_user[twin];
}

// Back to the built-in file. The built-in handle kept aside while the user file was in the slot is
// taken back at its start (the built-in files do not change while the program runs, so this is the
// file a reopening would give, without reading it again); an empty slot opens the file anew.
void switch_to_builtin(TfMain& m, int slot) {
  if (m.fp_parked[slot] != nullptr) {
    m.fp_main[slot] = m.fp_parked[slot];
    m.fp_parked[slot] = nullptr;
  } else if (on_user_file(m, slot)) {
    m.fp_main[slot] = nullptr;
  }
  if (m.fp_main[slot] == nullptr) m.fp_main[slot] = open_or_report(m.path_main[slot], "rb");
  store_seek(m.fp_main[slot], 0);
}

// The user twin's handle, opened the first time it is asked for and kept open.
DataHandle open_user_twin(TfMain& m, int twin) {
  if (m.fp_user[twin] == nullptr) m.fp_user[twin] = open_or_report(m.path_user[twin], "rb+");
  return m.fp_user[twin];
}

// To the user file: the built-in handle is kept aside (once, however often the slot is switched),
// and the user twin, kept open once opened, takes the slot at its start.
void switch_to_user(TfMain& m, int slot) {
  const int twin = main_file_entry(slot).user_twin;
  if (m.fp_parked[slot] == nullptr && !on_user_file(m, slot)) m.fp_parked[slot] = m.fp_main[slot];
  m.fp_main[slot] = open_user_twin(m, twin);
  store_seek(m.fp_main[slot], 0);
}

}  // namespace

int s_fp_chg(TfMain& m, const std::string& path) {
  if (path.empty()) return 0;
  // Built-in paths are compared first, then the user paths, each in slot order.
  for (int slot = 0; slot < mf::kCount; ++slot) {
    if (main_file_entry(slot).user_twin >= 0 && m.path_main[slot] == path) {
      switch_to_builtin(m, slot);
      return 0;
    }
  }
  for (int slot = 0; slot < mf::kCount; ++slot) {
    const int twin = main_file_entry(slot).user_twin;
    if (twin >= 0 && m.path_user[twin] == path) {
      switch_to_user(m, slot);
      return 0;
    }
  }
  return 0;
}

int user_slot_of_path(TfMain& m, const std::string& path) {
  for (int slot = 0; slot < uf::kCount; ++slot) {
    if (!path.empty() && m.path_user[slot] == path) return slot;
  }
  return -1;
}

bool has_user_twin_path(TfMain& m, int main_slot) {
  const int twin = main_file_entry(main_slot).user_twin;
  return twin >= 0 && !m.path_user[twin].empty() && !m.path_main[main_slot].empty();
}

DataHandle user_twin_handle(TfMain& m, int main_slot) {
  const int twin = main_file_entry(main_slot).user_twin;
  return twin >= 0 && !m.path_user[twin].empty() ? open_user_twin(m, twin) : nullptr;
}

void slot_to_user(TfMain& m, int main_slot) {
  if (has_user_twin_path(m, main_slot)) switch_to_user(m, main_slot);
}

void slot_to_builtin(TfMain& m, int main_slot) {
  if (main_file_entry(main_slot).user_twin >= 0 && !m.path_main[main_slot].empty()) switch_to_builtin(m, main_slot);
}

void close_store_files(TfMain& m) {
  std::set<DataHandle> handles;
  for (DataHandle h : m.fp_main) handles.insert(h);
  for (DataHandle h : m.fp_parked) handles.insert(h);
  for (DataHandle h : m.fp_user) handles.insert(h);
  handles.erase(nullptr);
  for (DataHandle h : handles) store_close(h);
  m.fp_main.fill(nullptr);
  m.fp_parked.fill(nullptr);
  m.fp_user.fill(nullptr);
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
