// The rich-text export: the pairs of a user dictionary as one RTF document holding a table, one
// row per pair, in Russian order (the Russian word first) or Japanese order, with the options of
// the export dialog. Every character is written as a Unicode escape, so the file is plain ASCII.
#pragma once

#include <string>

class TfMain;

// Exports the dictionary of the export dialog in `order` (0 Russian, 1 Japanese) after asking for
// confirmation and a file name ("<name>r.rtf" / "<name>j.rtf"). The rows are the dictionary's word
// list (sorted first with cb_sort). Shows "Export has completed." once the file is written whole;
// a file that cannot be written is reported and an older file stays as it was.
void f_exp_rtf(TfMain& m, int order);
