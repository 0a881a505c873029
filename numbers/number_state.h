// State of the number speller that the main window holds: the three result texts through which its
// builders hand on what they made. Each builder overwrites them, so a caller reads them right after
// its own call.
#pragma once

#include "platform/strings.h"

struct NumberState {
  // After the Russian numeral builder: the number's words (HTML with stress marks) and its digit
  // form with "." between the groups of three and "," before the decimals. After the Japanese
  // reader: the kanji numeral and the digit form with its separators.
  UnicodeString NumWords;
  UnicodeString NumDigits;
  // After the Japanese reader: the kana reading.
  UnicodeString NumKana;
  // The text whose number page the main window shows (s_num_page); the word-forms window spells
  // its case tables from it, whatever the input box holds since.
  UnicodeString num_page_text;
};
