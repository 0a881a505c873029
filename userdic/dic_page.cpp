#include "userdic/dic_page.h"

#include "app/main_form.h"
#include "app/messages.h"
#include "store/string_prims.h"

namespace {

constexpr size_t kUserNameMax = 99;

// The dictionary number of a row (characters 1-3, blanks before the digits allowed); 0 for a row
// whose number field is damaged, which no current dictionary carries.
int row_number(TfMain& m, const UnicodeString& row) { return StrToIntDef(s_copy(m, row, 1, 3), 0); }

// The line of lb_dic_num that holds dictionary `number`, or -1.
int find_row(TfMain& m, int number) {
  const TStrings& rows = m.lb_dic_num->Items();
  for (int i = 0; i < rows.Count(); ++i) {
    if (row_number(m, rows[i]) == number) return i;
  }
  return -1;
}

// Selects line i of the dictionary lists as the page's current dictionary.
void show_dictionary(TfMain& m, int i) {
  const UnicodeString row = m.lb_dic_num->Items()[i];
  m.lb_dic_name->SetItemIndex(i);
  s_dic_edit_btn(m, s_copy(m, row, 4, 1));
  const TStrings& names = m.lb_dic_name->Items();
  s_dic_name_caption(m, i < names.Count() ? names[i] : UnicodeString(), row);
}

}  // namespace

bool f_ud_user_name(TfMain& m) {
  if (!m.user_name.empty()) return true;
  const UnicodeString answer =
      Trim(f_lang_input(m, u"", u"User Dictionary Name", u"Registrate User Name! (within 99 characters)", u"ユーザ名",
                        u"ユーザ名を登録してください。(99文字以内)"));
  if (answer.empty()) return false;
  m.user_name = answer.substr(0, kUserNameMax);
  return true;
}

void s_dic_edit_btn(TfMain& m, const UnicodeString& protect_flag) { m.b_dic_edit->SetEnabled(protect_flag != u"1"); }

void s_dic_name_caption(TfMain& m, const UnicodeString& name, const UnicodeString& row) {
  const int digits = StrToIntDef(s_copy(m, row, 58, 1), 0);
  const UnicodeString count = s_copy(m, row, 59, digits);
  m.l_user_dic_name->SetCaption(name + u" (" + count + (count == u"1" ? u" item)" : u" items)"));
}

void TfMain::UserDic1Click(TObject*) {
  if (!f_ud_user_name(*this)) return;
  const int rows = lb_dic_num->Items().Count();
  if (rows == 0) ud_num = 0;
  if (ud_num != 0) {
    int i = find_row(*this, ud_num);
    if (i < 0) {
      // The remembered dictionary is gone: the last one becomes current.
      i = rows - 1;
      ud_num = row_number(*this, lb_dic_num->Items()[i]);
      l_user_dic->SetCaption(IntToStr(ud_num));
    }
    show_dictionary(*this, i);
  } else {
    l_user_dic_name->SetCaption(u"");
    l_user_dic->SetCaption(u"0");
    ts_word_list->SetTabVisible(false);
  }
  PageControl1->SetActivePage(ts_dic_list);
  PageControl2->SetActivePage(ts_user_list);
}
