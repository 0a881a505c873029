// Emptying user files, deleting a user dictionary and deleting all of them.
#include "userdic/user_reset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/messages.h"
#include "app/small_windows.h"
#include "store/file_catalogue.h"
#include "store/write_points.h"
#include "tests/support/main_window_fixture.h"
#include "tests/userdic/userdic_fixture.h"

namespace {

using dictbuild::JpHeadword;
using dictbuild::RuHeadword;
using udic_fixture::UserDictionaries;

// Sets up a built-in dictionary of three Russian words and one Japanese word, over which the tests
// write user dictionaries from model(). The state expected after a deletion is model() again with
// only the surviving numbers.
class UserResetTest : public BuiltUserDicTest {
 protected:
  void SetUp() override {
    BuiltUserDicTest::SetUp();
    // The words go into d_ before install(), which builds the installation from it. Their ids land
    // in ru_ in this order, so ru_[0] is дом and ru_[1] is кот.
    for (const char16_t* word : {u"до'м", u"ко'т", u"ле'с"}) ru_.push_back(d_.add(RuHeadword{.text = word}));
    jp_ = d_.add(JpHeadword{.written = u"家", .reading = u"いえ"});
    install();
  }

  // Dictionaries 1 "Дом" (three pairs of user words and texts), 2 "Пусто" (none) and 3 "Лес" (two
  // pairs, one of them shared with dictionary 1), as far as `numbers` names them.
  UserDictionaries model(const std::vector<int32_t>& numbers) {
    UserDictionaries u;
    const auto has = [&](int32_t n) { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); };
    const char16_t* names[] = {u"Дом", u"Пусто", u"Лес"};
    for (int32_t n : {1, 2, 3}) {
      if (has(n)) u.add_dictionary(n, names[n - 1]);
    }
    const int32_t tori = u.add_japanese(u"鳥", u"とり");
    const int32_t note = u.add_note(u"森で");
    const int32_t ptitsa = u.add_word({.text = u"птица", .rik = 3});
    const int32_t sova = u.add_word({.text = u"сова", .rik = 2, .note = note});
    // Dictionaries 1 and 3 both take this pair, so deleting 3 must drop only its membership there
    // and leave the pair, its word and 鳥 to dictionary 1.
    const udic_fixture::PairSpec shared = {.i_mid = ptitsa, .i_mid_jp = tori, .translation = u"鳥", .row = u"птица / 鳥 [とり]"};
    if (has(1)) {
      u.add_pair(1, shared);
      u.add_pair(1, {.i_mid = ru_[0], .i_mid_jp = jp_, .translation = u"家", .row = u"дом / 家 [いえ]"});
      u.add_pair(1, {.i_mid = ru_[1], .i_mid_jp = tori, .i_dsc = note, .translation = u"鳥", .row = u"кот / 鳥 [とり]"});
    }
    if (has(3)) {
      u.add_pair(3, shared);
      u.add_pair(3, {.i_mid = sova, .i_mid_jp = tori, .translation = u"鳥", .row = u"сова / 鳥 [とり]"});
    }
    return u;
  }

  void delete_row(int row) {
    m().lb_dic_name->SetItemIndex(row);
    m().lb_dic_nameClick(nullptr);
    // The question comes up inside Click(), so the answer has to be waiting before it.
    dialogs_.AnswerButton(IDYES);
    m().b_dic_del->Click();
  }

  bool word_list_files_of(int32_t number) {
    // True as soon as one of the two files exists: a false result proves both gone, a true one
    // does not prove both present.
    return file_exists(UnicodeToUtf8(uw_list_path(m(), number, 0))) ||
           file_exists(UnicodeToUtf8(uw_list_path(m(), number, 1)));
  }

  // Every user file in its empty form: 0 bytes for a text store, a count of 0 for the rest.
  std::string files_not_empty() {
    std::string names;
    for (int slot = 0; slot < uf::kCount; ++slot) {
      const UserFileEntry& e = user_file_entry(slot);
      if (e.base[0] == '\0') continue;
      // The comparison is over the whole file, so one with a zero count but more bytes after it
      // still counts as not empty.
      const std::string empty = e.kind == FileKind::heap ? std::string() : std::string(4, '\0');
      if (read_file(m().path_user[slot]) != empty) names += std::string(e.base) + " ";
    }
    return names;
  }

