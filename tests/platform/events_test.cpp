// Which events fire when code changes a control and when the user does, and what happens to an
// exception that escapes a handler.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/comctrls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/menus.h"
#include "platform/stdctrls.h"
#include "platform/user_actions.h"

namespace {

// A form whose controls note every event they fire, in order.
class EventsForm : public TForm {
 public:
  // The first argument of each control is its owner, the second the control it sits in. The label
  // sits in the panel and both have a click handler, which lets a case tell a click on the label
  // from one on the panel behind it.
  EventsForm() : TForm(nullptr, u"fEvents") {
    edit = new TEdit(this, this, u"eInput");
    edit->OnChange = note(u"eInput.Change");
    // The key is logged as its decimal virtual key code, so the A key reads "eInput.KeyDown 65".
    // It arrives by reference, but this handler leaves it alone and the edit goes on to process
    // it.
    edit->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState) { log.push_back(u"eInput.KeyDown " + IntToStr(key)); };
    edit->OnKeyUp = [this](TObject*, uint16_t& key, TShiftState) { log.push_back(u"eInput.KeyUp " + IntToStr(key)); };
    check = new TCheckBox(this, this, u"cbOne");
    check->OnClick = note(u"cbOne.Click");
    radio_a = new TRadioButton(this, this, u"rbA");
    radio_a->OnClick = note(u"rbA.Click");
    radio_b = new TRadioButton(this, this, u"rbB");
    radio_b->OnClick = note(u"rbB.Click");
    pages = new TPageControl(this, this, u"PageControl1");
    pages->OnChange = note(u"PageControl1.Change");
    page_a = new TTabSheet(this, pages, u"ts_a");
    page_b = new TTabSheet(this, pages, u"ts_b");
    list = new TListBox(this, this, u"lbWordSelect");
    list->SetBounds(0, 0, 120, 200);
    // Three rows, so valid indices run from 0 to 2 and -1 stands for no selection.
    for (auto w : {u"дом", u"家", u"ёж"}) list->Items().Add(w);
    list->OnClick = note(u"lbWordSelect.Click");
    list->OnDblClick = note(u"lbWordSelect.DblClick");
    button = new TButton(this, this, u"b_find");
    button->OnClick = note(u"b_find.Click");
    button->OnMouseEnter = note(u"b_find.MouseEnter");
    combo = new TComboBox(this, this, u"cbHistory");
    combo->Items().Add(u"первый");
    combo->Items().Add(u"второй");
    combo->OnChange = note(u"cbHistory.Change");
    track = new TTrackBar(this, this, u"TrackBar2");
    track->OnChange = note(u"TrackBar2.Change");
    panel = new TPanel(this, this, u"p_info");
    panel->SetBounds(0, 0, 200, 60);
    panel->OnClick = note(u"p_info.Click");
    label = new TLabel(this, panel, u"l_info");
    label->SetCaption(u"Найдено: 4");
    label->OnClick = note(u"l_info.Click");
  }

  // The controls go before the log that their handlers write to (a shown form's focus moves while
  // they go).
  ~EventsForm() override { DestroyComponents(); }

  // Builds a handler that appends a fixed text to log. The text is copied into the lambda, but the
  // form is held by pointer, so the handler must not run after the form is gone.
  TNotifyEvent note(const UnicodeString& what) {
    return [this, what](TObject*) { log.push_back(what); };
  }

  // As a member of the derived class, it is destroyed before TForm's own destructor runs. Without
  // the DestroyComponents() call above, controls that TForm frees could still write to it.
  std::vector<UnicodeString> log;
  // The control pointers do not own anything: the form is the owner of each control and frees it,
  // so a test must not keep one beyond the form's life.
  TEdit* edit;
  TCheckBox* check;
  TRadioButton* radio_a;
  TRadioButton* radio_b;
  TPageControl* pages;
  TTabSheet* page_a;
  TTabSheet* page_b;
  TListBox* list;
  TButton* button;
  TComboBox* combo;
  TTrackBar* track;
  TPanel* panel;
  TLabel* label;
};

using Log = std::vector<UnicodeString>;

