// The nested wait: timers and other events go on while it waits, the user's input waits for the
// handler to return, a cap bounds it on the monotonic clock, and a close of the main form ends it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/forms.h"
#include "platform/nested_wait.h"
#include "platform/stdctrls.h"
#include "platform/timer.h"
#include "platform/user_actions.h"

namespace {

// Pinned monotonic time that a timer moves on by 100 ms at every turn of the event loop.
class NestedWaitTest : public testing::Test {
 protected:
  void SetUp() override {
    PinMonotonicClock(0);
    mover_.SetInterval(1);
    mover_.OnTimer = [](TObject*) { AdvanceMonotonicClock(100); };
  }
  static auto until(int64_t ms) {
    return [ms] { return MonotonicMilliseconds() >= ms; };
  }
  TTimer mover_{nullptr, u"mover"};
};

TEST_F(NestedWaitTest, TimersRunWhileTheUsersClickWaitsForTheHandler) {
  TForm form(nullptr, u"fForm");
  auto* button = new TButton(&form, &form, u"b_start");
  form.Show();
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  bool clicked_during_wait = false;
  TTimer user(nullptr, u"user");
  user.SetInterval(1);
  user.OnTimer = [&](TObject*) {
    user.SetEnabled(false);
    UserClick(button);
    clicked_during_wait = true;
  };
  EXPECT_EQ(WaitWithEvents(until(2000), 10000), WaitEnd::kDone);
  EXPECT_TRUE(clicked_during_wait) << "another object's timer fired during the wait";
  EXPECT_GE(MonotonicMilliseconds(), 2000);
  EXPECT_LT(MonotonicMilliseconds(), 2300);
  EXPECT_EQ(clicks, 0) << "the click waits until the handler that waited has returned";
  ProcessUserEvents();
  EXPECT_EQ(clicks, 1);
}

TEST_F(NestedWaitTest, TheCapEndsAWaitWhoseConditionNeverHolds) {
  EXPECT_EQ(WaitWithEvents([] { return false; }, 3000), WaitEnd::kCapped);
  EXPECT_GE(MonotonicMilliseconds(), 3000);
  EXPECT_LT(MonotonicMilliseconds(), 3300);
  const int64_t before = MonotonicMilliseconds();
  EXPECT_EQ(WaitWithEvents([] { return true; }, 3000), WaitEnd::kDone);
  EXPECT_EQ(MonotonicMilliseconds(), before) << "a condition that holds already returns at once";
}

TEST_F(NestedWaitTest, AClosingMainFormEndsTheWaitAndClosesAfterTheHandler) {
  TForm* main = nullptr;
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  main->Show();
  std::vector<UnicodeString> steps;
  main->OnClose = [&](TObject*, TCloseAction&) { steps.push_back(u"closing"); };
  TTimer user(nullptr, u"user");
  user.SetInterval(1);
  user.OnTimer = [&](TObject*) {
    if (MonotonicMilliseconds() < 1000) return;
    user.SetEnabled(false);
    UserCloseForm(main);
  };
  EXPECT_EQ(WaitWithEvents(until(60000), 120000), WaitEnd::kQuit);
  EXPECT_LT(MonotonicMilliseconds(), 1500) << "the wait ended with the close";
  EXPECT_EQ(WaitWithEvents(until(60000), 120000), WaitEnd::kQuit) << "a wait while the program ends";
  steps.push_back(u"handler returned");
  ProcessUserEvents();
  EXPECT_EQ(steps, (std::vector<UnicodeString>{u"handler returned", u"closing"}));
  delete main;
}

}  // namespace
