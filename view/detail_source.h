// What the two detail pages share about where their entry comes from and where they leave it: the
// listed text and id of a list row, the counter over the result list, the translation lists filled
// row for row with their id list, and the tab that shows a new page.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;
class TListBox;

// Where a detail page takes its entry from: the mode of detail_html_ru, and for the first three and
// the search also the type of detail_html_jp.
namespace detail_source {
// clang-format off
inline constexpr int32_t kResultList = 0;             // the selected row of lbWordSelect
inline constexpr int32_t kTranslationList = 1;        // the selected row of lbWordTrans
inline constexpr int32_t kPhraseList = 2;             // the selected row of lbWordPhrase
inline constexpr int32_t kPartnerRow = 3;             // the word of the first partner row
inline constexpr int32_t kRelatedRow = 4;             // the word of the related-word row
inline constexpr int32_t kFullDetail = 10;            // the headword shown, with every phrase
inline constexpr int32_t kPopupTranslationList = 11;  // the selected row of the pop-up translation list
inline constexpr int32_t kPopupPhraseList = 12;       // the selected row of the pop-up phrase list
inline constexpr int32_t kSearch = -1;                // the first row of lbWordSelect, as the search shows it
// clang-format on
}  // namespace detail_source

// A listed entry: the row's text and the decimal id of the same row of its hidden twin list.
// `found` is false when the list has no such row.
struct ListedEntry {
  bool found = false;
  int row = -1;
  UnicodeString text;
  int32_t id = 0;
};

// The selected row of `shown` (none selected: not found), or with first_row its first row.
ListedEntry listed_row(TListBox* shown, TListBox* ids, bool first_row = false);

// Shows "[" + (row + 1) + "/" + the number of result rows + "]" over the result list.
void show_row_counter(TfMain& m, int row);

// Closes the word-forms window when it is shown: it never shows the table of another entry.
void close_word_forms(TfMain& m);

// Adds one row to the main and the pop-up translation list and the id to lbTrans, so that the
// three stay row for row in step.
void add_translation_row(TfMain& m, const UnicodeString& row, int32_t id);

// Brings the detail tab (rbResultMode1) or the list tab (rbResultMode2) to the front of PageControl3;
// with neither the tab in front stays.
void show_result_tab(TfMain& m);

// True when the tutor's sound drill asks for a word: the tutor button has the focus and the exercise
// sound is on (rbExerciseSound1). The detail pages then set the word's recording and stop.
bool tutor_plays_word(TfMain& m);
