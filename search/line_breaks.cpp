/*
 * Cuts CR LF pairs out of a text, searching again from its start each round.
 */
#include "search/line_breaks.h"

#include "store/string_prims.h"

UnicodeString replace_line_breaks(TfMain& m, UnicodeString text, const UnicodeString& replacement, int max_breaks) {
  // The count also ends the loop when replacement itself holds CR LF.
  for (int i = 0; i < max_breaks; ++i) {
    const int at = s_pos(m, text, u"\r\n");
    if (at == 0) break;
    text = s_copy(m, text, 1, at - 1) + replacement + s_copy(m, text, at + 2, static_cast<int>(text.size()));
  }
  return text;
}
