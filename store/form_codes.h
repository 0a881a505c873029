// Word-form codes (FormCode) of Russian word forms, their labels, and the headwords of the
// prepositions that stored word forms carry.
//
// A word-form code is built from these fields:
//
//   bits    value    field
//   0..2    0..7     case: 1 nominative, 2 genitive, 3 dative, 4 accusative, 5 instrumental,
//                    6 prepositional, 7 short form; 0 none
//   3..5    0..7     number or gender group: 1 singular, 2 plural (nouns, personal pronouns, present,
//                    imperative), 4 masculine, 5 feminine, 6 neuter, 7 plural (adjectival declension,
//                    past tense); 0 none
//   6..7    0..3     person: 1 first, 2 second, 3 third; 0 none
//   8..11   0..12    form type: 0 declension, 1 infinitive, 2 present, 3 past, 4 imperative,
//                    5..8 participles (active present, active past, passive present, passive past),
//                    9 present gerund, 10 past gerund, 11 second past gerund, 12 hortative
//
// A superlative form is 16384 plus the code of the adjectival form it declines like (16418 to
// 16446). One to four multiples of 4096 added to a code mark a variant of it, which carries the label
// of its base code. Codes 1 to 8 and 16 name the uninflected kinds and the degrees of comparison.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Label of word-form code `code` in the display language (m.disp_mode): the Japanese label in
// Japanese display, the Russian grammatical abbreviation in English display. Callers put it in
// parentheses of their own.
UnicodeString f_form_label(TfMain& m, int32_t code);

// Label of word-form code `code`: the Japanese label when `japanese` is set, else the Russian
// grammatical abbreviation. A variant is labelled as its base code; a code without a label gives
// "(" + the base code in decimal + ")".
UnicodeString form_label(int32_t code, bool japanese);

// The form category of word-form code `code`: the form type (bits 8 to 11) of the code with its
// variant multiples of 4096 taken off, as one character "0" to "9", "a" to "f" (0 a declined form,
// 2 present tense, 3 past tense ... 12 "c" hortative). Nothing else is encoded in it; the Russian
// search keeps it beside each reading of a word.
char16_t f_form_cat(TfMain& m, int32_t code);

// Headword id of the preposition that preposition code `code` stands for (1 to 13, or 101 to 113
// for the same prepositions stressed); 0 for every other code, 0 (no preposition) included.
int32_t f_kind_const(TfMain& m, uint32_t code);
