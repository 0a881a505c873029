#include "wordforms/window_fit.h"

#include <cmath>

#include "app/main_form.h"
#include "userdic/display_scale.h"
#include "wordforms/henka_form.h"

namespace {

constexpr int kCloseGap = 10;  // pixels kept between b_close and the right edge, before scaling

}  // namespace

int display_quarters(TfMain& m) { return static_cast<int>(std::lround(f_disp_scale(m) * 4)); }

int page_font_size(TfMain& m) { return StrToIntDef(m.FontSizePt, 10); }

int scaled_tenths(int quarters, int64_t tenths) { return static_cast<int>(quarters * tenths / 40); }

void henka_fit(TfMain& m, const WindowFit& fit) {
  if (fHenka == nullptr) return;
  const int q = display_quarters(m);
  const int height = scaled_tenths(q, fit.height_tenths) + fit.height_margin;
  const int width = scaled_tenths(q, fit.width_tenths) + fit.width_margin;
  fHenka->SetHeight(height);
  fHenka->SetWidth(width);
  // width − s × (button + gap), in quarters so that the half pixel of 1.5 × 59 is cut, not rounded.
  const int64_t left_quarters = int64_t{4} * width - int64_t{q} * (fHenka->b_close->Width() + kCloseGap);
  fHenka->b_close->SetLeft(static_cast<int>(left_quarters / 4));
}
