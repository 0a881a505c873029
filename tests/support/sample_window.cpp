#include "tests/support/sample_window.h"

#include <sstream>

#include "platform/dialogs.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/file_slots.h"
#include "store/index_table.h"
#include "store/records.h"
#include "tests/support/test_files.h"
#include "tools/dictbuild/source.h"

namespace {

TfMain& started(MainWindowFixture& window, const std::string& install_dir) {
  window.SetInstallDir(install_dir);
  window.Start();
  // Messages go to the scripted dialogs of the test main, whatever an earlier test installed.
  SetDialogService(&window.dialogs());
  return window.m();
}

}  // namespace

SampleTest::SampleTest(const std::string& extra)
    : install_(sample_dictionary(extra)), window_(dir_.file("settings.ini")), m(started(window_, install_.dir())) {}

dictbuild::Dictionary sample_dictionary(const std::string& extra) {
  const std::string dir = dictbuild::fixed_files_dir() + "/../dictionary/";
  std::vector<dictbuild::SourceFile> files;
  std::istringstream list(read_file(dir + "sources.list"));
  for (std::string name; std::getline(list, name);) {
    if (name.empty() || name[0] == '#') continue;
    files.push_back({name, read_file(dir + name)});
  }
  if (!extra.empty()) files.push_back({"test source", extra});
  return dictbuild::compile_source(files);
}

UnicodeString headword_word(TfMain& m, int32_t id) {
  const bool user = id >= m.wid_bound1;
  if (user) slot_to_user(m, mf::d1_0);
  const int32_t i_gen = f_ndx_bsearch(m, id, 0, m.fp_main[mf::d1_0], 4, 0, 4, m.w_d1_0, 0);
  if (user) slot_to_builtin(m, mf::d1_0);
  return i_gen < 0 ? UnicodeString() : i_tan2str(m, i_gen, 8);
}

std::string be_bytes(uint32_t value, int width) {
  std::string out(static_cast<size_t>(width), '\0');
  for (int i = width - 1; i >= 0; --i, value >>= 8) out[static_cast<size_t>(i)] = static_cast<char>(value & 0xFF);
  return out;
}

void write_user_file(TfMain& m, const std::string& base, const std::string& bytes) {
  write_file(m.path_user[static_cast<size_t>(user_slot_of(base))], bytes);
}

std::string detail_page_file(TfMain& m) { return read_file(m.install_dir + "samp2.htm"); }

UnicodeString detail_page(TfMain& m) {
  std::string bytes = detail_page_file(m);
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
  if (bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0) bytes.erase(bytes.size() - 2);
  return Utf8ToUnicode(bytes);
}
