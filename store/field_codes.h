// Subject fields of translations (specialist areas and registers): numbers 1 to 60, each with a
// two-letter code and a Japanese name. There are no English names.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Number of the first subject field whose name equals `name` exactly; 0 when no field has that name
// (the editor's "----" entry included).
uint8_t f_field_no(TfMain& m, const UnicodeString& name);

// Japanese name of subject field `number`; the empty text for 0 and for 61 to 255.
UnicodeString f_field_name(TfMain& m, uint8_t number);
