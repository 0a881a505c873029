/*
 * Runs the dictionary page: choosing, adding and renaming user dictionaries and keeping their rows
 * current. lb_dic_name and lb_dic_num are parallel, so an index selected in the first also finds
 * the row in the second, and inserts go into both at one position. ud_num holds the number of the
 * current dictionary, and the captions and the word-list tab follow it. Adding asks all its
 * questions first, then sets ud_num, lets s_dic_caption insert the lines and save an empty word
 * list, and saves the two lists last.
 */
#include "userdic/dic_page.h"

#include "app/main_form.h"
#include "app/messages.h"
#include "userdic/dic_list.h"
#include "userdic/dic_row.h"
#include "userdic/text_time.h"
#include "userdic/user_change.h"
#include "userdic/word_list.h"

namespace {

constexpr size_t kUserNameMax = 99;
constexpr size_t kDicNameMax = 255;
constexpr int kNamePrompts = 10;

// The line of lb_dic_num that holds dictionary `number`, or -1.
int find_row(TfMain& m, int32_t number) {
  const TStrings& rows = m.lb_dic_num->Items();
  for (int i = 0; i < rows.Count(); ++i) {
    // Compares the number parsed from each row, since a line's place in the list need not match
    // its dictionary number.
    if (dic_row_number(m, rows[i]) == number) return i;
  }
  return -1;
}

UnicodeString name_of_line(TfMain& m, int i) {
  const TStrings& names = m.lb_dic_name->Items();
  return i >= 0 && i < names.Count() ? names[i] : UnicodeString();
}

// Selects line i of the dictionary lists as the page's current dictionary.
void show_dictionary(TfMain& m, int i) {
  // The row is read without a check, so i must be a valid line of lb_dic_num.
  const UnicodeString row = m.lb_dic_num->Items()[i];
  m.lb_dic_name->SetItemIndex(i);
  s_dic_edit_btn(m, dic_row_flag(m, row));
  s_dic_name_caption(m, name_of_line(m, i), row);
}

// Asks for the name of a new dictionary: first offering the default name, then, while the answer
// is empty, the empty text, at most ten times in all. Cancel gives back what was offered.
UnicodeString ask_new_name(TfMain& m, int32_t number) {
  UnicodeString name = default_dic_name(number);
  for (int prompt = 0; prompt < kNamePrompts; ++prompt) {
    name = f_lang_input(m, name, u"User Dictionary Name", u"Input User Dictionary Name!", u"ユーザ辞書名",
                        u"ユーザ辞書名を入力してください");
    if (!name.empty()) break;
  }
  // Longer names are cut to 255 characters without a message.
  return name.substr(0, kDicNameMax);
}

void report_no_free_number(TfMain& m) {
  f_lang_msg(m, 0, u"No more User Dictionary can be added: the numbers 1 to 999 are all in use.", u"",
             u"ユーザ辞書はこれ以上追加できません。番号1～999はすべて使用中です。", u"");
}

}  // namespace

bool f_ud_user_name(TfMain& m) {
  // The question comes up only while no name is stored; afterwards the stored name is used without
  // asking.
  if (!m.user_name.empty()) return true;
  const UnicodeString answer =
      Trim(f_lang_input(m, u"", u"User Dictionary Name", u"Registrate User Name! (within 99 characters)", u"ユーザ名",
                        u"ユーザ名を登録してください。(99文字以内)"));
  if (answer.empty()) return false;
  // The blanks are trimmed before the cut, so they do not use up the 99 characters.
  m.user_name = answer.substr(0, kUserNameMax);
  return true;
}

void s_dic_edit_btn(TfMain& m, const UnicodeString& protect_flag) { m.b_dic_edit->SetEnabled(protect_flag != u"1"); }

void s_dic_name_caption(TfMain& m, const UnicodeString& name, const UnicodeString& row) {
  const UnicodeString count = dic_row_count(m, row);
  // The count is compared as text: "Verbs" with "1" shows "Verbs (1 item)", with "0" it shows
  // "Verbs (0 items)".
  m.l_user_dic_name->SetCaption(name + u" (" + count + (count == u"1" ? u" item)" : u" items)"));
}

bool s_dic_caption(TfMain& m, int position, const UnicodeString& name, const UnicodeString& flag,
                   const UnicodeString& stamp, const UnicodeString& id, int32_t count, const UnicodeString& owner) {
  // The number comes from ud_num, so the caller must set it before the call.
  const UnicodeString row = make_dic_row(m, m.ud_num, flag, stamp, id, f_itoa_pad(m, count, 0), owner);
  s_dic_name_caption(m, name, row);
  // Both inserts use the same position; otherwise every later name would stand beside another
  // dictionary's row.
  m.lb_dic_num->Items().Insert(position, row);
  m.lb_dic_name->Items().Insert(position, name);
  m.lb_dic_name->SetItemIndex(position);
  m.l_user_dic->SetCaption(dic_number_field(m.ud_num));
  // The word lists still hold the words of the dictionary used before. They are emptied, and
  // uw_list_num is set to the new number, before the save below.
  m.lb_user_word->Items().Clear();
  m.lb_user_word_ndx->Items().Clear();
  m.uw_list_num = m.ud_num;
  return s_word_list_save(m);
}

