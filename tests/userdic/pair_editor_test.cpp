/*
 * Opens listed pairs in the editor and checks what its fields, labels and backup controls then
 * hold. SetUp writes a small built-in dictionary and one user dictionary to disk, opens them and
 * fills the two list boxes by hand, so the tests do not depend on the code that lists a
 * dictionary. A test selects a line and clicks a button or calls its handler. Other tests cover
 * adding a pair, a protected dictionary and the jump to the search page.
 */
#include "userdic/pair_editor.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/messages.h"
#include "store/file_slots.h"
#include "tests/support/udic_fixture.h"
#include "tests/support/ui_windows.h"
#include "tools/dictbuild/fixture.h"

namespace {

using dictbuild::JpHeadword;
using dictbuild::RuHeadword;
using dictbuild::Translation;

// The id of the first word added to the user files, 16777217 in decimal, as the key line and the
// labels show it.
constexpr int32_t kUserWord = 0x1000001;

class PairEditorTest : public UiWindowsTest {
 protected:
  // Both dictionaries must be on disk before fx_ opens them, and the built-in words must be added
  // before the user pair.
  void SetUp() override {
    UiWindowsTest::SetUp();
    // The apostrophe follows the stressed vowel, so the stress is letter 3.
    stol_ = d_.add(RuHeadword{.text = u"сто'л", .pos = 1});
    const int32_t taku = d_.add(JpHeadword{.written = u"卓", .reading = u"たく"});
    tsukue_ = d_.add(JpHeadword{.written = u"机", .reading = u"つくえ"});
    // Added first, this is translation 1 of "стол" and 机 becomes translation 2, the number that
    // the key line ends with.
    d_.add(Translation{.ru = stol_, .jp = taku, .text = u"卓"});
    d_.add(Translation{.ru = stol_, .jp = tsukue_, .text = u"机", .note = u"家具"});
    fx_ = std::make_unique<dictbuild::FixtureInstallation>(d_);
    // A user word whose stress falls on its ё (stored as 103), with its note, and a user pair of it
    // with a subject field and a user Japanese word.
    udic_fixture::UserDictionaries u;
    u.add_dictionary(1, u"Travel");
    const int32_t tsubasa = u.add_japanese(u"翼", u"つばさ");
    // Checks the id because the key line below has it written out. The text is stored with е for
    // ё, and 103 says that letter 3 is a stressed ё.
    EXPECT_EQ(u.add_word({.text = u"еще", .rik = 103, .note = u.add_note(u"まだ")}), kUserWord);
    u.add_pair(1, {.i_mid = kUserWord, .s_r2j = 1, .i_mid_jp = tsubasa, .field = 3, .translation = u"【航空学】翼",
                   .row = u"ещё / 【航空学】翼 [つばさ]"});
    u.write(fx_->voice_dir());
    fx_->open(m());
    m().lb_user_word->Items().Add(u"стол / 机 [つくえ]");
    // The two list boxes run in parallel: line i here is the key of row i there, nine digits of
    // word id followed by three of translation number.
    m().lb_user_word_ndx->Items().Add(f_itoa_pad(m(), stol_, 9) + u"002");
    m().lb_user_word->Items().Add(u"ещё / 【航空学】翼 [つばさ]");
    m().lb_user_word_ndx->Items().Add(u"016777217001");
    m().ud_num = 1;
    m().uw_list_num = 1;
  }
  // Releases the installation while the base fixture still stands, the reverse of the order in
  // SetUp.
  void TearDown() override {
    fx_.reset();
    UiWindowsTest::TearDown();
  }
  void open_line(int i) {
    m().lb_user_word->SetItemIndex(i);
    m().b_word_edit->Click();
  }

  dictbuild::Dictionary d_;
  int32_t stol_ = 0, tsukue_ = 0;
  std::unique_ptr<dictbuild::FixtureInstallation> fx_;
};

TEST_F(PairEditorTest, ABuiltInPairOpensFromTheBuiltInFiles) {
  open_line(0);
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user);
  EXPECT_EQ(m().e_new_word_ru->Text(), u"стол");
  // From "сто'л": о is the third letter.
  EXPECT_EQ(m().e_rik->Text(), u"3");
  EXPECT_EQ(m().e_rik2->Text(), u"0");
  EXPECT_TRUE(m().rb_rik0->Checked());
  EXPECT_EQ(m().cb_hin->Text(), u"男性名詞");
  EXPECT_EQ(m().cb_cate->Text(), u"----");
  EXPECT_EQ(m().e_new_word_jp->Text(), u"机");
  EXPECT_EQ(m().e_new_word_yomi->Text(), u"つくえ");
  EXPECT_EQ(m().Memo5->Text(), u"家具");
  EXPECT_EQ(m().Memo4->Text(), u"");
  EXPECT_EQ(m().li_mid->Caption(), IntToStr(stol_));
  EXPECT_EQ(m().ls_r2j->Caption(), u"2");
  EXPECT_EQ(m().li_mid_jp->Caption(), IntToStr(tsukue_));
  // The _bak controls get the values as opened.
  EXPECT_EQ(m().e_new_word_jp_bak->Text(), u"机");
  EXPECT_EQ(m().cb_hin_bak->Text(), u"男性名詞");
  EXPECT_EQ(m().fp_parked[mf::d03_1], nullptr);  // the shared handles are back on the built-in files
}

