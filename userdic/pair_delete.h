// Deleting a word pair from the current user dictionary (ud_num): its line leaves the word list,
// its dictionary-table entries go, and so does each part of it that no pair of any user dictionary
// uses any more: the pair record's index entries, its notes, the Russian word or phrase with its
// texts, the Japanese word with its text and reading. Data files only grow: a deletion removes index
// entries, and a group whose main index runs empty is emptied (user_reset.h).
//
// "Still used" below means that a dictionary table (_8, by its leading fields) still holds the id.
// Every routine works in the open change of the user dictionaries; a step that cannot open or write
// a file reports it, fails the change (which is then undone) and goes no further.
#pragma once

#include <cstdint>

#include "userdic/pair_records.h"

class TfMain;

// Deletes the selected pair of the word list from the current dictionary, after asking when `ask`
// is not 0 ("Do you delete Translation Word Pair (<line>)?"; any answer but Yes ends it): the line
// goes (the line now at its place, or the new last line, is selected), the word list is saved, the
// pair's entries go and the dictionary's row is renewed, as one change. Nothing without a selected
// line.
void s_word_del(TfMain& m, int ask);

// The file work of deleting `key` from the current dictionary, in the open change; the word list
// and the row are the caller's. False when a step failed (reported).
bool remove_pair_entries(TfMain& m, const PairKey& key);

// Some pair that du03_9 lists for the current dictionary, into `pair`; false when it lists none.
bool listed_pair_of_dictionary(TfMain& m, PairKey& pair);

// Removes the note link (dic, i_mid, s_r2j) from du04_9 and du04_8, and a user note that no pair
// uses any more from du04_1. The word's own note (s_r2j 0) stays while another translation of the
// word remains in the dictionary. False when a step failed.
bool f_ndx_del3(TfMain& m, int32_t i_mid, int32_t s_r2j);

// Removes the links of a Japanese text (kind 22, du681) or reading (kind 21, du682) from its _8 and
// _9; a user text no pair uses any more loses its key, and its group is emptied when that was the
// last. False when a step failed.
bool f_ndx_del_key(TfMain& m, int32_t id, int32_t i_mid, int32_t s_r2j, int kind);

// Removes the links of a Russian word text (du8_8, du8_9) for component n_ser (0 for a single
// word); a user text no pair uses any more loses its key. False when a step failed.
bool f_ndx_del_phr(TfMain& m, int32_t id, int32_t i_mid, int32_t s_r2j, int32_t n_ser);

// Removes the links of the Japanese word i_mid_jp for (i_mid, s_r2j) from du61_8 and du61_9; a user
// word no pair uses any more leaves its indexes du61_1, du61_2 and du61_3. Returns the word's texts
// (not found for a built-in word, which has no links, or a word the files do not hold).
JapaneseWord drop_japanese_word_use(TfMain& m, int32_t i_mid_jp, int32_t i_mid, int32_t s_r2j);
