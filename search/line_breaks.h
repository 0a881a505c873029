// Line breaks in texts that go into the one-line input box or a history list.
#pragma once

#include "platform/strings.h"

class TfMain;

// Takes a text, a replacement and a count; returns the text with its first max_breaks CR LF pairs
// replaced, one by one from the start; later pairs stay.
UnicodeString replace_line_breaks(TfMain& m, UnicodeString text, const UnicodeString& replacement, int max_breaks);
