// Behaviour of single controls: spinners, bars, radio groups, memos, edits' clipboard work, menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/comctrls.h"
#include "platform/forms.h"
#include "platform/menus.h"
#include "platform/stdctrls.h"
#include "platform/user_actions.h"
#include "tests/support/temp_dir.h"

namespace {

class ControlsTest : public testing::Test {
 protected:
  ControlsTest() : form_(nullptr, u"fMain") {}
  TForm form_;
};

TEST_F(ControlsTest, UpDownClampsAndWritesItsEdit) {
  auto* edit = new TEdit(&form_, &form_, u"e_font_size");
  auto* spin = new TUpDown(&form_, &form_, u"ud_font_size");
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  spin->SetMin(8);
  spin->SetMax(20);
  spin->SetAssociate(edit);
  EXPECT_EQ(edit->Text(), u"8") << "the position 0 is clamped into the range";
  spin->SetPosition(25);
  EXPECT_EQ(spin->Position(), 20);
  EXPECT_EQ(edit->Text(), u"20");
  spin->StepBy(+1);
  EXPECT_EQ(spin->Position(), 20) << "no step past the end";
  spin->StepBy(-1);
  EXPECT_EQ(edit->Text(), u"19");
  edit->SetText(u"12");
  EXPECT_EQ(spin->Position(), 12) << "a number typed in the edit counts";
  edit->SetText(u"abc");
  EXPECT_EQ(spin->Position(), 19) << "text that is no number leaves the last position";
  EXPECT_EQ(changes, 5);
}

TEST_F(ControlsTest, ProgressBarStepsAndStartsAgainPastTheEnd) {
  auto* bar = new TProgressBar(&form_, &form_, u"ProgressBar1");
  bar->SetMax(3);
  bar->SetStep(1);
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    bar->StepIt();
    seen.push_back(bar->Position());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));
}

TEST_F(ControlsTest, RadioGroupItemsIndexAndClick) {
  auto* group = new TRadioGroup(&form_, &form_, u"rgLevel");
  group->SetBounds(0, 0, 200, 120);
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  for (auto s : {u"初級", u"中級", u"上級"}) group->Items().Add(s);
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(1);
  EXPECT_EQ(clicks, 1) << "setting the index from code checks a button, which clicks";
  EXPECT_TRUE(group->Buttons(1)->Checked());
  UserClick(group->Buttons(2));
  EXPECT_EQ(group->ItemIndex(), 2);
  EXPECT_FALSE(group->Buttons(1)->Checked());
  EXPECT_EQ(clicks, 2);
  group->Items().Add(u"特級");
  EXPECT_EQ(group->ItemIndex(), 2) << "adding an item keeps the choice";
  EXPECT_TRUE(group->Buttons(2)->Checked());
  EXPECT_EQ(clicks, 2);
  group->SetColumns(2);
  EXPECT_GT(group->Buttons(3)->Left(), group->Buttons(0)->Left());
  // The group's handler may change the items while a button's click is running.
  group->OnClick = [&](TObject*) { group->Items().Add(u"новый"); };
  UserClick(group->Buttons(0));
  EXPECT_EQ(group->Items().Count(), 5);
  EXPECT_EQ(group->ItemIndex(), 0);
  EXPECT_TRUE(group->Buttons(0)->Checked());
}

TEST_F(ControlsTest, MemoLinesAndTextStayInStep) {
  auto* memo = new TMemo(&form_, &form_, u"Memo1");
  int changes = 0;
  memo->OnChange = [&](TObject*) { ++changes; };
  memo->Lines().Add(u"s_find:2111 vstr1=дом");
  memo->Lines().Add(u"s_find:2112");
  EXPECT_EQ(memo->Text(), u"s_find:2111 vstr1=дом\r\ns_find:2112");
  EXPECT_EQ(memo->Lines().Text(), u"s_find:2111 vstr1=дом\r\ns_find:2112\r\n");
  memo->SetText(u"a\r\nb\nc");
  EXPECT_EQ(memo->Lines().Count(), 3);
  EXPECT_EQ(memo->Lines().Strings(2), u"c");
  memo->Lines().Delete(0);
  EXPECT_EQ(memo->Text(), u"b\r\nc");
  Clipboard()->SetAsText(u"вставка");
  memo->SelectAll();
  memo->PasteFromClipboard();
  EXPECT_EQ(memo->Text(), u"вставка");
  memo->Lines().Clear();
  EXPECT_EQ(memo->Lines().Count(), 0);
  EXPECT_EQ(changes, 6);
  memo->SetText(u"a\r\n");
  EXPECT_EQ(memo->Lines().Count(), 1) << "a final line break makes no line";
  memo->Lines().Add(u"b");
  EXPECT_EQ(memo->Text(), u"a\r\nb");
}

