// The word-list export: the words of a user dictionary as a tutor word list ("viw"), one unmarked
// line ("  " + word) per word, in Russian or Japanese.
#pragma once

class TfMain;

// Exports the words of the export dialog's dictionary in `language` (0 Russian, 1 Japanese) after
// asking for confirmation and a file name ("<name>r.viw" / "<name>j.viw"). The word list is sorted
// first with cb_sort_lang; a word equal to the one before it is written once. An empty word list
// writes nothing. Shows "Export has completed." once the file is written whole; a file that cannot
// be written is reported and an older file stays as it was.
void f_exp_list(TfMain& m, int language);
