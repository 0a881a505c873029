// Russian ending analysis: an inflected Russian word is split into stem and ending, the ending is
// followed through the paradigms that have it to the ending of each paradigm's dictionary form, and
// the dictionary-form candidates that the dictionary holds lead to their headwords. Also the direct
// look-up of a word as a dictionary form or a listed word form.
//
// Files read (all through the open main-window slots; layouts in the store's catalogue):
//   d7_0 / d7_1 / d7_2   ending texts and their key index (word-key kind 7)
//   d5a_2                i_gb:4 s_pt_h:2 s_hen:2 address:4 (into d5a_0), by ending
//   d5a_0                s_pt_h:2 s_hen:2 i_gb:4 s_pre:2, by paradigm and form code
//   d4c_0                s_pt_h:2 c_hep:2, paradigm to paradigm class
//   d7_1 at base_d7_1[1] c_hep:2 offset:4, class to its form-code list at base_d7_0[1] + offset
//                        (count:1, then 2-byte form codes; the first is the dictionary form's)
//   d8_*                 Russian word keys (word-key kind 8)
//   d1_2 / d1_0          headwords by dictionary-form word number / the 49-byte headword records
//   d2_2 / d2_0          listed word forms
//   du1_0, du1_1, du1_2  the user-dictionary twins
//
// Results go to the lists of AnalysisState (at most kHitListMax entries each).
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Analyses a lower-case Russian word (its key form). Every split leaves at least one letter of
// ending, so a dictionary form with an empty ending is left to f_class_chk. A word ending in "ся" or
// "сь" is analysed a second time without those letters, the reflexive ending being put back on each
// candidate ("сь" after "ти", else "ся"). With keep_codes 1 the form codes are kept and a headword
// is listed once per form code; with 0 once. Results in m.hit_ids (and m.hit_codes); returns their
// number, also left in m.gb_raw_count. Headwords whose s_pt high byte is not 0 are dropped. A user
// index (du1_1) that cannot be opened is reported once per call and its headwords are skipped.
int32_t f_gb_anal(TfMain& m, const UnicodeString& word, uint8_t keep_codes);

// Second step for a candidate of a paradigm whose dictionary form is itself a derived form (a
// participle or a superlative): splits the candidate once more, follows only the participle and
// superlative entries (codes 16, 1280, 1536, 1792, 2048) to their verb or adjective, and adds the
// headwords to the raw list; with keep_codes 1 once per form of paradigm1 that has ending1, with the
// combined form code. Returns m.gb_raw_count.
int32_t f_gb_anal_sub(TfMain& m, const UnicodeString& candidate, int32_t code1, int n_forms, int32_t dict_code1,
                      int32_t paradigm1, int32_t ending1, uint8_t keep_codes);

// True when one of the first `count` entries of the candidate list (list 0) or of the raw list
// (list 1) has id and, when compare_codes is set, the same code.
bool f_gb_dup(TfMain& m, int32_t count, int32_t id, int32_t code, int list, uint8_t compare_codes);

// Direct look-up: the headwords whose dictionary form is the word (with the form code of their
// dictionary form) and then the headwords that list the word as one of their forms (with that form's
// code). Results in m.hit_ids / m.hit_codes; sets m.word_key_id to the word's number (0 when the
// dictionary does not have the word). Returns the number of results.
int32_t f_class_chk(TfMain& m, const UnicodeString& word);

// Appends id (and code) to one of the analysis lists unless it holds kHitListMax entries already;
// the first append that does not fit shows the list-full message once per analysis. Returns false
// when the entry was dropped.
bool analysis_list_append(TfMain& m, int32_t* ids, int32_t* codes, int32_t& count, int32_t id, int32_t code);

// Starts a new analysis run: the list-full message may be shown again.
void analysis_run_start(TfMain& m);
