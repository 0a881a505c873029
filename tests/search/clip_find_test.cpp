/*
 * Presses F4 through the main menu with a prepared clipboard and checks what reaches the input
 * box, the history list and the sentence pages. The tests share press_f4, which first leaves the
 * find page, so that a change of page can be seen afterwards.
 */
#include "search/clip_find.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/main_form.h"
#include "platform/clipboard.h"
#include "platform/keys.h"
#include "tests/search/ru_pages.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/sample_window.h"

namespace {

using Texts = std::vector<UnicodeString>;

class ClipFindTest : public SampleTest {
 protected:
  // The clipboard holds `text` when the user presses F4 on another page.
  void press_f4(const UnicodeString& text) {
    Clipboard()->SetAsText(text);
    m.PageControl2->SetActivePage(m.ts_history);
    ASSERT_TRUE(m.MainMenu1->IsShortCut(ShortCut(VK_F4, {})));
  }
};

TEST_F(ClipFindTest, TheClipboardLinesAreSearchedSideBySide) {
  struct Case {
    const char16_t* clipboard;
    const char16_t* input;
  };
  const Case cases[] = {
      {u"Я\r\nчитаю\r\nкнигу", u"Я | читаю | книгу"},
      {u"Я\r\nчитаю\r\nкнигу\r\n", u"Я | читаю | книгу | "},
      {u"Я\nчитаю\nкнигу", u"Я | читаю | книгу"},  // line feeds alone, as other programs copy
  };
  for (const Case& c : cases) {
    press_f4(c.clipboard);
    EXPECT_EQ(m.eInput->Text(), c.input) << UnicodeToUtf8(c.input);
    EXPECT_EQ(m.Memo1->Text(), u"");
    EXPECT_GE(m.lbHistoryRu->Items().IndexOf(Trim(c.input)), 0);
    // Each line break is a line break on the sentence page again.
    EXPECT_EQ(m.PageControl2->ActivePage(), m.ts_browser);
    // Я has number 1 and читаю number 3, so the bar between them counts as item 2.
    EXPECT_NE(ru_page(m, "samp0.htm").find(u"(1)</a> <br> <a name=#3>читаю</a><a href=samp1.htm#3 target=dic>(3)</a> <br> "),
              UnicodeString::npos);
  }
}

// 120 lines have 119 breaks: 100 become bars and 19 stay, the last two of which are seen at the
// end. The input is 120 + 300 + 38 = 458 units long, so the limit of 500 does not interfere.
TEST_F(ClipFindTest, OnlyTheFirstHundredLineBreaksAreJoined) {
  UnicodeString text = u"я";
  for (int i = 1; i < 120; ++i) text += u"\r\nя";
  press_f4(text);
  const UnicodeString input = m.eInput->Text();
  size_t joined = 0;
  for (size_t at = input.find(u" | "); at != UnicodeString::npos; at = input.find(u" | ", at + 1)) ++joined;
  EXPECT_EQ(joined, 100u);
  EXPECT_EQ(input.substr(input.size() - 7), u"я\r\nя\r\nя");
}

// 100 lines of 4 letters, each joined with a 3-unit bar, make 700 units. The last space within the
// first 500 is at index 496, and the cut there leaves a bar at the end.
TEST_F(ClipFindTest, AnOverLongTextIsCutAtItsLastSpaceWithinTheLimit) {
  UnicodeString text;
  while (text.size() < 600) text += u"стол\r\n";
  press_f4(text);
  EXPECT_EQ(TestDialogs()->ShownTexts().size(), 1u);
  EXPECT_LE(m.eInput->Text().size(), 500u);
  EXPECT_EQ(m.eInput->Text().back(), u'|');
  EXPECT_EQ(list_items(m.lbHistoryRu).front(), m.eInput->Text());
}

TEST_F(ClipFindTest, AnEmptyClipboardSearchesNothing) {
  m.eInput->SetText(u"стол");
  // This marker must survive, which shows that no result count was written.
  m.lbSelA->SetCaption(u"-");
  press_f4(u"");
  EXPECT_EQ(m.eInput->Text(), u"");
  EXPECT_EQ(m.lbSelA->Caption(), u"-");
  EXPECT_EQ(m.PageControl2->ActivePage(), m.ts_find);
  EXPECT_EQ(m.lbHistoryRu->Items().Count(), 0);
}

}  // namespace
