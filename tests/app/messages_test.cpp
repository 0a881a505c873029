#include "app/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "store/data_file.h"
#include "tests/support/temp_dir.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

namespace {

TEST(Messages, LangTextFollowsDisplayMode) {
  TfMain m;
  struct Case {
    uint8_t disp_mode;
    UnicodeString expected;
  };
  // Any non-zero mode gives Japanese, also a 2 that the program never stores itself.
  for (const Case& c : {Case{0, u"Add"}, Case{1, u"追加"}, Case{2, u"追加"}}) {
    m.disp_mode = c.disp_mode;
    EXPECT_EQ(f_lang_text(m, u"Add", u"追加"), c.expected) << int(c.disp_mode);
  }
}

// Installs a scripted dialog service for the test's lifetime.
class ScriptedDialogTest : public testing::Test {
 protected:
  void SetUp() override { SetDialogService(&dialogs_); }
  void TearDown() override { SetDialogService(nullptr); }
  ScriptedDialogs dialogs_;
  TfMain m_;
};

using LangMsg = ScriptedDialogTest;

TEST_F(LangMsg, QuestionShowsTheChosenLanguageAndReturnsTheButton) {
  struct Case {
    uint8_t disp_mode;
    int answer;
    const char16_t* text;
    const char16_t* caption;
  };
  const Case cases[] = {
      {1, IDYES, u"削除しますか?", u"削除"},
      {1, IDNO, u"削除しますか?", u"削除"},
      {0, IDYES, u"Delete?", u"Deletion"},
      {0, IDNO, u"Delete?", u"Deletion"},
  };
  for (const auto& c : cases) {
    dialogs_.Reset();
    m_.disp_mode = c.disp_mode;
    dialogs_.AnswerButton(c.answer);
    EXPECT_EQ(f_lang_msg(m_, 1, u"Delete?", u"Deletion", u"削除しますか?", u"削除"), c.answer);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    const DialogRequest& shown = dialogs_.Shown()[0];
    EXPECT_EQ(shown.kind, TDialogKind::MessageBox);
    EXPECT_EQ(shown.text, c.text);
    EXPECT_EQ(shown.caption, c.caption);
    EXPECT_EQ(shown.flags, 36);
  }
}

TEST_F(LangMsg, OtherKindsShowAPlainMessage) {
  m_.disp_mode = 1;
  f_lang_msg(m_, 0, u"Saved.", u"Save", u"保存しました。", u"保存");
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].kind, TDialogKind::Message);
  EXPECT_EQ(dialogs_.Shown()[0].text, u"保存しました。");
}

using LangInput = ScriptedDialogTest;

TEST_F(LangInput, ReturnsTheTypedTextOrTheDefaultOnCancel) {
  struct Case {
    uint8_t disp_mode;
    bool cancel;
    UnicodeString default_text;
    UnicodeString expected;
  };
  const Case cases[] = {
      {1, false, u"user dictionary 1", u"typed"},
      {0, false, u"", u"typed"},
      {1, true, u"user dictionary 1", u"user dictionary 1"},
      {0, true, u"", u""},
  };
  for (const auto& c : cases) {
    dialogs_.Reset();
    m_.disp_mode = c.disp_mode;
    if (c.cancel) {
      dialogs_.AnswerCancel();
    } else {
      dialogs_.AnswerText(u"typed");
    }
    EXPECT_EQ(f_lang_input(m_, c.default_text, u"User Dictionary Name", u"Input User Dictionary Name!", u"ユーザ辞書名",
                           u"ユーザ辞書名を入力してください"),
              c.expected);
    ASSERT_EQ(dialogs_.Shown().size(), 1u);
    const DialogRequest& shown = dialogs_.Shown()[0];
    EXPECT_EQ(shown.kind, TDialogKind::InputBox);
    EXPECT_EQ(shown.caption, c.disp_mode ? u"ユーザ辞書名" : u"User Dictionary Name");
    EXPECT_EQ(shown.text, c.disp_mode ? u"ユーザ辞書名を入力してください" : u"Input User Dictionary Name!");
    EXPECT_EQ(shown.default_text, c.default_text);
  }
}

TEST(Messages, ItoaPadPadsWithoutCutting) {
  TfMain m;
  struct Case {
    int32_t value;
    uint8_t width;
    UnicodeString expected;
  };
  const Case cases[] = {
      {5, 3, u"005"},         {0, 0, u"0"},          {10000, 0, u"10000"},  {10005, 0, u"10005"},
      {123456789, 9, u"123456789"}, {1234, 2, u"1234"}, {-2, 0, u"-2"},   {-5, 3, u"-05"},
      {0, 4, u"0000"},        {INT32_MIN, 0, u"-2147483648"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnicodeToUtf8(f_itoa_pad(m, c.value, c.width)), UnicodeToUtf8(c.expected)) << c.value << "/" << int(c.width);
  }
}

TEST(Messages, ReadNhexShowsSuccessiveFieldsInDecimalAndHex) {
  TfMain m;
  TempDir dir;
  const std::string path = dir.write("fields.bin", std::string("\x7B\x01\x00\x00\x10\x00\xFF\xFF\xFF\xFF\x2A", 11));

  DataHandle in = store_open(path, "rb");
  ASSERT_NE(in, nullptr);
  struct Case {
    int width;
    std::string expected;
  };
  // Fields read one after another: the file position moves on by each width. The last read runs
  // past the end of the file, whose missing bytes count as 0.
  const Case cases[] = {{1, "123(7B)"}, {2, "256(100)"}, {3, "4096(1000)"}, {4, "4294967295(FFFFFFFF)"}, {2, "10752(2A00)"}};
  for (const auto& c : cases) EXPECT_EQ(UnicodeToUtf8(f_read_nhex(m, c.width, in)), c.expected) << c.width;
  store_close(in);
  EXPECT_EQ(UnicodeToUtf8(f_read_nhex(m, 2, nullptr)), "0(0)");
}

}  // namespace
