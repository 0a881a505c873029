// Building an installation over the one that is there. Every path is checked before the first
// write; the new installation is written into a staging folder beside the old one, which starts as
// a copy of it (so that what the program wrote there, the user's dictionaries, histories and pages,
// stays); only when every file was written is the staging folder swapped into place, in one rename
// where the file system can. A failure, or a kill at any point, leaves the old installation whole.
#pragma once

#include <string>

#include "tools/dictbuild/writer.h"

namespace dictbuild {

// What to install where.
struct InstallRequest {
  std::string install_dir;       // the installation folder; made when missing
  std::string fixed_dir;         // the fixed installation files to copy in (fixed_files_dir())
  std::string settings_file;     // a settings file to point at the installation; empty for none
  bool keep_user_files = false;  // keep the user-side files and lists the installation has
};

// Checks every path the request reads or writes and leaves them as they were: the fixed folder is a
// folder whose files can be read; the installation folder is a folder whose files can be read, or is
// missing, and the folder it lies in can be written; the settings file is a file or missing, and the
// folder it lies in can be written. (Whether a folder can be written is tried with a probe file that
// is removed again: the permission bits do not tell for root or a read-only mount.) Throws
// std::runtime_error naming the first path that cannot be used.
void check_install_request(const InstallRequest& request);

// Installs the built files as the request asks: checks it, writes the whole installation into a
// staging folder beside install_dir, swaps that into place, sets "INSTALLDIR" in the settings file,
// and removes the old installation. Throws std::runtime_error naming the path that could not be
// used; the installation folder and the settings file are then as they were. Returns the folder
// that holds the old installation when it could not be removed (the new one is in place), or "".
std::string install_staged(const BuiltFiles& files, const InstallRequest& request);

}  // namespace dictbuild
