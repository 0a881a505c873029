// The blocks of a Russian detail page: the paragraph under the heading with everything the
// dictionary holds about the headword, its translation lines (which also fill the translation
// lists), the compact block of a multi-part entry, and the line of a related phrase or example.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The HTML of the words in the partner rows: the imperfective and perfective partner and the
// related word, each empty when the headword has none.
struct PartnerHtml {
  UnicodeString impf;
  UnicodeString pf;
  UnicodeString related;
};

// The full paragraph of the detail page: the katakana reading of i_yomi, the grammar label, the
// partner words, the full word that the headword abbreviates (i_abbrev), the word-form lines, the
// description i_dsc, then the translation lines of the headword `id` (detail_reading_line with
// list_flag). Ids below 1 add nothing.
UnicodeString detail_abbr_block(TfMain& m, const UnicodeString& form_lines, int32_t id, const UnicodeString& label,
                                int32_t i_yomi, int32_t i_abbrev, int32_t i_dsc, const PartnerHtml& partners,
                                int list_flag);

// Returns text with the translation lines of the headword or entry `id` appended, the built-in
// translations first and then (while the user dictionaries are in use) the user ones: each line is
// the translation with the reading of its Japanese headword, then the note of the translation. With
// list_flag 0 the translation lists (lbWordTrans, the pop-up list, and the id list lbTrans) are
// emptied, given the Japanese font and filled row for row with the Japanese headwords; with 1 no list
// is touched. The handles end on the built-in files.
UnicodeString detail_reading_line(TfMain& m, const UnicodeString& text, int32_t id, int list_flag);

// The compact block of a multi-part entry: its reading, the full word it abbreviates, its
// description (ended by "</br>") and its translation lines, no list touched.
UnicodeString detail_abbr_line(TfMain& m, int32_t id, int32_t i_yomi, int32_t i_abbrev, int32_t i_dsc);

// The line of a related phrase or example sentence: the entry in bold, then its compact block. With
// line_flag 0 (the detail page) the line is a paragraph of its own starting "* "; with 1 (the
// search result page) it is returned bare for the caller to place. An entry without a header shows
// its text alone.
UnicodeString detail_related_line(TfMain& m, int32_t id, int line_flag);
