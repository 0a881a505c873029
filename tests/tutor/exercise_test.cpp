// Exercise navigation under the three filters, the pick of the next item, the lookup of an item in
// the main window and the main window's tutor button.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "tests/tutor/tutor_fixture.h"
#include "tutor/exercise.h"

namespace {

class ExerciseTest : public TutorTest {
 protected:
  void SetUp() override {
    TutorTest::SetUp();
    t_use_search([this](TfMain& m) { searched_.push_back({m.eInput->Text(), m.eInput->Font().Charset()}); });
  }
  void TearDown() override {
    t_use_search(nullptr);
    TutorTest::TearDown();
  }
  struct Search {
    UnicodeString text;
    uint8_t charset;
  };
  std::vector<Search> searched_;
};

// Moves from a starting position under each filter; the list has marked items at 2 and 4.
TEST_F(ExerciseTest, MovingThroughTheListUnderEachFilter) {
  struct Case {
    const char* name;
    uint8_t filter;
    int kind;  // 0 first, 1 previous, 2 next, 3 last
    int from;
    int to;
  };
  const Case cases[] = {
      {"every item: first", 0, 0, 3, 1},
      {"every item: previous", 0, 1, 3, 2},
      {"every item: previous stays on the first", 0, 1, 1, 1},
      {"every item: previous from no position", 0, 1, 0, 1},
      {"every item: next", 0, 2, 3, 4},
      {"every item: next stays on the last", 0, 2, 5, 5},
      {"every item: last", 0, 3, 1, 5},
      {"marked: first", 1, 0, 5, 2},
      {"marked: previous", 1, 1, 5, 4},
      {"marked: previous with none before stays", 1, 1, 2, 2},
      {"marked: next", 1, 2, 2, 4},
      {"marked: next with none after stays", 1, 2, 4, 4},
      {"marked: last", 1, 3, 1, 4},
      {"unmarked: first", 2, 0, 4, 1},
      {"unmarked: next skips the marked", 2, 2, 1, 3},
      {"unmarked: previous skips the marked", 2, 1, 5, 3},
      {"unmarked: last", 2, 3, 1, 5},
  };
  for (const Case& c : cases) {
    show_level(0, {u"  a", u"* b", u"  c", u"* d", u"  e"});
    main_.ex_word = c.filter;
    tutor_.ecurrent->SetText(IntToStr(c.from));
    t_go(tutor_, c.kind);
    EXPECT_EQ(position(), IntToStr(c.to)) << c.name;
    EXPECT_EQ(tutor_.lbLevel0->ItemIndex(), c.to - 1) << c.name;
  }
  EXPECT_TRUE(searched_.empty());  // moving looks nothing up
}

TEST_F(ExerciseTest, NothingMovesOrIsPickedWhenNoItemIsEligible) {
  show_level(1, {u"  a", u"  b"});
  main_.ex_word = 1;
  tutor_.ecurrent->SetText(u"2");
  for (int kind = 0; kind < 4; ++kind) t_go(tutor_, kind);
  EXPECT_EQ(position(), u"2");
  tutor_.n_rand_prev = 5;
  EXPECT_EQ(t_next_item(tutor_, -1), -1);
  EXPECT_EQ(t_next_item(tutor_, 0), -1);
  EXPECT_EQ(tutor_.n_rand_prev, 5);
}

TEST_F(ExerciseTest, TheRandomPickIsSeededByTheTimeOfDay) {
  std::vector<UnicodeString> lines;
  for (int i = 1; i <= 45; ++i) lines.push_back((i % 9 == 0 ? u"* w" : u"  w") + IntToStr(i));
  show_level(2, lines);  // 40 unmarked items, 5 marked ones
  main_.ex_word = 2;
  PinClock(ClockMoment{2024, 5, 1, 10, 15, 30});
  tutor_.n_rand_prev = 7;
  // seed 600 + 3000 + 3000 + 7 = 6607; 6607 mod 40 + 1 = 8: the eighth unmarked item, "  w8".
  const int32_t index = t_next_item(tutor_, -1);
  EXPECT_EQ(t_item_text(tutor_, u"2", index), u"  w8");
  EXPECT_EQ(tutor_.n_rand_prev, 8);
  EXPECT_EQ(position(), IntToStr(index + 1));
  // A single eligible item is always the pick.
  show_level(2, {u"  a", u"* only", u"  c"});
  main_.ex_word = 1;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t_next_item(tutor_, -1), 1);
  // Marks that disagree with the counter find no item of the rank: nothing is picked.
  tutor_.l_mark->SetCaption(u"3");
  tutor_.n_rand_prev = 1;  // rank 3 at 10:15:30
  EXPECT_EQ(t_next_item(tutor_, -1), -1);
}

