// The candidate lists that the analyses fill: the visible list lbWordSelect, the hidden list lbSelect
// of ids (row for row) and the header label lbSelA.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Empties both lists and gives the candidate list the Japanese (japanese 1) or Russian font.
void selection_clear(TfMain& m, uint8_t japanese);

// Adds one candidate row and its id text.
void selection_add(TfMain& m, const UnicodeString& row, const UnicodeString& id);

// Selects the first candidate row (when there is one).
void selection_select_first(TfMain& m);

// Shows "[0/0]" in the header: nothing was found.
void selection_header_empty(TfMain& m);
