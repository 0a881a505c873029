// Two steps of the Russian detail page that fill controls beside the page: the related-phrase
// lists with the phrase and example lines of the page, and the partner rows under the page.
#pragma once

#include <cstdint>

#include "platform/strings.h"
#include "view/detail_blocks.h"

class TfMain;

// Height in pixels of one partner row at 100 % display scale, without and with the touch pad.
inline constexpr int kPartnerRowHeight = 23;
inline constexpr int kTouchPadPartnerRowHeight = 34;

// Rows that the related-phrase lists take at most.
inline constexpr int kPhraseRowsMax = 1999;

// The related lines of the page: phrases, and example sentences (entries whose text ends in ".",
// "!" or "?"), each line made by detail_related_line.
struct RelatedLines {
  UnicodeString phrases;
  UnicodeString examples;
};

// The phrase step of the single word `id`, shown in `mode` (10: full detail), whose part of speech
// has the two-character code pos_code. Collects the multi-part entries that hold the word (d1c_2,
// each entry once however often it holds the word). The lists are built in mode 10, or when phrase
// lists are on (rbPhraseList1), no tutor drill runs (tutor_feed 0) and the word is no preposition
// ("61") or prepositions get lists too (rbPrepos1): then lbPhrase (ids), lbWordPhrase and the pop-up
// phrase list are filled in alphabetical order and ts_phrase shows the phrase label with the number
// of entries. The page takes at most MaxPhrase phrases and MaxSample examples (unless cbAllPhrase /
// cbAllSample is ticked, or in mode 10); b_detail shows the full-detail label with the number of
// entries and is enabled when lines were left out, or when entries exist but no lists are shown;
// else it shows the bare label and is disabled.
RelatedLines detail_phrase_lists(TfMain& m, int32_t id, int mode, const UnicodeString& pos_code);

// The partner step: shows the rows under the page for the aspect partner (impf, else pf) and the
// related word (ids below 1 count as none), each with its button label and its word as rich text,
// and sizes the panel p_impf_tan to one or two rows (23 pixels, 34 with the touch pad, times the
// display scale). A related word without a partner takes the first row. Sets cur_pair to the id in
// the first row (0 when there is none). Returns the HTML of the three words for the detail block.
PartnerHtml detail_partner_rows(TfMain& m, int32_t impf, int32_t pf, int32_t related);