// A memo shows its text in its font however the two came to it: made in its window's font and
// given its text before it shows (the text is laid out only then), given the text on screen, or
// given the font after the text. The three show the same picture.
TEST(Memos, ShowTheirTextInTheirFontHoweverBothCame) {
  enum class Order { kTextBeforeShowing, kTextOnScreen, kFontAfterText };
  TempDir dir;
  auto picture = [&dir](Order order) {
    TForm form(nullptr, u"fMemo");
    form.SetBounds(0, 0, 220, 140);
    if (order != Order::kFontAfterText) form.Font().SetHeight(-20);
    auto* memo = new TMemo(&form, &form, u"m_text");
    memo->SetBounds(4, 4, 200, 120);
    memo->SetReadOnly(true);  // no cursor, which blinks
    memo->SetWordWrap(true);
    if (order == Order::kTextOnScreen) form.Show();
    memo->SetText(u"ユーザ辞書を削除します。\r\nA second line long enough to wrap in the memo.");
    form.Show();
    if (order == Order::kFontAfterText) form.Font().SetHeight(-20);
    for (int i = 0; i < 3; ++i) Application->ProcessMessages();  // the scroll bar comes as needed
    const std::string png = dir.file("memo.png");
    EXPECT_TRUE(form.GrabToPng(png));
    return TempDir::read(png);
  };
  const std::string text_before_showing = picture(Order::kTextBeforeShowing);
  ASSERT_FALSE(text_before_showing.empty());
  EXPECT_EQ(picture(Order::kTextOnScreen), text_before_showing);
  EXPECT_EQ(picture(Order::kFontAfterText), text_before_showing);
}

TEST_F(ControlsTest, EditClipboardWorkFiresChange) {
  auto* edit = new TEdit(&form_, &form_, u"eInput");
  std::vector<UnicodeString> seen;
  edit->OnChange = [&](TObject*) { seen.push_back(edit->Text()); };
  edit->SetText(u"дом мой");
  edit->SetSelStart(0);
  edit->SetSelLength(3);
  EXPECT_EQ(edit->SelText(), u"дом");
  edit->CutToClipboard();
  EXPECT_EQ(Clipboard()->AsText(), u"дом");
  edit->SelectAll();
  edit->CopyToClipboard();
  edit->SetSelStart(edit->Text().size());
  edit->PasteFromClipboard();
  edit->Undo();
  EXPECT_EQ(seen, (std::vector<UnicodeString>{u"дом мой", u" мой", u" мой мой", u" мой"}));
  edit->SetReadOnly(true);
  UserType(edit, u"x");
  EXPECT_EQ(edit->Text(), u" мой") << "a read-only edit takes no typing";
}

TEST_F(ControlsTest, ListBoxRowsTakeTheirHeightAndScroll) {
  auto* list = new TListBox(&form_, &form_, u"lbWordSelect");
  list->SetBounds(0, 0, 150, 100);
  for (int i = 0; i < 50; ++i) list->Items().Add(u"слово " + IntToStr(i));
  form_.Show();
  list->SetItemHeight(20);
  Application->ProcessMessages();
  EXPECT_EQ(list->ItemHeight(), 20);
  EXPECT_EQ(list->ItemAtPos(10, 45), 2);
  list->SetTopIndex(10);
  EXPECT_EQ(list->TopIndex(), 10);
  EXPECT_EQ(list->ItemAtPos(10, 5), 10);
  EXPECT_EQ(list->ItemAtPos(10, 5000), -1);
}

// A label fits its caption whatever comes last, the caption or the font: in either language and at
// every font size the display scale gives.
TEST_F(ControlsTest, LabelsFitTheirCaptionsInTheirFont) {
  const char16_t* captions[] = {u"Russisan-Japanese Electronic Dictionary", u"ロシア語単語の解説"};
  for (const char16_t* caption : captions) {
    for (int height : {11, 14, 17, 48}) {
      SCOPED_TRACE(UnicodeToUtf8(caption) + " at " + std::to_string(height));
      auto* font_last = new TLabel(&form_, &form_, u"font_last");
      font_last->SetBounds(8, 8, 20, 10);
      font_last->SetCaption(caption);
      font_last->Font().SetHeight(-height);
      auto* caption_last = new TLabel(&form_, &form_, u"caption_last");
      caption_last->Font().SetHeight(-height);
      caption_last->SetCaption(caption);
      EXPECT_EQ(font_last->Width(), caption_last->Width());
      EXPECT_EQ(font_last->Height(), caption_last->Height());
      EXPECT_GE(font_last->Height(), height);
      EXPECT_GT(font_last->Width(), 2 * height) << "a text of several letters is wider than high";
      delete font_last;
      delete caption_last;
    }
  }
}

