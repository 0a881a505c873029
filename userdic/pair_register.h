// Registering the pair that the pair editor holds in the current user dictionary (ud_num), and the
// pair records that registration and overwrite share.
//
// Pair record, in du03_0 (and the built-in d03_0) at its address:
//   +0   4    i_mid      the Russian entry
//   +4   1    s_r2j      the translation number (1 to 255) among the entry's translations
//   +5   4    i_mid_jp   the Japanese word
//   +9   4    i_dsc      the note of the translation, 0 none
//   +13  1    n          the number of subject fields (0 or 1), then n field numbers of 1 byte
//        1    len        the key's length in codes, then len two-byte codes: the translation as
//                        shown, "【<field>】" first when it has a field (key_encode_shift)
// du03_1 leads from (i_mid, s_r2j) to the address, du03_2 from (i_mid_jp, address).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "userdic/pair_records.h"

class TfMain;

// The tail of a pair record after i_mid and s_r2j: i_mid_jp, i_dsc, the byte 0 without a field or 1
// and the field, the key's length in codes (1 byte) and the key. The key holds at most 255 codes.
std::string f_pair_tail(TfMain& m, int32_t i_mid_jp, int32_t i_dsc, uint8_t field, const std::string& key);

// Every pair record of the Russian entry i_mid in the pair files that the slots d03_1 and d03_0 hold
// now (built-in or user), in index order (ascending translation number); the whole run, however long.
std::vector<PairRecord> pair_records_of(TfMain& m, int32_t i_mid);

// True when the record holds the same translation: Japanese word, note, subject field and key.
bool same_translation(const PairRecord& record, int32_t i_mid_jp, int32_t i_dsc, uint8_t field,
                      const std::string& key);

// How a registration ended.
enum class PairRegistration {
  added,               // a new pair record, and the dictionary uses it
  shared,              // the dictionary now uses an identical pair of another user dictionary
  built_in,            // the dictionary now uses an identical pair of the built-in dictionary
  already_registered,  // the dictionary has the same translation already: nothing changed
  declined,            // the user answered No to using an identical pair: nothing changed
  rejected,            // a check failed, or no dictionary is current: nothing changed
  failed,              // a file could not be opened or written (reported): nothing changed
};

// Registers the editor's pair in ud_num in one change of the user dictionaries (joining the one
// open): checks the fields (pair_check.h), finds the texts, notes, Japanese word and Russian entry
// the pair needs, and decides from the pairs of the entry, user ones first, then built-in ones,
// whether an identical translation exists. Only when the registration goes on does it store what
// is missing, append the pair record (for a new pair, numbered one above the entry's highest
// translation number), record the pair's use in the dictionary tables and put its line into the
// word list at its key's place.
//
// With messages on (the editor's "新規登録"): the checks' messages, the questions about identical
// pairs, the word list and dictionary row saved, and after the change is in place "Registration has
// completed.", the list page shown with the new line selected. With messages off (the import): no
// message or question (a question counts as Yes), and the word list and the row are left for the
// caller to save once. A failure undoes the change (the open one with it). Runs inside the
// user-dictionary bracket (s_udic_on 1), which lets the lookups see and extend the user files.
PairRegistration s_word_reg(TfMain& m, uint8_t messages);
