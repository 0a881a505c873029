// Stored word forms of the numeral words (and of the nouns the speller counts with), and the form
// code of a numeral's case.
//
// A numeral's word form has the FormCode 8 × form group + case index + 1: the nominative of the
// groups 1 to 7 is 9, 17, 25, 33, 41, 49, 57. Case indexes: 0 nominative, 1 genitive, 2 dative,
// 3 accusative, 4 instrumental, 5 prepositional.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// The stored form `code` of headword `headword` from the word-form file d2_0, as HTML with its
// stress marks (f_ru_html_stress with the form's two stress bytes; stress mode 0 leaves a word of
// one vowel unmarked, 1 marks it always). A headword or form the file does not hold gives an empty
// text; nothing further is read then.
UnicodeString s_num_form(TfMain& m, int32_t headword, int32_t code, uint8_t stress_mode);

// The form code of case index `c` for the form group whose nominative is `base`: base + c, except
// that the accusative (3) of the bases 9, 17, 33 and 57 is the nominative itself, or the genitive
// (base + 1) when both `animate` and `genitive` are 1.
int32_t s_case_code(TfMain& m, int32_t base, uint8_t c, uint8_t animate, uint8_t genitive);
