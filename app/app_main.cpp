#include "app/app_main.h"

#include "app/main_form.h"
#include "app/small_windows.h"
#include "exchange/export_form.h"
#include "keyboard/keyboard_form.h"
#include "tutor/tutor_form.h"
#include "wordforms/henka_form.h"

void create_windows() {
  Application->CreateForm(fMain);
  // The main window shows as soon as its start-up has run; the windows it opens later are made
  // while it shows, before it answers the user.
  Application->ShowMainFormNow();
  Application->CreateForm(fHenka);
  Application->CreateForm(fKeyboard);
  Application->CreateForm(fVersion);
  Application->CreateForm(fWordTrans);
  Application->CreateForm(fWordPhrase);
  Application->CreateForm(f_export);
  Application->CreateForm(f_progress);
  Application->CreateForm(fTutor);
}

namespace {
template <class T>
void destroy(T*& window) {
  delete window;
  window = nullptr;
}
}  // namespace

void destroy_windows() {
  destroy(fTutor);
  destroy(f_progress);
  destroy(f_export);
  destroy(fWordPhrase);
  destroy(fWordTrans);
  destroy(fVersion);
  destroy(fKeyboard);
  destroy(fHenka);
  destroy(fMain);
}

int app_main(int argc, char** argv) {
  try {
    Application->Initialize(argc, argv);
    create_windows();
    Application->Run();
    destroy_windows();
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(u""));
  }
  return 0;
}
