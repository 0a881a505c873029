/*
 * Checks the user dictionary page through the window itself: tests fill or click its controls,
 * then compare captions, list boxes, tabs and files. DicPage puts rows straight into the lists and
 * watches what opening the page selects, while DicCreation adds, renames and selects dictionaries
 * on files of its own. Names and rows stand in two parallel list boxes tied together by index, and
 * ud_num holds the number of the current dictionary. Dialog answers have to be queued before the
 * click that will ask for them.
 */
#include "userdic/dic_page.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "store/user_journal.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/test_files.h"
#include "tests/userdic/userdic_fixture.h"
#include "userdic/dic_list.h"
#include "userdic/dic_row.h"
#include "userdic/word_list.h"

namespace {

// A dictionary row: number (3, blank-padded), protect flag, update time, a 39-character id, the
// pair count with its digit count, the owner's length and the owner.
UnicodeString row(int number, const UnicodeString& flag, const UnicodeString& count) {
  UnicodeString n = IntToStr(number);
  // The number may have up to three digits; with more, the count of blanks would fall below zero.
  n.insert(0, 3 - n.size(), u' ');
  // Columns are fixed up to the id: number at 0, flag at 3, time at 4, id at 18, digit count at
  // 57. The pair count has no fixed width, so its digit count comes first: 25 pairs end the row in
  // "225 4Ivan".
  return n + flag + u"20240403090507" + UnicodeString(39, u'x') + IntToStr(static_cast<int64_t>(count.size())) +
         count + u" 4" + u"Ivan";
}

class DicPage : public UiWindowsTest {
 protected:
  void SetUp() override {
    UiWindowsTest::SetUp();
    // With a name already set, opening the page does not stop at the name prompt.
    m().user_name = u"Ivan";
  }
  // Name and row must be added together, since one index serves both lists.
  void add_dictionary(const UnicodeString& name, int number, const UnicodeString& flag = u"0",
                      const UnicodeString& count = u"2") {
    m().lb_dic_name->Items().Add(name);
    m().lb_dic_num->Items().Add(row(number, flag, count));
  }
};

// The remembered number is looked up in the rows, so 5 selects index 1. When it is missing, as 7
// is, the last row takes over and ud_num becomes 9.
TEST_F(DicPage, OpensOnTheCurrentDictionaryOrTheLastOne) {
  add_dictionary(u"Travel", 1);
  add_dictionary(u"My words", 5, u"0", u"1");
  add_dictionary(u"Work", 9, u"1", u"25");
  struct Case {
    int ud_num;
    int selected;
    int ud_num_after;
    const char16_t* caption;
    bool editable;
  };
  const Case cases[] = {
      {5, 1, 5, u"My words (1 item)", true},
      {7, 2, 9, u"Work (25 items)", false},  // gone: the last one; its protect flag disables renaming
      {1, 0, 1, u"Travel (2 items)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ud_num);
    m().ud_num = c.ud_num;
    // Each case starts on another tab, so the later check of the active page proves that the click
    // switched it.
    m().PageControl2->SetActivePage(m().ts_find);
    m().UserDic1->Click();
    EXPECT_EQ(m().ud_num, c.ud_num_after);
    EXPECT_EQ(m().lb_dic_name->ItemIndex(), c.selected);
    EXPECT_EQ(m().l_user_dic_name->Caption(), c.caption);
    EXPECT_EQ(m().b_dic_edit->Enabled(), c.editable);
    EXPECT_EQ(m().PageControl1->ActivePage(), m().ts_dic_list);
    EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);
  }
  // The label was written in the second case. The third found its number and left the label alone,
  // so it still reads 9 while ud_num is 1.
  EXPECT_EQ(m().l_user_dic->Caption(), u"9");  // shown when the remembered number was replaced
}

// With empty lists there is no last dictionary to fall back on: the stale 3 becomes 0 and the
// word-list tab is hidden, yet the page itself still opens.
TEST_F(DicPage, WithoutDictionariesNoneIsCurrent) {
  m().ud_num = 3;
  m().UserDic1Click(nullptr);
  EXPECT_EQ(m().ud_num, 0);
  EXPECT_EQ(m().l_user_dic->Caption(), u"0");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"");
  EXPECT_FALSE(m().ts_word_list->TabVisible());
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);
}

