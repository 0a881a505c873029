// The text lists of the user dictionaries: the dictionary lists ("dc_0rrr.mp3" names, "dc_1rrr.mp3"
// rows) and each dictionary's word list ("uwl" rows, "uwn" keys). Each comes as two parallel files,
// line i of one belonging to line i of the other. They are written as UTF-8 with the byte-order mark
// and CR LF line ends, or in the legacy code page in the developer setting (maintenance mode on,
// Unicode switch off); a list is never written in place, but staged in the open transaction of the
// user files and renamed over its file when that commits.
#pragma once

#include "platform/classes.h"
#include "platform/strings.h"

class TfMain;

// True in the developer setting: the lists are read and written in the legacy code page
// (kLegacyCodePage, platform/strings.h).
bool user_lists_in_code_page(TfMain& m);

// Reads two parallel list files into `first` and `second`: in the developer setting in the legacy
// code page; otherwise as UTF-8, and both again in the legacy code page when `first` comes out
// empty (a file of an older installation). A file that begins with a byte-order mark is always read
// in the encoding the mark names; a missing or unreadable file gives an empty list. Returns whether
// the two hold the same number of lines; when not, "<routine>: Files <first> (n lines) and <second>
// (k lines) do not match." is shown.
bool load_list_pair(TfMain& m, const UnicodeString& routine, const UnicodeString& first_path, TStrings& first,
                    const UnicodeString& second_path, TStrings& second);

// Writes the lines to their file in the lists' encoding, through the open transaction (or one of
// its own). False when the file cannot be written (reported: "<routine>: File <path> cannot be
// written.").
bool save_user_list(TfMain& m, const UnicodeString& routine, const TStrings& lines, const UnicodeString& path);

// Removes the list file when the open transaction (or one of its own) commits; until then it stays,
// and an undone transaction leaves it. False when the path lies outside the user folder (reported:
// "<routine>: File <path> cannot be written.").
bool remove_user_list(TfMain& m, const UnicodeString& routine, const UnicodeString& path);
