// The dictionary source: line-based UTF-8 text that a person reads and edits, compiled into a
// Dictionary. The format is described in kSourceFormatHelp (and at the top of the sample files).
#pragma once

#include <string>
#include <vector>

#include "tools/dictbuild/model.h"

namespace dictbuild {

extern const char* const kSourceFormatHelp;

// One source file: its name (for messages) and its text.
struct SourceFile {
  std::string name;
  std::string text;
};

// Compiles the files, in the order given, into a dictionary. Entries (ru, phrase, jp) may be
// referred to from any line of any file. Throws BuildError with "<file>:<line>: <fault>" for a line
// it cannot read or a reference it cannot resolve.
Dictionary compile_source(const std::vector<SourceFile>& files);

// Reads the files from disk and compiles them. Throws std::runtime_error when a file cannot be read.
Dictionary compile_source_files(const std::vector<std::string>& paths);

}  // namespace dictbuild
