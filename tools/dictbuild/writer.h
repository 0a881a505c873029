// The dictionary writer: turns a Dictionary into the bytes of every built-in data file.
#pragma once

#include <map>
#include <string>

#include "tools/dictbuild/model.h"

namespace dictbuild {

// The built-in files by base name ("d1_0" ...), each as its bytes.
using BuiltFiles = std::map<std::string, std::string>;

// The 40 built-in files of a dictionary. Throws BuildError naming the entry (and the source line it
// came from) when the model cannot be written correctly: a text with a character outside its
// store's alphabet or longer than its readers take, a number out of range or given twice, a
// duplicate key in a table that is searched for one record, a reference to an entry that does not
// exist, a translation given twice.
BuiltFiles build_files(const Dictionary& dict);

// Writes bytes as the whole file at path; std::runtime_error when it cannot be written.
void write_file(const std::string& path, const std::string& bytes);

// Writes built files into voice_dir (created when missing) under their stored names
// ("d1_0rrr.mp3" ...); std::runtime_error when a file cannot be written.
void write_dictionary_files(const BuiltFiles& files, const std::string& voice_dir);

}  // namespace dictbuild
