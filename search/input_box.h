// The input box: the look-ahead candidates offered while the user types. Its handlers (Enter key,
// find button, translate and clipboard commands, edit commands, the assist list's click and close
// button) are TfMain methods defined in input_box.cpp.
#pragma once

class TfMain;

// Recomputes the assist list lbAssistSelect from the input box's text; no result. Off when cb_pred
// is off, an empty input, or an input ending in a space: the list is hidden. Otherwise the input's
// last word is looked up (Russian mode: word forms, kind 83 with "Only Headwords"; Japanese mode:
// readings, then written words, or the kana-to-Russian candidates in reading mode) and the list
// shows the matching rows. Sets pred_word_start to the number of characters before that word and,
// in Russian mode, cap_mask to the word's capitals. A word too long for an index key lists nothing.
void s_pred_input(TfMain& m);
