/*
 * Ties a transaction on the user files to a snapshot of the form, so that both return to the
 * earlier state together. The outermost change takes the snapshot; a change opened inside another
 * has none and leaves the pages to the outer one. Commit settles whether the snapshot is used, and
 * the destructor uses it when no commit was reached.
 */
#include "userdic/user_change.h"

#include "app/main_form.h"

namespace {

// A list box's lines and its selected line.
struct ListState {
  TStringList items;
  int index = -1;
};

void keep(ListState& list, const TListBox* box) {
  list.items.Assign(box->Items());
  list.index = box->ItemIndex();
}

void put_back(const ListState& list, TListBox* box) {
  box->Items().Assign(list.items);
  // Set after the lines, because the index refers to the restored list.
  box->SetItemIndex(list.index);
}

}  // namespace

// What the pages show of the user dictionaries.
struct UserDicChange::Pages {
  ListState names, rows, words, keys;
  int32_t ud_num = 0;
  int32_t uw_list_num = 0;
  UnicodeString name_caption, number_caption;
  bool word_tab_visible = false;
  bool editable = false;
};

std::unique_ptr<UserDicChange::Pages> UserDicChange::take_pages(TfMain& m) {
  auto pages = std::make_unique<Pages>();
  keep(pages->names, m.lb_dic_name);
  keep(pages->rows, m.lb_dic_num);
  keep(pages->words, m.lb_user_word);
  keep(pages->keys, m.lb_user_word_ndx);
  pages->ud_num = m.ud_num;
  pages->uw_list_num = m.uw_list_num;
  pages->name_caption = m.l_user_dic_name->Caption();
  pages->number_caption = m.l_user_dic->Caption();
  pages->word_tab_visible = m.ts_word_list->TabVisible();
  pages->editable = m.b_dic_edit->Enabled();
  return pages;
}

// Relies on before_ being declared ahead of tx_: the open-transaction test must run before tx_
// begins one, or the outermost change would take itself for a joined one and keep no snapshot.
UserDicChange::UserDicChange(TfMain& m, const UnicodeString& routine)
    : m_(m), before_(user_transaction_open() ? nullptr : take_pages(m)), tx_(m, routine) {}

UserDicChange::~UserDicChange() {
  // Runs before the members are destroyed, so the pages are restored while tx_ still exists.
  if (!finished_) put_pages_back();
}

bool UserDicChange::ok() const { return tx_.ok(); }

bool UserDicChange::commit() {
  const UserTransaction::Commit result = tx_.commit();
  if (!before_) return result == UserTransaction::Commit::done;
  // Set for a failed commit too, so the destructor does not restore pages that belong to a change
  // that stands but is unfinished.
  finished_ = true;
  if (result == UserTransaction::Commit::undone) put_pages_back();
  return result == UserTransaction::Commit::done;
}

void UserDicChange::put_pages_back() {
  if (!before_) return;
  const Pages& p = *before_;
  put_back(p.names, m_.lb_dic_name);
  put_back(p.rows, m_.lb_dic_num);
  put_back(p.words, m_.lb_user_word);
  put_back(p.keys, m_.lb_user_word_ndx);
  m_.ud_num = p.ud_num;
  m_.uw_list_num = p.uw_list_num;
  m_.l_user_dic_name->SetCaption(p.name_caption);
  m_.l_user_dic->SetCaption(p.number_caption);
  m_.ts_word_list->SetTabVisible(p.word_tab_visible);
  m_.b_dic_edit->SetEnabled(p.editable);
}
