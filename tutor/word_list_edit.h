// Editing the user word list (list id "4": Add, Del, Sort, New, Load, Save) and the marks of the
// list shown (Mark, All Set, All Clear). Every change to the list shown sets c_list_chg; a change to
// the user word list sets ul_change, which Load, New and a completed Save clear.
#pragma once

#include "platform/strings.h"

class TfTutor;

// Marks (set 1) or clears (set 0) every line of the list shown after the user agrees; nothing for
// an empty list or any answer but Yes.
void t_mark_all(TfTutor& t, int set);

// Before the user word list is replaced: true when it may be (unchanged, the user saved it, or the
// user chose not to); false when the user cancelled or the save did not happen.
bool t_ask_save(TfTutor& t);

// Lets the user choose a word-list file and writes the user word list to it in the encoding it was
// read in; ul_file and the file-name labels follow. False when the user cancelled or the file could
// not be written (reported; ul_file stays).
bool t_save_user(TfTutor& t);

// The file name Save writes for a chosen name: ".viw" kept, "viw" added after a final ".",
// ".viw" added to anything else (an upper-case ".VIW" included).
UnicodeString t_viw_name(const UnicodeString& chosen);