struct EventCase {
  const char* what;
  // Gets a newly built form and does one thing to it. A case that needs a starting state sets it
  // up here and clears the log before the step it measures.
  void (*act)(EventsForm&);
  // The whole log, in order. An empty list therefore demands that no noted event fires, rather
  // than leaving the matter open.
  Log expected;
  // GoogleTest finds this by argument lookup and prints the description for a parameter instead of
  // its raw bytes.
  friend void PrintTo(const EventCase& c, std::ostream* os) { *os << c.what; }
};

// Adds nothing to the parameter support. The table's tests run in the suite
// Controls/EventSemantics, so the plain TESTs below named EventSemantics form a separate suite.
class EventSemantics : public testing::TestWithParam<EventCase> {};

// The form is built anew for each case and never shown here, so no case sees another's state and
// the listed events do not depend on a visible window.
TEST_P(EventSemantics, FiresExactlyTheseEvents) {
  EventsForm form;
  // Keeps anything logged during construction out of the comparison.
  form.log.clear();
  GetParam().act(form);
  EXPECT_EQ(form.log, GetParam().expected) << GetParam().what;
}

// clang-format off
const EventCase kEventCases[] = {
  {"code sets an edit's text",            [](EventsForm& f) { f.edit->SetText(u"слово"); },               {u"eInput.Change"}},
  {"code sets an edit's text unchanged",  [](EventsForm& f) { f.edit->SetText(u""); },                    {}},
  {"code clears a filled edit",           [](EventsForm& f) { f.edit->SetText(u"x"); f.log.clear(); f.edit->Clear(); }, {u"eInput.Change"}},
  {"user types into an edit",             [](EventsForm& f) { UserType(f.edit, u"дa"); },                 {u"eInput.Change", u"eInput.KeyDown 65", u"eInput.Change", u"eInput.KeyUp 65"}},
  {"user presses Enter in an edit",       [](EventsForm& f) { UserKey(f.edit, VK_RETURN); },              {u"eInput.KeyDown 13", u"eInput.KeyUp 13"}},
  {"code checks a check box",             [](EventsForm& f) { f.check->SetChecked(true); },               {u"cbOne.Click"}},
  {"code unchecks a checked check box",   [](EventsForm& f) { f.check->SetChecked(true); f.log.clear(); f.check->SetChecked(false); }, {u"cbOne.Click"}},
  {"code sets a check box unchanged",     [](EventsForm& f) { f.check->SetChecked(false); },              {}},
  {"user clicks a check box",             [](EventsForm& f) { UserClick(f.check); },                      {u"cbOne.Click"}},
  {"code checks a radio button",          [](EventsForm& f) { f.radio_b->SetChecked(true); },             {u"rbB.Click"}},
  {"code unchecks a radio button",        [](EventsForm& f) { f.radio_b->SetChecked(true); f.log.clear(); f.radio_b->SetChecked(false); }, {}},
  {"code checks the other radio button",  [](EventsForm& f) { f.radio_a->SetChecked(true); f.log.clear(); f.radio_b->SetChecked(true); }, {u"rbB.Click"}},
  {"user clicks a radio button",          [](EventsForm& f) { UserClick(f.radio_a); },                    {u"rbA.Click"}},
  {"user clicks a checked radio button",  [](EventsForm& f) { f.radio_a->SetChecked(true); f.log.clear(); UserClick(f.radio_a); }, {}},
  {"code sets the active page",           [](EventsForm& f) { f.pages->SetActivePage(f.page_b); },        {}},
  {"user chooses a page",                 [](EventsForm& f) { UserSelectPage(f.pages, f.page_b); },       {u"PageControl1.Change"}},
  {"code sets a list's item index",       [](EventsForm& f) { f.list->SetItemIndex(2); },                 {}},
  {"user selects a list item",            [](EventsForm& f) { UserSelectItem(f.list, 1); },               {u"lbWordSelect.Click"}},
  {"user clicks the selected item",       [](EventsForm& f) { f.list->SetItemIndex(1); UserSelectItem(f.list, 1); }, {u"lbWordSelect.Click"}},
  {"user double-clicks a list",           [](EventsForm& f) { UserDoubleClick(f.list); },                 {u"lbWordSelect.DblClick"}},
  {"code refills a list",                 [](EventsForm& f) { f.list->Items().Clear(); f.list->Items().Add(u"мир"); }, {}},
  {"user clicks a button",                [](EventsForm& f) { UserClick(f.button); },                     {u"b_find.Click"}},
  {"user clicks a disabled button",       [](EventsForm& f) { f.button->SetEnabled(false); UserClick(f.button); }, {}},
  {"mouse enters a button",               [](EventsForm& f) { UserMouseEnter(f.button); },                {u"b_find.MouseEnter"}},
  {"code sets a combo box's index",       [](EventsForm& f) { f.combo->SetItemIndex(1); },                {}},
  {"code sets a combo box's text",        [](EventsForm& f) { f.combo->SetText(u"третий"); },             {}},
  {"user chooses a combo box item",       [](EventsForm& f) { UserSelectItem(f.combo, 1); },              {u"cbHistory.Change"}},
  {"user clicks a label on a panel",      [](EventsForm& f) { UserClick(f.label); },                      {u"l_info.Click"}},
  {"user clicks the panel",               [](EventsForm& f) { UserClick(f.panel); },                      {u"p_info.Click"}},
  {"code moves a track bar",              [](EventsForm& f) { f.track->SetPosition(3); },                 {u"TrackBar2.Change"}},
};
// clang-format on

