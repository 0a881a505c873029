// State of the search that the main window holds: what the callers' tests read to see that a search
// was asked.
#pragma once

#include "platform/strings.h"

struct SearchState {
  int find_calls = 0;            // how many times s_find ran
  UnicodeString find_last_text;  // the text of the input box at the last s_find
};
