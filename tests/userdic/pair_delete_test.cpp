// Deleting word pairs, checked against a model: two dictionaries whose pairs share words, texts,
// notes and pair records are written by the tests' writer; pairs are deleted through the button in
// several orders, and after every deletion the files must hold what the writer writes for the pairs
// left (addresses and stale bytes aside) and be consistent.
#include "userdic/pair_delete.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "app/messages.h"
#include "store/word_key_lookup.h"
#include "store/write_points.h"
#include "tests/userdic/userdic_fixture.h"
#include "userdic/pair_records.h"

namespace {

using udic_fixture::PairSpec;
using udic_fixture::UserDictionaries;

// A pair as a dictionary lists it.
struct Listing {
  int32_t dic;
  PairSpec pair;
};

class PairDeleteTest : public BuiltUserDicTest {
 protected:
  void SetUp() override {
    BuiltUserDicTest::SetUp();
    add_table_words();
    install();
    // Read from the built-in files only (no user file may be open before the user files are written).
    stol_text_ = f_key_find(m(), u"стол", 8, 0, 0);
    builtin_pair_at_ = builtin_pair_address();
    furniture_ = builtin_pair_note();
    ASSERT_GT(stol_text_, 0);
    ASSERT_GT(furniture_, 0);
  }

  // The dictionaries holding the listings whose flags are set (all when none are given). Every
  // model makes the same words, texts and notes in the same order, so their ids agree.
  UserDictionaries model(const std::vector<bool>& present = {}) {
    UserDictionaries u;
    u.add_dictionary(1, u"Первый");
    u.add_dictionary(2, u"Второй");
    const int32_t tsubasa = u.add_japanese(u"翼", u"つばさ");
    const int32_t tori = u.add_japanese(u"鳥", u"とり");
    const int32_t often = u.add_note(u"よく使う");
    const int32_t old = u.add_note(u"古い");
    const int32_t ptitsa = u.add_word({.text = u"птица", .rik = 3, .pos = 4});
    // A user word whose text the built-in store holds (stressed otherwise than the built-in стол).
    const int32_t stol2 = u.add_word({.text = u"стол", .rik = 2, .pos = 1, .text_id = stol_text_});
    const int32_t yolka = u.add_word({.text = u"елка", .rik = 101, .note = old});  // ёлка, stressed on its ё
    // A word with a note whose two translations have none.
    const int32_t moskva = u.add_word({.text = u"Москва", .rik = 6, .note = often});
    const int32_t big_table = u.add_phrase({.words = {{.text = u"большой", .rik = 6}, {.text = u"стол", .text_id = stol_text_}}});
    const int32_t blue_bird = u.add_phrase({.words = {{.text = u"синяя", .rik = 2}, {.text = u"птица", .rik = 3}}});
    const std::vector<Listing> all = {
        // The first pair record of du03_0 stands where the built-in pair's stands in d03_0.
        {1, {.i_mid = stol_, .s_r2j = 2, .i_mid_jp = tsukue_, .translation = u"机", .row = u"стол / 机 [つくえ]",
             .word_note = furniture_}},
        {1, {.i_mid = ptitsa, .i_mid_jp = tori, .translation = u"鳥", .row = u"птица / 鳥 [とり]"}},
        {1, {.i_mid = stol2, .i_mid_jp = tsubasa, .i_dsc = often, .translation = u"翼", .row = u"стол / 翼 [つばさ]"}},
        {1, {.i_mid = yolka, .i_mid_jp = tori, .field = 3, .translation = u"【航空学】鳥", .row = u"елка / 【航空学】鳥 [とり]"}},
        {1, {.i_mid = moskva, .s_r2j = 1, .i_mid_jp = inu_, .translation = u"犬", .row = u"Москва / 犬 [いぬ]"}},
        {1, {.i_mid = moskva, .s_r2j = 2, .i_mid_jp = tsubasa, .translation = u"翼", .row = u"Москва / 翼 [つばさ]"}},
        {1, {.i_mid = stol_, .s_r2j = 1, .i_mid_jp = tsukue_, .i_dsc = furniture_, .translation = u"机",
             .row = u"стол / 机 [つくえ]", .word_note = furniture_, .builtin = true}},
        {1, {.i_mid = big_table, .i_mid_jp = tsubasa, .translation = u"翼", .row = u"большой стол / 翼 [つばさ]"}},
        {2, {.i_mid = ptitsa, .i_mid_jp = tori, .translation = u"鳥", .row = u"птица / 鳥 [とり]"}},
        {2, {.i_mid = big_table, .i_mid_jp = tsubasa, .translation = u"翼", .row = u"большой стол / 翼 [つばさ]"}},
        {2, {.i_mid = blue_bird, .i_mid_jp = tsubasa, .i_dsc = old, .translation = u"翼", .row = u"синяя птица / 翼 [つばさ]"}},
        {2, {.i_mid = moskva, .s_r2j = 1, .i_mid_jp = inu_, .translation = u"犬", .row = u"Москва / 犬 [いぬ]"}},
        {2, {.i_mid = stol_, .s_r2j = 1, .i_mid_jp = tsukue_, .i_dsc = furniture_, .translation = u"机",
             .row = u"стол / 机 [つくえ]", .word_note = furniture_, .builtin = true}},
    };
    listings_ = all;
    for (size_t i = 0; i < all.size(); ++i) {
      if (present.empty() || present[i]) u.add_pair(all[i].dic, all[i].pair);
    }
    return u;
  }

