// The word list of a user dictionary: its pairs as two parallel list boxes, the rows shown on the
// tab "単語･熟語リスト" (lb_user_word: "<Russian> / <Japanese> [<reading>]", the Japanese part led by
// "【<field>】" when the pair has a subject field) and their keys on the maintenance page
// (lb_user_word_ndx: the Russian word id in 9 digits and the translation number in 3, "000000001001").
// Each dictionary keeps them in "uwl<NNN>.mp3" and "uwn<NNN>.mp3" (list_files.h), NNN its number in
// three digits.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The path of the current dictionary's (ud_num's) list file: kind 0 the rows ("uwl"), 1 the keys.
UnicodeString f_uw_list_path(TfMain& m, int kind);
// The same for dictionary `number`.
UnicodeString uw_list_path(TfMain& m, int32_t number, int kind);

// Reads the current dictionary's two list files into lb_user_word and lb_user_word_ndx; the lists
// then belong to ud_num. Files of different lengths are reported; a key without a row then shows
// the key as its row, and a row without a key is left out.
void s_word_list_load(TfMain& m);

// Writes the two lists to the files of the dictionary they were loaded for, in one transaction of
// the user files (joining the one open); nothing when they belong to none. False when they could
// not be written (reported).
bool s_word_list_save(TfMain& m);

// Makes the lists hold ud_num's word list: when they hold another dictionary's, saves them for it
// and loads ud_num's. Every pair operation and export runs it first. False when the save failed.
bool s_word_list_follow(TfMain& m);

// With the dictionary tab showing: saves the word list. With the word-list tab showing: sets the
// list buttons from the dictionary's editability, loads its list and selects the first row (with
// no current dictionary, empties the lists and disables the buttons).
void s_word_list_btn(TfMain& m);

// Sorts the two lists together, in Russian order (1: by the row with capitals and ё folded) or in
// Japanese order (2: by the reading between the row's first "[" and "]"); ties go by the key, then
// by the row, and equal lines keep their order. The selected index stays; nothing is saved.
void s_word_sort(TfMain& m, int order);
