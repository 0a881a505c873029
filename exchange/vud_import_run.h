// The execute mode of the import: the new user dictionary made from a checked exchange file, its
// pairs registered one by one, all in one change of the user dictionaries.
#pragma once

#include <cstdint>

#include "exchange/vud_export.h"
#include "platform/strings.h"

class TfMain;

// Adds the dictionary of header h (texts already cleaned) as a new user dictionary with the lowest
// free number and registers the file's `pairs` pairs into it, with a progress window. Returns the
// number of pairs that could not be registered, or -1 when the import did not happen (reported;
// the user dictionaries are then as they were).
int64_t import_pairs(TfMain& m, const VudHeader& h, uint32_t pairs);
