// The head that every page of the program begins with, and the span openers and font-size texts
// that the page builders use.
#pragma once

#include "platform/strings.h"

class TfMain;

// Reads the detail font size (the position of ud_font_size) and rebuilds FontSizePt ("10"),
// FontSizePt1 (size + 1), FontSizePt2 (size + 2), JpSpanOpener, RuSpanOpener and PageHead. The page
// style uses the size + 1. Pages already shown are not rebuilt. Never fails.
void s_html_head(TfMain& m);

// Returns text with every maximal run of characters that are not Russian letters put into
// JpSpanOpener ... "</span>", so that the Japanese parts of a mixed description show in the Japanese
// face. Spaces, digits, Latin letters and punctuation are not Russian letters, so a space between two
// Russian words gets a span of its own. The text comes from the dictionaries and user files: every
// character that HTML reads as markup is written as a reference. An empty text gives "".
UnicodeString span_cyrillic(TfMain& m, const UnicodeString& text);
