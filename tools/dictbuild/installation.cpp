/*
 * Fills an installation folder from built dictionary files, empty user files and a tree of fixed
 * files. The separate writers run one after another on the same folder, and a shared flag decides
 * whether user-changeable files already there stay. A temporary installation runs that whole
 * sequence with the flag off, in a folder it owns. The settings file is written apart from this,
 * and doing so changes the process environment for a while.
 */
#include "tools/dictbuild/installation.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/registry.h"
#include "store/file_catalogue.h"
#include "tools/dictbuild/source.h"
#include "tools/dictbuild/writer.h"

namespace dictbuild {

namespace fs = std::filesystem;

namespace {

void write_new_file(const std::string& path, const std::string& bytes, bool keep_existing) {
  if (keep_existing && fs::exists(path)) return;
  write_file(path, bytes);
}

}  // namespace

void write_empty_user_files(const std::string& voice_dir, bool keep_existing) {
  fs::create_directories(voice_dir);
  for (int slot = 0; slot < uf::kCount; ++slot) {
    const UserFileEntry& e = user_file_entry(slot);
    if (e.base[0] == '\0') continue;  // the two slots that never get a path
    const std::string bytes = e.kind == FileKind::heap ? std::string() : std::string(4, '\0');
    write_new_file(voice_dir + "/" + stored_name(e.base) + ".mp3", bytes, keep_existing);
  }
}

void write_dictionary_lists(const std::string& voice_dir, bool keep_existing) {
  fs::create_directories(voice_dir);
  write_new_file(voice_dir + "/dc_0rrr.mp3", "", keep_existing);
  write_new_file(voice_dir + "/dc_1rrr.mp3", "", keep_existing);
  write_new_file(voice_dir + "/lv_4.mp3", "", keep_existing);
}

void copy_fixed_files(const std::string& fixed_dir, const std::string& install_dir, bool keep_existing) {
  fs::create_directories(install_dir);
  for (const auto& entry : fs::recursive_directory_iterator(fixed_dir)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), fixed_dir);
    const fs::path target = fs::path(install_dir) / relative;
    // A relative path such as "sample.htm" has no parent, so it is replaced even with
    // keep_existing; one such as "voice/x" has a parent and may stay.
    const bool in_sub_folder = relative.has_parent_path();
    if (in_sub_folder && keep_existing && fs::exists(target)) continue;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // Copying is skipped when the folder could not be made, since a further call would overwrite
    // ec and lose that error.
    if (!ec) fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error("File " + target.string() + " cannot be written.");
  }
}

std::string fixed_files_dir() { return DICTBUILD_FIXED_FILES_DIR; }

Dictionary sample_dictionary() {
  const std::string dir = DICTBUILD_SAMPLE_SOURCES_DIR;
  std::ifstream list(dir + "/sources.list");
  if (!list) throw std::runtime_error("File " + dir + "/sources.list cannot be opened.");
  std::vector<std::string> paths;
  for (std::string name; std::getline(list, name);) {
    // A list with CRLF line ends leaves "\r" on each name; once it is removed, a blank line is
    // empty and is skipped below.
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (!name.empty() && name[0] != '#') paths.push_back(dir + "/" + name);
  }
  return compile_source_files(paths);
}

void write_installation_files(const BuiltFiles& files, const std::string& install_dir, const std::string& fixed_dir,
                              bool keep_user_files) {
  const std::string voice = install_dir + "/voice";
  write_dictionary_files(files, voice);
  write_empty_user_files(voice, keep_user_files);
  write_dictionary_lists(voice, keep_user_files);
  copy_fixed_files(fixed_dir, install_dir, keep_user_files);
}

void write_installation(const Dictionary& dict, const std::string& install_dir) {
  // The model is compiled while the arguments are evaluated, so a BuildError leaves the disk
  // untouched.
  write_installation_files(build_files(dict), install_dir, fixed_files_dir(), false);
}

void write_settings_file(const std::string& path, const std::string& install_dir) {
  fs::path p(path);
  // A bare file name has no parent folder to create.
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  // The program's own settings store writes the value, so whatever else the file holds (the
  // settings saved by an earlier run) stays. It takes its file from VIRELKO_SETTINGS.
  const char* before = std::getenv("VIRELKO_SETTINGS");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = before == nullptr ? std::string() : before;
  setenv("VIRELKO_SETTINGS", path.c_str(), 1);
  {
    // The inner block destroys the settings object before the variable changes back.
    TRegIniFile settings;
    settings.WriteString(u"2.0", u"INSTALLDIR", Utf8ToUnicode(install_dir));
    settings.WriteString(u"2.0", u"VERSION", kInstalledVersion);
  }
  // A null pointer means the variable was unset, which differs from being set but empty.
  if (before == nullptr) {
    unsetenv("VIRELKO_SETTINGS");
  } else {
    setenv("VIRELKO_SETTINGS", saved.c_str(), 1);
  }
}

TempInstallation::TempInstallation(const Dictionary& dict) {
  // mkdtemp replaces the six X characters in place, so pattern then holds the real folder name.
  std::string pattern = (fs::temp_directory_path() / "virelko-install-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  dir_ = pattern;
  try {
    write_installation(dict, dir_);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the folder is removed
    // here.
    fs::remove_all(dir_);
    throw;
  }
}

TempInstallation::~TempInstallation() {
  // With an error code remove_all reports failure without a filesystem_error, which must not leave
  // a destructor.
  std::error_code ignored;
  fs::remove_all(dir_, ignored);
}

std::string TempInstallation::data_file(const std::string& base) const {
  return voice_dir() + stored_name(base) + ".mp3";
}

}  // namespace dictbuild
