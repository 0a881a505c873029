// State of the interface language that the main window holds.
#pragma once

#include <cstdint>

struct UiState {
  // 1 = Japanese interface, 0 = English. Captions take Japanese only for 1; messages and prompts
  // take Japanese for any non-zero value.
  uint8_t disp_mode = 1;
};
