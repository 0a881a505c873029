// State of the translation view that the main window holds: the shared page head with its span
// openers and font-size texts, the sentence page built last, the recordings' digit alphabets, the
// renderings of the headword text read last, and what the detail-page entry points were last asked
// for.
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

  // The entry whose detail page is shown: 1 for a Japanese entry, 0 for a Russian headword, and
  // the Japanese entry's part-of-speech pattern (s_pt_jp). Set by the detail pages.
  uint8_t cur_is_jp = 0;
  int32_t cur_pt_jp = 0;
  // The paradigm type (s_pt_h) of the Russian headword shown; the number speller keeps there the
  // declension kind of the numeral it spelled last (0, 1, 2, 20, 3, 30 or 11), which picks the
  // numeral's case table.
  uint16_t cur_pt_h = 0;
  // The base form of the headword whose detail page is shown (the tutor's Add takes it).
  UnicodeString base_word;

  // What detail_html_ru / detail_html_jp were last asked for (the detail pages come later; until
  // then these entry points only record the request).
  int detail_ru_calls = 0;
  int detail_jp_calls = 0;
  int32_t detail_last_source = 0;
  uint8_t detail_last_flag1 = 0;
  uint8_t detail_last_flag2 = 0;
};