  std::vector<int32_t> ru_;
  int32_t jp_ = 0;
};

// While pairs exist, s_file_reset returns true for each of the five slots and leaves the files as
// they were, so its result does not tell that anything was emptied. s_file_reset_all empties the
// same data without that condition.
TEST_F(UserResetTest, AGroupIsEmptiedOnlyWhenItsMainIndexHoldsNothing) {
  write_user_dictionaries(model({1, 3}));
  const std::string before = udic_check::describe_user_dictionaries(voice());
  for (int slot : {uf::du03_1, uf::du1_1, uf::du61_1, uf::du8_1, uf::du03_8}) {
    EXPECT_TRUE(s_file_reset(m(), m().path_user[slot]));
  }
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), before);
  EXPECT_TRUE(s_file_reset_all(m()));
  EXPECT_EQ(files_not_empty(), "");
  for (int slot : {mf::d03_0, mf::d1_0, mf::d61_0, mf::d8_0}) EXPECT_EQ(m().fp_parked[slot], nullptr);
}

// The index stays where it was when a row follows and drops by one when the last row goes:
// deleting row 1 of three leaves index 1, deleting row 1 of two leaves index 0.
TEST_F(UserResetTest, DeletingADictionarySelectsTheRowInItsPlaceOrTheNewLastOne) {
  write_user_dictionaries(model({1, 2, 3}));
  // A marker text: any progress shown for the empty dictionary would overwrite it.
  f_progress->Label1->SetCaption(u"untouched");

  delete_row(1);  // the empty dictionary: no progress, the row after it takes its place
  EXPECT_EQ(f_progress->Label1->Caption(), u"untouched");
  EXPECT_EQ(list_items(m().lb_dic_name), (std::vector<UnicodeString>{u"Дом", u"Лес"}));
  EXPECT_EQ(m().lb_dic_name->ItemIndex(), 1);
  // The number comes from the dictionary now in row 1, not from the row: Лес keeps its 3 after
  // dictionary 2 is gone.
  EXPECT_EQ(m().ud_num, 3);
  EXPECT_EQ(m().l_user_dic->Caption(), u"3");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"Лес (2 items)");
  EXPECT_FALSE(word_list_files_of(2));
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(model({1, 3})));

  delete_row(1);  // the last row: the new last row; the pair it shared stays for dictionary 1
  EXPECT_EQ(f_progress->Label1->Caption(), u"2/2");
  EXPECT_EQ(f_progress->ProgressBar1->Position(), 2);
  EXPECT_FALSE(f_progress->Visible());
  EXPECT_EQ(m().lb_dic_name->ItemIndex(), 0);
  EXPECT_EQ(m().ud_num, 1);
  EXPECT_EQ(m().l_user_dic->Caption(), u"1");
  EXPECT_FALSE(word_list_files_of(3));
  EXPECT_EQ(problems(), "");
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(model({1})));
  EXPECT_EQ(m().ud_use, 0);
}

// With no other dictionary to keep a pair, word or note alive, the three pairs take everything
// with them, and the files must end in their empty form, not merely without live entries.
TEST_F(UserResetTest, DeletingTheOnlyDictionaryLeavesEveryFileEmpty) {
  write_user_dictionaries(model({1}));
  delete_row(0);
  EXPECT_EQ(f_progress->Label1->Caption(), u"3/3");
  EXPECT_EQ(m().lb_dic_name->Count(), 0);
  EXPECT_EQ(m().lb_dic_num->Count(), 0);
  EXPECT_EQ(m().ud_num, 0);
  EXPECT_EQ(m().l_user_dic->Caption(), u"0");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"");
  EXPECT_FALSE(m().ts_word_list->TabVisible());
  EXPECT_EQ(files_not_empty(), "");
  EXPECT_FALSE(word_list_files_of(1));
  EXPECT_EQ(problems(), "");
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{u"ユーザ辞書(Дом)を削除しますか?"});
}

