// The three history files of the install directory ("historyr", "historyj", "historyy"): UTF-8
// with a byte-order mark, one entry a line, CR LF after every line.
#pragma once

class TfMain;

// Replaces the items of lbHistoryRu, lbHistoryJp and lbHistoryYomi by the lines of their files
// (path_his_ru, path_his_jp, path_his_yomi), in that order. A leading byte-order mark is skipped and
// a line ends at CR LF, CR or LF. A list takes at most the entries it can hold (its maximum + 2,
// read from the settings before): a longer file is cut to its first lines. A file that is missing
// or cannot be read leaves its list as it was, silently, and the next list is loaded.
void history_load(TfMain& m);

// Saves the three lists to their files in the same order, replacing the old files. A file that
// cannot be written is reported as "FormClose: File <path> cannot be opened." and the next list is
// still saved.
void history_save(TfMain& m);
