/*
 * Turns stored Russian word forms into HTML table cells, and columns of such cells into whole
 * tables. A cell gathers its variants through the lookup and adds up their width in characters as
 * it goes. Measuring then turns the widest cell of each column into pixels, and the table builders
 * print those pixel widths. So cells come first, then ru_measure, then the table: an unmeasured
 * column still has width 0.
 */
#include "wordforms/ru_form_frame.h"

#include <algorithm>

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/index_table.h"
#include "store/records.h"
#include "view/ru_html.h"

namespace {

constexpr int kVariants = 4;
// The verb table's codes stay below 4096, so adding the step leaves their type, person and number
// bits intact: 584 gives 584, 4680, 8776 and 12872.
constexpr int32_t kVariantStep = 4096;
constexpr int kWordTextKind = 8;
constexpr char16_t kCellOpener[] = u"<p class=MsoNormal>";
constexpr char16_t kMissingMark[] = u"&nbsp;-----";
constexpr int kMissingWidth = 4;
constexpr char16_t kSeparator[] = u", ";

// Appends one rendered form to a cell: the opener first, ", " between two forms.
void append_form(RuCell& cell, const UnicodeString& html, int width, int separator_width) {
  // Empty HTML is the sole sign of a first form, so a missing mark already in the cell counts as
  // one and a later variant follows it after a separator.
  if (cell.html.empty()) {
    cell.html = kCellOpener;
  } else {
    cell.html += kSeparator;
    cell.width += separator_width;
  }
  cell.html += html;
  cell.width += width;
}

}  // namespace

std::optional<RuStoredForm> ru_form_lookup(TfMain& m, int32_t mid, int32_t code) {
  DataHandle d2_0 = m.fp_main[mf::d2_0];
  // A text id of 0 is no text: it counts as missing like a record that is not there.
  const int32_t text_id = f_ndx_bsearch(m, mid, code, d2_0, 4, 2, 4, m.w_d2_0, 0);
  if (text_id <= 0) return std::nullopt;
  RuStoredForm form;
  // The file stands just behind i_tan: the stresses and the preposition follow in this order.
  form.stress1 = f_get_be(m, 1, d2_0);
  form.stress2 = f_get_be(m, 1, d2_0);
  form.preposition = f_get_be(m, 2, d2_0);
  form.text = i_tan2str(m, text_id, kWordTextKind);
  return form;
}

// The four variants are tried even after a gap. If variant 0 is missing and variant 1 is stored,
// the cell shows the missing mark, a separator and variant 1, while main_found stays false.
RuCell ru_cell(const RuHeadwordForms& word, int32_t code, const RuCellRules& rules) {
  RuCell cell;
  for (int v = 0; v < kVariants; ++v) {
    const std::optional<RuStoredForm> form = ru_form_lookup(word.m, word.mid, code + kVariantStep * v);
    if (v == 0) cell.main_found = form.has_value();
    if (form) {
      if (rules.mark != nullptr) {
        cell.html = *rules.mark;  // what the cell held goes; its width stays
        continue;
      }
      // Width counts the characters of the text, not its markup, since the HTML is far longer than
      // what is seen.
      const int width = f_kind_digit(word.m, form->preposition) + static_cast<int>(form->text.size());
      append_form(cell,
                  f_ru_html_prep(word.m, form->text, form->stress1, form->stress2, form->preposition,
                                 static_cast<uint32_t>(word.cap_mask)),
                  width, rules.separator_width);
    } else if (v == 0 && rules.fixed != nullptr) {
      const UnicodeString text = rules.fixed->text;
      append_form(cell, f_ru_html_prep(word.m, text, rules.fixed->stress1, rules.fixed->stress2, 0, 0),
                  static_cast<int>(text.size()), rules.separator_width);
    } else if (v == 0) {
      cell = ru_missing_cell();
    }
  }
  return cell;
}

RuCell ru_missing_cell() { return {UnicodeString(kCellOpener) + kMissingMark, kMissingWidth, false}; }

int ru_column_chars(std::span<const RuCell> cells, int min_chars) {
  int widest = 0;
  for (const RuCell& c : cells) widest = std::max(widest, c.width);
  // With a minimum of 11, a widest cell of 14 gives 15; an empty column gives 1, raised to 11.
  return std::max(widest + 1, min_chars);
}

int ru_measure(std::vector<RuColumn>& columns, int min_chars, int unit, int label_width) {
  int table_width = label_width;
  for (RuColumn& c : columns) {
    c.chars = ru_column_chars(c.cells, min_chars);
    // At font size 10 the unit is 8, so 15 characters become 120 pixels. Cells added after this
    // call do not widen the column.
    c.width = c.chars * unit;
    table_width += c.width;
  }
  return table_width;
}

UnicodeString ru_label_opener(TfMain& m) { return kCellOpener + m.JpSpanOpener; }

UnicodeString ru_label(TfMain& m, const UnicodeString& text) { return ru_label_opener(m) + text + u"</span></p>"; }

// The extra text goes straight after the colour attribute, so it must bring its own leading space.
UnicodeString ru_head_cell(int width, const UnicodeString& label, const UnicodeString& extra) {
  return u"<td width=" + IntToStr(width) + u" bgcolor=#C0C0C0" + extra + u">" + label + u"</td>";
}

UnicodeString ru_form_cell(int width, const RuCell& cell) {
  return u"<td width=" + IntToStr(width) + u">" + cell.html + u"</p></td>";
}

UnicodeString ru_table_open(int width) { return u"<table border=1 width=" + IntToStr(width) + u">"; }

namespace {

UnicodeString column_heads(const std::vector<RuColumn>& columns) {
  UnicodeString heads;
  for (const RuColumn& c : columns) heads += ru_head_cell(c.width, c.label);
  return heads;
}

// The cells of row r, one per column (a column without such a row adds nothing).
UnicodeString row_cells(const std::vector<RuColumn>& columns, size_t r) {
  UnicodeString row;
  for (const RuColumn& c : columns)
    if (r < c.cells.size()) row += ru_form_cell(c.width, c.cells[r]);
  return row;
}

}  // namespace

UnicodeString ru_grid_table(int table_width, int label_width, const UnicodeString& corner,
                            std::span<const UnicodeString> row_labels, const std::vector<RuColumn>& columns) {
  UnicodeString table = ru_table_open(table_width) + u"<tr>" + ru_head_cell(label_width, corner) +
                        column_heads(columns) + u"</tr>";
  // The row labels set the number of rows; cells below the last label are not shown.
  for (size_t r = 0; r < row_labels.size(); ++r)
    table += u"<tr><td width=" + IntToStr(label_width) + u">" + row_labels[r] + u"</td>" + row_cells(columns, r) +
             u"</tr>";
  return table + u"</table>";
}

UnicodeString ru_spanned_table(int table_width, int label_width, const UnicodeString& corner,
                               const std::vector<RuColumn>& columns) {
  // The first column alone sets the row count, so a longer later column would be cut. The verb
  // table's gerunds pad the first column to two cells for this, giving a rowspan of 3.
  const size_t rows = columns.empty() ? 0 : columns.front().cells.size();
  UnicodeString table = ru_table_open(table_width) + u"<tr>" +
                        ru_head_cell(label_width, corner, u" rowspan=" + IntToStr(int64_t(rows) + 1)) +
                        column_heads(columns) + u"</tr>";
  for (size_t r = 0; r < rows; ++r) table += u"<tr>" + row_cells(columns, r) + u"</tr>";
  return table + u"</table>";
}
