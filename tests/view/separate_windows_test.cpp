/*
 * Clicks the main window's b_sep button and checks where the separate list and phrase windows
 * appear. The first click shows them and lines up the main window and fTutor beside them, the next
 * hides them, and a later one keeps a position the user changed. disp_mode and the phrase list
 * buttons are set before the click, as they decide the captions and whether fWordPhrase opens.
 */
#include <gtest/gtest.h>

#include "tests/support/ui_windows.h"

namespace {

using SeparateWindows = UiWindowsTest;

// A window put at the screen's edge may be nudged by the width of its frame when it is shown.
constexpr int kFrame = 4;

void expect_at(const TForm* window, int left, int top) {
  EXPECT_NEAR(window->Left(), left, kFrame) << UnicodeToUtf8(window->Name());
  EXPECT_NEAR(window->Top(), top, kFrame) << UnicodeToUtf8(window->Name());
}

TEST_F(SeparateWindows, FirstShowPlacesAndTitlesThePopupsThenTheButtonCloses) {
  m().disp_mode = 0;
  m().SetBounds(200, 50, 333, 473);
  m().rbPhraseList1->SetChecked(true);
  fTutor->Show();

  m().b_sep->Click();
  EXPECT_TRUE(fWordTrans->Visible());
  EXPECT_TRUE(fWordPhrase->Visible());
  expect_at(fWordTrans, 0, 0);
  expect_at(fWordPhrase, 0, fWordTrans->Height());
  expect_at(&m(), fWordPhrase->Width(), 0);
  expect_at(fTutor, m().Left() + m().Width(), m().Top());
  EXPECT_EQ(fWordTrans->Caption(), u"List");
  EXPECT_EQ(fWordPhrase->Caption(), u"Phrase");

  m().b_sep->Click();
  EXPECT_FALSE(fWordTrans->Visible());
  EXPECT_FALSE(fWordPhrase->Visible());
}

TEST_F(SeparateWindows, LaterShowsKeepWhereTheUserPutThePopups) {
  m().disp_mode = 1;
  m().rbPhraseList0->SetChecked(true);
  m().b_sep->Click();
  EXPECT_EQ(fWordTrans->Caption(), u"リスト表示");
  EXPECT_FALSE(fWordPhrase->Visible());  // phrase list off
  m().b_sep->Click();

  fWordTrans->SetLeft(120);
  m().rbPhraseList1->SetChecked(true);
  m().b_sep->Click();
  EXPECT_NEAR(fWordTrans->Left(), 120, kFrame);
  EXPECT_TRUE(fWordPhrase->Visible());
}

TEST_F(SeparateWindows, MainWindowAtTheLeftEdgeStaysWhereItIs) {
  // With Left at 0 the window is not moved beside fWordPhrase, as it was from 200 in the first
  // test.
  m().SetBounds(0, 80, 333, 473);
  m().b_sep->Click();
  expect_at(&m(), 0, 80);
}

}  // namespace
