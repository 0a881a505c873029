// The main of every test executable: the platform application runs headless, dialogs are scripted,
// the media player is the recording fake and modal forms never wait for a user.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "store/write_points.h"

#ifdef VIRELKO_LSAN_SUPPRESSIONS
// The sanitizer build's leak checker reads its suppression file (the font library's caches, which
// it keeps for the life of the process); every other leak is reported.
extern "C" const char* __lsan_default_options() { return "suppressions=" VIRELKO_LSAN_SUPPRESSIONS; }
#endif

namespace {

// A modal form shown in a test closes at once with the result it holds (mrCancel if none).
int close_modal_at_once(TForm& form) { return form.ModalResult() != mrNone ? form.ModalResult() : mrCancel; }

// Each test starts from the same state: nothing queued or recorded, the real clock, the fake
// player, and the services of this main, whatever the test before it installed.
class PlatformReset : public testing::EmptyTestEventListener {
 public:
  explicit PlatformReset(ScriptedDialogs* dialogs) : dialogs_(dialogs) {}
  void OnTestStart(const testing::TestInfo&) override {
    dialogs_->Reset();
    SetDialogService(dialogs_);
    fake_media::Install();
    fake_media::ClearCalls();
    SetModalRunner(close_modal_at_once);
    UnpinClock();
    UnpinMonotonicClock();
    set_write_point_hook({});
  }

 private:
  ScriptedDialogs* dialogs_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  // The tests stop processes, not the machine: files need not reach the disk before they go on.
  set_disk_sync(false);
  Application->Initialize(argc, argv);

  static ScriptedDialogs dialogs;
  SetDialogService(&dialogs);
  SetTestDialogs(&dialogs);
  fake_media::Install();
  SetModalRunner(close_modal_at_once);

  testing::UnitTest::GetInstance()->listeners().Append(new PlatformReset(&dialogs));
  return RUN_ALL_TESTS();
}
