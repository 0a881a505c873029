/*
 * Derives the counter caption and the input panel's height from the candidate count alone.
 */
#include "search/select_head.h"

#include <algorithm>

#include "app/main_form.h"

namespace {
constexpr int kVisibleRows = 5;
constexpr int kRowHeight = 18;
constexpr int kTouchPadRowHeight = 27;
constexpr int kMargin = 4;
}  // namespace

void s_select_head(TfMain& m, int32_t n) {
  const int row_height = m.rbTouchPad1->Checked() ? kTouchPadRowHeight : kRowHeight;
  // Bounds the height only: n = 12 gives 5 rows, 4 + 5 * 18 = 94 pixels beyond p_input1, while the
  // caption still reads [1/12].
  const int rows = std::clamp(n, 0, kVisibleRows);
  const int margin = rows == 0 ? 0 : kMargin;
  // With no candidate there is none selected either.
  m.lbSelA->SetCaption(rows == 0 ? UnicodeString(u"[0/0]") : u"[1/" + IntToStr(n) + u"]");
  m.p_input->SetHeight(m.p_input1->Height() + margin + rows * row_height);
}
