// The counter above the candidate list and the height of the input panel.
#pragma once

#include <cstdint>

class TfMain;

// Sets the caption of lbSelA to "[1/" + n + "]" ("[0/0]" for n = 0 or less) and the height of
// p_input to the height of p_input1 + a 4-pixel margin + min(n, 5) rows of 18 pixels (27 with the
// touch-pad setting rbTouchPad1 on); with n = 0 there is neither margin nor row.
void s_select_head(TfMain& m, int32_t n);
