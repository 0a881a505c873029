// The search for Russian input.
#pragma once

#include "platform/strings.h"

class TfMain;

// Searches a trimmed, non-empty Russian input; no result. The text goes to the Russian history
// first, whatever follows. Its first word (the text before the first space) is then led to its
// headwords by its key: as a headword or listed form, by the ending analysis, or by the affix
// analysis (f_affix_drv), which fills lbWordSelect, lbSelect and the header and shows the first
// candidate's detail page; "[0/0]" when nothing is found. A word found nowhere goes to the number
// speller, and when that is no number either and the word is not in the word-form index at all,
// the correction switch rbSpell1 on turns it into katakana by its sound (f_ru2kana) and offers the
// Russian words of that sound in the look-ahead list (f_kana2ru). A word made of hyphens only is
// no word: only the history entry is made.
//
// Still to come: the cutting of the whole input into words, numbers and punctuation, the search of
// phrases that hold all of its words, the hyphenated parts of a word and the known word forms that
// lead to no headword (both go to that phrase search), and the sentence and reading pages of an
// input that no phrase holds. Until then only the first word is searched.
void s_find_ru(TfMain& m, const UnicodeString& text);
