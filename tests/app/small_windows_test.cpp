#include "app/small_windows.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/ui_windows.h"

namespace {

using SmallWindows = UiWindowsTest;

TEST_F(SmallWindows, AboutBoxShowsTheVersionOfTheMaintenancePageAndClosesWithOk) {
  bool shown_modal = false;
  UnicodeString shown_version;
  // The box is modal: its OK button, clicked while it shows, ends the wait.
  fVersion->OnShow = [&](TObject*) {
    shown_modal = fVersion->Modal();
    shown_version = fVersion->lbVer->Caption();
    fVersion->Button1->Click();
  };
  m().AboutVIRELKO1->Click();
  EXPECT_TRUE(shown_modal);
  EXPECT_EQ(shown_version, u"Version 2.09.050");
  EXPECT_FALSE(fVersion->Visible());

  // The text is rebuilt at every opening.
  m().lbVer2->SetCaption(u".051");
  m().AboutVIRELKO1Click(nullptr);
  EXPECT_EQ(shown_version, u"Version 2.09.051");
}

// Every text of the About box shows whole: each fits its text, none overlaps the next or the OK
// button, and all lie inside the box.
TEST_F(SmallWindows, AboutBoxShowsEveryTextWhole) {
  std::vector<TControl*> shown;
  fVersion->OnShow = [&](TObject*) {
    shown = {fVersion->Label1, fVersion->lbVer, fVersion->Label5, fVersion->Button1};
    fVersion->Button1->Click();
  };
  m().AboutVIRELKO1->Click();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_GE(fVersion->Label1->Height(), 48) << "the title's letters are 48 pixels high";
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(UnicodeToUtf8(shown[i]->Name()));
    EXPECT_GE(shown[i]->Left(), 0);
    EXPECT_LE(shown[i]->Left() + shown[i]->Width(), fVersion->ClientWidth());
    EXPECT_LE(shown[i]->Top() + shown[i]->Height(), fVersion->ClientHeight());
    if (i + 1 < shown.size()) EXPECT_LE(shown[i]->Top() + shown[i]->Height(), shown[i + 1]->Top());
  }
}

TEST_F(SmallWindows, ProgressRunShowsEachStepAndEndsFull) {
  m().disp_mode = 1;
  constexpr int kSteps = 4;
  progress_begin(m(), u"User Dictionary Deletion", u"ユーザ辞書の削除", kSteps);
  EXPECT_TRUE(f_progress->Visible());
  EXPECT_EQ(f_progress->Caption(), u"ユーザ辞書の削除");
  EXPECT_EQ(f_progress->Label1->Caption(), u"0/4");
  EXPECT_EQ(f_progress->ProgressBar1->Position(), 0);
  TempDir dir;
  std::string first_look;
  for (int k = 1; k <= kSteps; ++k) {
    progress_step(m(), k, kSteps);
    // What the window shows now, while the loop still holds the window thread.
    EXPECT_EQ(f_progress->Label1->Caption(), IntToStr(k) + u"/4");
    EXPECT_EQ(f_progress->ProgressBar1->Position(), k);
    const std::string grab = dir.file("step" + std::to_string(k) + ".png");
    ASSERT_TRUE(f_progress->GrabToPng(grab));
    if (k == 1) {
      first_look = TempDir::read(grab);
    } else if (k == kSteps) {
      EXPECT_NE(TempDir::read(grab), first_look);
    }
  }
  EXPECT_EQ(f_progress->ProgressBar1->Position(), f_progress->ProgressBar1->Max());
  progress_end(m());
  EXPECT_FALSE(f_progress->Visible());
  EXPECT_EQ(f_progress->Label1->Caption(), u"4/4");
}

}  // namespace
