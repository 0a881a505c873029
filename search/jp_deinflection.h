// Japanese de-inflection: a Japanese word (word-key kind 22) or reading (kind 21) is looked up as a
// dictionary word, and when the dictionary does not have it, its ending is replaced by the ending of
// the dictionary form through the Japanese ending tables and the headwords of the resulting
// dictionary forms whose conjugation class fits are listed.
//
// Files read:
//   d61_0                 i_mid_jp:4 i_tan_h:4 i_tan_f:4 c_hin_jp:1 s_pt_jp:2 i_voice:4
//                         written class:2, two lead bytes (23 bytes)
//   d61_2 / d61_3         i_tan_h:4 / i_tan_f:4, address:4 (into d61_0), by word / by reading
//   du61_0, du61_2, du61_3 the user-dictionary twins
//   d7_2 at base_d7_2[5]  key index of the ending texts (word-key kind 67; texts at base_d7_0[6])
//   d7_2 at base_d7_2[4]  ending number:4, 4 bytes, offset:4 (from base_d7_0[5]), by ending
//   d7_0 at base_d7_0[5]  the Japanese ending table: class:2 form code:2 ending number:4
#pragma once

#include <cstdint>

#include "platform/strings.h"
#include "store/store_state.h"

class TfMain;

// Looks text up as a reading (kind 21) or a word (kind 22) and lists the headwords found in
// lbWordSelect (rows "word [reading]") and lbSelect (ids). A text the dictionary does not have is
// de-inflected: its kana tails are tried as endings, each ending entry of class v is replaced by the
// dictionary-form endings of that class, and the headwords of the candidates that exist and have
// class v are listed, each once; the ids also go to m.hit_ids. A word search leaves the reading
// class of the last record read in m.jp_conj_class. With nothing found the header lbSelA shows
// "[0/0]"; otherwise the first row is selected, its detail page is built and the header is set.
// Returns the number of rows listed.
int32_t s_j_deinfl(TfMain& m, const UnicodeString& text, int kind);

// Lists the headwords of one text number: every entry of index_file (8-byte records: text number,
// address into headword_file) with that number gives the row "word [reading]" and the id. With keep
// 0 the selection lists are cleared first and given the Japanese font. Returns the rows added.
int32_t s_j_cand_list(TfMain& m, DataHandle headword_file, DataHandle index_file, int32_t text_number,
                      int32_t keep);

// The 1-based position from which the splits of a Japanese word start: just at its last character
// that is not kana (every later character is kana), or 1 when every character after the first is
// kana. Endings are kana, so no later split is left out.
int jp_split_start(const UnicodeString& text);
