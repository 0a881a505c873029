// The tutor's lists by their list ids, and t_show_list, which shows the list of the tab now shown.
//
// A list id names a list: "0" .. "4" the level lists lbLevel0 .. lbLevel4 ("4" the user word list),
// any other text the phrasebook list lbLevel, whose section it is ("50" and "51", and every id that
// begins with "5", a table of contents). A line is a mark ("* " marked, two blanks unmarked) and
// the item's text.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfTutor;
class TListBox;

// The list box of a list id.
TListBox* t_list(TfTutor& t, const UnicodeString& id);
// The id of the list shown (the caption of l_former).
UnicodeString t_current_id(TfTutor& t);
// True for the id of a phrasebook table of contents (it begins with "5").
bool t_is_contents(const UnicodeString& id);
// True for a line that counts as marked: it begins with "* ". (The commands that toggle a mark
// look at the first character only.)
bool t_is_marked(const UnicodeString& line);
// The item's text: the line after its two-character mark.
UnicodeString t_item_body(const UnicodeString& line);

// Line `index` (from 0) of the list `id`; an empty text for a line that does not exist.
UnicodeString t_item_text(TfTutor& t, const UnicodeString& id, int32_t index);
// The selected line of the list `id`, -1 when none.
int32_t t_item_index(TfTutor& t, const UnicodeString& id);
// Selects line `index` of the list `id` (-1 or an index past the end: no line).
void t_set_index(TfTutor& t, const UnicodeString& id, int32_t index);
// Replaces line `index` of the list `id` by `text`; nothing for a line that does not exist.
void t_set_item(TfTutor& t, const UnicodeString& id, int32_t index, const UnicodeString& text);

// Shows the list of the tab now shown: on the word page the level tab's list, on the phrasebook
// page the section of l_talk. Mode 0 shows it whatever was shown; mode 1 does nothing but set the
// drill and mark buttons when the id is the one shown, and otherwise first writes a changed
// phrasebook section back and records the level tab in ex_level. Then the section is loaded, the
// continuation lines of the user word list are joined to the item before them, and l_mark,
// l_count, ecurrent and l_former are set; c_list_chg is cleared. Raises the master file's open
// error when a phrasebook section cannot be read (the list display then ends there).
void t_show_list(TfTutor& t, int mode);

// The numbers the labels and the position box hold (0 when one holds no number).
int32_t t_marked_count(TfTutor& t);
int32_t t_total_count(TfTutor& t);
int32_t t_position(TfTutor& t);
void t_set_position(TfTutor& t, int32_t position);
