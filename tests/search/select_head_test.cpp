// The candidate header: the counter text and the input panel's height for a number of candidates.
#include <gtest/gtest.h>

#include "app/main_form.h"
#include "search/select_head.h"

namespace {

TEST(SelectHeadTest, CounterAndPanelHeightFollowTheCandidates) {
  struct Case {
    int n;
    bool touch_pad;
    const char16_t* caption;
    int growth;  // pixels the panel stands above the input row
  };
  const Case cases[] = {
      {0, false, u"[0/0]", 0},          {1, false, u"[1/1]", 4 + 18},     {3, false, u"[1/3]", 4 + 54},
      {5, false, u"[1/5]", 4 + 90},     {12, false, u"[1/12]", 4 + 90},   {1, true, u"[1/1]", 4 + 27},
      {12, true, u"[1/12]", 4 + 5 * 27}, {0, true, u"[0/0]", 0},
  };
  TfMain m;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    (c.touch_pad ? m.rbTouchPad1 : m.rbTouchPad0)->SetChecked(true);
    s_select_head(m, c.n);
    EXPECT_EQ(m.lbSelA->Caption(), c.caption);
    EXPECT_EQ(m.p_input->Height(), m.p_input1->Height() + c.growth);
  }
}

}  // namespace
