/*
 * Turns a list row into the text and id a detail page starts from, and updates the counter,
 * translation lists and tabs around that page; the state lives in the forms' controls.
 */
#include "view/detail_source.h"

#include "app/main_form.h"
#include "app/messages.h"
#include "app/small_windows.h"
#include "wordforms/henka_form.h"

ListedEntry listed_row(TListBox* shown, TListBox* ids, bool first_row) {
  ListedEntry entry;
  const int row = first_row ? 0 : shown->ItemIndex();
  // The row must exist in both lists, so no selection (-1) or a shorter id list returns found
  // false.
  if (row < 0 || row >= shown->Items().Count() || row >= ids->Items().Count()) return entry;
  entry.found = true;
  entry.row = row;
  entry.text = shown->Items()[row];
  // Text that is no number gives id 0 with found still true.
  entry.id = StrToIntDef(ids->Items()[row], 0);
  return entry;
}

void show_row_counter(TfMain& m, int row) {
  // Rows count from 0: row 0 of 12 shows [1/12].
  m.lbSelA->SetCaption(u"[" + f_itoa_pad(m, row + 1, 0) + u"/" + f_itoa_pad(m, m.lbWordSelect->Items().Count(), 0) + u"]");
}

void close_word_forms(TfMain&) {
  if (fHenka != nullptr && fHenka->Visible()) fHenka->Close();
}

void add_translation_row(TfMain& m, const UnicodeString& row, int32_t id) {
  m.lbWordTrans->Items().Add(row);
  // Without the pop-up window only the main lists get the row.
  if (fWordTrans != nullptr) fWordTrans->lbWordTrans->Items().Add(row);
  m.lbTrans->Items().Add(f_itoa_pad(m, id, 0));
}

void show_result_tab(TfMain& m) {
  if (m.rbResultMode1->Checked()) {
    m.PageControl3->SetActivePage(m.ts_detail);
  } else if (m.rbResultMode2->Checked()) {
    m.PageControl3->SetActivePage(m.ts_list);
  }
}

bool tutor_plays_word(TfMain& m) { return m.b_tutor->Focused() && m.rbExerciseSound1->Checked(); }
