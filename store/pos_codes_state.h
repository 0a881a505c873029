// State of the part-of-speech naming that the main window holds.
#pragma once

#include "platform/strings.h"

struct PosCodesState {
  // Two-character part-of-speech code of the Russian headword named last (empty at start). The
  // word-forms window reads it to choose its pages and its table builder.
  UnicodeString cur_hin_code;
};
