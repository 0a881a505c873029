#include "analysis_fixture.h"

#include <algorithm>

#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"

namespace analysis_test {

OpenedInstallation::OpenedInstallation(const dictbuild::Dictionary& dict, TfMain& m) : install_(dict), m_(m) {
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

void add_paradigm(dictbuild::Dictionary& d, const ParadigmRows& rows) {
  d.paradigms.push_back({rows.paradigm, rows.form_list});
  const bool listed = std::any_of(d.form_lists.begin(), d.form_lists.end(),
                                  [&](const dictbuild::FormList& l) { return l.id == rows.form_list; });
  if (!listed) d.form_lists.push_back({rows.form_list, rows.codes});
  for (size_t i = 0; i < rows.codes.size() && i < rows.endings.size(); ++i)
    d.endings.push_back({rows.paradigm, rows.codes[i], rows.endings[i], 0});
}

}  // namespace analysis_test