void s_dic_select(TfMain& m) {
  if (m.lb_dic_name->Count() == 0) {
    m.ts_word_list->SetTabVisible(false);
    return;
  }
  const int i = m.lb_dic_name->ItemIndex();
  // With no line selected, or a name without a row, the current dictionary stays as it was.
  if (i < 0 || i >= m.lb_dic_num->Count()) return;
  const UnicodeString row = m.lb_dic_num->Items()[i];
  m.ud_num = dic_row_number(m, row);
  s_dic_edit_btn(m, dic_row_flag(m, row));
  s_dic_name_caption(m, name_of_line(m, i), row);
  m.l_user_dic->SetCaption(IntToStr(m.ud_num));
  // The page may have opened with no dictionary current, which hides the word-list tab.
  m.ts_word_list->SetTabVisible(true);
}

bool s_dic_row_upd(TfMain& m) {
  const int i = m.lb_dic_name->ItemIndex();
  // No selected dictionary means there is nothing to update, which counts as success.
  if (m.lb_dic_name->Count() == 0 || i < 0 || i >= m.lb_dic_num->Count()) return true;
  // The new count is the length of lb_user_word, so that list must hold the words of the selected
  // dictionary when this is called.
  const UnicodeString row = dic_row_renewed(m, m.lb_dic_num->Items()[i], f_now_stamp(m),
                                            IntToStr(m.lb_user_word->Count()));
  m.lb_dic_num->Items().SetStrings(i, row);
  s_dic_name_caption(m, name_of_line(m, i), row);
  return s_dic_list_save(m);
}

void TfMain::b_dic_addClick(TObject*) {
  TfMain& m = *this;
  if (!f_ud_user_name(m)) return;
  if (f_lang_msg(m, 1, u"Do you add new User Dictionary?", u"New User Dictionary Addition",
                 u"ユーザ辞書を新規追加しますか?", u"ユーザ辞書の追加") != 6) {
    return;
  }
  const int position = lb_dic_num->Count();
  const int32_t number = s_dic_free_no(m, position);
  // A number above the limit is how s_dic_free_no shows that none is free; the check comes before
  // anything is changed.
  if (number > kDicNumberMax) {
    report_no_free_number(m);
    return;
  }
  const UnicodeString name = ask_new_name(m, number);
  // Opened after the last question, so declining or running out of numbers returns without
  // starting a change.
  UserDicChange change(m, u"b_dic_addClick");
  // Must precede s_dic_caption, which builds the row and the number label from ud_num.
  ud_num = number;
  s_dic_edit_btn(m, u"0");
  ts_word_list->SetTabVisible(true);
  const UnicodeString stamp = f_now_stamp(m);
  // The two dictionary lists are written only when the new, empty word list could be saved.
  if (s_dic_caption(m, position, name, u"0", stamp, make_dic_id(m, stamp), 0, user_name)) s_dic_list_save(m);
  change.commit();
}

void TfMain::b_dic_editClick(TObject*) {
  TfMain& m = *this;
  if (lb_dic_name->Count() == 0) return;
  UserDicChange change(m, u"b_dic_editClick");
  const int i = lb_dic_name->ItemIndex();
  if (i >= 0 && i < lb_dic_num->Count()) {
    const UnicodeString answer = f_lang_input(m, lb_dic_name->Items()[i], u"User Dictionary Name",
                                              u"Input User Dictionary Name", u"ユーザ辞書名",
                                              u"ユーザ辞書の名称を入力してください。");
    // An empty answer keeps the old name.
    if (!answer.empty()) {
      lb_dic_name->Items().SetStrings(i, answer);
      lb_dic_name->SetItemIndex(i);
      s_dic_name_caption(m, answer, lb_dic_num->Items()[i]);
    }
  }
  s_dic_list_save(m);
  change.commit();
}

void TfMain::lb_dic_nameClick(TObject*) { s_dic_select(*this); }

void TfMain::lb_dic_nameDblClick(TObject*) {
  // Selecting first sets ud_num and makes the word-list tab visible before it becomes the active
  // page.
  s_dic_select(*this);
  PageControl1->SetActivePage(ts_word_list);
  s_word_list_btn(*this);
}

void TfMain::UserDic1Click(TObject*) {
  if (!f_ud_user_name(*this)) return;
  const int rows = lb_dic_num->Items().Count();
  // With no rows there is no last dictionary to fall back on; setting 0 leads to the branch below
  // that hides the word-list tab and keeps rows - 1 from becoming -1.
  if (rows == 0) ud_num = 0;
  if (ud_num != 0) {
    int i = find_row(*this, ud_num);
    if (i < 0) {
      // The remembered dictionary is gone: the last one becomes current.
      i = rows - 1;
      ud_num = dic_row_number(*this, lb_dic_num->Items()[i]);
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
