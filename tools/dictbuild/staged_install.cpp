#include "tools/dictbuild/staged_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/dictbuild/installation.h"

namespace dictbuild {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const std::string& message) { throw std::runtime_error(message); }

// The installation folder as an absolute path without a final "/": the name the swap renames.
fs::path install_path(const std::string& dir) {
  fs::path p = fs::absolute(dir).lexically_normal();
  if (!p.has_filename()) p = p.parent_path();
  return p;
}

// The nearest folder of path that exists: where a missing path would be made.
fs::path nearest_existing(fs::path p) {
  std::error_code ec;
  while (p.has_relative_path() && !fs::exists(p, ec)) p = p.parent_path();
  return p;
}

// Whether a file can be made in folder, tried with a probe file that is removed again.
bool can_write_in(const fs::path& folder) {
  std::string probe = (folder / ".dictbuild-probe-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

// Refuses a path that cannot be made or replaced: the folder it lies in (or would be made in) must
// be a folder that can be written. `named` is how the messages name the path.
void check_writable_place(const fs::path& path, const std::string& named) {
  const fs::path folder = nearest_existing(path.parent_path());
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) refuse(named + " cannot be written: " + folder.string() + " is not a folder.");
  if (!can_write_in(folder)) refuse(named + " cannot be written: folder " + folder.string() + " cannot be written.");
}

// Refuses a folder that cannot be copied: one it cannot walk, or a file in it that cannot be read.
void check_readable_tree(const fs::path& folder) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (!std::ifstream(it->path(), std::ios::binary)) refuse("File " + it->path().string() + " cannot be opened.");
  }
  if (ec) refuse("Folder " + folder.string() + " cannot be read.");
}

void check_fixed_folder(const std::string& dir) {
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) refuse("Folder " + dir + " of the fixed installation files cannot be read.");
  check_readable_tree(dir);
}

void check_installation_folder(const fs::path& install) {
  if (!install.has_filename()) refuse("Folder " + install.string() + " cannot be an installation.");
  std::error_code ec;
  if (fs::exists(install, ec)) {
    if (!fs::is_directory(install, ec)) refuse("Folder " + install.string() + " cannot be written: it is a file.");
    check_readable_tree(install);
  }
  check_writable_place(install, "Folder " + install.string());
}

void check_settings_file(const std::string& path) {
  const fs::path p = fs::absolute(path);
  std::error_code ec;
  if (fs::exists(p, ec)) {
    if (!fs::is_regular_file(p, ec)) refuse("File " + path + " cannot be written: it is not a file.");
    if (!std::ifstream(p, std::ios::binary)) refuse("File " + path + " cannot be opened.");
  }
  check_writable_place(p, "File " + path);
}

// The first folder of path that does not exist yet (the top of what making it makes), or "".
fs::path first_missing(const fs::path& path) {
  fs::path missing;
  std::error_code ec;
  for (fs::path p = path; p.has_relative_path() && !fs::exists(p, ec); p = p.parent_path()) missing = p;
  return missing;
}

// The permissions a new folder gets: those the process's mask leaves. (Read by setting the mask and
// setting it back: the builder runs on one thread.)
fs::perms default_folder_perms() {
  const mode_t mask = umask(0);
  umask(mask);
  return static_cast<fs::perms>(0777 & ~mask);
}

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Swaps two folders in one step; false where the file system cannot (the caller then renames twice).
bool exchange(const fs::path& a, const fs::path& b) {
  if (renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) return false;
  refuse("Folder " + b.string() + " cannot be replaced: " + std::strerror(errno) + ".");
}

void rename_or_refuse(const fs::path& from, const fs::path& to, const fs::path& named) {
  if (std::rename(from.c_str(), to.c_str()) != 0)
    refuse("Folder " + named.string() + " cannot be replaced: " + std::strerror(errno) + ".");
}

// A new folder beside `next_to`, named after it, with a unique ending.
fs::path new_folder_beside(const fs::path& next_to) {
  std::string pattern = next_to.string() + ".dictbuild-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    refuse("Folder " + next_to.parent_path().string() + " cannot be written: " + std::strerror(errno) + ".");
  return pattern;
}

