// The three history lists of the history page: Russian words (list 0), Japanese words (list 1) and
// kana readings (list 2). Their click and clear handlers are TfMain methods defined in history.cpp.
#pragma once

#include "platform/strings.h"

class TfMain;
class TListBox;
class TStrings;

// The list box of history list 0, 1 or 2 (nullptr for any other number).
TListBox* history_list_box(TfMain& m, int list);

// The most entries a history list holds after an addition: its maximum (up-down) + 2.
int history_capacity(TfMain& m, int list);

// Replaces the entries of history list `list` by the first lines of `lines`, at most
// history_capacity of them (a longer file, written by hand or under a larger maximum, is cut), in
// one change of the list.
void history_fill(TfMain& m, int list, const TStrings& lines);

// Takes the main window, a searched word and a list number (0, 1 or 2; any other number changes
// nothing); no result. Does nothing while his_rec is 0. Otherwise the word, without line breaks and
// trimmed, goes on top of the list unless the list already holds it (then it stays where it is);
// every other entry beyond the list's maximum (its up-down) is removed, all in one change of the
// list, so the list keeps at most maximum + 2 entries.
void s_history_add(TfMain& m, const UnicodeString& word, int list);
