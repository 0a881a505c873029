#include <gtest/gtest.h>

#include "platform/exceptions.h"
#include "platform/mediaplayer.h"
#include "platform/user_actions.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_windows.h"

namespace {

using SettingsPage = UiWindowsTest;

// The seven controls that the phrase-list setting enables and disables.
std::vector<TControl*> phrase_controls(TfMain& m) {
  return {m.l_disp_detail, m.e_max_phrase, m.e_max_sample, m.cbAllPhrase, m.cbAllSample, m.l_max_phrase, m.l_max_sample};
}

TEST_F(SettingsPage, PhraseListSwitchSetsItsControlsAndTheAllBoxesSetTheirPairs) {
  m().rbPhraseList0->SetChecked(true);
  for (TControl* c : phrase_controls(m())) EXPECT_FALSE(c->Enabled()) << UnicodeToUtf8(c->Name());
  EXPECT_TRUE(m().ud_max_phrase->Enabled());
  EXPECT_TRUE(m().ud_max_sample->Enabled());

  // Turning the list on enables the count edit even while "All Phrases Display" is checked.
  m().cbAllPhrase->SetChecked(true);
  m().rbPhraseList1->SetChecked(true);
  for (TControl* c : phrase_controls(m())) EXPECT_TRUE(c->Enabled()) << UnicodeToUtf8(c->Name());

  // A click on the check box sets the pair right again.
  m().cbAllPhraseClick(nullptr);
  EXPECT_FALSE(m().e_max_phrase->Enabled());
  EXPECT_FALSE(m().l_max_phrase->Enabled());
  m().cbAllPhrase->SetChecked(false);
  EXPECT_TRUE(m().e_max_phrase->Enabled());
  EXPECT_TRUE(m().l_max_phrase->Enabled());

  m().cbAllSample->SetChecked(true);
  EXPECT_FALSE(m().e_max_sample->Enabled());
  EXPECT_FALSE(m().l_max_sample->Enabled());
  EXPECT_TRUE(m().e_max_phrase->Enabled());
}

TEST_F(SettingsPage, UserDictionarySwitchSetsTheSearchFlag) {
  m().rbUserDic1->SetChecked(true);
  EXPECT_EQ(m().ud_use, 1);
  m().rbUserDic0->SetChecked(true);
  EXPECT_EQ(m().ud_use, 0);
}

TEST_F(SettingsPage, SettingsMenuAlwaysOpensTheFirstSettingsPage) {
  m().PageControl5->SetActivePage(m().ts_set1);
  m().PageControl2->SetActivePage(m().ts_history);
  m().Settings1->Click();
  EXPECT_EQ(m().PageControl5->ActivePage(), m().ts_set0);
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_set);
}

// The settings sheet has no tab; a click on any visible tab, the first included, leaves it.
TEST_F(SettingsPage, AClickOnATabLeavesTheSettingsSheet) {
  TPageControl* pages = m().PageControl2;
  for (int i = 0; i < pages->PageCount(); ++i) {
    TTabSheet* page = pages->Pages(i);
    page->SetTabVisible(page == m().ts_find || page == m().ts_browser || page == m().ts_history);
  }
  m().Show();
  for (TTabSheet* tab : {m().ts_find, m().ts_browser, m().ts_history}) {
    SCOPED_TRACE(UnicodeToUtf8(tab->Name()));
    m().Settings1->Click();
    UserSelectPage(pages, tab);
    EXPECT_EQ(pages->ActivePage(), tab);
  }
}

TEST_F(SettingsPage, ExitClosesTheMainWindowThroughItsCloseHandler) {
  int closes = 0;
  m().OnClose = [&](TObject*, TCloseAction&) { ++closes; };
  m().Show();
  m().mmExit1->Click();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(m().Visible());
}

TEST_F(SettingsPage, FontSizeChangeRebuildsThePageHead) {
  m().e_font_size->SetText(u"14");
  m().ud_font_size->SetPosition(14);
  m().e_font_sizeChange(nullptr);
  EXPECT_EQ(m().FontSizePt, u"14");
  EXPECT_NE(m().JpSpanOpener.find(u"font-size:14pt"), UnicodeString::npos);
}

