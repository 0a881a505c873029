// State of the input box that the main window holds.
#pragma once

#include <cstdint>

struct InputState {
  // The number of characters of the input that stand before the word being looked ahead (0 when
  // the input holds one word). Set by the look-ahead, read when a candidate is chosen.
  int32_t pred_word_start = 0;
};