// A control shows its parent's font while it follows it, and its own font once set, also when the
// own font happens to equal the parent's and the parent's font changes afterwards. (Labels fit their
// captions in the font they show, so their sizes tell it: each takes a new caption to fit anew.)
TEST_F(ControlsTest, ControlsShowTheirParentsFontOrTheirOwn) {
  form_.Font().SetHeight(-11);
  auto* panel = new TPanel(&form_, &form_, u"p_fonts");
  std::vector<TLabel*> labels;
  for (const char16_t* name : {u"follows", u"own_equal", u"own_larger"}) {
    labels.push_back(new TLabel(&form_, panel, name));
  }
  labels[1]->Font().SetHeight(-11);
  labels[2]->Font().SetHeight(-24);
  auto heights = [&labels](const char16_t* caption) {
    std::vector<int> out;
    for (TLabel* l : labels) {
      l->SetCaption(caption);
      out.push_back(l->Height());
    }
    return out;
  };
  const std::vector<int> first = heights(u"ロシア語 word");
  const int small = first[0];
  const int large = first[2];
  ASSERT_GT(large, small);
  EXPECT_EQ(first[1], small);

  form_.Font().SetHeight(-24);
  EXPECT_EQ(heights(u"ロシア語 words"), (std::vector<int>{large, small, large}));

  labels[2]->SetParentFont(true);
  form_.Font().SetHeight(-11);
  EXPECT_EQ(heights(u"ロシア語 word"), (std::vector<int>{small, small, small}));
}

// A label placed in a box keeps its place in it as its caption changes: the left edge, the middle
// for a centred label, the right edge for a right-aligned one; a word-wrapped label keeps its width
// and takes the height of its lines; a label that is not auto-sized keeps its box.
TEST_F(ControlsTest, LabelsKeepTheirAlignmentAsTheyFit) {
  auto make = [this](TLabel::TAlignment alignment) {
    auto* label = new TLabel(&form_, &form_, u"l_box");
    label->SetBounds(10, 10, 300, 16);
    label->SetAlignment(alignment);
    label->SetCaption(u"0/0");
    return label;
  };
  TLabel* left = make(TLabel::TAlignment::taLeftJustify);
  TLabel* centre = make(TLabel::TAlignment::taCenter);
  TLabel* right = make(TLabel::TAlignment::taRightJustify);
  for (const char16_t* caption : {u"0/0", u"1234/5678", u"ユーザ辞書の削除"}) {
    SCOPED_TRACE(UnicodeToUtf8(caption));
    for (TLabel* label : {left, centre, right}) label->SetCaption(caption);
    EXPECT_EQ(left->Left(), 10);
    EXPECT_NEAR(centre->Left() + centre->Width() / 2.0, 160, 1);
    EXPECT_EQ(right->Left() + right->Width(), 310);
  }

  auto* wrapped = new TLabel(&form_, &form_, u"l_notice");
  wrapped->SetBounds(10, 10, 120, 16);
  wrapped->SetWordWrap(true);
  wrapped->SetCaption(u"one line");
  const int one_line = wrapped->Height();
  wrapped->SetCaption(u"a text far too long for one line of this narrow label");
  EXPECT_EQ(wrapped->Width(), 120);
  EXPECT_GE(wrapped->Height(), 3 * one_line);

  auto* fixed = new TLabel(&form_, &form_, u"l_fixed");
  fixed->SetAutoSize(false);
  fixed->SetBounds(10, 10, 40, 16);
  fixed->SetCaption(u"a caption wider than its box");
  EXPECT_EQ(fixed->Width(), 40);
}

