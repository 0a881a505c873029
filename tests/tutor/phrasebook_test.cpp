// The phrasebook: the section-name table, loading a section from the master file and writing it
// back, the chapter flags that open a chapter, and the page's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/tutor/tutor_fixture.h"
#include "tools/dictbuild/installation.h"
#include "tutor/exercise.h"

namespace {

class PhrasebookTest : public TutorTest {
 protected:
  // The phrasebook page showing the Japanese table of contents of a master with a few chapters.
  void open_phrasebook() {
    write_master({
        {u"lv_51", {u"  01. 出入国", u"  01.01. 出入国手続き", u"  01.02. 通関", u"  01.03. 荷物"}},
        {u"lv_50", {u"  01. Въезд и выезд", u"  01.01. Паспортный контроль", u"  01.02. Таможня", u"  01.03. Багаж"}},
        {u"lv_01t01t0000", {u"  паспорт", u"  виза"}},
        {u"lv_01t01t0001", {u"  パスポート", u"  ビザ"}},
        {u"lv_01t03t0011", {u"* 荷物はどこですか"}},
        {u"lv_14t06t0011", {u"  雨です"}},
    });
    tutor_.PageControl1->SetActivePage(tutor_.ts_talk);
    tutor_.l_talk->SetCaption(u"51");
    tutor_.lbLine->SetCaption(u"0");
    tutor_.rbLang1->SetChecked(true);
    t_show_list(tutor_, 0);
  }
  void activate(int index) {
    t_set_index(tutor_, t_current_id(tutor_), index);
    t_item_click(tutor_);
  }
};

TEST_F(PhrasebookTest, TheTableHoldsTheNamesOfEveryChapterInOrder) {
  const std::vector<UnicodeString>& names = t_section_names();
  ASSERT_EQ(names.size(), 284u);
  EXPECT_EQ(names[0], u"lv_50");
  EXPECT_EQ(names[1], u"lv_51");
  EXPECT_EQ(names[2], u"lv_01t01t0000");  // a word-only chapter
  EXPECT_EQ(names[3], u"lv_01t01t0001");
  EXPECT_EQ(names[6], u"lv_01t03t0000");  // then one with both kinds, in content-language order
  EXPECT_EQ(names[9], u"lv_01t03t0011");
  EXPECT_EQ(names.back(), u"lv_14t06t0011");
  EXPECT_EQ(std::set<UnicodeString>(names.begin(), names.end()).size(), names.size());
  // No name is the beginning of another, so the first occurrence of a name is its own.
  for (const UnicodeString& a : names) {
    for (const UnicodeString& b : names) {
      if (&a == &b) continue;
      EXPECT_NE(b.rfind(a, 0), 0u) << UnicodeToUtf8(a) << " " << UnicodeToUtf8(b);
    }
  }
  EXPECT_EQ(t_chapter_flags().size(), 65u);
  EXPECT_EQ(tutor_.lbTalk->Count(), 65);
  EXPECT_EQ(tutor_.lbTalk->Items()[64], u"2  14.06. 天気");
}

TEST_F(PhrasebookTest, ASectionWrittenBackUnchangedLeavesTheFileByteForByte) {
  open_phrasebook();
  const std::string before = read_file(tutor_.mast_path);
  for (const char16_t* id : {u"50", u"01t01t0001", u"14t06t0011"}) {
    t_load_section(tutor_, id);
    t_save_section(tutor_, id);
    EXPECT_EQ(read_file(tutor_.mast_path), before) << UnicodeToUtf8(id);
  }
}

TEST_F(PhrasebookTest, TheLastSectionRunsToTheEndAndChangesReachTheFile) {
  open_phrasebook();
  t_load_section(tutor_, u"14t06t0011");
  EXPECT_EQ(items(tutor_.lbLevel), (std::vector<UnicodeString>{u"", u"  雨です"}));
  tutor_.lbLevel->Items().SetStrings(1, u"* 雨です");
  t_save_section(tutor_, u"14t06t0011");
  const std::string text = read_file(tutor_.mast_path);
  const std::string end = "lv_14t06t0011\r\n* 雨です\r\n";
  EXPECT_EQ(text.substr(text.size() - end.size()), end);

  // A section that grows moves the ones behind it; they are found again by name.
  t_load_section(tutor_, u"01t01t0000");
  tutor_.lbLevel->Items().Add(u"  билет");
  t_save_section(tutor_, u"01t01t0000");
  t_load_section(tutor_, u"01t01t0001");
  EXPECT_EQ(items(tutor_.lbLevel), (std::vector<UnicodeString>{u"", u"  パスポート", u"  ビザ"}));
  t_load_section(tutor_, u"01t01t0000");
  EXPECT_EQ(items(tutor_.lbLevel).back(), u"  билет");
}

TEST_F(PhrasebookTest, ASectionWithoutItsNamesIsNeitherLoadedNorWritten) {
  UnicodeString text = u"\uFEFFlv_50\r\n  a\r\nlv_01t01t0000\r\n  b\r\n";  // "lv_51" and the rest missing
  write_file(tutor_.mast_path, UnicodeToUtf8(text));
  tutor_.lbLevel->Items().SetText(u"  kept\r\n");
  for (const char16_t* id : {u"50", u"51", u"01t01t0000", u"no such id", u"3"}) {
    t_load_section(tutor_, id);
    EXPECT_EQ(items(tutor_.lbLevel), (std::vector<UnicodeString>{u"  kept"})) << UnicodeToUtf8(id);
    EXPECT_FALSE(tutor_.sec_writable) << UnicodeToUtf8(id);
    t_save_section(tutor_, id);
    EXPECT_EQ(read_file(tutor_.mast_path), UnicodeToUtf8(text)) << UnicodeToUtf8(id);
  }
}

TEST_F(PhrasebookTest, AMissingMasterFileIsReportedAndChangesNothing) {
  tutor_.lbLevel->Items().SetText(u"  kept\r\n");
  EXPECT_THROW(t_load_section(tutor_, u"51"), EFOpenError);
  EXPECT_EQ(items(tutor_.lbLevel), (std::vector<UnicodeString>{u"  kept"}));
  EXPECT_FALSE(file_exists(tutor_.mast_path));
}

TEST_F(PhrasebookTest, ChapterFlagsDecideWhatOpens) {
  struct Case {
    const char* name;
    int line;
    bool lang_russian;
    const char16_t* opened;  // the id shown afterwards
    bool cont0_enabled, cont0_checked, cont1_enabled, cont1_checked;
  };
  const Case cases[] = {
      {"flag 0 opens nothing", 0, false, u"51", false, false, false, false},
      {"flag 1 opens the word list", 1, false, u"01t01t0001", true, true, false, false},
      {"flag 1 in Russian", 1, true, u"01t01t0000", true, true, false, false},
      {"flag 2 opens the phrase list", 30, false, u"09t19t0011", false, false, true, true},
      {"flag 3 opens the phrase list", 3, false, u"01t03t0011", true, false, true, true},
  };
  main_.lbSelA->SetCaption(u"-");
  for (const Case& c : cases) {
    open_phrasebook();
    (c.lang_russian ? tutor_.rbLang0 : tutor_.rbLang1)->SetChecked(true);
    tutor_.b_menuClick(nullptr);
    // Line 30 of the table of contents is 09.19, a phrase-only chapter.
    if (c.line == 30) {
      for (int i = tutor_.lbLevel->Count(); i <= 30; ++i) tutor_.lbLevel->Items().Add(u"  09.19. 食料品店");
    }
    activate(c.line);
    EXPECT_EQ(t_current_id(tutor_), c.opened) << c.name;
    EXPECT_EQ(tutor_.lbLine->Caption(), IntToStr(c.line)) << c.name;
    EXPECT_EQ(tutor_.rbCont0->Enabled(), c.cont0_enabled) << c.name;
    EXPECT_EQ(tutor_.rbCont0->Checked(), c.cont0_checked) << c.name;
    EXPECT_EQ(tutor_.rbCont1->Enabled(), c.cont1_enabled) << c.name;
    EXPECT_EQ(tutor_.rbCont1->Checked(), c.cont1_checked) << c.name;
  }
  // A table of contents searches nothing: a search would have set the candidate header.
  EXPECT_EQ(main_.lbSelA->Caption(), u"-");
}

TEST_F(PhrasebookTest, LanguageAndContentsButtonsMoveBetweenSections) {
  open_phrasebook();
  tutor_.rbLang0->SetChecked(true);  // the table of contents in Russian
  EXPECT_EQ(t_current_id(tutor_), u"50");
  tutor_.rbCont0->SetChecked(true);  // nothing in a table of contents
  EXPECT_EQ(t_current_id(tutor_), u"50");
  tutor_.rbLang1->SetChecked(true);
  activate(3);  // 01.03, words and phrases: its phrases
  EXPECT_EQ(t_current_id(tutor_), u"01t03t0011");
  EXPECT_TRUE(tutor_.b_mark->Enabled());
  EXPECT_EQ(mark_count(), u"1");

  // The language buttons keep the position, the contents buttons go back to the first line.
  tutor_.ecurrent->SetText(u"2");
  tutor_.rbLang0->SetChecked(true);
  EXPECT_EQ(t_current_id(tutor_), u"01t03t0010");
  EXPECT_EQ(position(), u"0");  // the Russian phrases of 01.03 are empty: position 2 is past them
  tutor_.rbCont0->SetChecked(true);
  EXPECT_EQ(t_current_id(tutor_), u"01t03t0000");
  EXPECT_EQ(position(), u"1");

  tutor_.b_menuClick(nullptr);
  EXPECT_EQ(t_current_id(tutor_), u"50");
  EXPECT_EQ(tutor_.lbLevel->ItemIndex(), 3);  // the line last activated
}

TEST_F(PhrasebookTest, LeavingAChangedChapterWritesItBack) {
  open_phrasebook();
  activate(1);  // 01.01 words, Japanese
  tutor_.lbLevel->SetItemIndex(1);
  tutor_.b_markClick(nullptr);
  tutor_.PageControl1->SetActivePage(tutor_.ts_word);
  tutor_.PageControl1Change(nullptr);
  EXPECT_NE(read_file(tutor_.mast_path).find("lv_01t01t0001\r\n* パスポート\r\n"), std::string::npos);
  EXPECT_TRUE(tutor_.b_mark->Enabled());

  // And closing the window on a changed chapter writes it too.
  tutor_.PageControl1->SetActivePage(tutor_.ts_talk);
  tutor_.PageControl1Change(nullptr);
  tutor_.lbLevel->SetItemIndex(2);
  tutor_.b_markClick(nullptr);
  t_close(tutor_);
  EXPECT_NE(read_file(tutor_.mast_path).find("* パスポート\r\n* ビザ\r\n"), std::string::npos);
}

TEST_F(PhrasebookTest, TheMenuEntryShowsThePhrasebookBesideTheMainWindow) {
  write_master({{u"lv_51", {u"  01. 出入国"}}});
  show_level(0, {u"  дом"});
  main_.SetBounds(40, 30, 333, 473);
  main_.mmPhasebook1Click(nullptr);
  EXPECT_TRUE(tutor_.Visible());
  EXPECT_EQ(tutor_.PageControl1->ActivePage(), tutor_.ts_talk);
  EXPECT_EQ(t_current_id(tutor_), u"51");
  EXPECT_EQ(tutor_.Left(), 373);
  EXPECT_EQ(tutor_.Top(), 30);
  tutor_.Hide();
}

// The master file the installation ships: every section loads whole, and every line of both tables
// of contents opens sections that the table has, in the kinds its flag offers.
TEST_F(PhrasebookTest, TheShippedMasterHoldsEverySection) {
  tutor_.mast_path = dictbuild::fixed_files_dir() + "/voice/lv_mast.mp3";
  for (const UnicodeString& name : t_section_names()) {
    t_load_section(tutor_, name.substr(3));
    EXPECT_TRUE(tutor_.sec_writable) << UnicodeToUtf8(name);
  }
  for (const char16_t* contents : {u"50", u"51"}) {
    t_load_section(tutor_, contents);
    ASSERT_EQ(tutor_.lbLevel->Count(), 65) << UnicodeToUtf8(contents);
    for (int k = 0; k < 65; ++k) {
      const int flag = t_chapter_flags()[static_cast<size_t>(k)][0] - u'0';
      UnicodeString stem = Trim(tutor_.lbLevel->Items()[k]);
      stem = stem.substr(0, stem.find(u' '));
      std::replace(stem.begin(), stem.end(), u'.', u't');
      for (const char16_t* kind : {u"000", u"001"}) {
        const bool offered = kind[2] == u'0' ? (flag & 1) != 0 : (flag & 2) != 0;
        if (!offered) continue;
        const UnicodeString id = u"lv_" + stem + kind + contents[1];
        EXPECT_NE(std::find(t_section_names().begin(), t_section_names().end(), id), t_section_names().end())
            << UnicodeToUtf8(id);
      }
    }
  }
}

}  // namespace
