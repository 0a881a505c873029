// The main windows that a benchmark runs on: each on a fixture installation of a dictionary, opened
// as start-up opens its files, with scripted dialogs (a message must not wait for a click). A window
// is made on first use and lives to the end of the run.
#pragma once

#include <functional>
#include <map>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/model.h"

// The window number `slot` on an installation of what make_dictionary gives (called once, when that
// window is made). A benchmark program that needs two installations gives them two slots.
inline TfMain& bench_window(const std::function<dictbuild::Dictionary()>& make_dictionary, int slot = 0) {
  struct Window {
    dictbuild::FixtureInstallation installation;
    TfMain* m;
    explicit Window(const dictbuild::Dictionary& d) : installation(d) {
      m = new TfMain(nullptr);
      installation.open(*m);
    }
  };
  static std::map<int, Window*> windows;
  if (windows.empty()) {
    Application->Initialize();
    SetDialogService(new ScriptedDialogs);
  }
  Window*& window = windows[slot];
  if (window == nullptr) window = new Window(make_dictionary());
  return *window->m;
}
