// The steps the three exports of the export dialog share: the question, the file name, writing the
// file safely and the closing message.
#pragma once

#include <string>
#include <string_view>

#include "platform/strings.h"

class TfMain;

// Asks whether the user dictionary `name` is to be exported; true for Yes.
bool confirm_export(TfMain& m, const UnicodeString& name);

// Runs the save dialog offering `file_name` with `filter`; true with the chosen path (8-bit) in
// `path`, false when it was cancelled.
bool choose_export_path(TfMain& m, const UnicodeString& file_name, const UnicodeString& filter, std::string& path);

// Writes `bytes` as the whole file at path (beside it first, renamed over an older file only when
// every byte is written). False, after "<routine>: File <path> cannot be written.", when that
// fails; an older file is then left as it was.
bool save_export_file(TfMain& m, const UnicodeString& routine, const std::string& path, std::string_view bytes);

// "Export has completed." in the interface language.
void show_export_completed(TfMain& m);
