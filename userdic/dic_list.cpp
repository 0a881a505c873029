/*
 * Loads and saves two parallel lists in which line i of the names belongs to line i of the rows;
 * loading evens out their lengths before either list box is filled.
 */
#include "userdic/dic_list.h"

#include "app/main_form.h"
#include "store/user_journal.h"
#include "userdic/dic_row.h"
#include "userdic/list_files.h"

void s_dic_list_load(TfMain& m) {
  TStringList names;
  TStringList rows;
  load_list_pair(m, u"s_dic_list_load", m.path_dc_0, names, m.path_dc_1, rows);
  while (names.Count() > rows.Count()) names.Delete(names.Count() - 1);
  while (names.Count() < rows.Count()) names.Add(default_dic_name(dic_row_number(m, rows[names.Count()])));
  m.lb_dic_name->Items().Assign(names);
  m.lb_dic_num->Items().Assign(rows);
}

bool s_dic_list_save(TfMain& m) {
  constexpr const char16_t* kRoutine = u"s_dic_list_save";
  UserTransaction tx(m, kRoutine);
  // The second file is not tried when the first fails, and the transaction is then left without a
  // commit.
  const bool saved = save_user_list(m, kRoutine, m.lb_dic_name->Items(), m.path_dc_0) &&
                     save_user_list(m, kRoutine, m.lb_dic_num->Items(), m.path_dc_1);
  return saved && tx.commit() != UserTransaction::Commit::undone;
}

UnicodeString default_dic_name(int32_t number) { return u"user dictionary " + IntToStr(number); }
