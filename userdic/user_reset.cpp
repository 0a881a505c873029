#include "userdic/user_reset.h"

#include <array>

#include "app/main_form.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "exchange/udic_switch.h"
#include "store/be_fields.h"
#include "store/data_file.h"
#include "store/file_catalogue.h"
#include "store/file_slots.h"
#include "store/user_journal.h"
#include "userdic/dic_list.h"
#include "userdic/dic_page.h"
#include "userdic/dic_row.h"
#include "userdic/list_files.h"
#include "userdic/pair_delete.h"
#include "userdic/pair_records.h"
#include "userdic/user_change.h"
#include "userdic/user_files.h"
#include "userdic/word_list.h"

namespace {

constexpr int kNone = -1;

// One group: its main index, and its files in the order they are emptied (_0, _8, _1, _9, _2, _3),
// kNone past the last.
struct ResetGroup {
  int main_index;
  std::array<int, 6> files;
};

// clang-format off
constexpr std::array<ResetGroup, 9> kGroups = {{
  {uf::du03_1,  {uf::du03_0,  uf::du03_8,  uf::du03_1,  uf::du03_9,  uf::du03_2,  kNone}},
  {uf::du04_1,  {uf::du04_0,  uf::du04_8,  uf::du04_1,  uf::du04_9,  kNone,       kNone}},
  {uf::du1_1,   {uf::du1_0,   uf::du1_8,   uf::du1_1,   uf::du1_9,   uf::du1_2,   kNone}},
  {uf::du1b_1,  {uf::du1b_0,  uf::du1b_8,  uf::du1b_1,  uf::du1b_9,  kNone,       kNone}},
  {uf::du1c_1,  {uf::du1c_0,  uf::du1c_8,  uf::du1c_1,  uf::du1c_9,  uf::du1c_2,  uf::du1c_3}},
  {uf::du61_1,  {uf::du61_0,  uf::du61_8,  uf::du61_1,  uf::du61_9,  uf::du61_2,  uf::du61_3}},
  {uf::du681_1, {uf::du681_0, uf::du681_8, uf::du681_1, uf::du681_9, uf::du681_2, kNone}},
  {uf::du682_1, {uf::du682_0, uf::du682_8, uf::du682_1, uf::du682_9, uf::du682_2, kNone}},
  {uf::du8_1,   {uf::du8_0,   uf::du8_8,   uf::du8_1,   uf::du8_9,   uf::du8_2,   kNone}},
}};
// clang-format on

constexpr const char16_t* kDeletionTitleEn = u"User Dictionary Deletion";
constexpr const char16_t* kDeletionTitleJp = u"ユーザ辞書の削除";

// The empty form's length: nothing for a text store, a count of 0 for the rest.
int empty_header(int slot) { return user_file_entry(slot).kind == FileKind::heap ? 0 : 4; }

bool is_link_table(int slot) {
  const std::string base = user_file_entry(slot).base;
  return base.back() == '8' || base.back() == '9';
}

// The record count of a user table, read by name; -1 when the file cannot be opened (reported).
int64_t table_count(const char16_t* routine, const std::string& path) {
  DataHandle file = store_open(path, "rb");
  if (file == nullptr) {
    report_user_file_failure(routine, path, u"be opened");
    return -1;
  }
  const int64_t count = static_cast<uint32_t>(be_read_at(file, 0, 4));
  store_close(file);
  return count;
}

bool reset_slot(TfMain& m, int slot) { return s_file_reset0(m, m.path_user[slot], empty_header(slot)); }

// ---- Deleting dictionaries ---------------------------------------------------------------------

// Deletes every pair of the word list of the current dictionary (the lists hold it), showing the
// progress k/P; then every pair du03_9 still lists for its number, so that a dictionary that gets
// the number later inherits nothing. False when a deletion failed (reported).
bool delete_all_pairs(TfMain& m) {
  TStrings& rows = m.lb_user_word->Items();
  TStrings& keys = m.lb_user_word_ndx->Items();
  const int total = keys.Count();
  if (total > 0) {
    progress_begin(m, kDeletionTitleEn, kDeletionTitleJp, total);
    m.lb_user_word->SetItemIndex(0);
  }
  for (int k = 1; k <= total; ++k) {
    progress_step(m, k, total);
    const PairKey key = pair_key(m, keys[0]);
    if (rows.Count() > 0) rows.Delete(0);
    keys.Delete(0);
    m.lb_user_word->SetItemIndex(rows.Count() > 0 ? 0 : -1);
    if (!remove_pair_entries(m, key)) return false;
  }
  // A pair that comes back after its deletion stands in a damaged table, which no deletion reaches.
  for (PairKey left, last{-1, -1}; listed_pair_of_dictionary(m, left); last = left) {
    if (left.i_mid == last.i_mid && left.s_r2j == last.s_r2j) break;
    if (!remove_pair_entries(m, left)) return false;
  }
  return true;
}

// Removes the two word-list files of dictionary `number` when the change commits.
bool remove_word_list_files(TfMain& m, const char16_t* routine, int32_t number) {
  return remove_user_list(m, routine, uw_list_path(m, number, 0)) &&
         remove_user_list(m, routine, uw_list_path(m, number, 1));
}

// The word lists belong to no dictionary any more: emptied, and never saved over a removed one.
void forget_word_lists(TfMain& m) {
  m.lb_user_word->Items().Clear();
  m.lb_user_word_ndx->Items().Clear();
  m.uw_list_num = 0;
}

// With no dictionary left: none is current, and the word-list tab goes.
void show_no_dictionary(TfMain& m) {
  m.l_user_dic_name->SetCaption(u"");
  m.ud_num = 0;
  s_dic_edit_btn(m, u"0");
  m.ts_word_list->SetTabVisible(false);
}

// Makes row i of the dictionary lists current.
void show_dictionary_row(TfMain& m, int i) {
  const UnicodeString row = m.lb_dic_num->Items()[i];
  m.lb_dic_name->SetItemIndex(i);
  m.ud_num = dic_row_number(m, row);
  s_dic_edit_btn(m, dic_row_flag(m, row));
  s_dic_name_caption(m, m.lb_dic_name->Items()[i], row);
}

// Deletes the dictionary of row `selected` with its pairs, its word-list files and its row, and
// makes the row that takes its place (or the new last row) current; with no row left, empties
// every user file.
void delete_dictionary(TfMain& m, int selected) {
  constexpr const char16_t* kRoutine = u"b_dic_delClick";
  const int rows = m.lb_dic_name->Count();
  const int32_t number = dic_row_number(m, m.lb_dic_num->Items()[selected]);
  UserDicChange change(m, kRoutine);
  const UserTablesOpen tables(m);
  s_udic_on(m, 1);
  m.ud_num = number;
  bool ok = s_word_list_follow(m) && delete_all_pairs(m) && remove_word_list_files(m, kRoutine, number);
  if (ok) {
    forget_word_lists(m);
    m.lb_dic_name->Items().Delete(selected);
    m.lb_dic_num->Items().Delete(selected);
    const int next = selected > rows - 2 ? rows - 2 : selected;
    if (next < 0) {
      show_no_dictionary(m);
      ok = s_file_reset_all(m);
    } else {
      show_dictionary_row(m, next);
    }
  }
  m.l_user_dic->SetCaption(IntToStr(m.ud_num));
  progress_end(m);
  s_udic_on(m, 0);
  if (ok) s_dic_list_save(m);
  change.commit();
}

}  // namespace