TEST_F(SettingsPage, MaintenanceOnShowsItsControls) {
  m().rbMainte1->SetChecked(true);
  EXPECT_TRUE(m().p_mainte->Visible());
  EXPECT_TRUE(m().ts_mainte->TabVisible());
}

TEST_F(SettingsPage, InputModeButtonsSetTheInputFont) {
  m().rbInputMode1->SetChecked(true);
  EXPECT_EQ(m().eInput->Font().Charset(), SHIFTJIS_CHARSET);
  m().rbInputMode0->SetChecked(true);
  EXPECT_EQ(m().eInput->Font().Charset(), RUSSIAN_CHARSET);
}

TEST_F(SettingsPage, StressEditsAndBarSettleOnEachOther) {
  // A number beyond the bar's end puts the bar at the end, which is written back.
  m().e_rik->SetText(u"35");
  EXPECT_TRUE(m().rb_rik0->Checked());
  EXPECT_EQ(m().TrackBar2->Position(), 29);
  EXPECT_EQ(m().e_rik->Text(), u"29");

  // With "No.2" selected the bar writes into the second edit only.
  m().rb_rik1->SetChecked(true);
  EXPECT_EQ(m().TrackBar2->Position(), 0);  // the second edit's "0"
  m().TrackBar2->SetPosition(7);
  EXPECT_EQ(m().e_rik2->Text(), u"7");
  EXPECT_EQ(m().e_rik->Text(), u"29");

  // Clicking into an edit selects its position and moves the bar to its number.
  m().e_rik->Click();
  EXPECT_TRUE(m().rb_rik0->Checked());
  EXPECT_EQ(m().TrackBar2->Position(), 29);
  m().e_rik2->Click();
  EXPECT_TRUE(m().rb_rik1->Checked());
  EXPECT_EQ(m().TrackBar2->Position(), 7);
}

TEST_F(SettingsPage, StressEditWithoutANumberRaisesTheConversionErrorAndKeepsTheBar) {
  m().TrackBar2->SetPosition(4);
  for (const UnicodeString bad : {u"", u"abc"}) {
    // The change event's error is shown and the program goes on; the handlers themselves raise it.
    dialogs_.Reset();
    m().e_rik->SetText(bad);
    ASSERT_FALSE(dialogs_.Shown().empty()) << UnicodeToUtf8(bad);
    EXPECT_EQ(dialogs_.Shown().back().text, u"'" + bad + u"' is not a valid integer value");
    EXPECT_THROW(m().e_rikChange(nullptr), EConvertError) << UnicodeToUtf8(bad);
    EXPECT_THROW(m().rb_rik0Click(nullptr), EConvertError) << UnicodeToUtf8(bad);
    EXPECT_EQ(m().TrackBar2->Position(), 4);
  }
  // The user's typing goes the same way.
  dialogs_.Reset();
  UserType(m().e_rik, u"x");
  EXPECT_EQ(m().e_rik->Text(), u"abcx");
  EXPECT_EQ(m().TrackBar2->Position(), 4);
  ASSERT_FALSE(dialogs_.Shown().empty());
  EXPECT_EQ(dialogs_.Shown().back().text, u"'abcx' is not a valid integer value");
}

TEST_F(SettingsPage, VoiceButtonPlaysTheSoundFileOfTheDetailView) {
  fake_media::Install();
  fake_media::ClearCalls();
  TempDir dir;
  const std::string sound = dir.write("v000123.mp3", "ID3");

  m().MediaPlayer1->SetFileName(Utf8ToUnicode(sound));
  m().b_voiceClick(nullptr);
  const std::vector<std::string> expected = {"open " + sound, "play " + sound};
  EXPECT_EQ(fake_media::Calls(), expected);

  // A file that cannot be opened raises the player's error; nothing is played.
  fake_media::ClearCalls();
  m().MediaPlayer1->SetFileName(Utf8ToUnicode(dir.file("missing.mp3")));
  EXPECT_THROW(m().b_voiceClick(nullptr), Exception);
  for (const auto& call : fake_media::Calls()) EXPECT_NE(call.rfind("play", 0), 0u) << call;
}

}  // namespace
