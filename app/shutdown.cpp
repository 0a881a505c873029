// TfMain::FormClose: everything of a run that is kept is made permanent here.
#include "app/history_files.h"
#include "app/main_form.h"
#include "app/settings.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "store/file_slots.h"
#include "tutor/tutor_form.h"

namespace {

// Runs one group of settings writes; false when the settings file cannot be written, which is
// reported, and the remaining closing steps still run.
template <class Write>
bool write_settings(Write write) {
  try {
    TRegIniFile reg(kSettingsKey);
    write(reg);
    return true;
  } catch (const Exception&) {
    ShowMessage(u"FormClose: File " + Utf8ToUnicode(TRegIniFile::SettingsPath()) + u" cannot be opened.");
    return false;
  }
}

}  // namespace

void TfMain::FormClose(TObject*, TCloseAction&) {
  TfMain& m = *this;
  if (m.not_installed == 1) return;
  const bool settings_written = write_settings([&m](TRegIniFile& reg) { settings_write(m, reg); });
  // The tutor's close handler saves its lists and puts its size into lTutorWidth / lTutorHeight.
  if (fTutor != nullptr) fTutor->Close();
  if (settings_written) write_settings([&m](TRegIniFile& reg) { settings_write_tutor_size(m, reg); });
  close_store_files(m);
  history_save(m);
}
