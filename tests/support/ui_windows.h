// Test fixture: a fresh main window with the windows it talks to (keyboard, About box, pop-up
// lists, progress window, tutor), built by their constructors without start-up, so that handlers
// run on the controls' initial state. Dialogs go to a scripted service that answers cautiously
// unless a test queues answers.
#pragma once

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "app/small_windows.h"
#include "keyboard/keyboard_form.h"
#include "platform/dialogs.h"
#include "tutor/tutor_form.h"

class UiWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    SetDialogService(&dialogs_);
    fMain = new TfMain(nullptr);
    fKeyboard = new TfKeyboard(nullptr);
    fVersion = new TfVersion(nullptr);
    fWordTrans = new TfWordTrans(nullptr);
    fWordPhrase = new TfWordPhrase(nullptr);
    f_progress = new Tf_progress(nullptr);
    fTutor = new TfTutor(nullptr);
  }

  void TearDown() override {
    destroy(fTutor);
    destroy(f_progress);
    destroy(fWordPhrase);
    destroy(fWordTrans);
    destroy(fVersion);
    destroy(fKeyboard);
    destroy(fMain);
    SetDialogService(nullptr);
  }

  TfMain& m() { return *fMain; }

  ScriptedDialogs dialogs_;

 private:
  template <class T>
  static void destroy(T*& window) {
    delete window;
    window = nullptr;
  }
};
