#include "search/history.h"

#include "app/fonts.h"
#include "app/main_form.h"
#include "search/find.h"
#include "search/kana_to_russian.h"
#include "userdic/text_time.h"

namespace {

// The list box and the maximum of a history list, nullptr for an unknown list number.
struct HistoryList {
  TListBox* list;
  TUpDown* maximum;
};

HistoryList history_list(TfMain& m, int list) {
  switch (list) {
    case 0: return {m.lbHistoryRu, m.ud_his_max_rus};
    case 1: return {m.lbHistoryJp, m.ud_his_max_jpn};
    case 2: return {m.lbHistoryYomi, m.ud_his_max_yomi};
    default: return {nullptr, nullptr};
  }
}

// Moves the selected entry, trimmed, to the top of its list, selects it there, puts the input box
// into the given input mode with its font and the entry's text (which runs the look-ahead).
// Nothing happens when no entry is selected.
void take_selected_entry(TfMain& m, TListBox* list, TRadioButton* mode) {
  const int index = list->ItemIndex();
  if (index < 0) return;
  const UnicodeString text = Trim(list->Items()[index]);
  list->Items().Delete(index);
  list->Items().Insert(0, text);
  list->SetItemIndex(0);
  mode->SetChecked(true);
  s_font_input(m);
  m.eInput->SetText(text);
}

void search_again(TfMain& m) {
  m.PageControl2->SetActivePage(m.ts_find);
  s_find(m);
}

}  // namespace

void s_history_add(TfMain& m, const UnicodeString& word, int list) {
  if (m.his_rec == 0) return;
  const HistoryList history = history_list(m, list);
  if (history.list == nullptr) return;
  const UnicodeString text = Trim(f_del_crlf(m, word));
  const int maximum = history.maximum->Position();
  TStrings& items = history.list->Items();
  bool found = false;
  // Every entry is compared; entries past the maximum are removed on the way, except the word's.
  for (int i = 0; i < items.Count();) {
    if (items[i] == text) {
      found = true;
      ++i;
    } else if (i > maximum) {
      items.Delete(i);
    } else {
      ++i;
    }
  }
  if (!found) items.Insert(0, text);
}

void TfMain::lbHistoryRuClick(TObject* /*Sender*/) {
  take_selected_entry(*this, lbHistoryRu, rbInputMode0);
  search_again(*this);
}

void TfMain::lbHistoryJpClick(TObject* /*Sender*/) {
  take_selected_entry(*this, lbHistoryJp, rbInputMode1);
  search_again(*this);
}

void TfMain::lbHistoryYomiClick(TObject* /*Sender*/) {
  take_selected_entry(*this, lbHistoryYomi, rbInputMode0);
  PageControl2->SetActivePage(ts_find);
  cb_yomi->SetChecked(true);
  f_kana2ru(*this, eInput->Text());
}

void TfMain::b_clear_ruClick(TObject* /*Sender*/) { lbHistoryRu->Items().Clear(); }
void TfMain::b_clear_jpClick(TObject* /*Sender*/) { lbHistoryJp->Items().Clear(); }
void TfMain::b_clear_yomiClick(TObject* /*Sender*/) { lbHistoryYomi->Items().Clear(); }
