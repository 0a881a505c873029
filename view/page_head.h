// The head that every page of the program begins with, and the span openers and font-size texts
// that the page builders use.
#pragma once

class TfMain;

// Reads the detail font size (the position of ud_font_size) and rebuilds FontSizePt ("10"),
// FontSizePt1 (size + 1), FontSizePt2 (size + 2), JpSpanOpener, RuSpanOpener and PageHead. The page
// style uses the size + 1. Pages already shown are not rebuilt. Never fails.
void s_html_head(TfMain& m);
