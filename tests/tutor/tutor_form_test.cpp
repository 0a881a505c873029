// The tutor's start-up and close as the main window's start-up and shutdown rely on them: the
// level lists it reads and writes back, and its size carried in the main window's labels.
#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"
#include "tutor/tutor_form.h"

namespace {

const std::string kBom = "\xEF\xBB\xBF";

class TutorFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fMain = &main_;
    main_.lv_prefix = dir_.file("lv_");
    main_.ext_mp3 = ".mp3";
    main_.dir_tutor = dir_.path() + "/";
    fTutor = &tutor_;
  }
  void TearDown() override {
    fTutor = nullptr;
    fMain = nullptr;
  }
  std::string level_file(int level) const { return dir_.file("lv_" + std::to_string(level) + ".mp3"); }

  TempDir dir_;
  TfMain main_;
  TfTutor tutor_{nullptr};
};

TEST_F(TutorFormTest, CloseWritesBackOnlyTheListsItReadInTheirOwnEncoding) {
  write_file(level_file(0), kBom + "* дом\r\n  кот\r\n");
  write_file(level_file(1), "  стол\n");  // no mark, LF: written back without a mark, CR LF
  // lv_2 is missing
  write_file(level_file(3), "");
  write_file(level_file(4), kBom + "  книга\r\n");
  if (TestDialogs() != nullptr) TestDialogs()->Reset();

  tutor_.FormCreate(&tutor_);
  ASSERT_NE(TestDialogs(), nullptr);
  EXPECT_EQ(TestDialogs()->Shown().size(), 1u);  // the missing list is reported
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

TEST_F(TutorFormTest, TheSizeTravelsThroughTheMainWindowsLabels) {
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