// Each case is named after what it does: "user clicks a button" runs as user_clicks_a_button.
std::string case_name(const testing::TestParamInfo<EventCase>& info) {
  // GoogleTest accepts only letters, digits and underscores in these names and needs them unique,
  // so two descriptions must differ in more than punctuation. "code sets an edit's text" becomes
  // code_sets_an_edit_s_text. The cast is needed because std::isalnum is undefined for negative
  // char values.
  std::string name;
  for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
}

// Gives one test per row, for example
// Controls/EventSemantics.FiresExactlyTheseEvents/user_clicks_a_button.
INSTANTIATE_TEST_SUITE_P(Controls, EventSemantics, testing::ValuesIn(kEventCases), case_name);

TEST(EventSemantics, AListTakingTheFocusIsNoClick) {
  // Showing a window gives its list the focus, and the toolkit makes the first row current then.
  EventsForm form;
  form.Show();
  // Focus changes may arrive as queued messages. Running them here and again after SetFocus()
  // makes sure a late click would be in the log before it is checked.
  Application->ProcessMessages();
  form.list->SetFocus();
  Application->ProcessMessages();
  EXPECT_TRUE(form.list->Focused());
  EXPECT_EQ(form.list->ItemIndex(), -1);
  // The log was not cleared after construction, so this also shows that building the form logs
  // nothing.
  EXPECT_EQ(form.log, Log{});
  // A row the user chooses afterwards is a click.
  UserSelectItem(form.list, 1);
  EXPECT_EQ(form.log, Log{u"lbWordSelect.Click"});
}

TEST(EventSemantics, RadioButtonsAreExclusiveWithinTheirParent) {
  EventsForm form;
  // The group box gives rbOther a parent of its own, while rbA and rbB share the form as theirs.
  // All three still have the same owner, which plays no part in the grouping.
  auto* group = new TGroupBox(&form, &form, u"gbOther");
  auto* other = new TRadioButton(&form, group, u"rbOther");
  form.radio_a->SetChecked(true);
  // Checked between the two form-level buttons, so the later check of rbB has a chance to disturb
  // it and the test can see that it does not.
  other->SetChecked(true);
  form.radio_b->SetChecked(true);
  EXPECT_FALSE(form.radio_a->Checked());
  EXPECT_TRUE(form.radio_b->Checked());
  EXPECT_TRUE(other->Checked()) << "a radio button in another parent is not touched";
  // The same exclusion has to work for a click as for SetChecked().
  UserClick(form.radio_a);
  EXPECT_TRUE(form.radio_a->Checked());
  EXPECT_FALSE(form.radio_b->Checked());
}

