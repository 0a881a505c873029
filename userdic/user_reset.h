// Emptying the user files: one file, the group of a main index that holds no record any more, or
// every file; and the two buttons that use them on whole dictionaries, deleting the selected user
// dictionary and deleting all of them.
//
// The user files form nine groups (du03 pairs, du04 notes, du1 Russian words, du1b phrases, du1c
// phrase words, du61 Japanese words, du681 Japanese texts, du682 readings, du8 Russian texts), each
// with a data file _0, a main index _1, further indexes _2 and _3 where it has them, and the link
// tables _8 and _9. Empty form: 0 bytes for the text stores du04_0, du681_0, du682_0 and du8_0, a
// count of 0 (4 zero bytes) for every other file.
//
// A file is emptied in place within the open transaction of the user files (store/user_journal.h),
// which keeps its old bytes: an undone or interrupted change puts it back. Every shared slot is on
// its built-in file afterwards.
#pragma once

#include <string>

class TfMain;

// Rewrites the user file at `path` as empty: `header` zero bytes (4 or 0). False when it cannot be
// opened or written (reported as "s_file_reset0: File <path> cannot be opened." / "... written.").
bool s_file_reset0(TfMain& m, const std::string& path, int header);

// When the main index at `path` (du03_1, du04_1, du1_1, du1b_1, du1c_1, du61_1, du681_1, du682_1 or
// du8_1) holds no record, empties the files of its group in the order _0, _8, _1, _9, _2, _3; a
// link table that still holds a record stays (du03_8 and du03_9 list pairs taken over from the
// built-in dictionary, du04_8 and du04_9 built-in notes, which the main index never holds). Any
// other path, or an index that holds records, changes nothing. False when a file could not be read
// or emptied (reported).
bool s_file_reset(TfMain& m, const std::string& path);

// Empties all 45 user files, group by group (du03, du04, du1, du1b, du1c, du61, du681, du682, du8),
// each in the order _0, _8, _1, _9, _2, _3. False when one could not be emptied (reported).
bool s_file_reset_all(TfMain& m);
