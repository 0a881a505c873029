// The data check of an exchange file: the import's mode "データチェックのみ", which describes the open
// file (fp_exch, with its section offsets vgp03_0 .. vgp8_1) on the maintenance page instead of
// importing it. Nothing is registered.
#pragma once

#include "platform/strings.h"

class TfMain;

// Appends to Memo2 one trace line per group with its two section offsets
// (" b_dic_importClick: vgp03_0 =171(AB) vgp03_1 =300(12C)"), then the check text.
void vud_check_show(TfMain& m);

// The check text: for each of the 18 parts a header line ("[d03_0] - 2(2) records  address:AB"),
// one line per record with every field, and an end line with the position after the last record
// (" d03_0 end address:12C"), followed by " (ERROR)" when the records do not end where the next
// part begins or fewer records than the count were found. A part is walked up to the start of the
// next part (the last one to the end of the file) and no further, however large its count; the
// last part's end line has no check. Numbers are shown as hexadecimal (AB), decimal (171) and
// decimal with hexadecimal (171(AB)).
UnicodeString vud_check_text(TfMain& m);
