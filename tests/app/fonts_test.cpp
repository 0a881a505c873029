#include "app/fonts.h"

#include <gtest/gtest.h>

#include "tests/support/ui_windows.h"
#include "userdic/display_scale.h"

namespace {

std::string face(const TControl* control) { return UnicodeToUtf8(control->Font().Name()); }

using Fonts = UiWindowsTest;

TEST_F(Fonts, InputBoxKeepsItsFaceUntilTheLanguageReallyChanges) {
  TEdit* input = m().eInput;
  ASSERT_EQ(input->Font().Charset(), RUSSIAN_CHARSET);
  const int size = input->Font().Size();
  struct Step {
    TRadioButton* TfMain::*mode;
    const char* face;
    uint8_t charset;
  };
  // The initial "Arial" already has the Cyrillic set, so it stays until a switch to Japanese and back.
  const Step steps[] = {
      {&TfMain::rbInputMode0, "Arial", RUSSIAN_CHARSET},
      {&TfMain::rbInputMode1, "MS Gothic", SHIFTJIS_CHARSET},
      {&TfMain::rbInputMode0, "Arial Unicode MS", RUSSIAN_CHARSET},
  };
  for (const auto& step : steps) {
    (m().*step.mode)->SetChecked(true);
    s_font_input(m());
    EXPECT_EQ(face(input), step.face);
    EXPECT_EQ(input->Font().Charset(), step.charset);
    EXPECT_EQ(input->Font().Size(), size);
  }
}

TEST_F(Fonts, LookAheadListIsEmptiedAndAlwaysGetsTheJapaneseFace) {
  TListBox* list = m().lbAssistSelect;
  list->Items().Add(u"дом");
  list->Font().SetName(u"Other");
  list->Font().SetCharset(SHIFTJIS_CHARSET);
  m().rbInputMode1->SetChecked(true);
  s_font_assist(m());
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(face(list), "MS Gothic");

  list->Font().SetName(u"Other");
  list->Font().SetCharset(RUSSIAN_CHARSET);
  m().rbInputMode0->SetChecked(true);
  s_font_assist(m());
  EXPECT_EQ(face(list), "Other");  // already Cyrillic
}

TEST_F(Fonts, CandidateListGetsTheLanguageOfItsRows) {
  m().lbSelect->Items().Add(u"42");
  m().lbWordSelect->Items().Add(u"дом");
  s_font_select(m(), 1);
  EXPECT_EQ(m().lbSelect->Count(), 0);
  EXPECT_EQ(m().lbWordSelect->Count(), 0);
  EXPECT_EQ(face(m().lbWordSelect), "ＭＳ ゴシック");
  EXPECT_EQ(m().lbWordSelect->Font().Charset(), SHIFTJIS_CHARSET);
  s_font_select(m(), 0);
  EXPECT_EQ(face(m().lbWordSelect), "Arial Unicode MS");
  EXPECT_EQ(m().lbWordSelect->Font().Charset(), RUSSIAN_CHARSET);
}

TEST_F(Fonts, TranslationListsAlwaysCarryTheSameLanguageMark) {
  TListBox* popup = fWordTrans->lbWordTrans;
  m().lbTrans->Items().Add(u"7");
  m().lbWordTrans->Items().Add(u"家");
  popup->Items().Add(u"家");
  // They start unlike: the main list with the window's default set, the pop-up with 128.
  for (const uint8_t japanese : {0, 1, 0}) {
    SCOPED_TRACE(japanese);
    s_font_trans(m(), japanese);
    EXPECT_EQ(m().lbTrans->Count() + m().lbWordTrans->Count() + popup->Count(), 0);
    EXPECT_EQ(m().lbWordTrans->Font().Charset(), japanese ? SHIFTJIS_CHARSET : RUSSIAN_CHARSET);
    EXPECT_EQ(popup->Font().Charset(), m().lbWordTrans->Font().Charset());
    EXPECT_EQ(face(popup), face(m().lbWordTrans));
  }
}

TEST_F(Fonts, MaintenanceControlsFollowTheSwitch) {
  for (const bool on : {true, false}) {
    (on ? m().rbMainte1 : m().rbMainte0)->SetChecked(true);
    s_mainte_show(m());
    EXPECT_EQ(m().p_mainte->Visible(), on);
    EXPECT_EQ(m().p_mainte1->Visible(), on);
    EXPECT_EQ(m().ts_mainte->TabVisible(), on);
    EXPECT_EQ(m().l_user_dic->Visible(), on);
    EXPECT_EQ(m().l_user_dic1->Visible(), on);
    EXPECT_EQ(m().cbDecimTblDisp->Visible(), on);
  }
}

TEST_F(Fonts, AssistShowSetsListAndCloseButton) {
  for (const bool visible : {true, false}) {
    s_assist_show(m(), visible);
    EXPECT_EQ(m().lbAssistSelect->Visible(), visible);
    EXPECT_EQ(m().b_AssistSelect->Visible(), visible);
  }
}

TEST_F(Fonts, TouchPadSizes) {
  struct Expect {
    TControl* control;
    int on;
    int off;
  };
  const Expect sizes[] = {
      {m().PageControl2, 16, 8}, {m().lbWordSelect, 16, 8}, {m().lbWordTrans, 16, 8}, {m().lbAssistSelect, 16, 8},
      {m().b_tan_gen, 8, 8},     {m().cb_yomi, 8, 8},       {m().ts_set0, 8, 8},     {m().ts_mainte, 8, 8},
  };
  // The maintenance page's button toggles the touch pad; the radio buttons' handlers apply the sizes.
  m().Button1Click(nullptr);
  ASSERT_TRUE(m().rbTouchPad1->Checked());
  for (const auto& e : sizes) EXPECT_EQ(e.control->Font().Size(), e.on) << UnicodeToUtf8(e.control->Name());
  // A control that takes its font from the main page control grows with it.
  EXPECT_EQ(m().bFind->Font().Size(), 16);
  m().Button1Click(nullptr);
  ASSERT_TRUE(m().rbTouchPad0->Checked());
  for (const auto& e : sizes) EXPECT_EQ(e.control->Font().Size(), e.off) << UnicodeToUtf8(e.control->Name());
}

TEST_F(Fonts, LookAheadSubjectButtonsApplyTheTouchPadSizesToo) {
  m().rbTouchPad1->SetChecked(true);
  m().PageControl2->Font().SetSize(8);
  m().rbAhead0->SetChecked(true);
  EXPECT_EQ(m().PageControl2->Font().Size(), 16);
}

TEST_F(Fonts, ResizeKeepsTheHistoryProportions) {
  m().ts_history->SetHeight(415);
  m().FormResize(nullptr);
  EXPECT_EQ(m().pHistoryRu->Height(), 145);
  EXPECT_EQ(m().pHistoryYomi->Height(), 103);
}

// The history page is not the page shown at start, yet it has the page area's size, so the window's
// resize gives its lists their proportions before the user ever opens it.
TEST_F(Fonts, HistoryPageHasItsProportionsBeforeItIsShown) {
  m().Show();
  ASSERT_NE(m().PageControl2->ActivePage(), m().ts_history);
  const int height = m().ts_history->Height();
  EXPECT_EQ(height, m().ts_find->Height());
  EXPECT_EQ(m().pHistoryRu->Height(), static_cast<int>(height * 0.35));
  EXPECT_EQ(m().pHistoryYomi->Height(), static_cast<int>(height * 0.25));
}

TEST_F(Fonts, DisplayScaleWidensOnlyFor125) {
  struct Case {
    TRadioButton* TfMain::*button;
    long double factor;
    int width;
  };
  // "100%" and "150%" have no click handler: choosing them leaves the width as it was.
  const Case cases[] = {
      {&TfMain::rbDisplayScale0, 1.0L, 500},
      {&TfMain::rbDisplayScale1, 1.25L, 421},
      {&TfMain::rbDisplayScale2, 1.5L, 500},
  };
  for (const auto& c : cases) {
    m().SetWidth(500);
    (m().*c.button)->SetChecked(true);
    EXPECT_EQ(f_disp_scale(m()), c.factor);
    EXPECT_EQ(m().Width(), c.width);
  }
  // The handler itself scales the base width by whatever is checked.
  m().rbDisplayScale1Click(nullptr);
  EXPECT_EQ(m().Width(), 505);
}

TEST_F(Fonts, KeyboardButtonShowsAndHidesTheSameKeyboard) {
  fKeyboard->PageControl1->SetActivePage(fKeyboard->ts_jp);
  m().SpeedButton1Click(nullptr);
  EXPECT_TRUE(fKeyboard->Visible());
  m().SpeedButton1Click(nullptr);
  EXPECT_FALSE(fKeyboard->Visible());
  m().SpeedButton1Click(nullptr);
  EXPECT_EQ(fKeyboard->PageControl1->ActivePage(), fKeyboard->ts_jp);
}

}  // namespace
