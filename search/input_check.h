// The guard between the input box and the search: the input limit and the input language.
#pragma once

#include "platform/strings.h"

class TfMain;

// Takes the main window and a copy of the input text; no result. An empty text changes nothing.
// A text longer than input_max is reported (bilingual message) and cut before the last space at or
// below the limit, and the cut text is put into eInput; when there is no such space the text stays
// whole and the input mode is left as it was. Otherwise, or after the cut, it checks rbInputMode0
// when the text holds a Russian letter and rbInputMode1 when it does not.
void s_input_check(TfMain& m, UnicodeString text);

// True when the text holds a Russian letter. Digits, Latin and Greek letters and punctuation are
// neutral and kana, kanji or full-width forms mark the text as Japanese, so a Russian letter is all
// that decides the input's language.
bool holds_russian_letter(TfMain& m, const UnicodeString& text);
