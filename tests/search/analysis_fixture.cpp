/*
 * Compiles a sample dictionary, opens its data files in a TfMain and gives the tests helpers to
 * look up headwords and write user files. OpenedInstallation fills the window's paths, handles and
 * base_d7 values. headword_word and write_user_file work through those same paths and handles, so
 * they need a window that has been set up first.
 */
#include "analysis_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/dialogs.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/index_table.h"
#include "store/records.h"
#include "tools/dictbuild/source.h"

namespace analysis_test {

OpenedInstallation::OpenedInstallation(const dictbuild::Dictionary& dict, TfMain& m) : install_(dict), m_(m) {
  // Messages go to the scripted dialogs of the test main, whatever an earlier test installed.
  if (TestDialogs() != nullptr) SetDialogService(TestDialogs());
  const std::string dir = install_.dir() + "/";
  for (int slot = 0; slot < mf::kCount; ++slot) {
    const MainFileEntry& e = main_file_entry(slot);
    if (e.use == MainUse::no_path) continue;
    m.path_main[slot] = data_file_path(dir, e.base);
    if (e.use == MainUse::opened) m.fp_main[slot] = store_open(m.path_main[slot], "rb");
  }
  for (int slot = 0; slot < uf::kCount; ++slot) {
    const std::string base = user_file_entry(slot).base;
    if (!base.empty()) m.path_user[slot] = data_file_path(dir, base);
  }
  // d53_0 starts with a count n, followed by n * 10 bytes; with n = 3 the wanted values start at 4
  // + 30 = 34. The reads then run in file order, six, five and six values with 4 bytes skipped
  // between the groups, so none can be moved. Index 0 of the arrays is not filled here.
  DataHandle d53 = m.fp_main[mf::d53_0];
  store_seek(d53, 0);
  const int32_t n = f_get_be(m, 4, d53);
  store_seek(d53, 4 + int64_t{n} * 10);
  for (int i = 1; i <= 6; ++i) m.base_d7_0[i] = f_get_be(m, 4, d53);
  store_skip(d53, 4);
  for (int i = 1; i <= 5; ++i) m.base_d7_1[i] = f_get_be(m, 4, d53);
  store_skip(d53, 4);
  for (int i = 1; i <= 6; ++i) m.base_d7_2[i] = f_get_be(m, 4, d53);
}

OpenedInstallation::~OpenedInstallation() {
  for (DataHandle& h : m_.fp_main) store_close(h);
}

namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

dictbuild::Dictionary sample_dictionary(const std::string& extra) {
  const std::string dir = dictbuild::fixed_files_dir() + "/../dictionary/";
  std::vector<dictbuild::SourceFile> files;
  std::istringstream list(read_text(dir + "sources.list"));
  for (std::string name; std::getline(list, name);) {
    if (name.empty() || name[0] == '#') continue;
    files.push_back({name, read_text(dir + name)});
  }
  if (!extra.empty()) files.push_back({"test source", extra});
  return dictbuild::compile_source(files);
}

// Ids from wid_bound1 up are searched in the user file, so the d1_0 slot is switched to it and set
// back to the main file before i_tan2str runs. An id that is not found gives an empty string.
UnicodeString headword_word(TfMain& m, int32_t id) {
  const bool user = id >= m.wid_bound1;
  if (user) m.fp_main[mf::d1_0] = store_open(m.path_user[uf::du1_0], "rb");
  const int32_t i_gen = f_ndx_bsearch(m, id, 0, m.fp_main[mf::d1_0], 4, 0, 4, m.w_d1_0, 0);
  if (user) {
    store_close(m.fp_main[mf::d1_0]);
    m.fp_main[mf::d1_0] = store_open(m.path_main[mf::d1_0], "rb");
  }
  return i_gen < 0 ? UnicodeString() : i_tan2str(m, i_gen, 8);
}

// The most significant byte comes first: 0x1000005 in width 4 gives 01 00 00 05. Higher bytes that
// do not fit are dropped, so 300 in width 1 gives 2C.
std::string be_bytes(uint32_t value, int width) {
  std::string out(static_cast<size_t>(width), '\0');
  for (int i = width - 1; i >= 0; --i, value >>= 8) out[static_cast<size_t>(i)] = static_cast<char>(value & 0xFF);
  return out;
}

void write_user_file(TfMain& m, const std::string& base, const std::string& bytes) {
  std::ofstream out(m.path_user[static_cast<size_t>(user_slot_of(base))], std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace analysis_test
