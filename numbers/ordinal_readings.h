// A number written with a Russian ending (5-й, 21-го, 3-ья) or with the second element of a compound
// (5-летний): what the written form can stand for.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Takes the digits (at most 15) and the ending after them, without the hyphen, and the speller mode.
// Returns an empty text when the digits are empty, hold a character other than a digit or are too
// many, and when the ending fits no reading of the number. Otherwise:
//   - an ending that the affix table knows as a word (kind 710) gives the combining stem of the
//     number in bold (пяти-, трёх-, двенадцати-) and the affix's entry (f_affix_html);
//   - any other ending gives one reading line for each gender and case the ordinal form can be,
//     with the Russian words and a Japanese label, then the Japanese ordinal reading (〜番目); the
//     empty ending gives the masculine nominative alone, with "й" after the digit form;
//   - with mode 2 (the word-forms window) the ordinal's gender table, whatever the ending.
// In mode 0 a reading page also enables the word-forms button b_henka.
UnicodeString s_num_ord(TfMain& m, const UnicodeString& digits, const UnicodeString& ending, uint8_t mode);
