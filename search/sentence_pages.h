// The two linked pages that explain a Russian input that no phrase holds, word by word:
//   samp0.htm  the sentence page: the input written out again, each word that has readings a link
//              to its entry on the detail page (target frame "dic"), then the dictionary phrases
//              that the input's headwords make up;
//   samp1.htm  the detail page: one entry per linked word with its reading groups (headword line,
//              form lines and labels, description and translations) or its spelled-out number, and
//              one entry per phrase.
// The installed page sample.htm shows them side by side.
//
// Anchors: the sentence page names each linked word "#" + label (its label is the token's number,
// with a letter for a part of a hyphenated word: 3a, 3b), which the numbering switch bNumDisp
// rewrites; the detail page names each entry by its label and each headword line "m" + k (k the
// headword's place in the list of headwords shown), to which later lines of the same headword link.
// Related phrases are numbered after the tokens.
//
// Files read: the headword records (view/headword_records.h), d2_0 for the stress and preposition of
// a stored form, the translations (view/translation_entries.h), d1c_2 (i_mid:4 i_mid_m:4 n_ser:1
// address:4) for the phrases of a headword and d1c_0 (i_mid_m:4 n_ser:1 i_tan:4 i_mid:4 ..., 21
// bytes) for the headwords of a phrase.
#pragma once

#include <vector>

#include "platform/strings.h"
#include "search/ru_tokens.h"
#include "search/word_readings.h"

class TfMain;

// Limits of the working lists: the headwords shown with an anchor have none; the related headwords
// and the related phrases stop at these counts.
inline constexpr size_t kMaxRelatedHeadwords = 1050;
inline constexpr size_t kMaxRelatedPhrases = 1950;

struct SentencePages {
  UnicodeString sentence;  // samp0.htm, a whole page
  UnicodeString detail;    // samp1.htm, the page head and the entries (no closing tags)
};

// Builds both pages from the token table and the readings (word_readings.h). Typed text is escaped;
// a "|" of the input (a line break of the clipboard text) becomes a line break. The numbering switch
// (the caption of bNumDisp, "OFF" for plain links), the display language, cbAnalForm and
// cbConstNotForm shape them. A headword whose record cannot be read (the record reader reports it)
// is left out with its readings. cur_hin_code, which the part-of-speech names overwrite, is put back
// as it was, so that the word-forms window still matches the headword on the detail tab.
SentencePages build_sentence_pages(TfMain& m, const TokenTable& table, const std::vector<Reading>& readings);

// Saves the pages as samp0.htm and samp1.htm (f_html_save, whose file error ends the call before
// anything is shown), keeps the sentence page in sample_html for the numbering switch, shows
// sample.htm in WebBrowser1 and makes ts_browser the active page.
void show_sentence_pages(TfMain& m, const SentencePages& pages);