TEST(EventSemantics, MouseEventsCarryButtonAndPlace) {
  EventsForm form;
  form.label->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    // Logs the button number, whether ssLeft is in the shift state, and whether both coordinates
    // are above zero. A left click inside the label gives "down 0 1 1", with no dependence on the
    // exact pixel clicked.
    form.log.push_back(u"down " + IntToStr(b) + u" " + IntToStr(s.Contains(ssLeft)) + u" " + IntToStr(x > 0 && y > 0));
  };
  form.label->OnMouseUp = [&](TObject*, TMouseButton b, TShiftState, int, int) { form.log.push_back(u"up " + IntToStr(b)); };
  UserClick(form.label);
  // Fixes the order as well: press, release, then the click.
  EXPECT_EQ(form.log, (Log{u"down 0 1 1", u"up 0", u"l_info.Click"}));
  form.log.clear();
  // Set only after the click has been checked, so pointer movement during that click cannot add
  // lines to its log.
  form.label->OnMouseMove = [&](TObject*, TShiftState, int x, int y) { form.log.push_back(IntToStr(x) + u"," + IntToStr(y)); };
  // The handler gets the coordinates relative to the label, exactly as passed in.
  UserMouseMove(form.label, 5, 7);
  EXPECT_EQ(form.log, Log{u"5,7"});
}

TEST(EventSemantics, ChoosingAComboItemTakesItsText) {
  EventsForm form;
  UnicodeString seen;
  // Reads the text inside the handler, which proves that the combo box already holds the new text
  // when OnChange fires and not only afterwards.
  form.combo->OnChange = [&](TObject*) { seen = form.combo->Text(); };
  UserSelectItem(form.combo, 0);
  EXPECT_EQ(seen, u"первый");
  EXPECT_EQ(form.combo->ItemIndex(), 0);
  // This text matches no item, so the selection made above has to fall back to -1 rather than stay
  // at 0.
  form.combo->SetText(u"свободный текст");
  EXPECT_EQ(form.combo->Text(), u"свободный текст");
  EXPECT_EQ(form.combo->ItemIndex(), -1);
}

TEST(EventSemantics, KeyDownHandlerCanSwallowTheKey) {
  EventsForm form;
  // Typing a small x still arrives as virtual key 'X', because key codes for letters are the
  // capitals. Setting key to 0 through the reference stops the character, so "axb" ends up as
  // "ab".
  form.edit->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) {
    if (key == 'X') key = 0;
  };
  UserType(form.edit, u"axb");
  EXPECT_EQ(form.edit->Text(), u"ab");
}

TEST(EventSemantics, FormWithKeyPreviewSeesKeysFirstAndMayChangeThem) {
  EventsForm form;
  // Without key preview the form's key handlers would not see keys meant for the focused edit.
  form.SetKeyPreview(true);
  form.OnKeyDown = [&](TObject*, uint16_t& key, TShiftState) { form.log.push_back(u"form.KeyDown " + IntToStr(key)); };
  form.OnKeyPress = [](TObject*, char16_t& ch) {
    if (ch == u'q') ch = u'й';  // the form turns a Latin letter into a Cyrillic one
    if (ch == u'x') ch = 0;     // and drops another
  };
  // Traced through OnKeyPress: q is replaced by й, a passes unchanged, x is set to 0 and lost,
  // leaving "йa".
  UserType(form.edit, u"qax");
  EXPECT_EQ(form.edit->Text(), u"йa");
  // Stops the test before the two index reads below if too little was logged.
  ASSERT_GE(form.log.size(), 2u);
  // 81 is the code of Q. The key-down carries the physical key, so it is the same for form and
  // edit even though the character changes later in OnKeyPress.
  EXPECT_EQ(form.log[0], u"form.KeyDown 81");
  EXPECT_EQ(form.log[1], u"eInput.KeyDown 81");
}

TEST(EventSemantics, EnterAndEscapeClickTheDefaultAndCancelButtons) {
  EventsForm form;
  form.Show();
  auto* cancel = new TButton(&form, &form, u"b_cancel");
  // Escape is tied to this button through its Cancel property; the button never gets the focus in
  // this test.
  cancel->SetCancel(true);
  cancel->OnClick = form.note(u"b_cancel.Click");
  UserKey(form.edit, VK_RETURN);
  EXPECT_EQ(form.log, (Log{u"eInput.KeyDown 13", u"eInput.KeyUp 13"})) << "no default button: the edit has the key";
  form.log.clear();
  // From here Enter belongs to b_find, so the same key press that reached the edit above must now
  // give a different log.
  form.button->SetDefault(true);
  UserKey(form.edit, VK_RETURN);
  UserKey(form.edit, VK_ESCAPE);
  // The button takes the key-down, so the edit logs no KeyDown 13 or 27. The key-up still goes to
  // the edit, which is why it appears after each click.
  EXPECT_EQ(form.log, (Log{u"b_find.Click", u"eInput.KeyUp 13", u"b_cancel.Click", u"eInput.KeyUp 27"}));
}