TEST_F(PairEditorTest, AUserPairOpensWithItsFieldItsReadingAndTheStressOfItsYo) {
  m().TrackBar2->SetPosition(5);
  open_line(1);
  // Stored as "еще" with stress 103; opening puts the ё back and shows the stress as 3.
  EXPECT_EQ(m().e_new_word_ru->Text(), u"ещё");
  EXPECT_EQ(m().e_rik->Text(), u"3");
  EXPECT_EQ(m().cb_hin->Text(), u"-----");
  EXPECT_EQ(m().Memo4->Text(), u"まだ");
  EXPECT_EQ(m().cb_cate->Text(), u"航空学");
  EXPECT_EQ(m().cb_cate->ItemIndex(), 3);
  EXPECT_EQ(m().e_new_word_jp->Text(), u"翼");
  EXPECT_EQ(m().e_new_word_yomi->Text(), u"つばさ");
  EXPECT_EQ(m().Memo5->Text(), u"");
  // The same number appears in several labels because ids are counted separately for each kind of
  // record: li_mid and li_mid_jp name different records. li_dsc_jp is 0 since the pair has no
  // note.
  const std::pair<TLabel*, UnicodeString> numbers[] = {
      {m().li_mid, u"16777217"}, {m().ls_r2j, u"1"},         {m().lsc_hin, u"0"},
      {m().ls_cate, u"3"},       {m().li_mid_jp, u"16777217"}, {m().li_tanh, u"16777217"},
      {m().li_tanf, u"16777217"}, {m().li_dsc_jp, u"0"},
  };
  for (const auto& [label, text] : numbers) EXPECT_EQ(label->Caption(), text) << UnicodeToUtf8(label->Name());
  EXPECT_EQ(m().TrackBar2_bak->Position(), m().TrackBar2->Position());
  EXPECT_EQ(m().ud_use, 0);  // the bracket closed again
}

TEST_F(PairEditorTest, AProtectedDictionaryShowsItsPairsButCannotSaveThem) {
  // The enabled state comes first, so the second round shows that opening a pair also turns the
  // buttons off.
  for (bool editable : {true, false}) {
    m().b_dic_edit->SetEnabled(editable);
    m().lb_user_word->SetItemIndex(0);
    m().lb_user_wordDblClick(nullptr);
    EXPECT_EQ(m().b_word_reg->Enabled(), editable);
    EXPECT_EQ(m().b_word_save->Enabled(), editable);
    EXPECT_EQ(m().e_new_word_ru->Text(), u"стол");
  }
}

TEST_F(PairEditorTest, WithoutASelectedLineNothingOpens) {
  // Starts on the list page, so that a switch to the editor would be noticed.
  m().PageControl2->SetActivePage(m().ts_user_list);
  m().lb_user_word->SetItemIndex(-1);
  m().b_word_edit->Click();
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);
  EXPECT_EQ(m().e_new_word_ru->Text(), u"");
}

TEST_F(PairEditorTest, AddingTakesTheSearchWordIntoTheEmptyFieldOfItsLanguage) {
  m().eInput->SetText(u"собака");
  // A protected dictionary still lets the page open and the word be taken over; only the two
  // storing buttons are off.
  m().b_dic_edit->SetEnabled(false);
  m().b_word_add->Click();
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user);
  EXPECT_EQ(m().e_new_word_ru->Text(), u"собака");
  EXPECT_FALSE(m().b_word_save->Enabled());
  EXPECT_FALSE(m().b_word_reg->Enabled());
  m().eInput->SetText(u"кошка");
  m().b_word_add->Click();
  EXPECT_EQ(m().e_new_word_ru->Text(), u"собака");  // a filled field is left alone
  // With this mode the search word goes to the Japanese field, which is still empty although the
  // Russian one is filled.
  m().rbInputMode1->SetChecked(true);
  m().eInput->SetText(u"犬");
  m().b_word_add->Click();
  EXPECT_EQ(m().e_new_word_jp->Text(), u"犬");
  m().b_word_cancel->Click();
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);
}

// Calls the handler directly; the word must reach the search box and the search must have run,
// which the filled result list shows.
TEST_F(PairEditorTest, TheWordCheckSearchesTheWordBeingRegistered) {
  m().e_new_word_ru->SetText(u"стол");
  m().b_mnt_user_word_chkClick(nullptr);
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_find);
  EXPECT_EQ(m().eInput->Text(), u"стол");
  EXPECT_GE(m().lbWordSelect->Count(), 1);
}

}  // namespace
