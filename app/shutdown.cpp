// TfMain::FormClose: everything of a run that is kept is made permanent here.
#include "app/history_files.h"
#include "app/main_form.h"
#include "app/settings.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "store/file_slots.h"
#include "tutor/tutor_form.h"

namespace {

// The tutor's close handler saves its lists and puts its size into lTutorWidth / lTutorHeight. A
// failure there is shown, and the main window's closing steps still run.
void close_tutor() {
  if (fTutor == nullptr) return;
  try {
    fTutor->Close();
  } catch (...) {
    Application->HandleException(fTutor);
  }
}

// Writes the held settings to their file; a file that cannot be written is reported, and the
// remaining closing steps still run.
void write_settings_file(TRegIniFile& reg) {
  try {
    reg.EndUpdate();
  } catch (const Exception&) {
    ShowMessage(u"FormClose: File " + Utf8ToUnicode(TRegIniFile::SettingsPath()) + u" cannot be opened.");
  }
}

}  // namespace

void TfMain::FormClose(TObject*, TCloseAction&) {
  TfMain& m = *this;
  if (m.not_installed == 1) return;
  // Every setting, the tutor's size with them, reaches the settings file in one write: a failure
  // leaves the file of the last run whole.
  TRegIniFile reg(kSettingsKey);
  reg.BeginUpdate();
  settings_write(m, reg);
  close_tutor();
  settings_write_tutor_size(m, reg);
  write_settings_file(reg);
  close_store_files(m);
  history_save(m);
}
