/*
 * Tests how a dictionary's word list moves between its two files and two list boxes, where a line
 * of one box holds the text and the same line of the other its key. ud_num names the current
 * dictionary and uw_list_num the one whose lists are loaded; they can differ until
 * s_word_list_follow runs. s_word_list_btn, called after a page change, loads on the word tab and
 * saves on the dictionary tab, so a sort stays in memory until then.
 */
#include "userdic/word_list.h"

#include <gtest/gtest.h>

#include "tests/support/main_window_fixture.h"
#include "tests/support/test_files.h"
#include "tests/userdic/userdic_fixture.h"
#include "userdic/dic_row.h"

namespace {

// The list files open with this UTF-8 mark, and a list without lines is the mark alone.
const std::string kBom = "\xEF\xBB\xBF";

class WordListTest : public UserDicTest {
 protected:
  // Sets the lists to the given rows and keys (line for line).
  void set_lists(const std::vector<UnicodeString>& rows, const std::vector<UnicodeString>& keys) {
    m().lb_user_word->Items().Clear();
    m().lb_user_word_ndx->Items().Clear();
    for (const UnicodeString& r : rows) m().lb_user_word->Items().Add(r);
    for (const UnicodeString& k : keys) m().lb_user_word_ndx->Items().Add(k);
  }
  void add_dictionary(int32_t number, const UnicodeString& flag = u"0") {
    m().lb_dic_name->Items().Add(u"dictionary " + IntToStr(number));
    m().lb_dic_num->Items().Add(make_dic_row(m(), number, flag, u"20240101000000", UnicodeString(39, u'x'), u"0", u"Ivan"));
  }
  void write_lists(int32_t number, const std::string& rows, const std::string& keys) {
    // The bytes go to the file unchanged, so callers supply the mark and the line ends and can
    // write two files of different length.
    write_file(UnicodeToUtf8(uw_list_path(m(), number, 0)), rows);
    write_file(UnicodeToUtf8(uw_list_path(m(), number, 1)), keys);
  }
  void show_word_tab() {
    // The page must be active before s_word_list_btn runs, as the routine goes by it to choose
    // between loading and saving.
    m().PageControl1->SetActivePage(m().ts_word_list);
    s_word_list_btn(m());
  }
  void show_dictionary_tab() {
    m().PageControl1->SetActivePage(m().ts_dic_list);
    s_word_list_btn(m());
  }
};

// The number is padded to three digits and a longer one keeps its last three: 7 gives 007, 1234
// gives 234. f_uw_list_path takes it from ud_num.
TEST_F(WordListTest, EachDictionaryHasTwoListFilesNamedByItsNumber) {
  struct Case {
    int32_t number;
    const char* rows;
    const char* keys;
  };
  for (const Case& c : {Case{7, "uwl007.mp3", "uwn007.mp3"}, Case{123, "uwl123.mp3", "uwn123.mp3"},
                        Case{1234, "uwl234.mp3", "uwn234.mp3"}}) {
    m().ud_num = c.number;
    EXPECT_EQ(f_uw_list_path(m(), 0), Utf8ToUnicode(voice_file(c.rows)));
    EXPECT_EQ(f_uw_list_path(m(), 1), Utf8ToUnicode(voice_file(c.keys)));
  }
}

TEST_F(WordListTest, RussianOrderFoldsCapitalsAndYoAndBreaksTiesByTheKey) {
  // Key 4003 is given ahead of 4002 for the same row text, so only the key can bring 4002 forward.
  // 4001 still comes after both, because 猫 sorts before 雄猫 and the translation is compared before
  // the key. Ёлка precedes ель since it is compared as елка, and к comes before ь.
  set_lists({u"котёнок / 子猫 [こねこ]", u"кот / 猫 [ねこ]", u"Ёлка / もみの木 [もみのき]", u"ель / もみ [もみ]",
             u"кот / 雄猫 [おすねこ]", u"Дом / 家 [いえ]", u"кот / 猫 [ねこ]"},
            {u"000000005001", u"000000004003", u"000000003001", u"000000002001", u"000000004001", u"000000001001",
             u"000000004002"});
  m().lb_user_word->SetItemIndex(2);
  s_word_sort(m(), 1);
  // кот before котёнок (the blank after кот sorts first), Ёлка among the words in е, the same word
  // by its translation and then by its key.
  EXPECT_EQ(list_items(m().lb_user_word),
            (std::vector<UnicodeString>{u"Дом / 家 [いえ]", u"Ёлка / もみの木 [もみのき]", u"ель / もみ [もみ]",
                                        u"кот / 猫 [ねこ]", u"кот / 猫 [ねこ]", u"кот / 雄猫 [おすねこ]",
                                        u"котёнок / 子猫 [こねこ]"}));
  EXPECT_EQ(list_items(m().lb_user_word_ndx),
            (std::vector<UnicodeString>{u"000000001001", u"000000003001", u"000000002001", u"000000004002",
                                        u"000000004003", u"000000004001", u"000000005001"}));
  EXPECT_EQ(m().lb_user_word->ItemIndex(), 2);  // the selected index stays
}

// нечто has no bracketed reading and leads in spite of its high key, then あめ comes before いぬ.
// Between the two rows read いぬ the Russian word does not decide: собака stays ahead of пёс
// although п sorts before с.
TEST_F(WordListTest, JapaneseOrderGoesByTheReadingAndRowsWithoutOneComeFirst) {
  set_lists({u"собака / 犬 [いぬ]", u"дождь / 雨 [あめ]", u"нечто", u"пёс / 犬 [いぬ]"},
            {u"000000002001", u"000000001001", u"000000009001", u"000000003001"});
  s_word_sort(m(), 2);
  EXPECT_EQ(list_items(m().lb_user_word),
            (std::vector<UnicodeString>{u"нечто", u"дождь / 雨 [あめ]", u"собака / 犬 [いぬ]", u"пёс / 犬 [いぬ]"}));
  EXPECT_EQ(list_items(m().lb_user_word_ndx),
            (std::vector<UnicodeString>{u"000000009001", u"000000001001", u"000000002001", u"000000003001"}));
}

TEST_F(WordListTest, ListsAreSavedWithTheirMarkAndReadBack) {
  add_dictionary(4);
  m().ud_num = 4;
  // Saving goes by uw_list_num, which a load would have set; the lists are filled by hand here, so
  // the test sets it.
  m().uw_list_num = 4;
  set_lists({u"собака / 犬 [いぬ]"}, {u"000000002001"});
  ASSERT_TRUE(s_word_list_save(m()));
  EXPECT_EQ(read_file(voice_file("uwl004.mp3")), kBom + "собака / 犬 [いぬ]\r\n");
  EXPECT_EQ(read_file(voice_file("uwn004.mp3")), kBom + "000000002001\r\n");
  set_lists({}, {});
  s_word_list_load(m());
  EXPECT_EQ(list_items(m().lb_user_word), std::vector<UnicodeString>{u"собака / 犬 [いぬ]"});
  EXPECT_EQ(list_items(m().lb_user_word_ndx), std::vector<UnicodeString>{u"000000002001"});
}

TEST_F(WordListTest, ListFilesOfDifferentLengthsAreReported) {
  m().ud_num = 2;
  // The key file sets the length: three rows against two keys lose c. Further down, one row
  // against two keys gets the second key as its missing text, so both keys keep a line.
  write_lists(2, kBom + "a / あ [あ]\r\nb / び [び]\r\nc\r\n", kBom + "000000001001\r\n000000002001\r\n");
  s_word_list_load(m());
  EXPECT_EQ(list_items(m().lb_user_word), (std::vector<UnicodeString>{u"a / あ [あ]", u"b / び [び]"}));
  write_lists(2, kBom + "a / あ [あ]\r\n", kBom + "000000001001\r\n000000002001\r\n");
  s_word_list_load(m());
  EXPECT_EQ(list_items(m().lb_user_word), (std::vector<UnicodeString>{u"a / あ [あ]", u"000000002001"}));
  ASSERT_EQ(dialogs_.ShownTexts().size(), 2u);
  EXPECT_EQ(dialogs_.ShownTexts()[0], u"s_word_list_load: Files " + Utf8ToUnicode(voice_file("uwl002.mp3")) +
                                          u" (3 lines) and " + Utf8ToUnicode(voice_file("uwn002.mp3")) +
                                          u" (2 lines) do not match.");
}

TEST_F(WordListTest, TheButtonsFollowTheDictionaryAndItsEditability) {
  struct Case {
    const char* what;
    int32_t ud_num;
    bool editable;
    bool has_pairs;
    bool add, edit, del;
  };
  const Case cases[] = {
      {"no dictionary", 0, true, true, false, false, false},
      {"an empty dictionary", 1, true, false, true, false, false},
      {"an empty protected dictionary", 1, false, false, false, false, false},
      {"a dictionary with pairs", 1, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_lists(1, c.has_pairs ? kBom + "a / あ [あ]\r\n" : kBom, c.has_pairs ? kBom + "000000001001\r\n" : kBom);
    // The buttons start the other way round from what is expected of b_word_add, so a state left
    // over from the case before cannot pass for the right one.
    for (TButton* b : {m().b_word_add, m().b_word_edit, m().b_word_del}) b->SetEnabled(!c.add);
    m().ud_num = c.ud_num;
    // The enabled state of b_dic_edit is an input here: it tells the routine whether the
    // dictionary may be edited.
    m().b_dic_edit->SetEnabled(c.editable);
    show_word_tab();
    EXPECT_EQ(m().b_word_add->Enabled(), c.add);
    EXPECT_EQ(m().b_word_edit->Enabled(), c.edit);
    EXPECT_EQ(m().b_word_del->Enabled(), c.del);
    // With ud_num 0 nothing is listed even though the files of dictionary 1 hold a pair.
    EXPECT_EQ(m().lb_user_word->Count(), c.ud_num != 0 && c.has_pairs ? 1 : 0);
    EXPECT_EQ(m().lb_user_word->ItemIndex(), c.ud_num != 0 && c.has_pairs ? 0 : -1);
  }
}

TEST_F(WordListTest, ASortReachesTheFilesWhenTheTabIsLeft) {
  m().ud_num = 3;
  write_lists(3, kBom + "я / 私 [わたし]\r\nа / あ [あ]\r\n", kBom + "000000002001\r\n000000001001\r\n");
  show_word_tab();
  s_word_sort(m(), 1);
  EXPECT_EQ(read_file(voice_file("uwl003.mp3")), kBom + "я / 私 [わたし]\r\nа / あ [あ]\r\n");  // not yet
  show_dictionary_tab();
  EXPECT_EQ(read_file(voice_file("uwl003.mp3")), kBom + "а / あ [あ]\r\nя / 私 [わたし]\r\n");
  EXPECT_EQ(read_file(voice_file("uwn003.mp3")), kBom + "000000001001\r\n000000002001\r\n");
}

// Selecting another dictionary on the dictionary tab changes ud_num, not the lists: they are saved
// for the dictionary they were loaded for, and the next dictionary's are loaded when they are used.
TEST_F(WordListTest, TheListsBelongToTheDictionaryTheyWereLoadedFor) {
  add_dictionary(1);
  add_dictionary(2);
  write_lists(1, kBom + "б / ば [ば]\r\nа / あ [あ]\r\n", kBom + "000000002001\r\n000000001001\r\n");
  write_lists(2, kBom + "в / べ [べ]\r\n", kBom + "000000003001\r\n");
  m().ud_num = 1;
  show_word_tab();
  s_word_sort(m(), 1);
  // The page changes without s_word_list_btn, so the sort is still unsaved when the click moves
  // ud_num to 2. The save that follows must go by uw_list_num, which is still 1.
  m().PageControl1->SetActivePage(m().ts_dic_list);
  m().lb_dic_name->SetItemIndex(1);
  m().lb_dic_nameClick(nullptr);  // dictionary 2 is current; the lists still hold dictionary 1's
  EXPECT_EQ(m().ud_num, 2);
  s_word_list_btn(m());  // leaving: saved as dictionary 1's
  EXPECT_EQ(read_file(voice_file("uwl001.mp3")), kBom + "а / あ [あ]\r\nб / ば [ば]\r\n");
  EXPECT_EQ(read_file(voice_file("uwl002.mp3")), kBom + "в / べ [べ]\r\n");
  ASSERT_TRUE(s_word_list_follow(m()));
  EXPECT_EQ(list_items(m().lb_user_word), std::vector<UnicodeString>{u"в / べ [べ]"});
  EXPECT_EQ(m().uw_list_num, 2);
}

}  // namespace
