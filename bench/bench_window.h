// The main windows that a benchmark runs on: each on a fixture installation of a dictionary, opened
// as start-up opens its files, with scripted dialogs (a message must not wait for a click). A window
// is made on first use and lives to the end of the run.
#pragma once

#include <functional>
#include <map>

#include "app/captions.h"
#include "app/main_form.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "tools/dictbuild/fixture.h"
#include "tools/dictbuild/installation.h"
#include "tools/dictbuild/model.h"
#include "view/page_head.h"
#include "view/voice_file.h"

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

// The window number `slot` on the sample installation, with the parts of start-up that the searches
// and the pages read: the history switch, the input limit, the paragraph file, the recordings'
// alphabets, the captions and the page head.
inline TfMain& sample_bench_window(int slot = 0) {
  static std::map<int, TfMain*> started;
  TfMain*& m = started[slot];
  if (m == nullptr) {
    m = &bench_window(dictbuild::sample_dictionary, slot);
    m->his_rec = 1;
    m->input_max = 500;
    m->path_sample = m->install_dir + "sample";
    voice_digits_load(*m);
    s_ui_lang(*m);
    s_html_head(*m);
  }
  return *m;
}