TEST_F(DicPage, AsksForAUserNameFirst) {
  m().user_name.clear();
  m().disp_mode = 0;
  m().PageControl2->SetActivePage(m().ts_find);
  dialogs_.AnswerText(u"   ");  // blanks only: no name
  m().UserDic1Click(nullptr);
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_find);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, u"Registrate User Name! (within 99 characters)");

  // Blanks are stripped before the cut. Cutting these 123 characters first would keep the two
  // leading blanks and leave 97 letters instead of 99.
  dialogs_.AnswerText(u"  " + UnicodeString(120, u'я') + u" ");
  m().UserDic1Click(nullptr);
  EXPECT_EQ(m().user_name, UnicodeString(99, u'я'));
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);

  // A name once given is not asked again.
  m().UserDic1Click(nullptr);
  EXPECT_EQ(dialogs_.Shown().size(), 2u);
}

// The caption takes as many digits as the row's digit count says, so "6123456" reads as 123456.
// Exactly 1 gives the singular, and 0 the plural.
TEST_F(DicPage, NameCaptionReadsTheCountOfTheRow) {
  struct Case {
    const char16_t* count;
    const char16_t* caption;
  };
  for (const Case c : {Case{u"0", u"Travel (0 items)"}, Case{u"1", u"Travel (1 item)"}, Case{u"123456", u"Travel (123456 items)"}}) {
    s_dic_name_caption(m(), u"Travel", row(12, u"0", c.count));
    EXPECT_EQ(m().l_user_dic_name->Caption(), c.caption);
  }
  // A damaged, short row shows no count rather than failing.
  s_dic_name_caption(m(), u"Travel", u"  1");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"Travel ( items)");
}

// The UTF-8 byte order mark that starts a list file. A list without lines is still written with
// it, so kBom alone means "empty" and "" means nothing was written.
const std::string kBom = "\xEF\xBB\xBF";

// Creating, renaming and selecting dictionaries on an installation of their own.
class DicCreation : public UserDicTest {
 protected:
  void SetUp() override {
    UserDicTest::SetUp();
    // The stamp goes into rows and ids, so a fixed clock lets tests compare them literally: this
    // moment is 20240403090507.
    PinClock({.year = 2024, .month = 4, .day = 3, .hour = 9, .minute = 5, .second = 7});
  }
  // Clicks "Add", answers Yes, then the name prompts with the given answers (none: accepts the
  // offered name).
  void create(std::initializer_list<UnicodeString> names = {}) {
    // The Yes/No question comes before the name prompts. All answers are queued first because the
    // click runs through every dialog before it returns.
    dialogs_.AnswerButton(IDYES);
    for (const UnicodeString& n : names) dialogs_.AnswerText(n);
    m().b_dic_add->Click();
  }
  std::string list_file(const std::string& name) const { return read_file(voice_file(name)); }
};

