// The search for Russian input.
#pragma once

#include "platform/strings.h"

class TfMain;

// Searches a trimmed, non-empty Russian input; no result. The text goes to the Russian history
// first, whatever follows, and is cut into tokens (ru_tokens.h); an input of no token (a lone
// hyphen) ends there.
//
// One token: the word analysis (f_affix_drv) lists its headwords in lbWordSelect / lbSelect, shows
// the first one's detail page and sets the header; failing that, the number speller shows the
// number page of a number, date or time (s_num_page). Failing both, the text is cut at its hyphens:
// when that gives several tokens, or one the word-form index knows, they are searched as below;
// otherwise the correction switch rbSpell1 on turns the word into katakana by its sound
// (f_ru2kana) and offers the Russian words of that sound in the look-ahead list (f_kana2ru).
//
// Several tokens: the dictionary's phrases that hold them all (phrase_search.h) are listed as the
// candidates (an id right after the same id once), the first one's detail page is shown and the
// header set. When no phrase holds them, the header shows "[0/0]" (the candidate rows stay) and the
// input is explained word by word on the sentence and detail pages (word_readings.h,
// sentence_pages.h), shown on the tab ts_browser.
void s_find_ru(TfMain& m, const UnicodeString& text);
