// What the Russian form tables (nouns and pronouns, adverbs, adjectives, verbs) share: the lookup of
// a stored form in the word-form file, a table cell with its variants and the missing-form mark,
// the measuring of a column and the pieces of table markup.
//
// Word-form file d2_0 (an index table at offset 0, records of 18 bytes sorted by i_mid, s_hen):
//   i_mid:4  s_hen:2 (form code)  i_tan:4 (text id, word kind 8)  s_rik:1  s_rik2:1  s_pre:2
//   i_voice:4 (not read here)
// Nothing is conjugated by rule: every form is stored whole, up to four variants of one cell under
// the codes c, c + 4096, c + 8192 and c + 12288.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/strings.h"

class TfMain;

// One stored form: its text (lower case, ё folded), its two stress positions and its preposition.
struct RuStoredForm {
  UnicodeString text;
  int stress1 = 0;
  int stress2 = 0;
  int preposition = 0;
};

// The form of headword `mid` under form code `code`, or nothing when the file has none (or when
// the word-form file is not open: nothing is read from an empty handle).
std::optional<RuStoredForm> ru_form_lookup(TfMain& m, int32_t mid, int32_t code);

// A cell of a form table: its HTML, opened by "<p class=MsoNormal>" and left unclosed (the row
// closes it with "</p></td>"), and its measured width in characters.
struct RuCell {
  UnicodeString html;
  int width = 0;
  bool main_found = false;  // variant 0 is stored
};

// A form shown in place of the missing mark when variant 0 of a cell is not stored.
struct RuFixedForm {
  const char16_t* text;
  int stress1;
  int stress2;
};

// What a table asks of the cells it builds.
struct RuCellRules {
  int separator_width = 2;                 // added for each ", " between two variants
  const RuFixedForm* fixed = nullptr;      // shown when variant 0 is missing
  const UnicodeString* mark = nullptr;     // a stored variant turns the cell into this (width unchanged)
};

// The headword whose forms a table shows, with the capital mask that applies to all of them.
struct RuHeadwordForms {
  TfMain& m;
  int32_t mid;
  int32_t cap_mask;
};

// The cell of base code `code`: variants 0 to 3 are looked up under code + 4096 × v; each stored one
// is appended (", " between two) with its preposition and stress marks, and widens the cell by its
// length and the width of its preposition; a missing variant 0 gives the mark "&nbsp;-----" and 4.
RuCell ru_cell(const RuHeadwordForms& word, int32_t code, const RuCellRules& rules = {});

// The cell of a form that is not stored: "<p class=MsoNormal>&nbsp;-----", 4 characters wide.
RuCell ru_missing_cell();

// The width of a column in characters: its widest cell + 1, at least min_chars.
int ru_column_chars(std::span<const RuCell> cells, int min_chars);

// The pixel width of one character at font size F: F × 0.8, the fraction cut off.
constexpr int ru_char_unit(int font_size) { return font_size * 8 / 10; }

// A column of a table: its label (a label made by ru_label), its cells top to bottom and, once
// measured, its width in characters and in pixels.
struct RuColumn {
  RuColumn(UnicodeString label_html = u"", std::vector<RuCell> column_cells = {})
      : label(std::move(label_html)), cells(std::move(column_cells)) {}
  UnicodeString label;
  std::vector<RuCell> cells;
  int chars = 0;
  int width = 0;
};

// Gives every column its width of ru_column_chars, and that many units in pixels, and returns the width of the table:
// label_width + the widths of the columns.
int ru_measure(std::vector<RuColumn>& columns, int min_chars, int unit, int label_width);

// The opener of a label, "<p class=MsoNormal>" + JpSpanOpener, and a label: the opener + text +
// "</span></p>".
UnicodeString ru_label_opener(TfMain& m);
UnicodeString ru_label(TfMain& m, const UnicodeString& text);

// A table with a head row (the corner label over the row labels, then the column labels) and one
// row per row label, each the label and the cells of that row:
//   <table border=1 width=T><tr><td width=W0 bgcolor=#C0C0C0>corner</td>
//   <td width=Wk bgcolor=#C0C0C0>label</td>...</tr><tr><td width=W0>row label</td>
//   <td width=Wk>cell</p></td>...</tr>...</table>
UnicodeString ru_grid_table(int table_width, int label_width, const UnicodeString& corner,
                            std::span<const UnicodeString> row_labels, const std::vector<RuColumn>& columns);

// A table whose corner label spans the head row and the rows of cells below it (as many as the
// first column has cells):
//   <table border=1 width=T><tr><td width=W0 bgcolor=#C0C0C0 rowspan=N+1>corner</td>
//   <td width=Wk bgcolor=#C0C0C0>label</td>...</tr><tr><td width=Wk>cell</p></td>...</tr>...</table>
UnicodeString ru_spanned_table(int table_width, int label_width, const UnicodeString& corner,
                               const std::vector<RuColumn>& columns);

// The pieces of the markup above, for the tables that lay their cells out otherwise.
// "<td width=W bgcolor=#C0C0C0" + extra + ">" + label + "</td>"
UnicodeString ru_head_cell(int width, const UnicodeString& label, const UnicodeString& extra = u"");
// "<td width=W>" + cell + "</p></td>"
UnicodeString ru_form_cell(int width, const RuCell& cell);
// "<table border=1 width=W>"
UnicodeString ru_table_open(int width);
