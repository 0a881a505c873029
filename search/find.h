// The search entry point: the text of the input box goes to the Russian search or through the
// Japanese reading and word look-ups, and whatever none of them finds goes to the number speller.
#pragma once

#include "platform/strings.h"

class TfMain;

// Searches the trimmed text of the input box eInput; no result. A blank input changes nothing.
// Otherwise the look-ahead list is hidden and the input box's font decides the language: with the
// Russian character set (204) the text goes to s_find_ru; any other font makes it Japanese text,
// which is added to the Japanese history and looked up as a reading and as a word (kind 21 / 22 of
// s_j_deinfl), with retries in hiragana and in katakana. The look-ups fill lbWordSelect, lbSelect
// and the header and show the first candidate; when the last one made found nothing, the text goes
// to s_num_page. While the maintenance switch rbMainte1 is on, each branch of that decision adds a
// trace line to Memo2.
void s_find(TfMain& m);

// Appends a trace line (line break, label, value) to the maintenance memo Memo2 while the
// maintenance switch rbMainte1 is on; does nothing otherwise.
void s_find_trace(TfMain& m, const UnicodeString& label, const UnicodeString& value);
