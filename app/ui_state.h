// State of the interface language that the main window holds.
#pragma once

#include <cstdint>

#include "platform/strings.h"

struct UiState {
  // 1 = Japanese interface, 0 = English. Captions take Japanese only for 1; messages and prompts
  // take Japanese for any non-zero value.
  uint8_t disp_mode = 1;

  // Label slots in the interface language, written by s_ui_lang and put by the detail view on its
  // buttons (followed by a count where it has one) and on its phrase tab.
  UnicodeString cap_detail;     // the all-details button b_detail
  UnicodeString cap_pf_word;    // b_impf_word when it leads to the perfective verb
  UnicodeString cap_impf_word;  // b_impf_word when it leads to the imperfective verb
  UnicodeString cap_phrase;     // the phrase-list tab ts_phrase
  UnicodeString cap_tan_gen;    // the related-word button b_tan_gen (or b_impf_word in that role)

  // The slot whose label b_impf_word shows: the detail view picks it by the word in that row, and a
  // change of the display language puts the same role's label on the button again.
  UnicodeString UiState::*impf_word_caption = &UiState::cap_impf_word;

  // 1 once the separate-window button has placed and titled the pop-up lists; they stay where the
  // user moves them after that.
  uint8_t sep_windows_placed = 0;
};
