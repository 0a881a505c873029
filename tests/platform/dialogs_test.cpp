// Dialogs through the scripted service: answers in order, everything shown recorded, and an
// unscripted dialog that never blocks.
#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/forms.h"

namespace {

// Each test queues answers on the scripted service that TestDialogs() returns, calls a dialog
// function or component, and then compares the result with what the service recorded. Answers are
// used up in the order they were queued, so an answer has to be queued before the call it is meant
// for. Tests that check the size of Shown() count on starting with an empty record. The last test
// puts a service of its own in place for a while and then goes back to the shared one.
TEST(Dialogs, ScriptedAnswersAreTakenInOrderAndEveryDialogIsRecorded) {
  ScriptedDialogs& d = *TestDialogs();
  d.AnswerButton(IDYES);
  d.AnswerButton(IDNO);
  d.AnswerText(u"новый словарь");
  d.AnswerButton(mrCancel);
  EXPECT_EQ(Application->MessageBox(u"Удалить?", u"確認", 36), IDYES);
  EXPECT_EQ(Application->MessageBox(u"Удалить?", u"確認", 36), IDNO);
  EXPECT_EQ(InputBox(u"辞書", u"Имя:", u"мой"), u"новый словарь");
  EXPECT_EQ(MessageDlg(u"Заменить?", mtWarning, mbYesNoCancel), mrCancel);
  ShowMessage(u"<b>не разметка</b>");

  ASSERT_EQ(d.Shown().size(), 5u);
  EXPECT_EQ(d.Shown()[0].kind, TDialogKind::MessageBox);
  EXPECT_EQ(d.Shown()[0].caption, u"確認");
  EXPECT_EQ(d.Shown()[0].flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(d.Shown()[2].caption, u"辞書");
  EXPECT_EQ(d.Shown()[2].text, u"Имя:");
  EXPECT_EQ(d.Shown()[2].default_text, u"мой");
  EXPECT_EQ(d.Shown()[3].caption, u"Warning");
  EXPECT_EQ(d.Shown()[4].kind, TDialogKind::Message);
  EXPECT_EQ(d.Shown()[4].caption, Application->Title());
  EXPECT_EQ(d.Shown()[4].text, u"<b>не разметка</b>");
  EXPECT_EQ(d.PendingAnswers(), 0);
}

TEST(Dialogs, UnscriptedDialogGetsTheCautiousAnswer) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table can't capture anything from the test.
    int (*show)();
    int expected;
  };
  const Case cases[] = {
      {"yes/no", [] { return Application->MessageBox(u"?", u"", MB_YESNO | MB_ICONQUESTION); }, IDNO},
      {"yes/no/cancel", [] { return Application->MessageBox(u"?", u"", MB_YESNOCANCEL); }, IDCANCEL},
      {"ok/cancel", [] { return Application->MessageBox(u"?", u"", MB_OKCANCEL); }, IDCANCEL},
      {"ok", [] { return Application->MessageBox(u"!", u"", MB_OK); }, IDOK},
      {"warning yes/no", [] { return MessageDlg(u"!", mtWarning, mbYesNo); }, mrNo},
      {"information ok", [] { return MessageDlg(u"!", mtInformation, mbOK); }, mrOk},
  };
  for (const Case& c : cases) EXPECT_EQ(c.show(), c.expected) << c.what;
  EXPECT_EQ(InputBox(u"c", u"p", u"по умолчанию"), u"по умолчанию");
  // InputQuery reports a cancel through its result, and value is both the preset and the output,
  // so a cancel must leave it as it was.
  UnicodeString value = u"было";
  EXPECT_FALSE(InputQuery(u"c", u"p", value));
  EXPECT_EQ(value, u"было");
  // Six table rows plus InputBox and InputQuery make 8 requests: a dialog without a queued answer
  // is still recorded.
  EXPECT_EQ(TestDialogs()->Shown().size(), std::size(cases) + 2);
}

TEST(Dialogs, InputBoxCancelGivesTheDefaultBack) {
  TestDialogs()->AnswerCancel();
  EXPECT_EQ(InputBox(u"c", u"p", u"default"), u"default");
  TestDialogs()->AnswerText(u"");
  EXPECT_EQ(InputBox(u"c", u"p", u"default"), u"") << "an emptied box is an answer too";
}

TEST(Dialogs, FileDialogsSetTheChosenFileOrLeaveItOnCancel) {
  TOpenDialog open(nullptr, u"OpenDialog1");
  open.SetFilter(u"Word list (*.viw)|*.viw|Text (*.txt)|*.txt");
  open.SetInitialDir(u"/home/user");
  // A name set beforehand makes a cancel visible: it has to survive the first Execute().
  open.SetFileName(u"old.viw");
  TestDialogs()->AnswerCancel();
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName(), u"old.viw");
  TestDialogs()->AnswerFile(u"/home/user/слова.viw");
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName(), u"/home/user/слова.viw");
  EXPECT_EQ(open.Files().Count(), 1);
  // This refers into the service's record, so it is read before the save dialog below adds another
  // request.
  const DialogRequest& shown = TestDialogs()->Shown().back();
  EXPECT_EQ(shown.kind, TDialogKind::OpenFile);
  EXPECT_EQ(shown.filter, u"Word list (*.viw)|*.viw|Text (*.txt)|*.txt");
  EXPECT_EQ(shown.initial_dir, u"/home/user");

  TSaveDialog save(nullptr, u"SaveDialog1");
  // The extension is given without its dot and is added just to a name that has none: /tmp/export
  // becomes /tmp/export.rtf, while /tmp/export.txt stays as chosen.
  save.SetDefaultExt(u"rtf");
  TestDialogs()->AnswerFile(u"/tmp/export");
  EXPECT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), u"/tmp/export.rtf");
  TestDialogs()->AnswerFile(u"/tmp/export.txt");
  EXPECT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName(), u"/tmp/export.txt");
  EXPECT_EQ(TestDialogs()->Shown().back().kind, TDialogKind::SaveFile);
}

TEST(Dialogs, RemovingAnInstalledServiceFallsBackToTheTestScript) {
  ScriptedDialogs own;
  SetDialogService(&own);
  ShowMessage(u"к своему");
  // own is a local object, so it has to be uninstalled before the test ends, or the service
  // pointer would outlive it.
  SetDialogService(nullptr);
  ShowMessage(u"к общему");
  EXPECT_EQ(own.ShownTexts(), std::vector<UnicodeString>{u"к своему"});
  EXPECT_EQ(TestDialogs()->ShownTexts(), std::vector<UnicodeString>{u"к общему"});
}

}  // namespace
