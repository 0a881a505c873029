// Installations: the folder the program is pointed at, with voice/ holding the dictionary's data
// files, the user-side files as a reset leaves them, the dictionary lists and the fixed pages.
// Tests build their fixture installations with these; the dictbuild command builds the sample one.
#pragma once

#include <string>

#include "tools/dictbuild/model.h"
#include "tools/dictbuild/writer.h"

namespace dictbuild {

// Writes the user-side files of voice_dir empty, as the user-dictionary reset leaves them: 4 zero
// bytes (count 0) for the tables and counted files, 0 bytes for the text heaps. With keep_existing
// a file that is there already is left as it is (the user's own dictionaries survive a rebuild).
void write_empty_user_files(const std::string& voice_dir, bool keep_existing = false);

// Writes the user's own lists, all empty: the list of user-dictionary names and the list of their
// numbers ("dc_0rrr.mp3", "dc_1rrr.mp3") and the tutor's user word list ("lv_4.mp3"); with
// keep_existing a list that is there already is kept.
void write_dictionary_lists(const std::string& voice_dir, bool keep_existing = false);

// Copies every file of fixed_dir into install_dir, keeping its sub-folder: "sample.htm" at the top,
// the tutor's level lists in "voice/". The program rewrites the files of the sub-folders (the level
// lists keep the user's marks), so with keep_existing one that is there already is kept; the files
// at the top are the program's own and always replaced.
void copy_fixed_files(const std::string& fixed_dir, const std::string& install_dir, bool keep_existing = false);

// Every file of an installation, written into install_dir (created when missing): the built files
// in install_dir/voice/ with the user-side files and the dictionary lists (with keep_user_files
// those that are there already stay), and the fixed files of fixed_dir. Throws std::runtime_error
// (or std::filesystem::filesystem_error) when a file cannot be written; what was written stays, so
// the caller writes into a folder of its own (a fresh one, or the staging folder of install_staged).
void write_installation_files(const BuiltFiles& files, const std::string& install_dir, const std::string& fixed_dir,
                              bool keep_user_files);

// A whole installation of dict in a fresh install_dir, with the fixed files of the source tree's
// data/install/. Throws BuildError for a model it refuses (before writing any file) and
// std::runtime_error when a file cannot be written.
void write_installation(const Dictionary& dict, const std::string& install_dir);

// The version value an installation records (section "2.0", "VERSION"): the program's version
// 2.09, build 050, whose code the exchange files carry.
inline constexpr const char16_t* kInstalledVersion = u"2.09.050";

// Sets the values "INSTALLDIR" (to install_dir) and "VERSION" (kInstalledVersion) of section "2.0"
// in the settings file at path (made when missing), keeping every other value the file holds.
// Raises EFOpenError when it cannot be written.
void write_settings_file(const std::string& path, const std::string& install_dir);

// The fixed installation files of the source tree (data/install).
std::string fixed_files_dir();

// The sample dictionary of the source tree: the files of data/dictionary in the order of its
// sources.list, compiled. Throws BuildError (naming file and line) or std::runtime_error.
Dictionary sample_dictionary();

// A fresh installation in a new temporary folder, removed again with the object.
class TempInstallation {
 public:
  explicit TempInstallation(const Dictionary& dict = Dictionary());
  ~TempInstallation();
  TempInstallation(const TempInstallation&) = delete;
  TempInstallation& operator=(const TempInstallation&) = delete;

  // The installation folder (no final "/"), the value that "INSTALLDIR" takes.
  const std::string& dir() const { return dir_; }
  // dir() + "/voice/"
  std::string voice_dir() const { return dir_ + "/voice/"; }
  // The full path of a data file by its base name: "d1_0" -> dir()/voice/d1_0rrr.mp3.
  std::string data_file(const std::string& base) const;

 private:
  std::string dir_;
};

}  // namespace dictbuild