TEST_F(DicCreation, TheFirstDictionaryGetsNumberOneAndItsFiles) {
  create();
  EXPECT_EQ(m().ud_num, 1);
  ASSERT_EQ(m().lb_dic_num->Count(), 1);
  const UnicodeString row = m().lb_dic_num->Items()[0];
  EXPECT_EQ(row.substr(0, 18), u"  1020240403090507");
  EXPECT_EQ(row.substr(18, 14), u"20240403090507");  // the id begins with the stamp
  // One digit, the count 0, the owner's length in two columns, then the owner.
  EXPECT_EQ(row.substr(57), u"10 4Ivan");
  EXPECT_EQ(list_items(m().lb_dic_name), std::vector<UnicodeString>{u"user dictionary 1"});
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"user dictionary 1 (0 items)");
  EXPECT_EQ(m().lb_dic_name->ItemIndex(), 0);
  EXPECT_TRUE(m().ts_word_list->TabVisible());
  EXPECT_TRUE(m().b_dic_edit->Enabled());
  // The number is padded with zeros to three digits in the names of the dictionary's own files.
  EXPECT_EQ(list_file("uwl001.mp3"), kBom);
  EXPECT_EQ(list_file("uwn001.mp3"), kBom);
  EXPECT_EQ(list_file("dc_0rrr.mp3"), kBom + "user dictionary 1\r\n");
  EXPECT_EQ(list_file("dc_1rrr.mp3"), kBom + UnicodeToUtf8(row) + "\r\n");
  EXPECT_FALSE(file_exists(user_journal_path(m())));
  EXPECT_EQ(problems(), "");
  // Read back as at the next start.
  s_dic_list_load(m());
  EXPECT_EQ(list_items(m().lb_dic_num), std::vector<UnicodeString>{row});
}

// With 1, 2 and 4 taken the new dictionary gets 3, but its row goes to index 3, after number 4:
// list order is not number order.
TEST_F(DicCreation, NewNumbersFillTheFirstGapAndRowsAreAppended) {
  for (int32_t n : {1, 2, 4}) {
    m().lb_dic_name->Items().Add(default_dic_name(n));
    m().lb_dic_num->Items().Add(make_dic_row(m(), n, u"0", u"20240101000000", UnicodeString(39, u'x'), u"0", u"Ivan"));
  }
  create({u"Travel"});
  EXPECT_EQ(m().ud_num, 3);
  EXPECT_EQ(dic_row_number(m(), m().lb_dic_num->Items()[3]), 3);
  EXPECT_EQ(m().lb_dic_name->Items()[3], u"Travel");
  EXPECT_TRUE(file_exists(voice_file("uwl003.mp3")));
}

TEST_F(DicCreation, NamesAreAskedUpToTenTimesAndCutTo255Characters) {
  // After the tenth empty answer the prompting ends and the dictionary is made with an empty name.
  create({u"", u"", u"", u"", u"", u"", u"", u"", u"", u""});
  EXPECT_EQ(m().lb_dic_name->Items()[0], u"");
  EXPECT_EQ(dialogs_.Shown().size(), 11u);  // the question and ten prompts
  create({UnicodeString(300, u'я')});
  EXPECT_EQ(m().lb_dic_name->Items()[1], UnicodeString(255, u'я'));
}

TEST_F(DicCreation, NoDictionaryWithoutAYesOrAUserName) {
  dialogs_.AnswerButton(IDNO);
  m().b_dic_add->Click();
  m().user_name.clear();
  // The second click is given an empty user name and no Yes, so adding has to end at the name
  // prompt.
  dialogs_.AnswerText(u"");
  m().b_dic_add->Click();
  EXPECT_EQ(m().lb_dic_num->Count(), 0);
  EXPECT_EQ(list_file("dc_1rrr.mp3"), "");
}

// The lists are filled directly, which spares making files for 999 dictionaries. Yes is answered,
// so the refusal cannot be put down to the question; no file numbered 000 may appear either.
TEST_F(DicCreation, ANumberBeyond999IsRefused) {
  for (int32_t n = 1; n <= 999; ++n) {
    m().lb_dic_name->Items().Add(default_dic_name(n));
    m().lb_dic_num->Items().Add(make_dic_row(m(), n, u"0", u"20240101000000", UnicodeString(39, u'x'), u"0", u"Ivan"));
  }
  m().disp_mode = 0;
  dialogs_.AnswerButton(IDYES);
  m().b_dic_add->Click();
  EXPECT_EQ(m().lb_dic_num->Count(), 999);
  EXPECT_FALSE(file_exists(voice_file("uwl000.mp3")));
  EXPECT_EQ(dialogs_.ShownTexts().back(), u"No more User Dictionary can be added: the numbers 1 to 999 are all in use.");
}

