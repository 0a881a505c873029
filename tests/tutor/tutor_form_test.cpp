// The tutor's start-up and close as the main window's start-up and shutdown rely on them: the
// level lists it reads and writes back in their own encodings, and its size carried in the main
// window's labels.
#include <gtest/gtest.h>

#include <string>

#include "platform/strings.h"
#include "tests/tutor/tutor_fixture.h"

namespace {

const std::string kBom = "\xEF\xBB\xBF";

using TutorFormTest = TutorTest;

TEST_F(TutorFormTest, CloseWritesBackOnlyTheListsItReadInTheirOwnEncoding) {
  write_master();
  write_file(level_file(0), kBom + "* дом\r\n  кот\r\n");
  write_file(level_file(1), "  стол\n");  // no mark, LF: written back without a mark, CR LF
  // lv_2 is missing
  write_file(level_file(3), "");
  write_file(level_file(4), kBom + "  книга\r\n");

  tutor_.FormCreate(&tutor_);
  EXPECT_EQ(dialogs().Shown().size(), 1u);  // the missing list is reported
  EXPECT_EQ(tutor_.lbLevel0->Count(), 2);
  tutor_.lbLevel2->Items().Add(u"  must not reach a file");
  tutor_.lbLevel4->Items().Add(u"* новое");
  t_close(tutor_);

  EXPECT_EQ(read_file(level_file(0)), kBom + "* дом\r\n  кот\r\n");
  EXPECT_EQ(read_file(level_file(1)), "  стол\r\n");
  EXPECT_FALSE(file_exists(level_file(2)));
  EXPECT_EQ(read_file(level_file(3)), "");
  EXPECT_EQ(read_file(level_file(4)), kBom + "  книга\r\n* новое\r\n");
}

// Each encoding a list file may come in is read as such and written back byte for byte.
TEST_F(TutorFormTest, ListsOfEveryEncodingAreReadAndWrittenBackByteForByte) {
  const UnicodeString text = u"* дом\r\n  家\r\n";
  std::string utf16le = "\xFF\xFE";
  std::string utf16be = "\xFE\xFF";
  for (char16_t c : text) {
    utf16le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    utf16be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  }
  const std::string files[5] = {
      kBom + UnicodeToUtf8(text),               // UTF-8 with a byte-order mark
      utf16le,                                  // UTF-16 little-endian
      utf16be,                                  // UTF-16 big-endian
      UnicodeToUtf8(text),                      // UTF-8 without a mark
      EncodeCodePage(text, kLegacyCodePage),    // an older installation's code page
  };
  write_master();
  for (int level = 0; level < 5; ++level) write_file(level_file(level), files[level]);

  tutor_.FormCreate(&tutor_);
  for (int level = 0; level < 5; ++level) {
    EXPECT_EQ(items(t_level_list(tutor_, level)), (std::vector<UnicodeString>{u"* дом", u"  家"})) << level;
  }
  t_close(tutor_);
  for (int level = 0; level < 5; ++level) EXPECT_EQ(read_file(level_file(level)), files[level]) << level;
  EXPECT_TRUE(dialogs().Shown().empty());
}

TEST_F(TutorFormTest, TheSizeTravelsThroughTheMainWindowsLabels) {
  write_master();
  main_.lTutorWidth->SetCaption(u"350");
  main_.lTutorHeight->SetCaption(u"not a number");
  tutor_.FormCreate(&tutor_);
  EXPECT_EQ(tutor_.Width(), 350);
  EXPECT_EQ(tutor_.Height(), 478);  // a label that is not a number gives the default size
  tutor_.SetWidth(300);
  tutor_.SetHeight(420);
  t_close(tutor_);
  EXPECT_EQ(main_.lTutorWidth->Caption(), u"300");
  EXPECT_EQ(main_.lTutorHeight->Caption(), u"420");
}

// Start-up shows the Japanese table of contents, as the window is designed to open on the
// phrasebook, with marking off and the contents buttons unchecked and disabled.
TEST_F(TutorFormTest, StartUpShowsTheJapaneseTableOfContents) {
  write_master({{u"lv_51", {u"  01. 出入国", u"  01.01. 出入国手続き"}}});
  tutor_.FormCreate(&tutor_);
  EXPECT_EQ(t_current_id(tutor_), u"51");
  EXPECT_EQ(items(tutor_.lbLevel), (std::vector<UnicodeString>{u"  01. 出入国", u"  01.01. 出入国手続き"}));
  EXPECT_EQ(tutor_.lbLevel->ItemIndex(), 0);
  EXPECT_EQ(position(), u"1");
  EXPECT_FALSE(tutor_.b_mark->Enabled());
  EXPECT_FALSE(tutor_.rbCont0->Enabled());
  EXPECT_FALSE(tutor_.rbCont1->Checked());
}

TEST_F(TutorFormTest, FolderAndFileNameOfTheUserWordList) {
  struct Case {
    const char16_t* path;
    const char16_t* folder;
    const char16_t* file;
  };
  const Case cases[] = {
      {u"/home/anna/words.viw", u"/home/anna/", u"words.viw"},
      {u"words.viw", u"", u"words.viw"},
      {u"", u"", u""},
      {u"/a/b/c/d/e/f/g/h/i/j/k/l/w.viw", u"/a/b/c/d/e/f/g/h/i/", u"j/k/l/w.viw"},
  };
  for (const Case& c : cases) {
    t_show_path(tutor_, c.path);
    EXPECT_EQ(tutor_.l_ul_path->Caption(), c.folder);
    EXPECT_EQ(tutor_.l_ul_file_d->Caption(), c.file);
  }
}

}  // namespace
