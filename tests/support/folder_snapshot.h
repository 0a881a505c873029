// The files of one folder (not its sub-folders) as bytes, to compare a folder before and after an
// operation and to put it back.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "tests/support/test_files.h"

using FolderBytes = std::map<std::string, std::string>;  // file name -> content

inline FolderBytes snapshot_folder(const std::string& dir) {
  FolderBytes files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file()) files[entry.path().filename().string()] = read_file(entry.path().string());
  }
  return files;
}

// Makes the folder hold exactly these files. Each file that differs is written anew under a
// temporary name and renamed into place, so it is a new file that no handle the program still holds
// can mistake for the old one; a file that holds its bytes already is left as it is.
inline void restore_folder(const std::string& dir, const FolderBytes& files) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file() && files.count(entry.path().filename().string()) == 0) {
      std::filesystem::remove(entry.path());
    }
  }
  for (const auto& [name, bytes] : files) {
    const std::string path = dir + "/" + name;
    if (file_exists(path) && read_file(path) == bytes) continue;
    write_file(path + ".restoring", bytes);
    std::rename((path + ".restoring").c_str(), path.c_str());
  }
}

// The names of the files that differ between two snapshots (present in one only, or different).
inline std::string folder_difference(const FolderBytes& a, const FolderBytes& b) {
  std::string names;
  for (const auto& [name, bytes] : a) {
    auto it = b.find(name);
    if (it == b.end() || it->second != bytes) names += name + " ";
  }
  for (const auto& [name, bytes] : b) {
    if (a.count(name) == 0) names += name + " ";
  }
  return names;
}
