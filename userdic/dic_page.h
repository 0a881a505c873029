// The user-dictionary list page: the user name every dictionary records as its owner, creating,
// renaming and selecting a dictionary, the current dictionary's row shown with its name, pair count
// and editability, and the row renewed when its pairs change. Row layout: dic_row.h.
#pragma once

#include <cstdint>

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

// Makes the row of a new dictionary numbered ud_num from the fields (count in decimal), puts it and
// the name at line `position` of lb_dic_num and lb_dic_name, selects it, shows its name caption and
// number, and empties the word lists and saves them as the new dictionary's (its "uwl" and "uwn"
// files, empty). False when those could not be written (reported).
bool s_dic_caption(TfMain& m, int position, const UnicodeString& name, const UnicodeString& flag,
                   const UnicodeString& stamp, const UnicodeString& id, int32_t count, const UnicodeString& owner);

// Makes the selected line of lb_dic_name the current dictionary: ud_num, the edit button, the name
// caption and l_user_dic, and shows the word-list tab. Without lines the tab is hidden.
void s_dic_select(TfMain& m);

// Renews the update time and the pair count (the lines of lb_user_word) of the selected
// dictionary's row, shows it and saves the dictionary lists, in the change that is open. False when
// the lists could not be written (reported).
bool s_dic_row_upd(TfMain& m);