// Names and rows are saved in separate files. A rename rewrites the name in dc_0rrr and must leave
// the row exactly as it was.
TEST_F(DicCreation, RenamingChangesTheNameOnlyAndIsSaved) {
  create();
  const UnicodeString row = m().lb_dic_num->Items()[0];
  dialogs_.AnswerText(u"Поездки");
  m().b_dic_edit->Click();
  EXPECT_EQ(m().lb_dic_name->Items()[0], u"Поездки");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"Поездки (0 items)");
  dialogs_.AnswerText(u"");  // an empty answer keeps the name
  m().b_dic_edit->Click();
  m().b_dic_edit->Click();  // so does Cancel
  EXPECT_EQ(m().lb_dic_name->Items()[0], u"Поездки");
  EXPECT_EQ(m().lb_dic_num->Items()[0], row);
  EXPECT_EQ(list_file("dc_0rrr.mp3"), kBom + "Поездки\r\n");
  EXPECT_EQ(problems(), "");
}

TEST_F(DicCreation, SelectingMakesADictionaryCurrentAndADoubleClickShowsItsWords) {
  create({u"Travel"});
  create({u"Work"});
  // Replaces the first four characters, number and flag, and keeps the rest: "  20..." becomes "
  // 21...".
  m().lb_dic_num->Items().SetStrings(1, u"  21" + m().lb_dic_num->Items()[1].substr(4));  // protected
  m().ud_num = 0;
  m().UserDic1Click(nullptr);  // no dictionary current: the word-list tab is hidden
  EXPECT_FALSE(m().ts_word_list->TabVisible());
  // The handlers work from the selected index, so it is set before each call.
  m().lb_dic_name->SetItemIndex(0);
  m().lb_dic_nameClick(nullptr);
  EXPECT_TRUE(m().ts_word_list->TabVisible());
  EXPECT_EQ(m().ud_num, 1);
  EXPECT_EQ(m().l_user_dic->Caption(), u"1");
  EXPECT_TRUE(m().b_dic_edit->Enabled());
  m().lb_dic_name->SetItemIndex(1);
  m().lb_dic_nameDblClick(nullptr);
  EXPECT_EQ(m().ud_num, 2);
  EXPECT_FALSE(m().b_dic_edit->Enabled());
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"Work (0 items)");
  EXPECT_EQ(m().PageControl1->ActivePage(), m().ts_word_list);
  // The protect flag blocks adding words as well as renaming, though the word list can still be
  // opened.
  EXPECT_FALSE(m().b_word_add->Enabled());
  EXPECT_EQ(m().uw_list_num, 2);
}

// A pair change renews the row at once, in memory, on the page and in the list file.
TEST_F(DicCreation, RenewingTheRowSavesItWithTheNewCountAndTime) {
  create({u"Travel"});
  // Word and key lines must be added in step. The key is nine digits of entry id and three of
  // s_r2j, here 1234 and 1.
  m().lb_user_word->Items().Add(u"собака / 犬 [いぬ]");
  m().lb_user_word_ndx->Items().Add(u"000001234001");
  // Moves the clock past the creation time, so that a renewed stamp can be told from the old one.
  PinClock({.year = 2025, .month = 1, .day = 2, .hour = 3, .minute = 4, .second = 5});
  EXPECT_TRUE(s_dic_row_upd(m()));
  const UnicodeString row = m().lb_dic_num->Items()[0];
  EXPECT_EQ(row.substr(4, 14), u"20250102030405");
  // The row was made with count 0 and the call is passed no count: the 1 comes from the word added
  // to the page.
  EXPECT_EQ(dic_row_count(m(), row), u"1");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"Travel (1 item)");
  EXPECT_EQ(read_file(voice_file("dc_1rrr.mp3")), kBom + UnicodeToUtf8(row) + "\r\n");
}

}  // namespace
