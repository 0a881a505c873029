// The three history lists of the history page: Russian words (list 0), Japanese words (list 1) and
// kana readings (list 2). Their click and clear handlers are TfMain methods defined in history.cpp.
#pragma once

#include "platform/strings.h"

class TfMain;

// Takes the main window, a searched word and a list number (0, 1 or 2; any other number changes
// nothing); no result. Does nothing while his_rec is 0. Otherwise the word, without line breaks and
// trimmed, goes on top of the list unless the list already holds it (then it stays where it is);
// the walk over the list removes every other entry beyond the list's maximum (its up-down), so the
// list keeps at most maximum + 2 entries.
void s_history_add(TfMain& m, const UnicodeString& word, int list);
