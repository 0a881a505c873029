// The two lists of user dictionaries: the names (lb_dic_name, file "dc_0rrr.mp3") and the rows of
// number, protection, time, id, count and owner (lb_dic_num, file "dc_1rrr.mp3", layout in
// dic_row.h), line for line. Encodings and the way they are written: list_files.h.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Fills lb_dic_name from path_dc_0 and lb_dic_num from path_dc_1 (load_list_pair). Missing files
// give empty lists, silently (a new installation has none yet). Two files of different lengths are
// reported; a row without a name is then named as a new dictionary of its number would be, and a
// name without a row (which has no number) is left out.
void s_dic_list_load(TfMain& m);

// Writes both lists to their files in one transaction of the user files (joining the one open).
// False when they could not be written (reported).
bool s_dic_list_save(TfMain& m);

// The name a new dictionary is offered: "user dictionary <number>".
UnicodeString default_dic_name(int32_t number);
