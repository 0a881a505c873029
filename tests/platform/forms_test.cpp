// Forms and the application: creation order, closing, modal results, fonts and alignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/stdctrls.h"
#include "platform/user_actions.h"

namespace {

// Takes forms through creation, showing, closing, modal runs, fonts and alignment, and checks both
// the resulting state and the order of steps. The noting forms append their steps to this one
// list, which all tests share, so a test clears it before the part it measures. Tests of creation
// and of the run loop use a TApplication of their own, while those that go through the three close
// paths use the global Application and delete their main form at the end of each round. A test
// that replaces the modal runner sets a neutral one before it ends.
std::vector<UnicodeString> g_steps;

// A form that notes its creation and close; its close action is chosen by the test.
class NotingForm : public TForm {
 public:
  // The handlers are assigned in the constructor so that they are in place when CreateForm fires
  // OnCreate after construction. The name has a default, which lets CreateForm build this class
  // from an owner alone.
  explicit NotingForm(TComponent* owner, const UnicodeString& name = u"fNoting") : TForm(owner, name) {
    g_steps.push_back(name + u" constructed");
    OnCreate = [this](TObject*) { g_steps.push_back(Name() + u" created"); };
    OnClose = [this](TObject*, TCloseAction& action) {
      g_steps.push_back(Name() + u" closing");
      action = close_action;
    };
  }
  // Read at the moment of closing, so a test can change it between two closes of the same form.
  TCloseAction close_action = caHide;
};

// Has a fixed name, so its steps can be told from those of another noting form in the shared list.
class First : public NotingForm {
 public:
  explicit First(TComponent* owner) : NotingForm(owner, u"fFirst") {}
};
class Second : public NotingForm {
 public:
  explicit Second(TComponent* owner) : NotingForm(owner, u"fSecond") {
    // Replaces the handler set by NotingForm. It notes its step before throwing, so the list shows
    // that it ran even though it failed.
    OnCreate = [](TObject*) {
      g_steps.push_back(u"fSecond created");
      throw Exception(u"creation failed");
    };
  }
};

TEST(Forms, CreateFormRunsEachCreationHandlerBeforeTheNextForm) {
  g_steps.clear();
  TApplication app;
  First* first = nullptr;
  Second* second = nullptr;
  app.CreateForm(first);
  app.CreateForm(second);
  EXPECT_EQ(g_steps, (std::vector<UnicodeString>{u"fFirst constructed", u"fFirst created", u"fSecond constructed",
                                                 u"fSecond created"}));
  // The first form created becomes the main form, and the second does not take its place.
  EXPECT_EQ(app.MainForm(), first);
  EXPECT_EQ(app.Forms().size(), 2u);
  // The failed creation handler was shown, and creation went on.
  ASSERT_EQ(TestDialogs()->Shown().size(), 1u);
  EXPECT_EQ(TestDialogs()->Shown()[0].text, u"creation failed");
  // A failing OnCreate does not undo the creation: the caller's pointer is set and the form still
  // counts in Forms().
  EXPECT_NE(second, nullptr);
  delete first;
  EXPECT_EQ(app.MainForm(), nullptr) << "a destroyed form leaves the application";
  EXPECT_EQ(app.Forms().size(), 1u);
}

TEST(Forms, CloseActionDecidesWhatHappens) {
  NotingForm form(nullptr);
  form.Show();
  EXPECT_TRUE(form.Showing());
  form.close_action = caNone;
  form.Close();
  EXPECT_TRUE(form.Showing()) << "caNone keeps the form open";
  form.close_action = caHide;
  UserCloseForm(&form);
  EXPECT_FALSE(form.Showing());
  EXPECT_FALSE(form.Visible());
  // A form closed with caHide still exists and can be shown again.
  form.Show();
  // The query is asked before the close action counts. close_action is still caHide here, yet the
  // form stays visible.
  form.OnCloseQuery = [](TObject*, bool& can_close) { can_close = false; };
  form.Close();
  EXPECT_TRUE(form.Showing()) << "a refused close query keeps it open";
}

TEST(Forms, ClosingTheMainFormEndsTheLoop) {
  TApplication app;
  NotingForm* main = nullptr;
  app.CreateForm(main);
  // Closes the form from inside its own OnShow, so Run() has a reason to end without any user
  // input.
  main->OnShow = [main](TObject*) { main->Close(); };
  app.Run();  // returns because the main form closed while shown
  EXPECT_TRUE(app.Terminated());
}

// The three ways a main window is closed: the program's own Close (the Exit command), the window's
// close button, the desktop's request at log-out.
struct ClosePath {
  const char* name;
  // Receives the main form. The log-out entry ignores it, since that request goes to the
  // application as a whole; hence the tests that use this table work with the global Application.
  std::function<void(TForm*)> close;
};
const ClosePath kClosePaths[] = {
    {"Close", [](TForm* form) { form->Close(); }},
    {"close button", [](TForm* form) { UserCloseForm(form); }},
    {"log-out", [](TForm*) { DesktopEndSession(); }},
};

// Counts exact matches of a whole step, such as "fNoting closing", so steps of the other form are
// left out.
int count(const std::vector<UnicodeString>& steps, const UnicodeString& step) {
  return static_cast<int>(std::count(steps.begin(), steps.end(), step));
}

TEST(Forms, EveryCloseOfTheMainFormEndsTheProgramOnce) {
  for (const ClosePath& path : kClosePaths) {
    SCOPED_TRACE(path.name);
    NotingForm* main = nullptr;
    First* other = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(other);
    // Holds in later rounds only because each round deletes its main form, leaving the place free
    // for the next one.
    ASSERT_EQ(Application->MainForm(), main);
    main->Show();
    other->Show();
    g_steps.clear();
    path.close(main);
    EXPECT_TRUE(Application->Terminated());
    // Checked before any events are processed: with no modal form open, the close runs at once.
    EXPECT_EQ(count(g_steps, u"fNoting closing"), 1);
    // Every later request, by any path, finds the program ending and runs nothing again.
    for (const ClosePath& again : kClosePaths) again.close(main);
    // Lets anything the repeated requests may have queued run, so a delayed second close would be
    // counted below.
    ProcessUserEvents();
    EXPECT_EQ(count(g_steps, u"fNoting closing"), 1);
    delete other;
    delete main;
  }
}

TEST(Forms, ARefusedCloseLeavesTheProgramAsItWas) {
  for (const ClosePath& path : kClosePaths) {
    SCOPED_TRACE(path.name);
    NotingForm* main = nullptr;
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    main->Show();
    g_steps.clear();
    bool allow = false;
    // allow is captured by reference, so the same handler refuses the first close and grants the
    // second once the flag is flipped.
    main->OnCloseQuery = [&](TObject*, bool& can_close) { can_close = allow; };
    path.close(main);
    ProcessUserEvents();
    // Every round ends with Terminated() true, so from the second round on this also requires that
    // the state does not carry over to a new main form.
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(main->Showing());
    // A refused query stops the close before OnClose is reached.
    EXPECT_EQ(count(g_steps, u"fNoting closing"), 0);
    allow = true;
    path.close(main);
    ProcessUserEvents();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(count(g_steps, u"fNoting closing"), 1);
    delete main;
  }
}

// A close while a modal form is open: the modal form ends, the handler that opened it returns, and
// only then does the main form's close run.
TEST(Forms, AModalFormOpenAtTheCloseEndsFirst) {
  for (const ClosePath& path : kClosePaths) {
    SCOPED_TRACE(path.name);
    NotingForm* main = nullptr;
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    main->Show();
    g_steps.clear();
    TForm dialog(nullptr, u"fVersion");
    // The runner stands in for the modal loop: ShowModal() calls it with the form shown and takes
    // its return value as the result. Closing the main form in here is therefore a close while the
    // dialog is open.
    SetModalRunner([&](TForm& shown) {
      path.close(main);
      // Looks at the dialog right after the request, which shows that the modal result is set at
      // once and not when the loop ends.
      g_steps.push_back(shown.ModalResult() == mrCancel ? u"modal cancelled" : u"modal still open");
      return shown.ModalResult();
    });
    const int result = dialog.ShowModal();
    g_steps.push_back(u"handler returned");
    EXPECT_EQ(result, mrCancel);
    EXPECT_TRUE(Application->Terminated()) << "the close is granted and waits";
    // The expected steps below hold a single "modal cancelled", so this second call returns
    // without reaching the runner.
    EXPECT_EQ(dialog.ShowModal(), mrCancel) << "no modal form opens while the program ends";
    // The main form's close has been waiting until now; processing events runs it, which puts its
    // step after "handler returned".
    ProcessUserEvents();
    EXPECT_EQ(g_steps, (std::vector<UnicodeString>{u"modal cancelled", u"handler returned", u"fNoting closing"}));
    // The runner above refers to locals of this round, so it has to be replaced before they go.
    // This one captures nothing and ends a modal form at once, with mrCancel if no result was set.
    SetModalRunner([](TForm& f) { return f.ModalResult() != mrNone ? f.ModalResult() : mrCancel; });
    delete main;
  }
}

TEST(Forms, ButtonWithModalResultEndsShowModal) {
  TForm dialog(nullptr, u"f_export");
  auto* ok = new TButton(&dialog, &dialog, u"b_ok");
  // A click on the button passes this value to the form as its modal result, which is what the
  // runner below reads back. The button's own OnClick still runs.
  ok->SetModalResult(mrOk);
  bool clicked = false;
  ok->OnClick = [&](TObject*) { clicked = true; };
  SetModalRunner([&](TForm& f) {
    UserClick(ok);
    return f.ModalResult();
  });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(dialog.Showing());
  // The runner set above holds references to this test's locals and must not outlive them.
  SetModalRunner([](TForm& f) { return f.ModalResult() != mrNone ? f.ModalResult() : mrCancel; });
}

TEST(Forms, ShowActivateAndResizeEventsFire) {
  NotingForm form(nullptr);
  std::vector<UnicodeString> seen;
  form.OnShow = [&](TObject*) { seen.push_back(u"show"); };
  form.OnActivate = [&](TObject*) { seen.push_back(u"activate"); };
  form.OnResize = [&](TObject*) { seen.push_back(u"resize"); };
  form.Show();
  Application->ProcessMessages();
  // Showing a window may resize it any number of times, so those entries are dropped and only the
  // order of show and activate is compared.
  seen.erase(std::remove(seen.begin(), seen.end(), u"resize"), seen.end());
  EXPECT_EQ(seen, (std::vector<UnicodeString>{u"show", u"activate"}));
  seen.clear();
  form.SetWidth(form.Width() + 40);
  Application->ProcessMessages();
  // Changing the width by code gives exactly one resize event.
  EXPECT_EQ(seen, std::vector<UnicodeString>{u"resize"});
}

TEST(Forms, WindowPositionReadsBackAsSetWhileShown) {
  NotingForm form(nullptr);
  form.SetBounds(200, 50, 333, 473);
  form.Show();
  Application->ProcessMessages();
  EXPECT_EQ((std::vector<int>{form.Left(), form.Top(), form.Width(), form.Height()}),
            (std::vector<int>{200, 50, 333, 473}));
  // Zero is an ordinary position, and it reads back at once, before any messages are processed.
  form.SetLeft(0);
  EXPECT_EQ(form.Left(), 0);
}

TEST(Forms, ChildrenFollowTheFormFontUntilGivenTheirOwn) {
  TForm form(nullptr, u"fMain");
  auto* panel = new TPanel(&form, &form, u"p_top");
  auto* label = new TLabel(&form, panel, u"l_word");
  auto* edit = new TEdit(&form, panel, u"eInput");
  // Setting any part of the edit's font cuts it off from the form's font, as ParentFont() shows
  // further down. The label keeps following, through a panel that has no font of its own.
  edit->Font().SetName(u"MS UI Gothic");
  edit->Font().SetCharset(SHIFTJIS_CHARSET);
  form.Font().SetName(u"Arial");
  form.Font().SetSize(12);
  form.Font().SetCharset(RUSSIAN_CHARSET);
  EXPECT_EQ(label->Font().Name(), u"Arial");
  EXPECT_EQ(label->Font().Size(), 12);
  // At 96 dots per inch 12 points are 12 * 96 / 72 = 16 pixels, negative because the height is
  // that of the characters.
  EXPECT_EQ(label->Font().Height(), -16);
  EXPECT_EQ(label->Font().Charset(), RUSSIAN_CHARSET);
  EXPECT_EQ(edit->Font().Name(), u"MS UI Gothic") << "a font set on the control stays";
  EXPECT_EQ(edit->Font().Charset(), SHIFTJIS_CHARSET);
  EXPECT_FALSE(edit->ParentFont());
  edit->Font().SetHeight(-13);
  // The way back rounds: 13 * 72 / 96 = 9.75, which becomes 10 points.
  EXPECT_EQ(edit->Font().Size(), 10);
}

TEST(Forms, AlignedControlsShareTheClientArea) {
  TForm form(nullptr, u"fMain");
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  auto* top = new TPanel(&form, &form, u"p_top");
  top->SetHeight(40);
  top->SetAlign(alTop);
  auto* bottom = new TPanel(&form, &form, u"p_bottom");
  bottom->SetHeight(20);
  bottom->SetAlign(alBottom);
  auto* left = new TPanel(&form, &form, u"p_left");
  left->SetWidth(100);
  left->SetAlign(alLeft);
  auto* right = new TPanel(&form, &form, u"p_right");
  right->SetWidth(50);
  right->SetAlign(alRight);
  auto* client = new TPanel(&form, &form, u"p_client");
  client->SetAlign(alClient);
  form.Show();
  struct Box {
    TControl* c;
    int left, top, width, height;
  };
  // Top and bottom take the full width of 400 first, leaving 300 - 40 - 20 = 240 in height for the
  // others. Left and right then take 100 and 50 of the width, so the client panel gets 250,
  // starting at x = 100.
  const Box boxes[] = {
      {top, 0, 0, 400, 40},    {bottom, 0, 280, 400, 20},  {left, 0, 40, 100, 240},
      {right, 350, 40, 50, 240}, {client, 100, 40, 250, 240}};
  for (const Box& b : boxes) {
    EXPECT_EQ((std::vector<int>{b.c->Left(), b.c->Top(), b.c->Width(), b.c->Height()}),
              (std::vector<int>{b.left, b.top, b.width, b.height}))
        << UnicodeToUtf8(b.c->Name());
  }
  top->SetVisible(false);
  EXPECT_EQ(client->Top(), 0) << "a hidden control gives its room to the others";
  form.SetClientHeight(500);
  Application->ProcessMessages();
  // The top panel is still hidden, so only the bottom panel's 20 is taken off: 500 - 20 = 480.
  EXPECT_EQ(client->Height(), 480);
}

}  // namespace
