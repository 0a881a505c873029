// What every page of the on-screen keyboard does to the main window's input box: append a
// character at the end, take the last one off, clear it; and the steps of the window that follow
// the user between pages.
#pragma once

#include "platform/strings.h"

// Reads the whole text of the main window's eInput, appends `c` at its end (whatever the caret or
// the selection) and writes the whole text back, so that the input's change handling (the
// look-ahead) runs as for typing.
void kb_append(const UnicodeString& c);

// Removes the last character of eInput's text: one UTF-16 unit, or both units of a character
// outside the Basic Multilingual Plane, so that no lone surrogate is left. An empty text stays
// empty.
void kb_bs();
