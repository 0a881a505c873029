// Arithmetic on word-form codes (FormCode, 16 bits: case in bits 0-2, number or gender group in
// bits 3-5, person in bits 6-7, form type in bits 8-11, variant in bits 12-15) that the detail page
// and the Russian search use to name a typed form and the second case it serves: the accusative of
// an animate word equals its genitive, that of an inanimate one its nominative.
//
// The sets below hold the forms of types 0 (nouns, pronouns, adjectives) in the groups singular,
// plural, masculine and adjective plural, and of the participle types 5 to 8 in the masculine and
// plural groups, each with the variants 0x0000, 0x1000, 0x2000 and 0x4000. Feminine and neuter forms
// are in none of them.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Folds a variant code towards its main form: four times, a code above 0x1000 and below 0x4022 or
// above 0x403E loses 0x1000. The codes 0x4022 to 0x403E are never folded (0x5022 gives 0x4022).
int32_t code_fold(TfMain& m, int32_t code);

// A participle type code (0x0500, 0x0600, 0x0700, 0x0800 with a variant) gives its masculine
// nominative singular (code + 0x21); any other code is returned unchanged.
int32_t code_plus21(TfMain& m, int32_t code);

// True when flag is 0 and code is a nominative, genitive or accusative of the sets above.
bool code_in_set(TfMain& m, int32_t flag, int32_t code);

// A genitive of the sets gives the accusative of its group and variant (code + 2); else 0.
int32_t code_plus2(TfMain& m, int32_t code);

// A nominative of the sets gives the accusative of its group and variant (code + 3), a participle
// type code its masculine accusative (code + 0x24); else 0.
int32_t code_plus3(TfMain& m, int32_t code);

// The accusative that a nominative or genitive form also stands for, by the headword's two-character
// part-of-speech code and its animacy character ("1" animate, "0" inanimate, anything else not
// fixed); 0 when there is none. Feminine nouns ("12", "17") have no partner.
int32_t code_partner(TfMain& m, int32_t code, const UnicodeString& pos_code, const UnicodeString& animacy);
