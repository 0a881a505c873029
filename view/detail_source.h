// What the two detail pages share about where their entry comes from and where they leave it: the
// listed text and id of a list row, the counter over the result list, the translation lists filled
// row for row with their id list, and the tab that shows a new page.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;
class TListBox;

// A listed entry: the row's text and the decimal id of the same row of its hidden twin list.
// `found` is false when the list has no such row.
struct ListedEntry {
  bool found = false;
  int row = -1;
  UnicodeString text;
  int32_t id = 0;
};

// The selected row of `shown` (none selected: not found), or with first_row its first row.
ListedEntry listed_row(TListBox* shown, TListBox* ids, bool first_row = false);

// Shows "[" + (row + 1) + "/" + the number of result rows + "]" over the result list.
void show_row_counter(TfMain& m, int row);

// Closes the word-forms window when it is shown: it never shows the table of another entry.
void close_word_forms(TfMain& m);

// Adds one row to the main and the pop-up translation list and the id to lbTrans, so that the
// three stay row for row in step.
void add_translation_row(TfMain& m, const UnicodeString& row, int32_t id);

// Brings the detail tab (rbResultMode1) or the list tab (rbResultMode2) to the front of PageControl3;
// with neither the tab in front stays.
void show_result_tab(TfMain& m);

// True when the tutor's sound drill asks for a word: the tutor button has the focus and the exercise
// sound is on (rbExerciseSound1). The detail pages then set the word's recording and stop.
bool tutor_plays_word(TfMain& m);