TEST_F(ExerciseTest, ThePickInOrderWrapsToTheListsStart) {
  show_level(0, {u"* a", u"  b", u"* c", u"  d"});
  main_.ex_word = 1;
  EXPECT_EQ(t_next_item(tutor_, 1), 2);
  EXPECT_EQ(t_next_item(tutor_, 3), 0);
  main_.ex_word = 2;
  EXPECT_EQ(t_next_item(tutor_, 2), 3);
  main_.ex_word = 0;
  EXPECT_EQ(t_next_item(tutor_, 2), 2);
  EXPECT_EQ(position(), u"3");
}

TEST_F(ExerciseTest, TheLookupDropsTheMarkAndTheFirstParenthesisedPart) {
  struct Case {
    const char16_t* item;
    const char16_t* query;
  };
  const Case cases[] = {
      {u"  книга (ж)", u"книга "},
      {u"* (разг.) ну", u" ну"},
      {u"  да (нет) или", u"да  или"},
      {u"  без скобок  ", u"без скобок"},
      {u"  (без конца", u"(без конца"},
      {u"  конец) (начало", u"конец) "},
      {u"  а (б) в (г)", u"а  в (г)"},
      {u"*", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(t_lookup_query(c.item), c.query) << UnicodeToUtf8(c.item);
}

TEST_F(ExerciseTest, ClickingAnItemSearchesItInTheListsLanguage) {
  show_level(0, {u"  дом", u"* кот (м)"});
  main_.rbInputMode1->SetChecked(true);
  tutor_.lbLevel0->SetItemIndex(1);
  tutor_.lbLevelClick(tutor_.lbLevel0);
  ASSERT_EQ(searched_.size(), 1u);
  EXPECT_EQ(searched_[0].text, u"кот ");
  EXPECT_EQ(searched_[0].charset, RUSSIAN_CHARSET);
  EXPECT_TRUE(main_.rbInputMode0->Checked());
  EXPECT_EQ(main_.PageControl2->ActivePage(), main_.ts_find);
  EXPECT_EQ(position(), u"2");

  tutor_.lbLevel0->SetItemIndex(-1);
  EXPECT_EQ(t_item_click(tutor_), -1);
  EXPECT_EQ(searched_.size(), 1u);

  // A line of a Japanese phrasebook chapter is searched in Japanese.
  tutor_.PageControl1->SetActivePage(tutor_.ts_talk);
  tutor_.rbLang1->SetChecked(false);
  tutor_.l_talk->SetCaption(u"01t01t0001");
  tutor_.l_former->SetCaption(u"01t01t0001");
  tutor_.lbLevel->Items().SetText(u"  パスポート\r\n");
  tutor_.rbLang1->SetChecked(true);
  tutor_.lbLevel->SetItemIndex(0);
  t_item_click(tutor_);
  EXPECT_EQ(searched_.back().text, u"パスポート");
  EXPECT_EQ(searched_.back().charset, SHIFTJIS_CHARSET);
}

TEST_F(ExerciseTest, TheTutorButtonOpensTheTutorThenFeedsARandomWord) {
  write_master();
  tutor_.lbLevel0->Items().SetText(u"  дом\r\n  кот\r\n");
  main_.SetBounds(800, 10, 333, 473);
  main_.b_tutorClick(nullptr);  // hidden: opened on the word page, nothing searched
  EXPECT_TRUE(tutor_.Visible());
  EXPECT_EQ(tutor_.PageControl1->ActivePage(), tutor_.ts_word);
  EXPECT_EQ(tutor_.Left(), 700);  // pulled in: 800 + 333 + 300 is past 1000
  EXPECT_EQ(t_current_id(tutor_), u"0");
  EXPECT_TRUE(searched_.empty());

  main_.rbExerciseSound1->SetChecked(true);
  t_use_search([this](TfMain& m) {
    searched_.push_back({m.eInput->Text(), m.eInput->Font().Charset()});
    EXPECT_EQ(m.tutor_feed, 1);
  });
  main_.b_tutorClick(nullptr);
  ASSERT_EQ(searched_.size(), 1u);
  EXPECT_TRUE(searched_[0].text == u"дом" || searched_[0].text == u"кот");
  EXPECT_EQ(main_.tutor_feed, 0);
  EXPECT_TRUE(fake_media::Calls().empty());  // the search offered no sound

  // With the exercise sound off the word only stands in the input.
  main_.rbExerciseSound0->SetChecked(true);
  main_.b_tutorClick(nullptr);
  EXPECT_EQ(searched_.size(), 1u);
  EXPECT_FALSE(main_.eInput->Text().empty());
  tutor_.Hide();
}

}  // namespace
