/*
 * Loads, saves and sorts the two list boxes that hold one dictionary's word list. uw_list_num
 * tells whose lists are in memory, while ud_num is the dictionary now current; loading reads for
 * ud_num and makes the two equal, saving writes to uw_list_num. A load replaces the lists, so a
 * switch of dictionary has to save first, as s_word_list_follow and s_word_list_btn do.
 */
#include "userdic/word_list.h"

#include <algorithm>
#include <vector>

#include "app/main_form.h"
#include "app/messages.h"
#include "store/keys.h"
#include "store/string_prims.h"
#include "store/user_journal.h"
#include "userdic/list_files.h"

namespace {

constexpr const char16_t* kKeyMarker = u">>>1<<<";
constexpr const char16_t* kRowMarker = u">>>2<<<";

// The text a row sorts by: the Russian order folds capitals and ё, the Japanese order takes the
// reading between the first "[" and the first "]" (none: the empty text).
UnicodeString sort_subject(TfMain& m, const UnicodeString& row, int order) {
  if (order == 1) return f_ru_key(m, row);
  const int open = s_pos(m, row, u"[");
  const int close = s_pos(m, row, u"]");
  if (open == 0 || close == 0) return {};
  // Positions count from 1: in "дом / 家 [いえ]" the brackets are at 9 and 12, so 2 characters are
  // taken from position 10.
  return s_copy(m, row, open + 1, close - open - 1);
}

}  // namespace

UnicodeString uw_list_path(TfMain& m, int32_t number, int kind) {
  const UnicodeString digits = f_itoa_pad(m, number, 3);
  // Number 7 gives "007", so kind 0 names uwl007.mp3 and any other kind uwn007.mp3.
  return Utf8ToUnicode(m.dir_uwl) + (kind == 0 ? u"uwl" : u"uwn") + digits.substr(digits.size() - 3) + u".mp3";
}

UnicodeString f_uw_list_path(TfMain& m, int kind) { return uw_list_path(m, m.ud_num, kind); }

void s_word_list_load(TfMain& m) {
  TStringList rows;
  TStringList keys;
  load_list_pair(m, u"s_word_list_load", f_uw_list_path(m, 0), rows, f_uw_list_path(m, 1), keys);
  while (rows.Count() > keys.Count()) rows.Delete(rows.Count() - 1);
  while (rows.Count() < keys.Count()) rows.Add(keys[rows.Count()]);
  m.lb_user_word->Items().Assign(rows);
  m.lb_user_word_ndx->Items().Assign(keys);
  m.uw_list_num = m.ud_num;
}

bool s_word_list_save(TfMain& m) {
  constexpr const char16_t* kRoutine = u"s_word_list_save";
  // Lists that belong to no dictionary count as saved, so s_word_list_follow can go on to load.
  if (m.uw_list_num == 0) return true;
  UserTransaction tx(m, kRoutine);
  const bool saved = save_user_list(m, kRoutine, m.lb_user_word->Items(), uw_list_path(m, m.uw_list_num, 0)) &&
                     save_user_list(m, kRoutine, m.lb_user_word_ndx->Items(), uw_list_path(m, m.uw_list_num, 1));
  // The commit is reached only when both files were saved, which keeps rows and keys in step; any
  // outcome but undone counts as success.
  return saved && tx.commit() != UserTransaction::Commit::undone;
}

bool s_word_list_follow(TfMain& m) {
  if (m.uw_list_num == m.ud_num) return true;
  if (!s_word_list_save(m)) return false;
  s_word_list_load(m);
  return true;
}

void s_word_list_btn(TfMain& m) {
  if (m.PageControl1->ActivePage() != m.ts_word_list) {
    s_word_list_save(m);
    return;
  }
  if (m.ud_num == 0) {
    for (TButton* b : {m.b_word_add, m.b_word_edit, m.b_word_del}) b->SetEnabled(false);
    m.lb_user_word->Items().Clear();
    m.lb_user_word_ndx->Items().Clear();
    // With 0 here a later save writes nothing; otherwise the emptied lists would overwrite the
    // files of the dictionary they came from.
    m.uw_list_num = 0;
    return;
  }
  const bool editable = m.b_dic_edit->Enabled();
  m.b_word_add->SetEnabled(editable);
  m.b_word_del->SetEnabled(editable);
  if (editable) m.b_word_edit->SetEnabled(true);
  // Lists of another dictionary (one selected on the dictionary tab since) are saved for it first.
  if (m.uw_list_num != m.ud_num && !s_word_list_save(m)) return;
  // Runs even when the lists are already ud_num's: they are then reread, and whatever was not
  // saved gives way to the files' content.
  s_word_list_load(m);
  if (m.lb_user_word->Count() == 0) {
    m.b_word_edit->SetEnabled(false);
    m.b_word_del->SetEnabled(false);
  } else {
    m.lb_user_word->SetItemIndex(0);
  }
}

void s_word_sort(TfMain& m, int order) {
  TStrings& rows = m.lb_user_word->Items();
  TStrings& keys = m.lb_user_word_ndx->Items();
  const int n = std::min(rows.Count(), keys.Count());
  struct Line {
    UnicodeString sort_text;
    int index;
  };
  std::vector<Line> lines;
  lines.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The index leads back to the original row and key, so both lists are reordered alike; with
    // equal subjects, key 000000001001 comes before 000000001002.
    lines.push_back({sort_subject(m, rows[i], order) + u" " + kKeyMarker + keys[i] + kRowMarker + rows[i], i});
  }
  // Ordinal over the UTF-16 units; the marker after the subject makes a shorter subject sort before
  // a longer one that begins with it.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return a.sort_text < b.sort_text; });
  TStringList sorted_rows;
  TStringList sorted_keys;
  for (const Line& line : lines) {
    sorted_rows.Add(rows[line.index]);
    sorted_keys.Add(keys[line.index]);
  }
  // Taken before Assign replaces the items; the same position is selected again, which may now
  // show another pair.
  const int selected = m.lb_user_word->ItemIndex();
  rows.Assign(sorted_rows);
  keys.Assign(sorted_keys);
  m.lb_user_word->SetItemIndex(selected);
}

void TfMain::PageControl1Change(TObject*) { s_word_list_btn(*this); }
void TfMain::b_dic_sort_rClick(TObject*) { s_word_sort(*this, 1); }
void TfMain::b_dic_sort_jClick(TObject*) { s_word_sort(*this, 2); }
