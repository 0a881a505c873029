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

// The entries that stay: positions 0 to maximum, and past them those equal to the word. The list
// changes once (a list box that lost its entries one by one would take time with the square of
// a long list).
void trim_history(TStrings& items, int maximum, const UnicodeString& word) {
  if (items.Count() <= maximum + 1) return;
  TStringList kept;
  for (int i = 0; i < items.Count(); ++i) {
    if (i <= maximum || items[i] == word) kept.Add(items[i]);
  }
  items.Assign(kept);
}

bool holds(const TStrings& items, const UnicodeString& word) {
  for (int i = 0; i < items.Count(); ++i) {
    if (items[i] == word) return true;
  }
  return false;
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
  TStrings& items = history.list->Items();
  const bool found = holds(items, text);
  trim_history(items, history.maximum->Position(), text);
  if (!found) items.Insert(0, text);
}

TListBox* history_list_box(TfMain& m, int list) { return history_list(m, list).list; }

int history_capacity(TfMain& m, int list) {
  const HistoryList history = history_list(m, list);
  return history.maximum == nullptr ? 0 : history.maximum->Position() + 2;
}

void history_fill(TfMain& m, int list, const TStrings& lines) {
  TListBox* box = history_list_box(m, list);
  if (box == nullptr) return;
  const int capacity = history_capacity(m, list);
  if (lines.Count() <= capacity) {
    box->Items().Assign(lines);
    return;
  }
  TStringList first;
  for (int i = 0; i < capacity; ++i) first.Add(lines[i]);
  box->Items().Assign(first);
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
