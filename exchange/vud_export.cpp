#include "exchange/vud_export.h"

#include <algorithm>

#include "app/main_form.h"
#include "app/messages.h"
#include "app/settings.h"
#include "app/small_windows.h"
#include "exchange/export_form.h"
#include "exchange/export_steps.h"
#include "numbers/number_checks.h"
#include "platform/dialogs.h"
#include "platform/registry.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/index_table.h"
#include "store/records.h"
#include "store/string_prims.h"
#include "userdic/dic_row.h"

namespace {

constexpr const char16_t* kCaptionEn = u"User Dictionary Export";
constexpr const char16_t* kCaptionJp = u"ユーザ辞書のエクスポート";
constexpr const char16_t* kVudFilter = u"Virelko User Dictionary File (*.vud)|*.vud";

// A handle opened for reading for the length of one group, closed when it ends.
class ReadFile {
 public:
  explicit ReadFile(const std::string& path) : path_(path), handle_(store_open(path, "rb")) {}
  ~ReadFile() { store_close(handle_); }
  ReadFile(const ReadFile&) = delete;
  ReadFile& operator=(const ReadFile&) = delete;
  DataHandle get() const { return handle_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  DataHandle handle_;
};

void report_file(const UnicodeString& what, const std::string& path) {
  ShowMessage(u"f_exp: File " + Utf8ToUnicode(path) + u" cannot be " + what + u".");
}

// The fields of a dictionary row (characters: 1-3 number, 4 flag, 5-18 time, 19-57 id, 58 the
// digit count k of the pair count, then the count, two characters of owner length and the owner).
struct RowFields {
  int32_t number = 0;
  UnicodeString flag, stamp, id, owner;
};

bool row_fields(TfMain& m, const UnicodeString& row, RowFields& f) {
  f.number = dic_row_number(m, row);
  f.flag = dic_row_flag(m, row);
  f.stamp = s_copy(m, row, 5, kVudStampUnits);
  f.id = s_copy(m, row, 19, kVudIdUnits);
  const int k = StrToIntDef(s_copy(m, row, 58, 1), 0);
  const int owner_length = StrToIntDef(Trim(s_copy(m, row, k + 59, 2)), -1);
  f.owner = s_copy(m, row, k + 61, std::min(owner_length, kVudOwnerMax));
  return f.number >= 1 && f.number <= kDicNumberMax && f.stamp.size() == kVudStampUnits &&
         f.id.size() == kVudIdUnits && k >= 1 && owner_length >= 0;
}

// The protect flag the file gets: 0 for an editable dictionary, unless its owner, asked, wants it
// protected; 1 for a protected one.
uint8_t protect_flag(TfMain& m, const RowFields& row, const std::string& path) {
  if (row.flag != u"0") return 1;
  if (row.owner != m.user_name) return 0;
  const UnicodeString file = Utf8ToUnicode(path);
  const int answer = f_lang_msg(m, 1, u"Do you set the User Dictionary file (" + file + u") editable for other users?",
                                kCaptionEn,
                                u"ユーザ辞書エクスポートファイル(" + file + u")を他のユーザが編集できるように設定しますか?",
                                kCaptionJp);
  return answer == 6 ? 0 : 1;
}

const VudGroup* group_of_list(TfMain& m, const std::string& list_path) {
  for (const VudGroup& g : kVudGroups) {
    if (m.path_user[g.user_list] == list_path) return &g;
  }
  return nullptr;
}

bool is_pair_group(const VudGroup& g) { return g.shape == VudShape::pair; }

// The keys of dictionary `dic` in the group's dictionary table. Ids of the built-in dictionary
// are left out of every group but the pairs: the importing installation has those records itself.
bool collect_keys(TfMain& m, const VudGroup& g, const ReadFile& list, int32_t dic, ExportRun& run) {
  DataHandle file = list.get();
  if (file == nullptr) {
    report_file(u"opened", list.path());
    return false;
  }
  const int64_t count = static_cast<uint32_t>(be_read_at(file, 0, 4));
  if (count > (store_size(file) - 4) / g.list_width) {
    report_file(u"read", list.path());
    return false;
  }
  for (int64_t i = 0; i < count; ++i) {
    const int64_t at = 4 + i * g.list_width;
    if (be_read_at(file, at, 2) != dic) continue;
    RunKey key{be_read_at(file, at + g.list_key_at, 4), 0};
    if (g.key2_width != 0) key.key2 = static_cast<uint8_t>(be_read_at(file, at + g.list_key2_at, 1));
    if (is_pair_group(g) || is_user_number(m, key.key)) run.keys.push_back(key);
  }
  f_adrs_uniq(run.keys);
  return true;
}

// Where the records of a group are read: the user data file and index, and for the pairs the
// built-in ones too (a pair that the user files do not hold is copied from the built-in files).
struct Sources {
  const ReadFile& data;
  const ReadFile& index;
};

// Copies the record of `key` to the end of out; false (reported) when it is in no index or cut off.
bool copy_record(TfMain& m, const VudGroup& g, const Sources& src, const RunKey& key, VudOut& out) {
  DataHandle data = src.data.get();
  int32_t at = f_ndx_bsearch(m, key.key, key.key2, src.index.get(), 4, g.key2_width, 4, g.index_width(), 0);
  if (at == -1 && is_pair_group(g)) {
    data = m.fp_main[mf::d03_0];
    at = f_ndx_bsearch(m, key.key, key.key2, m.fp_main[mf::d03_1], 4, 1, 4, m.w_d03_1, 0);
  }
  if (at == -1) {
    ShowMessage(u"f_exp: Record " + IntToStr(key.key) + u" is not in file " + Utf8ToUnicode(src.index.path()) + u".");
    return false;
  }
  const int64_t n = vud_record_bytes(data, at, store_size(data), g);
  std::string record(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n < 0 || !store_seek(data, at) || store_read(data, record.data(), record.size()) != record.size()) {
    report_file(u"read", data == src.data.get() ? src.data.path() : m.path_main[mf::d03_0]);
    return false;
  }
  out.bytes += record;
  return true;
}

// The writer of one group: pass 0 copies the records of run.keys into the data part (filling
// run.addresses), pass 1 writes the index part over them. Returns the number of records, or -1 when
// a record cannot be read (reported).
int32_t f_exp_wd(TfMain& m, const VudGroup& g, VudOut& out, ExportRun& run, int pass, const ReadFile& data,
                 const ReadFile& index) {
  const auto count = static_cast<uint32_t>(run.keys.size());
  if (pass == 0) {
    if (g.counted) out.put(count, 4);
    run.addresses.clear();
    for (const RunKey& key : run.keys) {
      run.addresses.push_back(static_cast<int32_t>(out.size()));
      if (!copy_record(m, g, Sources{data, index}, key, out)) return -1;
    }
    return static_cast<int32_t>(count);
  }
  out.put(count, 4);
  for (size_t k = 0; k < run.keys.size(); ++k) {
    out.put(static_cast<uint32_t>(run.keys[k].key), 4);
    if (g.key2_width != 0) out.put(run.keys[k].key2, g.key2_width);
    out.put(static_cast<uint32_t>(run.addresses[k]), 4);
  }
  return static_cast<int32_t>(count);
}

}  // namespace

void VudOut::put(uint32_t value, int width) {
  uint8_t buf[4];
  be_put(buf, value, width);
  bytes.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(width));
}