TEST(EventSemantics, MenuShortcutWinsOverTheEditsOwnKey) {
  EventsForm form;
  auto* menu = new TMainMenu(&form, u"MainMenu1");
  auto* undo = new TMenuItem(&form, menu->Items(), u"mmUndo");
  undo->SetShortCut(ShortCut('Z', {ssCtrl}));
  int runs = 0;
  undo->OnClick = [&](TObject*) { ++runs; };
  // Gives the edit a change it could undo, so an undo of its own would show up as a changed text.
  // The resulting change event is then cleared from the log.
  form.edit->SetText(u"abc");
  form.log.clear();
  UserKey(form.edit, 'Z', {ssCtrl});
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(form.edit->Text(), u"abc") << "the edit's own undo did not run";
  // 90 is Z. The menu used up the key-down, and the edit sees only the release.
  EXPECT_EQ(form.log, Log{u"eInput.KeyUp 90"});
  undo->SetEnabled(false);
  UserKey(form.edit, 'Z', {ssCtrl});
  // Only the menu's run count is checked for the second press; what the edit does with the key
  // then is left open.
  EXPECT_EQ(runs, 1) << "a disabled item's shortcut does nothing";
}

TEST(ExceptionDisplay, EscapingExceptionIsShownAndTheProgramGoesOn) {
  EventsForm form;
  // Three kinds of throw are tried in turn: the platform's Exception, a plain int and a standard
  // exception. None may leave UserClick(), or the test itself would fail at that point.
  form.button->OnClick = [](TObject*) { throw Exception(u"Файл не найден"); };
  UserClick(form.button);
  form.button->OnClick = [](TObject*) { throw 42; };
  UserClick(form.button);
  form.button->OnClick = [](TObject*) { throw std::runtime_error("internal"); };
  UserClick(form.button);
  ASSERT_EQ(TestDialogs()->Shown().size(), 3u);
  // Only the platform's Exception has its message shown. The int has none to give, and the text
  // "internal" of the standard exception is kept from the user, so both of those dialogs are
  // empty.
  EXPECT_EQ(TestDialogs()->ShownTexts(), (Log{u"Файл не найден", u"", u""}));
  EXPECT_EQ(TestDialogs()->Shown()[0].caption, Application->Title());
  // The form still works.
  form.button->OnClick = form.note(u"b_find.Click");
  // Clears the log so that only the click after the three failures is compared.
  form.log.clear();
  UserClick(form.button);
  EXPECT_EQ(form.log, Log{u"b_find.Click"});
}

TEST(ExceptionDisplay, EventsFiredByCodeFailAsThePlatformsDo) {
  EventsForm form;
  // An edit's change comes through its window messages: the failure is shown, the setter returns.
  form.edit->OnChange = [](TObject*) { throw EConvertError(u"'x' is not a valid integer value"); };
  EXPECT_NO_THROW(form.edit->SetText(u"x"));
  // The new text stays although the handler failed: the change was made before the event fired.
  EXPECT_EQ(form.edit->Text(), u"x");
  EXPECT_EQ(TestDialogs()->ShownTexts(), Log{u"'x' is not a valid integer value"});
  // A check box's and a track bar's setters call their handler: the failure reaches the caller.
  form.check->OnClick = [](TObject*) { throw Exception(u"click failed"); };
  // A caller that sets Checked from code has to expect exceptions from the OnClick handler.
  EXPECT_THROW(form.check->SetChecked(true), Exception);
  // The box is already checked when the handler throws, and nothing rolls it back. The track bar
  // below behaves the same way and stays at 5.
  EXPECT_TRUE(form.check->Checked());
  form.track->OnChange = [](TObject*) { throw Exception(u"change failed"); };
  EXPECT_THROW(form.track->SetPosition(5), Exception);
  EXPECT_EQ(form.track->Position(), 5);
  // Still only the edit's dialog: a failure passed on to the caller is not shown as well.
  EXPECT_EQ(TestDialogs()->Shown().size(), 1u);
}

}  // namespace
