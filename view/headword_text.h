// The written form of a Russian headword by its id (WordId): a single word of the headword records,
// or an entry of several parts (a hyphenated word, a phrase, a sentence) assembled from its parts.
//
// Records read (layouts in store/; user twins and exchange-file sections have the same layouts):
//   d1_0   i_mid:4 i_gen:4 c_hin:1 s_pt:2 s_pt_h:2 s_rik:1 s_rik2:1 i_hyj:4 ... i_dsc:4 ...  (49)
//   d1b_0  i_mid_m:4 c_hin:1 hyphen:1 n_main:1 i_abbrev:4 i_dsc:4 n_tan:1 i_yomi:4 i_voice:4  (24)
//   d1c_0  i_mid_m:4 n_ser:1 i_tan:4 i_mid:4 i_hyj:4 s_hen:2 s_rik:1 s_rik2:1                 (21)
// Ids below wid_bound1 are built-in (single words and entries share one numbering); user single
// words (wid_bound1 up) are found through du1_1, user entries (wid_bound2 up) through du1b_1 and
// du1c_1; in mode 108 user ids are read from the exchange file fp_exch through its sections
// vgp1_1, vgp1b_1, vgp1c_1 and vgp8_1.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Returns the headword's plain text with its capitals and ё put back. Leaves in m:
//   cur_hin   the part-of-speech byte (0 for an entry of several parts),
//   cur_rik, cur_rik2  the stress positions in the plain text (above 100: ё at the position less
//             100; 0 none; an entry's positions beyond the 100th character are dropped),
//   cur_dsc   the description id,
//   cur_word_html / cur_word_rtf  the renderings with stress marks, by mode:
//     mode   single word                          entry of several parts
//     8      HTML and rich text (coloured)        rich text (coloured), HTML emptied
//     38     HTML, rich text untouched            HTML, rich text emptied
//     108    both untouched                       both emptied
//     other  rich text (accent), HTML untouched   rich text (accent), HTML emptied
//   Parts are joined by "-" in a hyphenated entry, else by a space ("&nbsp;" / "\'20"); a
//   punctuation part (text id 1 to 9: . ! ? 4 , : ; 8 -) is put on without one, but "-" gets the
//   joint before it. At most 50 parts are read; further parts are ignored.
// An id found nowhere, a missing header or part, or a file that is not open gives "" with every
// field above 0 or empty. A user index that cannot be opened is reported ("i_mid2tan1: File <path>
// cannot be opened.") and counts as a miss. The shared handles end on the built-in files.
UnicodeString i_mid2tan1(TfMain& m, int32_t id, int mode);