// The list names only the pair of сова, so progress runs to 1/1, yet the shared pair must leave
// dictionary 3 as well: the files have to match model({1}), where only dictionary 1 holds it.
TEST_F(UserResetTest, PairsThatTheWordListMissesGoWithTheirDictionary) {
  write_user_dictionaries(model({1, 3}));
  // A damaged word list of dictionary 3 names only one of its two pairs.
  write_file(UnicodeToUtf8(uw_list_path(m(), 3, 0)), "\xEF\xBB\xBF" "сова / 鳥 [とり]\r\n");
  // The literal is split because the digits after \xBF would otherwise be read as part of the hex
  // escape.
  write_file(UnicodeToUtf8(uw_list_path(m(), 3, 1)), "\xEF\xBB\xBF" "016777218001\r\n");
  delete_row(1);
  EXPECT_EQ(f_progress->Label1->Caption(), u"1/1");
  EXPECT_EQ(problems(), "");
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), described(model({1})));
}

TEST_F(UserResetTest, NoAnswerButYesDeletesNothing) {
  write_user_dictionaries(model({1, 3}));
  const std::string before = udic_check::describe_user_dictionaries(voice());
  m().lb_dic_name->SetItemIndex(0);
  dialogs_.AnswerButton(IDNO);
  m().b_dic_del->Click();
  dialogs_.AnswerButton(IDNO);
  m().b_ud_reset->Click();
  // No answer is prepared for the next click; the count of two texts shows that no third question
  // came.
  m().lb_dic_name->SetItemIndex(-1);
  m().b_dic_del->Click();  // no row selected: not even the question
  EXPECT_EQ(dialogs_.ShownTexts().size(), 2u);
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), before);
  EXPECT_EQ(m().lb_dic_name->Count(), 2);
}

TEST_F(UserResetTest, AfterTheAllClearARestartShowsNoDictionary) {
  write_user_dictionaries(model({1, 2, 3}));
  select_dictionary(3);
  dialogs_.AnswerButton(IDYES);
  m().b_ud_reset->Click();
  EXPECT_EQ(dialogs_.ShownTexts(), std::vector<UnicodeString>{u"登録されている全てのユーザ辞書を削除します。よろしいですか?"});
  EXPECT_EQ(m().lb_dic_name->Count(), 0);
  EXPECT_EQ(m().lb_user_word->Count(), 0);
  EXPECT_EQ(m().ud_num, 0);
  EXPECT_EQ(m().l_user_dic->Caption(), u"0");
  EXPECT_FALSE(m().ts_word_list->TabVisible());
  EXPECT_EQ(files_not_empty(), "");
  for (int32_t n : {1, 2, 3}) EXPECT_FALSE(word_list_files_of(n)) << n;
  EXPECT_EQ(problems(), "");

  // The next start reads empty lists; the page, opened with the dictionary remembered before, shows none.
  TfMain& restarted = m();
  // restarted is the same window object, so stale rows are put in by hand: s_dic_list_load has to
  // replace what the lists hold, not add to it.
  restarted.lb_dic_name->Items().Add(u"left over from before");
  restarted.lb_dic_num->Items().Add(u"  3");
  s_dic_list_load(restarted);
  EXPECT_EQ(restarted.lb_dic_name->Count(), 0);
  // A remembered number whose dictionary no longer exists must fall back to 0 when the page opens.
  restarted.ud_num = 3;
  restarted.UserDic1Click(nullptr);
  EXPECT_EQ(restarted.ud_num, 0);
  EXPECT_EQ(restarted.l_user_dic->Caption(), u"0");
  EXPECT_FALSE(restarted.ts_word_list->TabVisible());
}

TEST_F(UserResetTest, AFailedWriteLeavesTheDictionaryAndItsFiles) {
  write_user_dictionaries(model({1, 3}));
  const std::string before = udic_check::describe_user_dictionaries(voice());
  int data_writes = 0;
  // The short circuit counts data writes alone: the first eight pass, the ninth makes 9 != 9 false
  // and fails, and later ones pass again. The deletion is thus stopped partway, after eight data
  // writes have gone through.
  set_write_point_hook([&](WriteKind kind, const std::string&) { return kind != WriteKind::data || ++data_writes != 9; });
  delete_row(0);
  set_write_point_hook({});
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), before);
  EXPECT_TRUE(word_list_files_of(1));
  EXPECT_EQ(m().lb_dic_name->Count(), 2);
  EXPECT_EQ(m().ud_num, 1);
  EXPECT_FALSE(f_progress->Visible());
  ASSERT_EQ(dialogs_.ShownTexts().size(), 2u);
  EXPECT_NE(dialogs_.ShownTexts()[1].find(u" cannot be written."), UnicodeString::npos);
}

}  // namespace
