// Start-up steps of the main window that TfMain::FormCreate runs in order, each on the fields the
// earlier steps have set.
#pragma once

#include "platform/strings.h"

class TfMain;

// The header of every RTF document that the exporters write.
extern const char* const kRtfHead;

// The install directory as the program uses it: the stored value with "/" appended, always (also
// when the value already ends with one, which then gives a doubled separator).
AnsiString install_dir_of(const UnicodeString& stored);

// Builds the path of every main file that has one and opens, for reading, every main file that
// start-up keeps open, in catalogue order. A file that cannot be opened is reported at once
// ("File <path> cannot be opened."), its handle stays empty and the next file follows. Right after
// d53_0 has opened, the base offsets are read from its trailer.
void open_main_files(TfMain& m);

// Reads the base offsets of the d7 tables from the trailer of d53_0: the record count N, then after
// 10 x N bytes six offsets into base_d7_0[1..6], four bytes on five into base_d7_1[1..5], four
// bytes on six into base_d7_2[1..6], all big-endian. The handle stays where the reading stopped.
void read_base_offsets(TfMain& m);

// Builds the path of every user file (the two entries without a file stay empty).
void build_user_paths(TfMain& m);

// Shows the message page that says the program is not installed, with its one button "OK".
void show_not_installed(TfMain& m);
