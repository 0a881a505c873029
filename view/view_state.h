// State of the translation view that the main window holds: the shared page head with its span
// openers and font-size texts, the sentence page built last, the recordings' digit alphabets, the
// renderings of the headword text read last, and the entry whose detail page is shown.
#pragma once

#include <cstdint>

#include "platform/strings.h"

struct ViewState {
  // Built by s_html_head from the detail font size; empty until start-up builds them.
  UnicodeString FontSizePt;    // the size, e.g. "10"
  UnicodeString FontSizePt1;   // the size + 1
  UnicodeString FontSizePt2;   // the size + 2
  UnicodeString JpSpanOpener;  // "<span lang=JP style='font-size:<size>pt;font-family:MS Gothic'>"
  UnicodeString RuSpanOpener;  // "<span lang=RU style='font-size:<size+1>pt;font-family:Arial'>"
  UnicodeString PageHead;      // the head every page begins with

  // The sentence page of the last Russian sentence search, as written to samp0.htm; empty until the
  // first one. The search sets it; the numbering switch bNumDisp rewrites it between its link forms.
  UnicodeString sample_html;

  // The digit alphabets of the recordings' file names (Russian, Japanese); empty when the
  // installation gives none, and then no recording of that language is offered.
  UnicodeString voice_digits_ru;
  UnicodeString voice_digits_jp;

  // The Russian headword that i_mid2tan1 read last, with its stress marks: as HTML, and as rich
  // text (plain ASCII escapes). Which of the two a call sets depends on its mode.
  UnicodeString cur_word_html;
  AnsiString cur_word_rtf;

  // The entry whose detail page is shown, left by the detail pages for the word-forms window and
  // the detail commands: 1 for a Japanese entry, 0 for a Russian headword.
  uint8_t cur_is_jp = 0;
  UnicodeString cur_word;  // the listed text of the entry ("written [reading]" for a Japanese one)

  // The Russian headword shown last: its id (0 after a multi-part entry, -2 after an empty record),
  // its capital-letter mask, its related word, the aspect partner shown in the first partner row,
  // and its keimei pattern.
  int32_t cur_mid = 0;
  int32_t cur_hyj = 0;
  int32_t cur_gen = 0;
  int32_t cur_pair = 0;
  uint8_t cur_keimei = 0;
  // Its paradigm type (s_pt_h); the number speller keeps there the declension kind of the numeral
  // it spelled last (0, 1, 2, 20, 3, 30 or 11), which picks the numeral's case table.
  uint16_t cur_pt_h = 0;
  // The base form of the headword whose detail page is shown (the tutor's Add takes it).
  UnicodeString base_word;

  // The Japanese entry shown last: its id, the class codes of its reading (s_pt_jp) and of its
  // written form, and the numbers of leading written and reading characters outside the inflected
  // part.
  int32_t cur_mid_jp = 0;
  int32_t cur_pt_jp = 0;
  int32_t cur_pt_jp_h = 0;
  uint8_t cur_lead_h = 0;
  uint8_t cur_lead_f = 0;
};
