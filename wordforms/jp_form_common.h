// What the Japanese form tables share: the current entry split into its written form and reading,
// the ending lookup in the Japanese ending table, the stem rule, the header line of every page, the
// verb-group label, the width unit and the sizing of the window.
//
// Japanese ending table (d7_0 at base_d7_0[5], an index table of 8-byte records sorted by class and
// form code): class:2 form code:2 ending number:4. The ending texts (hiragana, possibly empty) are
// read by number with the text kind 27.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The current Japanese entry as the tables read it: cur_word split at its "[" into the written form
// (before " [") and the reading (between "[" and the last character), the classes of both and the
// numbers of their leading characters outside the inflected part.
struct JpEntry {
  UnicodeString written;
  UnicodeString reading;
  int32_t written_class = 0;  // cur_pt_jp_h
  int32_t reading_class = 0;  // cur_pt_jp
  int lead_written = 0;       // cur_lead_h
  int lead_reading = 0;       // cur_lead_f
};

// The reading classes that choose a Japanese table: the adjective-like classes 21 to 24 and 26 (the
// form grid with its adjective layout), 25 (the noun line) and the auxiliary verbs 201 to 299.
constexpr bool jp_adjective_class(int32_t c) { return (c >= 21 && c <= 24) || c == 26; }
constexpr int32_t kJpNounClass = 25;
constexpr bool jp_auxiliary_class(int32_t c) { return c >= 201 && c <= 299; }

// The entry from the main window's state. A cur_word without "[" is all written form with an empty
// reading.
JpEntry jp_current_entry(TfMain& m);

// One lookup of the ending table: the ending number (below 1 when the table has no such pair) and
// its text (empty then).
struct JpEnding {
  int32_t number = -1;
  UnicodeString text;
  bool found() const { return number >= 1; }
  int length() const { return static_cast<int>(text.size()); }
};
JpEnding jp_ending(TfMain& m, int32_t conj_class, int32_t form);

// The stem of a form: the form without its `lead` leading characters and without the dictionary
// ending of `ending_length` characters. Empty when nothing is left (or the lead is longer than the
// form).
UnicodeString jp_stem(TfMain& m, const UnicodeString& form, int lead, int ending_length);

// The paragraph openers of the pages: P "<p class=MsoNormal>" and PJ, P + JpSpanOpener.
UnicodeString jp_p();
UnicodeString jp_pj(TfMain& m);

// A table cell: "<td width=" + width + extra + ">" + content + "</td>".
UnicodeString jp_td(int width, const UnicodeString& content, const UnicodeString& extra = u"");

// The line every Japanese page begins with after PageHead: PJ, the written lead and " +" (when there
// is a lead), the rest of the written form in 「」, "</span> <br>" and the class label. The paragraph
// is left open for the table (or the noun line) to close.
UnicodeString jp_header_line(TfMain& m, const JpEntry& entry, const UnicodeString& label);

// " глагол 1-ой группы " and so on for the verb classes, empty for any other class.
UnicodeString jp_verb_group_label(int32_t reading_class);

// The width of one character of the tables at font size F: 1.4 × F, the fraction cut off.
constexpr int jp_char_width(int font_size) { return font_size * 14 / 10; }

// Sizes the word-forms window: height trunc(s × F × a) + b, width trunc(s × F × c) + 80, with the
// factors a and c given in tenths; and moves its close button.
void jp_fit(TfMain& m, int64_t a_tenths, int b, int64_t c_tenths);
