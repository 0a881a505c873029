// The two lists of user dictionaries: the names (lb_dic_name, file "dc_0rrr.mp3") and the rows of
// number, protection, time, id, count and owner (lb_dic_num, file "dc_1rrr.mp3"), line for line.
#pragma once

class TfMain;

// Fills lb_dic_name from path_dc_0 and lb_dic_num from path_dc_1. With the developer setting
// (maintenance on and the Unicode switch off) both are read in the legacy code page; otherwise as
// UTF-8, and when that gives no name at all, both again in the legacy code page. A file that starts
// with a byte-order mark is always read in the encoding the mark names. A file that is missing or
// cannot be read gives an empty list, silently (a new installation has none yet).
void s_dic_list_load(TfMain& m);
