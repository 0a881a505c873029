#include "tools/dictbuild/writer.h"

#include <cstdio>
#include <filesystem>

#include "store/file_catalogue.h"
#include "tools/dictbuild/compile.h"

namespace dictbuild {

void compile_text_files(Compilation& c) {
  // Notes carry a language byte (0) before their two-byte count.
  c.notes.write_heap(c.files["d04_0"], 2, 2, std::string(1, '\0'));
  c.notes.write_by_number(c.files["d04_1"]);
  c.ru_readings.write_heap(c.files["d05_0"], 1, 1);
  c.ru_readings.write_by_number(c.files["d05_1"]);
  c.words.write_heap(c.files["d8_0"], 1, 1);
  c.words.write_by_number(c.files["d8_1"]);
  c.words.write_by_text(c.files["d8_2"]);
  c.written.write_heap(c.files["d681_0"], 1, 2);
  c.written.write_by_number(c.files["d681_1"]);
  c.written.write_by_text(c.files["d681_2"]);
  c.readings.write_heap(c.files["d682_0"], 1, 1);
  c.readings.write_by_number(c.files["d682_1"]);
  c.readings.write_by_text(c.files["d682_2"]);
}

namespace {

// The built-in files of the catalogue: every slot that gets a path, and d1_p1, which is named among
// the files although nothing opens it.
std::vector<const MainFileEntry*> built_in_files() {
  std::vector<const MainFileEntry*> files;
  for (int slot = 0; slot < mf::kCount; ++slot) {
    const MainFileEntry& e = main_file_entry(slot);
    if (e.use != MainUse::no_path || slot == mf::d1_p1) files.push_back(&e);
  }
  return files;
}

}  // namespace

BuiltFiles build_files(const Dictionary& dict) {
  Compilation c(dict);
  compile_headwords(c);
  compile_japanese(c);
  compile_translations(c);
  compile_text_files(c);  // before the endings: the d7 files index the headword texts of d8_0
  compile_endings(c);
  BuiltFiles out;
  for (const MainFileEntry* e : built_in_files()) {
    auto it = c.files.find(e->base);
    if (it != c.files.end()) {
      out[e->base] = it->second.data();
    } else {
      // A file with no content of this model (or one that nothing reads): an empty table.
      out[e->base] = std::string(4, '\0');
    }
  }
  return out;
}

void write_file(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("File " + path + " cannot be opened.");
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (std::fclose(f) != 0 || !ok) throw std::runtime_error("File " + path + " cannot be written.");
}

void write_dictionary_files(const BuiltFiles& files, const std::string& voice_dir) {
  std::filesystem::create_directories(voice_dir);
  for (const auto& [base, bytes] : files) write_file(voice_dir + "/" + stored_name(base) + ".mp3", bytes);
}

}  // namespace dictbuild
