// The record-dump controls of the maintenance page (sub-page "6. db check") and the memo of the
// sub-page "1. 基本情報" that receives the dump. The handlers b_dispClick, lbDBClick,
// b_clear_memo2Click and lb_dic_numClick of TfMain are defined with them.
#pragma once

#include <string>

#include "store/store_state.h"

class TfMain;

// Runs the dump of the entry chosen in lbDB, whose first two characters are its list number (" 0" to
// "75"). Nothing happens when no entry is chosen, when rgDic
// is on "ユーザ", or when the entry's list number names no file that the dump shows.
void s_db_disp(TfMain& m);

// Dumps list number `number`: reads eMaxChars, cb_kensu and (unless only the count is asked for)
// ei_rec_b and ei_rec_e, walks the records of `record_file` (following addresses into
// `address_file`), replaces the text of Memo2 with the dump and brings TabSheet2 to the front. A text
// in those edits that is not an integer raises the platform's conversion error and leaves Memo2 as
// it was; ei_rec_b "0" changes nothing. The files' read positions are left where the walk stopped.
void s_db_dump(TfMain& m, int number, const std::string& path, DataHandle record_file, DataHandle address_file);
