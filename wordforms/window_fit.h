// The size that a form-table builder gives the word-forms window for its table, and the move of the
// window's close button to the right edge that goes with it.
//
// Every builder sizes the window the same way, from the font size F of the pages (FontSizePt) and
// the display scale s (1, 1.25 or 1.5):
//   height = trunc(s × height factor) + height margin
//   width  = trunc(s × width factor) + width margin
//   left of b_close = trunc(width − s × (width of b_close + 10))
// The factors carry one decimal (10.8 × F, 0.8 × F × columns, 23.2 × F ...), so they are kept in
// tenths and the scale in quarters; the products are then exact and cut the way the page examples
// are cut (1.25 × 10 × 10.8 is 135, not 134.99...).
#pragma once

#include <cstdint>

class TfMain;

// The factors of one page, in tenths of a pixel, and the margins in pixels.
struct WindowFit {
  int64_t height_tenths = 0;
  int height_margin = 0;
  int64_t width_tenths = 0;
  int width_margin = 0;
};

// The display scale in quarters: 4, 5 or 6 for 1, 1.25 or 1.5 (f_disp_scale).
int display_quarters(TfMain& m);

// The font size of the pages as a number (FontSizePt); 10 when it is not one.
int page_font_size(TfMain& m);

// trunc(scale × tenths / 10) for a scale of `quarters` / 4.
int scaled_tenths(int quarters, int64_t tenths);

// Sets the height and the width of the word-forms window fHenka by `fit` and moves its close button
// to the right edge. Does nothing while the window does not exist.
void henka_fit(TfMain& m, const WindowFit& fit);
