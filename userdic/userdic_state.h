// State of the user-dictionary pages that the main window holds.
#pragma once

#include <cstdint>

struct UserDicState {
  // The dictionary whose word list lb_user_word and lb_user_word_ndx hold (0: none). It may differ
  // from ud_num after another dictionary was selected on the dictionary tab: the lists are saved to
  // this number, and reloaded for ud_num before they are used again.
  int32_t uw_list_num = 0;
};
