#include <gtest/gtest.h>

#include "tests/support/ui_windows.h"

namespace {

using SeparateWindows = UiWindowsTest;

TEST_F(SeparateWindows, FirstShowPlacesAndTitlesThePopupsThenTheButtonCloses) {
  m().disp_mode = 0;
  m().SetBounds(200, 50, 333, 473);
  m().rbPhraseList1->SetChecked(true);
  fTutor->Show();

  m().b_sep->Click();
  EXPECT_TRUE(fWordTrans->Visible());
  EXPECT_TRUE(fWordPhrase->Visible());
  EXPECT_EQ(fWordTrans->Left(), 0);
  EXPECT_EQ(fWordTrans->Top(), 0);
  EXPECT_EQ(fWordPhrase->Left(), 0);
  EXPECT_EQ(fWordPhrase->Top(), fWordTrans->Height());
  EXPECT_EQ(m().Left(), fWordPhrase->Width());
  EXPECT_EQ(m().Top(), 0);
  EXPECT_EQ(fTutor->Left(), m().Left() + m().Width());
  EXPECT_EQ(fTutor->Top(), m().Top());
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
  EXPECT_EQ(fWordTrans->Left(), 120);
  EXPECT_TRUE(fWordPhrase->Visible());
}

TEST_F(SeparateWindows, MainWindowAtTheLeftEdgeStaysWhereItIs) {
  m().SetBounds(0, 80, 333, 473);
  m().b_sep->Click();
  EXPECT_EQ(m().Left(), 0);
  EXPECT_EQ(m().Top(), 80);
}

}  // namespace
