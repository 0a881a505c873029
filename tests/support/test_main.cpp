// The main of every test executable: the platform application runs headless, dialogs are scripted,
// the media player is the recording fake and modal forms never wait for a user.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"

namespace {

// Each test starts with nothing queued or recorded.
class PlatformReset : public testing::EmptyTestEventListener {
 public:
  explicit PlatformReset(ScriptedDialogs* dialogs) : dialogs_(dialogs) {}
  void OnTestStart(const testing::TestInfo&) override {
    dialogs_->Reset();
    fake_media::ClearCalls();
  }

 private:
  ScriptedDialogs* dialogs_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  Application->Initialize(argc, argv);

  static ScriptedDialogs dialogs;
  SetDialogService(&dialogs);
  SetTestDialogs(&dialogs);
  fake_media::Install();
  // A modal form shown in a test closes at once with the result it holds (mrCancel if none).
  SetModalRunner([](TForm& form) { return form.ModalResult() != mrNone ? form.ModalResult() : mrCancel; });

  testing::UnitTest::GetInstance()->listeners().Append(new PlatformReset(&dialogs));
  return RUN_ALL_TESTS();
}
