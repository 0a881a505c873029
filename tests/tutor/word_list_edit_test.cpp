// The user word list's commands: Add, Del, Mark, All Set / All Clear, Sort, New, Load, Save, and
// the question asked before a changed list is replaced.
#include <gtest/gtest.h>

#include "tests/tutor/tutor_fixture.h"
#include "tutor/word_list_edit.h"

namespace {

// The user word list is level 4, held in lbLevel4. The tests follow two flags: main_.ul_change is
// set by changes to this list alone, while tutor_.c_list_chg is also set when a level list is
// marked.
class WordListEditTest : public TutorTest {
 protected:
  void show_user(const std::vector<UnicodeString>& lines) { show_level(4, lines); }
  std::vector<UnicodeString> user_items() const { return items(tutor_.lbLevel4); }
  std::string viw(const std::string& name) const { return dir_.file(name); }
};

TEST_F(WordListEditTest, AddTakesTheBaseFormOnceWithoutItsBracketedPart) {
  show_user({u"* кот"});
  // The outer blanks and the bracketed part both go, and the new item gets two blanks where a mark
  // would stand: "  дом [разг.]" is stored as "  дом".
  main_.base_word = u"  дом [разг.]";
  tutor_.b_addClick(nullptr);
  EXPECT_EQ(user_items(), (std::vector<UnicodeString>{u"* кот", u"  дом"}));
  EXPECT_EQ(tutor_.lbLevel4->ItemIndex(), 1);
  EXPECT_EQ(total_count(), u"2");
  EXPECT_EQ(main_.ul_change, 1);
  EXPECT_EQ(tutor_.c_list_chg, 1);

  // A word already there, compared without its mark, is only selected.
  main_.ul_change = 0;
  // Both flags are cleared first, so that the zeros checked below show that selecting an existing
  // word does not count as a change.
  tutor_.c_list_chg = 0;
  main_.base_word = u"кот";
  tutor_.b_addClick(nullptr);
  EXPECT_EQ(user_items().size(), 2u);
  EXPECT_EQ(tutor_.lbLevel4->ItemIndex(), 0);
  EXPECT_EQ(main_.ul_change, 0);
  EXPECT_EQ(tutor_.c_list_chg, 0);

  // A base form of blanks alone has nothing left after trimming, so no empty item may appear.
  main_.base_word = u"  ";
  tutor_.b_addClick(nullptr);
  EXPECT_EQ(user_items().size(), 2u);
}

// The deletions follow on from one another: three lines become two, then one, then none, and each
// step relies on the selection the step before it left.
TEST_F(WordListEditTest, DelRemovesTheSelectedLineOrTheOnlyOne) {
  show_user({u"  a", u"* b", u"  c"});
  tutor_.b_delClick(nullptr);  // nothing selected in a list of several lines
  EXPECT_EQ(user_items().size(), 3u);
  EXPECT_EQ(main_.ul_change, 0);

  tutor_.lbLevel4->SetItemIndex(1);
  tutor_.b_delClick(nullptr);
  EXPECT_EQ(user_items(), (std::vector<UnicodeString>{u"  a", u"  c"}));
  // The deleted line carried the only mark, so the marked count has to fall along with the total.
  EXPECT_EQ(mark_count(), u"0");
  // The selection stays at index 1, which now holds "  c", the line that followed the deleted one.
  EXPECT_EQ(tutor_.lbLevel4->ItemIndex(), 1);
  tutor_.b_delClick(nullptr);  // the last line: the new last one is selected
  EXPECT_EQ(tutor_.lbLevel4->ItemIndex(), 0);
  tutor_.lbLevel4->SetItemIndex(-1);
  tutor_.b_delClick(nullptr);  // the only line goes, selected or not
  EXPECT_TRUE(user_items().empty());
  EXPECT_EQ(total_count(), u"0");
  EXPECT_EQ(main_.ul_change, 1);
}

// Marking swaps the first two characters of a line between "* " and two blanks, so the word itself
// keeps its place, and the marked count goes from 1 to 2 and back to 1.
TEST_F(WordListEditTest, MarkTogglesTheSelectedLine) {
  show_user({u"  a", u"* b"});
  tutor_.b_markClick(nullptr);  // nothing selected
  EXPECT_EQ(main_.ul_change, 0);
  tutor_.lbLevel4->SetItemIndex(0);
  tutor_.b_markClick(nullptr);
  EXPECT_EQ(user_items()[0], u"* a");
  EXPECT_EQ(mark_count(), u"2");
  tutor_.lbLevel4->SetItemIndex(1);
  tutor_.b_markClick(nullptr);
  EXPECT_EQ(user_items()[1], u"  b");
  EXPECT_EQ(mark_count(), u"1");
  EXPECT_EQ(main_.ul_change, 1);

  // Marking a level list does not make the user list count as changed. An asterisk without a
  // blank unmarks as well, dropping its first two characters.
  main_.ul_change = 0;
  show_level(2, {u"  x", u"*yz"});
  tutor_.lbLevel2->SetItemIndex(0);
  tutor_.b_markClick(nullptr);
  tutor_.lbLevel2->SetItemIndex(1);
  tutor_.b_markClick(nullptr);
  EXPECT_EQ(items(tutor_.lbLevel2), (std::vector<UnicodeString>{u"* x", u"  z"}));
  EXPECT_EQ(main_.ul_change, 0);
  EXPECT_EQ(tutor_.c_list_chg, 1);
}

TEST_F(WordListEditTest, AllSetAndAllClearAskFirst) {
  show_user({u"* a", u"  b", u"  c"});
  // Answers are queued before the click, because the handler asks its question and acts on the
  // reply within the same call.
  dialogs().AnswerButton(mrNo);
  tutor_.b_all_setClick(nullptr);
  EXPECT_EQ(user_items()[1], u"  b");
  EXPECT_EQ(dialogs().Shown().back().text, u"全ての単語をマークします。");

  dialogs().AnswerButton(mrYes);
  tutor_.b_all_setClick(nullptr);
  // The line that was already marked stays "* a": setting all marks does not add a second
  // asterisk.
  EXPECT_EQ(user_items(), (std::vector<UnicodeString>{u"* a", u"* b", u"* c"}));
  EXPECT_EQ(mark_count(), u"3");

  // The display mode chooses the language of the question. The earlier one came in Japanese, and
  // with 0 it comes in English.
  main_.disp_mode = 0;
  dialogs().AnswerButton(mrYes);
  tutor_.b_all_clearClick(nullptr);
  EXPECT_EQ(dialogs().Shown().back().text, u"Words Mark shall be All Cleared.");
  EXPECT_EQ(user_items(), (std::vector<UnicodeString>{u"  a", u"  b", u"  c"}));
  EXPECT_EQ(mark_count(), u"0");
  EXPECT_EQ(main_.ul_change, 1);
}

TEST_F(WordListEditTest, SortKeepsMarksAndDropsBlankAndRepeatedLines) {
  show_user({u"* b", u"  a", u"* b", u"  b", u"  "});
  tutor_.lbLevel4->SetItemIndex(2);
  tutor_.b_sortClick(nullptr);
  // The mark takes part in the comparison: the second "* b" is dropped as a repeat, but "  b" and
  // "* b" both stay, the unmarked one first. The line of blanks goes too, so five lines become
  // three.
  EXPECT_EQ(user_items(), (std::vector<UnicodeString>{u"  a", u"  b", u"* b"}));
  EXPECT_EQ(mark_count(), u"1");
  EXPECT_EQ(total_count(), u"3");
  // Lines move during a sort, so the old index 2 would point at another word. The selection is
  // cleared instead, and the position reads 0.
  EXPECT_EQ(position(), u"0");
  EXPECT_EQ(tutor_.lbLevel4->ItemIndex(), -1);
  EXPECT_EQ(main_.ul_change, 1);
}

// Plain character codes would put the capitals Банан and Сок first and ёж after яблоко. The
// expected order ignores case and treats ё like е, so ёж comes before ель because ж precedes л.
TEST_F(WordListEditTest, SortIgnoresLetterCase) {
  show_user({u"  Сок", u"  арбуз", u"  Банан", u"  ёж", u"  яблоко", u"  ель"});
  tutor_.b_sortClick(nullptr);
  EXPECT_EQ(user_items(),
            (std::vector<UnicodeString>{u"  арбуз", u"  Банан", u"  ёж", u"  ель", u"  Сок", u"  яблоко"}));
}

TEST_F(WordListEditTest, SaveNamesTheFileWithItsExtension) {
  struct Case {
    const char16_t* chosen;
    const char16_t* written;
  };
  // A trailing dot is not doubled, and only a lower-case ".viw" counts as the extension being
  // there already, so "words.VIW" gets a second one.
  const Case cases[] = {
      {u"/d/words", u"/d/words.viw"},
      {u"/d/words.", u"/d/words.viw"},
      {u"/d/words.viw", u"/d/words.viw"},
      {u"/d/words.VIW", u"/d/words.VIW.viw"},
  };
  for (const Case& c : cases) EXPECT_EQ(t_viw_name(c.chosen), c.written) << UnicodeToUtf8(c.chosen);
}

TEST_F(WordListEditTest, SaveWritesTheListAndTakesOverItsName) {
  show_user({u"* дом", u"  кот"});
  main_.ul_change = 1;
  // The folder label supplies the folder the save dialog opens in, which the InitialDir check
  // below confirms.
  tutor_.l_ul_path->SetCaption(u"/old/");
  dialogs().AnswerFile(Utf8ToUnicode(viw("mine")));
  EXPECT_TRUE(t_save_user(tutor_));
  // This list was never loaded from a file, and it is written as UTF-8 without a byte-order mark,
  // with CR LF after every line.
  EXPECT_EQ(read_file(viw("mine.viw")), "* дом\r\n  кот\r\n");
  EXPECT_EQ(main_.ul_file, Utf8ToUnicode(viw("mine.viw")));
  EXPECT_EQ(tutor_.l_ul_file_d->Caption(), u"mine.viw");
  EXPECT_EQ(main_.ul_change, 0);
  EXPECT_EQ(tutor_.SaveDialog1->InitialDir(), u"/old/");

  // A file that cannot be written is reported and changes nothing.
  main_.ul_change = 1;
  // The folder does not exist, so the write fails after a name has been chosen. The old name and
  // the changed flag must both survive, or the unsaved list would pass for a saved one.
  dialogs().AnswerFile(Utf8ToUnicode(dir_.file("no such folder/x.viw")));
  EXPECT_FALSE(t_save_user(tutor_));
  EXPECT_EQ(main_.ul_file, Utf8ToUnicode(viw("mine.viw")));
  EXPECT_EQ(main_.ul_change, 1);
  EXPECT_NE(dialogs().ShownTexts().back().find(u"no such folder"), UnicodeString::npos);
}

// t_ask_save's answers: true lets New or Load go on, false keeps the list.
TEST_F(WordListEditTest, TheSaveQuestionLetsTheListGoOnlyWhenItIsSafe) {
  struct Case {
    const char* name;
    // The second entry is never queued as a button. It only selects whether the save dialog is
    // given a file or a cancel, and it is absent where no save dialog should open.
    std::vector<int> buttons;     // the message box's answer, then the save dialog's (IDOK / IDCANCEL)
    bool result;
    bool saved;
  };
  const Case cases[] = {
      {"yes, then a file chosen", {IDYES, IDOK}, true, true},
      {"yes, then the save dialog cancelled", {IDYES, IDCANCEL}, false, false},
      {"no", {IDNO}, true, false},
      {"cancel", {IDCANCEL}, false, false},
  };
  for (const Case& c : cases) {
    show_user({u"  a"});
    // The flag has to be set again for each row, since a successful save clears it and an
    // unchanged list raises no question.
    main_.ul_change = 1;
    // An earlier row may have written this file, and a leftover would make the check for a saved
    // file pass wrongly.
    std::remove(viw("q.viw").c_str());
    // The reset also empties the record of shown dialogs, so that entry 0 below is this row's
    // question.
    dialogs().Reset();
    dialogs().AnswerButton(c.buttons[0]);
    if (c.buttons.size() > 1 && c.buttons[1] == IDOK) dialogs().AnswerFile(Utf8ToUnicode(viw("q")));
    if (c.buttons.size() > 1 && c.buttons[1] == IDCANCEL) dialogs().AnswerCancel();
    EXPECT_EQ(t_ask_save(tutor_), c.result) << c.name;
    EXPECT_EQ(file_exists(viw("q.viw")), c.saved) << c.name;
    EXPECT_EQ(dialogs().Shown()[0].caption, u"ユーザレベル単語リスト") << c.name;
  }
  // Nothing is asked while the list is unchanged.
  main_.ul_change = 0;
  dialogs().Reset();
  EXPECT_TRUE(t_ask_save(tutor_));
  EXPECT_TRUE(dialogs().Shown().empty());
}

TEST_F(WordListEditTest, NewAsksFirstAndEmptiesTheList) {
  show_user({u"* a", u"  b"});
  main_.ul_change = 1;
  main_.ul_file = u"/d/old.viw";
  t_show_path(tutor_, main_.ul_file);
  dialogs().AnswerButton(IDCANCEL);
  tutor_.b_newClick(nullptr);
  EXPECT_EQ(user_items().size(), 2u);

  // Answering no gives up the changes without saving, so no file answer is queued here.
  dialogs().AnswerButton(IDNO);
  tutor_.b_newClick(nullptr);
  EXPECT_TRUE(user_items().empty());
  EXPECT_EQ(mark_count(), u"0");
  EXPECT_EQ(total_count(), u"0");
  EXPECT_EQ(main_.ul_file, u"");
  EXPECT_EQ(tutor_.l_ul_file_d->Caption(), u"");
  // The file name is cleared but the folder stays, so the next save dialog still opens in the
  // folder last used.
  EXPECT_EQ(tutor_.l_ul_path->Caption(), u"/d/");
  EXPECT_EQ(main_.ul_change, 0);
}

TEST_F(WordListEditTest, LoadReadsAWordListAndBareWordsInMaintenanceMode) {
  show_user({u"  old"});
  // The explicit length of 10 is needed because the text holds zero bytes, and without it the
  // string would end at the first one. The bytes are the UTF-16 little-endian form of "* x" and CR
  // LF, behind its byte-order mark.
  write_file(viw("a.viw"), "\xFF\xFE" + std::string("*\0 \0x\0\r\0\n\0", 10));
  dialogs().AnswerFile(Utf8ToUnicode(viw("a.viw")));
  tutor_.b_loadClick(nullptr);
  EXPECT_EQ(dialogs().Shown().back().filter, u"Virelko User Word List (*.viw)|*.viw");
  EXPECT_EQ(user_items(), (std::vector<UnicodeString>{u"* x"}));
  EXPECT_EQ(mark_count(), u"1");
  EXPECT_EQ(main_.ul_file, Utf8ToUnicode(viw("a.viw")));
  // The list is written back in the encoding it came in.
  dialogs().AnswerFile(Utf8ToUnicode(viw("b.viw")));
  tutor_.b_saveClick(nullptr);
  EXPECT_EQ(read_file(viw("b.viw")), read_file(viw("a.viw")));

  // Maintenance mode adds the text file filter to the load dialog.
  main_.rbMainte1->SetChecked(true);
  write_file(viw("w.txt"), "дом\r\n* кот\r\n");
  dialogs().AnswerFile(Utf8ToUnicode(viw("w.txt")));
  tutor_.b_loadClick(nullptr);
  EXPECT_EQ(dialogs().Shown().back().filter, u"Virelko User Word List (*.viw)|*.viw|Text File (*.txt)|*.txt");
  // Each line of the text file is taken as a bare word and gets two blanks in front. An asterisk
  // in it is therefore part of the word: "* кот" becomes "  * кот" and the marked count stays 0.
  EXPECT_EQ(user_items(), (std::vector<UnicodeString>{u"  дом", u"  * кот"}));
  EXPECT_EQ(mark_count(), u"0");
}

TEST_F(WordListEditTest, AFileThatCannotBeReadLeavesListAndNameAlone) {
  show_user({u"* keep"});
  main_.ul_file = u"/d/kept.viw";
  dialogs().AnswerFile(Utf8ToUnicode(viw("missing.viw")));
  // The handler runs through Application->Dispatch here instead of being called directly, and the
  // failure is then looked for among the shown dialogs.
  Application->Dispatch([this] { tutor_.b_loadClick(nullptr); });
  EXPECT_EQ(user_items(), (std::vector<UnicodeString>{u"* keep"}));
  // The name may change only once the file has been read. Otherwise the kept list would carry the
  // name of a file it did not come from.
  EXPECT_EQ(main_.ul_file, u"/d/kept.viw");
  EXPECT_NE(dialogs().ShownTexts().back().find(u"missing.viw"), UnicodeString::npos);
}

}  // namespace