// The staging folder of one installation and the swap that puts it in place. Until the swap, the
// staging folder (and the folders made to hold it) are removed again with the object; after a swap
// that could not be undone, every folder is left as it is, since one of them is the old installation.
class Staging {
 public:
  explicit Staging(const fs::path& install) : install_(install) {}

  ~Staging() {
    if (swapped_ || kept_) return;
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
    if (!made_.empty()) fs::remove_all(made_, ignored);
  }

  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;

  // Makes the staging folder (and the installation's missing parent folders) with a copy of the
  // installation that is there.
  void prepare() {
    std::error_code ec;
    replacing_ = fs::exists(install_, ec);
    made_ = first_missing(install_.parent_path());
    fs::create_directories(install_.parent_path());
    dir_ = new_folder_beside(install_);
    fs::permissions(dir_, replacing_ ? fs::status(install_).permissions() : default_folder_perms());
    if (replacing_) fs::copy(install_, dir_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }

  const fs::path& dir() const { return dir_; }

  // Puts the staging folder in the installation's place; the old installation goes where the
  // staging folder was (or, where folders cannot be exchanged, into a folder beside).
  void swap_in() {
    if (!replacing_) {
      rename_or_refuse(dir_, install_, install_);
    } else if (exchange(dir_, install_)) {
      old_ = dir_;
    } else {
      old_ = new_folder_beside(install_);  // an empty folder, which a folder may be renamed over
      rename_or_refuse(install_, old_, install_);
      if (std::rename(dir_.c_str(), install_.c_str()) != 0) {
        const int error = errno;
        std::rename(old_.c_str(), install_.c_str());
        refuse("Folder " + install_.string() + " cannot be replaced: " + std::strerror(error) + ".");
      }
    }
    swapped_ = true;
  }

  // Undoes swap_in: the old installation goes back, the new one back into the staging folder.
  void swap_back() {
    if (!replacing_) {
      rename_or_refuse(install_, dir_, install_);
    } else if (old_ == dir_) {
      if (!exchange(dir_, install_)) refuse("Folder " + install_.string() + " cannot be put back.");
    } else {
      rename_or_refuse(install_, dir_, install_);
      rename_or_refuse(old_, install_, install_);
    }
    swapped_ = false;
  }

  // Keeps the new installation and removes the old one; returns the folder of the old one when it
  // could not be removed, else "".
  std::string keep() {
    kept_ = true;
    if (old_.empty()) return "";
    std::error_code ec;
    fs::remove_all(old_, ec);
    return ec ? old_.string() : "";
  }

 private:
  fs::path install_;
  fs::path made_;  // the top parent folder made for the installation, removed again on failure
  fs::path dir_;
  fs::path old_;   // where the old installation lies after swap_in
  bool replacing_ = false;
  bool swapped_ = false;
  bool kept_ = false;
};

}  // namespace

void check_install_request(const InstallRequest& request) {
  check_fixed_folder(request.fixed_dir);
  check_installation_folder(install_path(request.install_dir));
  if (!request.settings_file.empty()) check_settings_file(request.settings_file);
}

std::string install_staged(const BuiltFiles& files, const InstallRequest& request) {
  check_install_request(request);
  const fs::path named = install_path(request.install_dir);
  // The swap renames the folder itself, so a symbolic link to it stays and goes on naming it.
  std::error_code ec;
  const fs::path install = fs::is_symlink(named, ec) ? fs::canonical(named) : named;
  Staging staging(install);
  try {
    staging.prepare();
    write_installation_files(files, staging.dir().string(), request.fixed_dir, request.keep_user_files);
  } catch (const std::exception& e) {
    // A file that failed is named as the installation's file it stands for.
    refuse(staging.dir().empty() ? e.what() : replace_all(e.what(), staging.dir().string(), install.string()));
  }
  staging.swap_in();
  if (!request.settings_file.empty()) {
    try {
      write_settings_file(request.settings_file, named.string());
    } catch (...) {
      staging.swap_back();
      throw;
    }
  }
  return staging.keep();
}

}  // namespace dictbuild
