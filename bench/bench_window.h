// The main window that a benchmark runs on: a fixture installation of a dictionary, opened as
// start-up opens its files, with scripted dialogs (a message must not wait for a click). It is made
// on first use and lives to the end of the run.
#pragma once

#include <functional>

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/model.h"

// The window on an installation of what make_dictionary gives (called once, on first use).
inline TfMain& bench_window(const std::function<dictbuild::Dictionary()>& make_dictionary) {
  struct Window {
    dictbuild::FixtureInstallation installation;
    TfMain* m;
    explicit Window(const dictbuild::Dictionary& d) : installation(d) {
      Application->Initialize();
      SetDialogService(new ScriptedDialogs);
      m = new TfMain(nullptr);
      installation.open(*m);
    }
  };
  static Window* window = new Window(make_dictionary());
  return *window->m;
}
