// Headword texts and the other texts read by number, and the header fields of a Russian headword.
#pragma once

#include <cstdint>
#include <string>

#include "platform/strings.h"
#include "store/store_state.h"

class TfMain;

// True when id is a number of the user dictionaries (wid_bound1 and above), false for a built-in one.
bool is_user_number(const StoreState& s, int32_t id);

// The headword text of id (d04_0 through d04_1; user numbers from wid_bound1 through du04_0/du04_1).
// mode 9: normal (the slots are switched back); mode 10: a user number is read from the exchange file
// fp_exch (index at vgp04_1); other modes leave the slots on the user files for the caller to switch
// back. A number the index does not hold gives "" (slots switched back in mode 9).
UnicodeString i_mid2str(TfMain& m, int mode, int32_t id);

// The same text as 8 bits: modes below 9 as rich text through f_rtf_run in Japanese text, with
// `option` as its size flag; modes 9 and above as UTF-8.
std::string i_mid2ansi(TfMain& m, int mode, int32_t id, int option);

// The number of a headword text, appending it to the user headword files (du04_0, du04_1) when
// neither side holds it; 0 for an empty text or when the append fails (reported).
int32_t f_mid_find_add(TfMain& m, const UnicodeString& text);
// The same number without appending: 0 when neither side holds the text (or it is empty).
int32_t f_mid_find(TfMain& m, const UnicodeString& text);

// The text of text number id of a kind (the kind is also the code set): 8, 18, 28, 38 and unlisted
// kinds d8; 21 d682; 22 d681; 115 d05; 7, 17 d7 at 0; 27 d7 at base_d7_0[6] / base_d7_1[5]; 121, 122,
// 108 with a user number the exchange file (vgp682_1, vgp681_1, vgp8_1). A user number of 8, 21, 22
// (and their 18, 28, 38 variants) is read from the user twins. A text holds at most 100 bytes; an
// unknown number gives "".
UnicodeString i_tan2str(TfMain& m, int32_t id, int kind);

// Reads the header of a d1_0 record from the file's current position (at c_hin): c_hin, s_rik,
// s_rik2 and i_dsc into m (cur_hin, cur_rik, cur_rik2, cur_dsc); returns i_hyj.
int32_t f_rec_head(TfMain& m, DataHandle file);
