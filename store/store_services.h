// What the store needs of the main window's controls: the developer switch of the string
// primitives and the look-ahead list. Kept in one place so the store's routines stay free of
// control code.
#pragma once

#include <cstddef>

#include "platform/strings.h"

class TfMain;

// True while the developer switch for zero-based string libraries (rbAndroid) is selected.
bool store_zero_based_strings(TfMain& m);

// The look-ahead list lbAssistSelect: clear it, add a row, read its rows, show or hide it.
void assist_clear(TfMain& m);
void assist_add(TfMain& m, const UnicodeString& row);
size_t assist_count(TfMain& m);
UnicodeString assist_row(TfMain& m, size_t index);
void assist_show(TfMain& m, bool visible);
