// Opening the user-dictionary list page: the user name every dictionary records as its owner, and
// the current dictionary's row shown with its name, pair count and editability.
//
// A dictionary row of lb_dic_num holds, by 1-based character position: 1-3 the number (right-aligned,
// blank-padded), 4 the protect flag ("1" read-only), 5-18 the update time, 19-57 the dictionary id,
// 58 the digit count k of the pair count, 59 .. 58+k the pair count, then the owner's length and the
// owner. The same line of lb_dic_name holds the dictionary's display name.
#pragma once

#include "platform/strings.h"

class TfMain;

// True when a user name is set. When none is, asks for one (offering the empty text); the answer
// without surrounding blanks, cut to 99 characters, becomes `user_name`. False when the user gives
// no name or cancels; the question then comes again at the next attempt.
bool f_ud_user_name(TfMain& m);

// Enables the rename button b_dic_edit unless the protect flag text is "1".
void s_dic_edit_btn(TfMain& m, const UnicodeString& protect_flag);

// Shows the name with the pair count of `row` in l_user_dic_name: "<name> (1 item)" or
// "<name> (<n> items)".
void s_dic_name_caption(TfMain& m, const UnicodeString& name, const UnicodeString& row);
