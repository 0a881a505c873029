// Opening a detail page from a list row, for the list handlers of the main window and of the pop-up
// translation window.
#pragma once

#include <cstdint>

class TfMain;
class TListBox;

// Does nothing for an empty list. A list in the Japanese font (character set 128) holds Japanese
// headwords and opens detail_html_jp of `mode`; any other holds Russian ones and opens
// detail_html_ru of `mode` with the options 0 and 1.
void open_row(TfMain& m, const TListBox* list, int32_t mode);
