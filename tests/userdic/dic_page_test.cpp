#include "userdic/dic_page.h"

#include <gtest/gtest.h>

#include "tests/support/ui_windows.h"

namespace {

// A dictionary row: number (3, blank-padded), protect flag, update time, a 39-character id, the
// pair count with its digit count, the owner's length and the owner.
UnicodeString row(int number, const UnicodeString& flag, const UnicodeString& count) {
  UnicodeString n = IntToStr(number);
  n.insert(0, 3 - n.size(), u' ');
  return n + flag + u"20240403090507" + UnicodeString(39, u'x') + IntToStr(static_cast<int64_t>(count.size())) +
         count + u" 4" + u"Ivan";
}

class DicPage : public UiWindowsTest {
 protected:
  void SetUp() override {
    UiWindowsTest::SetUp();
    m().user_name = u"Ivan";
  }
  void add_dictionary(const UnicodeString& name, int number, const UnicodeString& flag = u"0",
                      const UnicodeString& count = u"2") {
    m().lb_dic_name->Items().Add(name);
    m().lb_dic_num->Items().Add(row(number, flag, count));
  }
};

TEST_F(DicPage, OpensOnTheCurrentDictionaryOrTheLastOne) {
  add_dictionary(u"Travel", 1);
  add_dictionary(u"My words", 5, u"0", u"1");
  add_dictionary(u"Work", 9, u"1", u"25");
  struct Case {
    int ud_num;
    int selected;
    int ud_num_after;
    const char16_t* caption;
    bool editable;
  };
  const Case cases[] = {
      {5, 1, 5, u"My words (1 item)", true},
      {7, 2, 9, u"Work (25 items)", false},  // gone: the last one; its protect flag disables renaming
      {1, 0, 1, u"Travel (2 items)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ud_num);
    m().ud_num = c.ud_num;
    m().PageControl2->SetActivePage(m().ts_find);
    m().UserDic1->Click();
    EXPECT_EQ(m().ud_num, c.ud_num_after);
    EXPECT_EQ(m().lb_dic_name->ItemIndex(), c.selected);
    EXPECT_EQ(m().l_user_dic_name->Caption(), c.caption);
    EXPECT_EQ(m().b_dic_edit->Enabled(), c.editable);
    EXPECT_EQ(m().PageControl1->ActivePage(), m().ts_dic_list);
    EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);
  }
  EXPECT_EQ(m().l_user_dic->Caption(), u"9");  // shown when the remembered number was replaced
}

TEST_F(DicPage, WithoutDictionariesNoneIsCurrent) {
  m().ud_num = 3;
  m().UserDic1Click(nullptr);
  EXPECT_EQ(m().ud_num, 0);
  EXPECT_EQ(m().l_user_dic->Caption(), u"0");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"");
  EXPECT_FALSE(m().ts_word_list->TabVisible());
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);
}

TEST_F(DicPage, AsksForAUserNameFirst) {
  m().user_name.clear();
  m().disp_mode = 0;
  m().PageControl2->SetActivePage(m().ts_find);
  dialogs_.AnswerText(u"   ");  // blanks only: no name
  m().UserDic1Click(nullptr);
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_find);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, u"Registrate User Name! (within 99 characters)");

  dialogs_.AnswerText(u"  " + UnicodeString(120, u'я') + u" ");
  m().UserDic1Click(nullptr);
  EXPECT_EQ(m().user_name, UnicodeString(99, u'я'));
  EXPECT_EQ(m().PageControl2->ActivePage(), m().ts_user_list);

  // A name once given is not asked again.
  m().UserDic1Click(nullptr);
  EXPECT_EQ(dialogs_.Shown().size(), 2u);
}

TEST_F(DicPage, NameCaptionReadsTheCountOfTheRow) {
  struct Case {
    const char16_t* count;
    const char16_t* caption;
  };
  for (const Case c : {Case{u"0", u"Travel (0 items)"}, Case{u"1", u"Travel (1 item)"}, Case{u"123456", u"Travel (123456 items)"}}) {
    s_dic_name_caption(m(), u"Travel", row(12, u"0", c.count));
    EXPECT_EQ(m().l_user_dic_name->Caption(), c.caption);
  }
  // A damaged, short row shows no count rather than failing.
  s_dic_name_caption(m(), u"Travel", u"  1");
  EXPECT_EQ(m().l_user_dic_name->Caption(), u"Travel ( items)");
}

}  // namespace