// While a page without a tab is active (a settings sheet opened from the menu), the bar shows its
// first tab as current; a click on it must still bring its page to the front.
TEST_F(ControlsTest, AClickOnAVisibleTabAlwaysShowsItsPage) {
  auto* pages = new TPageControl(&form_, &form_, u"PageControl2");
  pages->SetBounds(0, 0, 300, 200);
  auto* find = new TTabSheet(&form_, pages, u"ts_find");
  find->SetCaption(u"辞書検索");
  auto* history = new TTabSheet(&form_, pages, u"ts_history");
  history->SetCaption(u"履歴");
  auto* settings = new TTabSheet(&form_, pages, u"ts_set");
  settings->SetTabVisible(false);
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  form_.Show();
  for (TTabSheet* tab : {find, history}) {
    SCOPED_TRACE(UnicodeToUtf8(tab->Name()));
    pages->SetActivePage(settings);
    changes = 0;
    UserSelectPage(pages, tab);
    EXPECT_EQ(pages->ActivePage(), tab);
    EXPECT_EQ(changes, 1);
    UserSelectPage(pages, tab);
    EXPECT_EQ(changes, 1) << "a click on the tab of the page in front changes nothing";
  }
}

// A page control not on screen gives its bar the tabs only when it shows; its pages lie where they
// will lie on screen all the same, so a handler may lay out a page of a window not shown yet.
TEST_F(ControlsTest, PagesLieInPlaceBeforeTheirPageControlShows) {
  auto* pages = new TPageControl(&form_, &form_, u"PageControl2");
  pages->SetBounds(0, 0, 300, 200);
  TTabSheet* first = nullptr;
  for (const char16_t* caption : {u"辞書検索", u"Collective Search", u"履歴"}) {
    auto* page = new TTabSheet(&form_, pages, u"ts_page");
    page->SetCaption(caption);
    if (first == nullptr) first = page;
  }
  const std::vector<int> hidden = {first->Left(), first->Top(), first->Width(), first->Height()};
  form_.Show();
  Application->ProcessMessages();
  EXPECT_EQ((std::vector<int>{first->Left(), first->Top(), first->Width(), first->Height()}), hidden);
  EXPECT_LT(first->Height(), 200) << "the tabs take their room above the pages";
}

TEST_F(ControlsTest, CaptionsShowMnemonicsAndPlainText) {
  auto* label = new TLabel(&form_, &form_, u"l_word");
  label->SetCaption(u"&Слово && <b>текст</b>");
  EXPECT_EQ(label->Caption(), u"&Слово && <b>текст</b>") << "the caption is kept as given";
  auto* list = new TListBox(&form_, &form_, u"lbWordSelect");
  list->Items().Add(u"<i>не курсив</i>");
  EXPECT_EQ(list->Items().Strings(0), u"<i>не курсив</i>");
}

TEST(Menus, ShortcutsHaveTheirTextsBothWays) {
  struct Case {
    uint16_t key;
    TShiftState shift;
    const char16_t* text;
  };
  const Case cases[] = {
      {'Z', {ssCtrl}, u"Ctrl+Z"}, {'F', {ssCtrl}, u"Ctrl+F"}, {VK_F4, {}, u"F4"},
      {VK_F7, {}, u"F7"},         {'A', {ssShift, ssCtrl}, u"Shift+Ctrl+A"}, {VK_DELETE, {}, u"Del"},
  };
  for (const Case& c : cases) {
    TShortCut s = ShortCut(c.key, c.shift);
    EXPECT_EQ(ShortCutToText(s), c.text);
    EXPECT_EQ(TextToShortCut(c.text), s) << UnicodeToUtf8(c.text);
  }
  EXPECT_EQ(TextToShortCut(u"Ctrl+Nonsense"), 0u);
}

TEST(Menus, ItemsClickOnlyWhenEnabledAndShortcutsFindThem) {
  TForm form(nullptr, u"fMain");
  auto* menu = new TMainMenu(&form, u"MainMenu1");
  auto* file = new TMenuItem(&form, menu->Items(), u"mmFile");
  auto* find = new TMenuItem(&form, file, u"mmFind");
  find->SetShortCut(ShortCut(VK_F5, {}));
  int runs = 0;
  find->OnClick = [&](TObject*) { ++runs; };
  EXPECT_TRUE(menu->IsShortCut(ShortCut(VK_F5, {})));
  EXPECT_FALSE(menu->IsShortCut(ShortCut(VK_F6, {})));
  UserChooseMenu(find);
  find->SetEnabled(false);
  find->Click();
  UserChooseMenu(find);
  EXPECT_FALSE(menu->IsShortCut(ShortCut(VK_F5, {})));
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(file->Count(), 1);
  EXPECT_EQ(find->Parent(), file);
  delete find;
  EXPECT_EQ(file->Count(), 0);
}

}  // namespace