  UnicodeString key_of(const Listing& l) { return pair_key_line(m(), {l.pair.i_mid, l.pair.s_r2j}); }

  void delete_listing(const Listing& l) {
    select_dictionary(l.dic);
    ASSERT_GE(select_pair(key_of(l)), 0) << UnicodeToUtf8(key_of(l));
    dialogs_.AnswerButton(IDYES);
    m().b_word_del->Click();
  }

  // What the writer writes for the listings left.
  std::string expected(const std::vector<bool>& present) { return described(model(present)); }

  int32_t stol_text_ = 0, builtin_pair_at_ = 0, furniture_ = 0;
  std::vector<Listing> listings_;
};

TEST_F(PairDeleteTest, EveryOrderOfDeletionsLeavesWhatTheWriterWritesForThePairsLeft) {
  const UserDictionaries all = model();
  ASSERT_EQ(builtin_pair_at_, 4);  // the fault this covers needs the first record of both files
  std::mt19937 random(20240403);
  for (int run = 0; run < 5; ++run) {
    write_user_dictionaries(all);
    // The first run deletes the built-in pairs while the user pair whose record stands where theirs
    // does is still there; the others go in random orders.
    std::vector<size_t> order(listings_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = order.size() - 1 - i;
    if (run > 0) std::shuffle(order.begin(), order.end(), random);
    std::vector<bool> present(listings_.size(), true);
    for (size_t step = 0; step < order.size(); ++step) {
      const Listing& l = listings_[order[step]];
      SCOPED_TRACE("run " + std::to_string(run) + ", deletion " + std::to_string(step + 1) + ": dictionary " +
                   std::to_string(l.dic) + " " + UnicodeToUtf8(l.pair.row));
      delete_listing(l);
      present[order[step]] = false;
      ASSERT_EQ(problems(), "");
      ASSERT_EQ(udic_check::describe_user_dictionaries(voice()), expected(present));
    }
    close_store_files(m());
    fx_->open(m());
  }
  EXPECT_EQ(dialogs_.ShownTexts().size(), 5 * listings_.size());  // the questions, nothing else
}

TEST_F(PairDeleteTest, ThePairAsksFirstAndTheNextLineIsSelected) {
  write_user_dictionaries(model());
  select_dictionary(1);
  const int count = m().lb_user_word->Count();
  select_pair(key_of(listings_[7]));
  const UnicodeString line = m().lb_user_word->Items()[m().lb_user_word->ItemIndex()];
  dialogs_.AnswerButton(IDNO);
  m().b_word_del->Click();
  EXPECT_EQ(m().lb_user_word->Count(), count);
  EXPECT_EQ(dialogs_.ShownTexts().back(), u"ユーザ辞書翻訳ペア(" + line + u")を削除しますか?");
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), expected(std::vector<bool>(listings_.size(), true)));

  // The last line: the new last line is selected; another line: the one that moves into its place.
  for (int line_index : {count - 1, 0}) {
    m().lb_user_word->SetItemIndex(line_index);
    const UnicodeString next = line_index + 1 < m().lb_user_word->Count() ? m().lb_user_word->Items()[line_index + 1]
                                                                       : m().lb_user_word->Items()[line_index - 1];
    dialogs_.AnswerButton(IDYES);
    m().b_word_del->Click();
    EXPECT_EQ(m().lb_user_word->Items()[m().lb_user_word->ItemIndex()], next);
  }
  EXPECT_EQ(m().lb_user_word->Count(), count - 2);
  EXPECT_EQ(dic_row_count(m(), m().lb_dic_num->Items()[0]), IntToStr(count - 2));
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"Первый (" + IntToStr(count - 2) + u" items)");
  EXPECT_EQ(m().ud_use, 0);
  for (int slot : {mf::d03_0, mf::d03_1, mf::d03_2, mf::d1_2, mf::d61_2, mf::d681_1, mf::d8_1}) {
    EXPECT_EQ(m().fp_parked[slot], nullptr) << slot;  // every slot back on its built-in file
  }
}

TEST_F(PairDeleteTest, AFailedWriteUndoesTheWholeDeletion) {
  write_user_dictionaries(model());
  const std::string before = udic_check::describe_user_dictionaries(voice());
  select_dictionary(2);
  select_pair(key_of(listings_[10]));
  const int count = m().lb_user_word->Count();
  int data_writes = 0;
  set_write_point_hook([&](WriteKind kind, const std::string&) { return kind != WriteKind::data || ++data_writes != 6; });
  dialogs_.AnswerButton(IDYES);
  m().b_word_del->Click();
  set_write_point_hook({});
  EXPECT_EQ(udic_check::describe_user_dictionaries(voice()), before);
  EXPECT_EQ(m().lb_user_word->Count(), count);
  ASSERT_EQ(dialogs_.ShownTexts().size(), 2u);
  EXPECT_NE(dialogs_.ShownTexts()[1].find(u" cannot be written."), UnicodeString::npos);
}

}  // namespace
