/*
 * Ties one main window at a time to a temporary installation; opening another closes the first.
 */
#include "tools/dictbuild/fixture.h"

#include "app/main_form.h"
#include "app/startup.h"
#include "store/file_slots.h"

namespace dictbuild {

// Closes the handles before the base destructor deletes the folder.
FixtureInstallation::~FixtureInstallation() { close(); }

void FixtureInstallation::open(TfMain& m) {
  close();
  m.install_dir = dir() + "/";
  open_main_files(m);
  build_user_paths(m);
  opened_ = &m;
}

void FixtureInstallation::close() {
  if (opened_ == nullptr) return;
  close_store_files(*opened_);
  opened_ = nullptr;
}

}  // namespace dictbuild
