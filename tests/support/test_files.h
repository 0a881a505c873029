// Small file helpers for tests: write bytes to a path, read a file back, ask whether it exists.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Writes `bytes` to `path`, replacing it (the folder must exist).
inline void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The whole content of `path`; empty when it cannot be read.
inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool file_exists(const std::string& path) { return std::filesystem::exists(path); }
