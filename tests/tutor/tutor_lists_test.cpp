// Showing a list: continuation lines of the user word list joined to the item before them, marked
// and total counts, and what a second showing of the same list leaves alone.
#include <gtest/gtest.h>

#include "tests/tutor/tutor_fixture.h"

namespace {

using TutorListsTest = TutorTest;

// The expected total is the number of lines left after joining, not the number put in: the first
// row puts in four lines and counts 3.
TEST_F(TutorListsTest, ShowingJoinsContinuationLinesOfTheUserListAndCounts) {
  struct Case {
    const char* name;
    int level;
    std::vector<UnicodeString> lines;
    std::vector<UnicodeString> shown;
    const char16_t* marked;
  };
  // In the first row the mark keeps its two columns, while the rest of that line loses its blanks
  // on both sides before the next line is added, so "*  b  " and "tail" give "* btail".
  const Case cases[] = {
      {"a line without a mark goes on the end of the item before it, which is trimmed", 4,
       {u"  a", u"*  b  ", u"tail", u"  c"}, {u"  a", u"* btail", u"  c"}, u"1"},
      {"an empty line disappears", 4, {u"  a", u"", u"  b"}, {u"  a", u"  b"}, u"0"},
      {"an asterisk without a blank is a continuation, not a mark", 4, {u"* a", u"*b"}, {u"* a*b"}, u"1"},
      {"several continuations join in turn", 4, {u"  a", u"b", u"c"}, {u"  abc"}, u"0"},
      {"the first line is never joined nor counted without its mark", 4, {u"x", u"  y"}, {u"x", u"  y"}, u"0"},
      {"level lists keep such lines apart", 0, {u"  a", u"tail", u"* b", u""}, {u"  a", u"tail", u"* b", u""}, u"1"},
  };
  for (const Case& c : cases) {
    // Five rows running use level 4, so a showing with 0 has to join and count afresh even when
    // that list is already the current one.
    show_level(c.level, c.lines);
    EXPECT_EQ(items(t_level_list(tutor_, c.level)), c.shown) << c.name;
    EXPECT_EQ(mark_count(), c.marked) << c.name;
    EXPECT_EQ(total_count(), IntToStr(static_cast<int64_t>(c.shown.size()))) << c.name;
    EXPECT_EQ(t_current_id(tutor_), IntToStr(c.level)) << c.name;
  }
}

TEST_F(TutorListsTest, ShowingTheSameListAgainOnlySetsTheButtons) {
  show_level(1, {u"* a", u"  b"});
  // Two lines could never give 99, so the caption survives only if nothing is counted again.
  tutor_.l_count->SetCaption(u"99");
  tutor_.c_list_chg = 1;
  tutor_.b_snd_start->SetVisible(false);
  t_show_list(tutor_, 1);
  EXPECT_EQ(total_count(), u"99");
  EXPECT_EQ(tutor_.c_list_chg, 1);
  EXPECT_TRUE(tutor_.b_snd_start->Visible());
}

TEST_F(TutorListsTest, ChangingTheLevelTabRecordsTheLevelAndTakesTheSelectedPosition) {
  show_level(0, {u"  a"});
  // The lines go straight into the list box without a showing, so the counts 1 and 3 checked below
  // can come only from the tab change. Item index 1 counts from 0, the position shown counts from
  // 1, hence "2".
  tutor_.lbLevel2->Items().SetText(u"  x\r\n* y\r\n  z\r\n");
  tutor_.lbLevel2->SetItemIndex(1);
  tutor_.pc_level->SetActivePage(tutor_.ts_level2);
  tutor_.pc_levelChange(tutor_.pc_level);
  EXPECT_EQ(main_.ex_level, 2);
  EXPECT_EQ(t_current_id(tutor_), u"2");
  EXPECT_EQ(position(), u"2");
  EXPECT_EQ(mark_count(), u"1");
  EXPECT_EQ(total_count(), u"3");
}

TEST_F(TutorListsTest, AccessorsNeverReachPastTheList) {
  show_level(3, {u"  a", u"  b"});
  EXPECT_EQ(t_item_text(tutor_, u"3", 1), u"  b");
  EXPECT_EQ(t_item_text(tutor_, u"3", 2), u"");
  EXPECT_EQ(t_item_text(tutor_, u"3", -1), u"");
  // Valid indexes here are 0 and 1. Writing to index 5 adds no line, and selecting index 7 leaves
  // nothing selected instead of settling on the last line.
  t_set_item(tutor_, u"3", 5, u"* z");
  t_set_index(tutor_, u"3", 7);
  EXPECT_EQ(t_item_index(tutor_, u"3"), -1);
  EXPECT_EQ(items(tutor_.lbLevel3), (std::vector<UnicodeString>{u"  a", u"  b"}));
  // An identifier longer than one digit leads to lbLevel, the list box that also shows the tables
  // of contents.
  EXPECT_EQ(t_list(tutor_, u"09t01t0011"), tutor_.lbLevel);
}

}  // namespace
