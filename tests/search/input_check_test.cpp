/*
 * Checks what happens to a text on entering the input box: its letters decide the input mode, and
 * more than 500 characters are reported and cut at a space. The mode tests call s_input_check
 * directly. The length tests set the text of the box instead, because the cut is seen in what the
 * box holds afterwards.
 */
#include "search/input_check.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "tests/search/search_fixture.h"

namespace {

class InputCheckTest : public SearchFixture {
 protected:
  // Puts the text into the input box as typing does: the look-ahead runs the check.
  void type(const UnicodeString& text) { m().eInput->SetText(text); }
};

// n characters of "слово " repeated, cut to length.
UnicodeString words_of_length(int n) {
  // Adds whole words until the length is reached, then cuts. For 500 the text ends in the middle
  // of a word.
  UnicodeString text;
  while (static_cast<int>(text.size()) < n) text += u"слово ";
  return text.substr(0, static_cast<size_t>(n));
}

// One Russian letter among others is enough for Russian mode, and Ё counts although it lies
// outside the range а to я. Latin and Greek letters and digits do not count. The opposite mode is
// set before each call, so the result cannot be left over.
TEST_F(InputCheckTest, ChoosesTheInputModeByRussianLetters) {
  struct Case {
    const char16_t* text;
    bool russian;
  };
  const Case cases[] = {
      {u"12345", false},           {u"hello", false},      {u"hello ж", true},  {u"αβγ!?", false},
      {u"東京 Москва", true},      {u"ねこ", false},       {u"\"x\"", false},   {u"Ёлка", true},
      {u"ｱｲｳ", false},
  };
  for (const Case& c : cases) {
    (c.russian ? m().rbInputMode1 : m().rbInputMode0)->SetChecked(true);
    s_input_check(m(), c.text);
    EXPECT_EQ(m().rbInputMode0->Checked(), c.russian) << UnicodeToUtf8(c.text);
    EXPECT_EQ(m().rbInputMode1->Checked(), !c.russian) << UnicodeToUtf8(c.text);
  }
  EXPECT_TRUE(dialogs().Shown().empty());
}

TEST_F(InputCheckTest, AnEmptyTextLeavesTheModeAsItWas) {
  m().rbInputMode1->SetChecked(true);
  s_input_check(m(), u"");
  EXPECT_TRUE(m().rbInputMode1->Checked());
}

// The limit is inclusive. This text has spaces where it could be cut, so it stays whole because of
// its length and not for want of a space.
TEST_F(InputCheckTest, AnInputAtTheLimitIsTakenAsItIs) {
  const UnicodeString text = words_of_length(500);
  type(text);
  EXPECT_EQ(m().eInput->Text(), text);
  EXPECT_TRUE(dialogs().Shown().empty());
}

TEST_F(InputCheckTest, AnOverLongInputIsReportedAndCutAtItsLastSpaceWithinTheLimit) {
  struct Case {
    UnicodeString text;
    size_t kept;
  };
  // A space at position 500 keeps 499 characters; a last space at position 37 keeps 36.
  const Case cases[] = {
      {UnicodeString(499, u'ж') + u" " + UnicodeString(20, u'ж'), 499},
      {UnicodeString(36, u'ж') + u" " + UnicodeString(480, u'ж'), 36},
  };
  for (const Case& c : cases) {
    // Clears the messages, so the list compared below holds those of this case alone. The message
    // names the length before the cut: 520 for the first text, 517 for the second.
    dialogs().Reset();
    m().eInput->SetText(u"");
    type(c.text);
    EXPECT_EQ(m().eInput->Text(), c.text.substr(0, c.kept));
    EXPECT_EQ(dialogs().ShownTexts(), std::vector<UnicodeString>{u"入力文字数(" + IntToStr(c.text.size()) +
                                                                   u")が限界最大値500を超えています。"});
    EXPECT_TRUE(m().rbInputMode0->Checked());
  }
}

TEST_F(InputCheckTest, AnOverLongInputWithoutASpaceStaysWholeInTheOldMode) {
  m().disp_mode = 0;
  m().rbInputMode0->SetChecked(true);
  // Kana would normally switch to Japanese mode. Russian mode is still set at the end, so an
  // over-long text that cannot be cut does not get as far as the choice of mode.
  const UnicodeString text(501, u'あ');
  type(text);
  EXPECT_EQ(m().eInput->Text(), text);
  EXPECT_EQ(dialogs().ShownTexts(),
            std::vector<UnicodeString>{u"Number of input characters(501) is over limit max value500."});
  EXPECT_TRUE(m().rbInputMode0->Checked());
  // The word is longer than an index key holds: nothing is looked ahead and nothing overruns.
  EXPECT_FALSE(m().lbAssistSelect->Visible());
}

}  // namespace