void VudOut::put_at(int64_t offset, uint32_t value, int width) {
  be_put(reinterpret_cast<uint8_t*>(bytes.data() + offset), value, width);
}

void VudOut::put_units(const UnicodeString& text) {
  for (char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
}

int32_t f_adrs_uniq(std::vector<RunKey>& keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return static_cast<int32_t>(keys.size());
}

UnicodeString f_ver_stamp(TfMain& m) {
  const UnicodeString value = TRegIniFile(kSettingsKey).ReadString(kSectionInstall, u"VERSION", u"");
  const int build_at = s_pos(m, value, u"i") > 0 ? 7 : 6;
  const UnicodeString code = s_copy(m, value, 1, 1) + s_copy(m, value, 3, 2) + s_copy(m, value, build_at, 3);
  return code.size() == kVudVersionUnits && s_is_digits(m, code) ? code : UnicodeString(kProgramVersionCode);
}

int64_t vud_put_header(VudOut& out, const VudHeader& h) {
  const UnicodeString name = h.name.substr(0, kVudNameMax);
  const UnicodeString owner = h.owner.substr(0, kVudOwnerMax);
  out.put(static_cast<uint32_t>(name.size()), 1);
  out.put_units(name);
  out.put(static_cast<uint32_t>(owner.size()), 1);
  out.put_units(owner);
  out.put_units(h.stamp);
  out.put_units(h.version);
  out.put_units(h.id);
  out.put(h.protect, 1);
  const int64_t table = out.size();
  out.bytes.append(4 * kVudSectionCount, '\0');
  return table;
}

int64_t f_exp(TfMain& m, VudOut& out, const std::string& list_path, int64_t table_pos, int32_t dic) {
  const VudGroup* g = group_of_list(m, list_path);
  if (g == nullptr) return -1;
  ExportRun run;
  {
    const ReadFile list(list_path);
    if (!collect_keys(m, *g, list, dic, run)) return -1;
  }
  const ReadFile data(m.path_user[g->user_data]);
  const ReadFile index(m.path_user[g->user_index]);
  for (const ReadFile* f : {&data, &index}) {
    if (f->get() == nullptr && !run.keys.empty()) {
      report_file(u"opened", f->path());
      return -1;
    }
  }
  const int64_t data_at = out.size();
  if (f_exp_wd(m, *g, out, run, 0, data, index) < 0) return -1;
  const int64_t index_at = out.size();
  out.put_at(table_pos, static_cast<uint32_t>(data_at), 4);
  out.put_at(table_pos + 4, static_cast<uint32_t>(index_at), 4);
  f_exp_wd(m, *g, out, run, 1, data, index);
  return table_pos + 8;
}

void s_dic_export(TfMain& m) {
  const UnicodeString name = f_export->l_dic_name->Caption();
  if (!confirm_export(m, name)) return;
  RowFields row;
  if (!row_fields(m, f_export->l_dic_num->Caption(), row)) {
    ShowMessage(u"s_dic_export: The row of user dictionary " + name + u" is damaged.");
    return;
  }
  std::string path;
  if (!choose_export_path(m, name + u".vud", kVudFilter, path)) return;
  VudHeader header{name, row.owner, row.stamp, f_ver_stamp(m), row.id, 0};
  header.protect = protect_flag(m, row, path);
  VudOut out;
  int64_t table = vud_put_header(out, header);
  progress_begin(m, kCaptionEn, kCaptionJp, kVudGroupCount);
  for (int g = 0; g < kVudGroupCount && table >= 0; ++g) {
    progress_step(m, g + 1, kVudGroupCount);
    table = f_exp(m, out, m.path_user[kVudGroups[g].user_list], table, row.number & 0xFFFF);
  }
  progress_end(m);
  if (table < 0 || !save_export_file(m, u"s_dic_export", path, out.bytes)) return;
  show_export_completed(m);
}