bool s_file_reset0(TfMain& m, const std::string& path, int header) {
  constexpr const char16_t* kRoutine = u"s_file_reset0";
  // A user twin that its slot has opened once stays open: it is emptied through that handle, so the
  // slot reads the emptied file.
  const int slot = user_slot_of_path(m, path);
  DataHandle kept = slot >= 0 ? m.fp_user[slot] : nullptr;
  DataHandle file = kept != nullptr ? kept : store_open(path, "rb+");
  if (file == nullptr) file = store_open(path, "wb");
  if (file == nullptr) {
    report_user_file_failure(kRoutine, path, u"be opened");
    return false;
  }
  // A file in its empty form already is left as it is (a group whose main index stays empty is
  // reset again at every deletion).
  const bool empty = store_size(file) == header && be_read_at(file, 0, header == 0 ? 1 : header) == 0;
  const bool ok = empty || (store_truncate(file, 0) &&
                            (header == 0 || (store_seek(file, 0) && f_put_be(m, 0, header, file) == 1)));
  if (kept == nullptr) store_close(file);
  if (slot >= 0 && user_file_entry(slot).main_twin >= 0) slot_to_builtin(m, user_file_entry(slot).main_twin);
  if (!ok) report_user_file_failure(kRoutine, path, u"be written");
  return ok;
}

bool s_file_reset(TfMain& m, const std::string& path) {
  constexpr const char16_t* kRoutine = u"s_file_reset";
  for (const ResetGroup& group : kGroups) {
    if (m.path_user[group.main_index] != path) continue;
    const int64_t count = table_count(kRoutine, path);
    if (count != 0) return count > 0;
    for (int slot : group.files) {
      if (slot == kNone) break;
      if (is_link_table(slot)) {
        const int64_t links = table_count(kRoutine, m.path_user[slot]);
        if (links < 0) return false;
        if (links > 0) continue;
      }
      if (!reset_slot(m, slot)) return false;
    }
    return true;
  }
  return true;
}

bool s_file_reset_all(TfMain& m) {
  for (const ResetGroup& group : kGroups) {
    for (int slot : group.files) {
      if (slot != kNone && !reset_slot(m, slot)) return false;
    }
  }
  return true;
}

void TfMain::b_dic_delClick(TObject*) {
  TfMain& m = *this;
  const int selected = lb_dic_name->ItemIndex();
  if (selected < 0 || selected >= lb_dic_name->Count() || selected >= lb_dic_num->Count()) return;
  const UnicodeString name = lb_dic_name->Items()[selected];
  if (f_lang_msg(m, 1, u"Do you delete User Dictionary (" + name + u")?", kDeletionTitleEn,
                 u"ユーザ辞書(" + name + u")を削除しますか?", kDeletionTitleJp) != 6) {
    return;
  }
  delete_dictionary(m, selected);
}

void TfMain::b_ud_resetClick(TObject*) {
  constexpr const char16_t* kRoutine = u"b_ud_resetClick";
  TfMain& m = *this;
  if (f_lang_msg(m, 1, u"Do you delete all registered User's Dictionaries?", u"User's Dictionaries All Clear",
                 u"登録されている全てのユーザ辞書を削除します。よろしいですか?", u"ユーザ辞書の全クリア") != 6) {
    return;
  }
  UserDicChange change(m, kRoutine);
  // The rows' word lists go with them: after a restart no dictionary comes back naming pairs that
  // are no more.
  bool ok = s_file_reset_all(m);
  const TStrings& rows = m.lb_dic_num->Items();
  for (int i = 0; i < rows.Count() && ok; ++i) ok = remove_word_list_files(m, kRoutine, dic_row_number(m, rows[i]));
  m.lb_dic_name->Items().Clear();
  m.lb_dic_num->Items().Clear();
  forget_word_lists(m);
  show_no_dictionary(m);
  m.l_user_dic->SetCaption(u"0");
  if (ok) s_dic_list_save(m);
  change.commit();
}
