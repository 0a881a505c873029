#include "app/messages.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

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

}  // namespace
