// Affix analysis of unregistered Russian words: a word that is neither a headword nor a listed form
// nor found by the ending analysis is explained as a known word with a suffix, or with one or two
// prefixes, or as prefixes with an affix word (a word part with a meaning of its own), and the
// explanation blocks of the detail page are written.
//
// Affix tables inside the d7 files (word-key kinds of the store's key lookup):
//   suffixes     kind 720: keys at base_d7_0[4], index d72a_2 at base_d7_1[4] (14-byte entries
//                i_gb:4 key address:4 record address:4 s_hen:2, one per inflected form of a suffix);
//                records d72b_0 at base_d7_2[3] + record address
//   affix words  kind 710: keys at base_d7_0[3], index d71a_2 at base_d7_1[3]; records d71b_0 at
//                base_d7_2[2] + record address
//   prefixes     kind 810: keys and records at base_d7_0[2] (the record follows its key text),
//                key index d81_2 at base_d7_2[1], number index d81_1 at base_d7_1[2]
// Suffix and affix-word records: len_tan:1 tanj (len_tan bytes, code set 11) accent:1 sc_hin:1
// len_jp_tr:1 jp_tr (len_jp_tr two-byte units, code set 22). Prefix records: len_tan:1 tanj hin:1
// len_jp_tr:1 jp_tr. A suffix's jp_tr is a list of up to 10 items "completion;gloss" separated by
// ":" (an item without ";" is a gloss with an empty completion).
//
// anal_flags: 64 the stem is a dictionary word or listed form, 32 found by the ending analysis,
// +16 reflexive ending taken off, +8 suffix, +1 one prefix, +3 two prefixes, 5 / 7 one / two prefixes
// and an affix word.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// A suffix or affix-word record (d72b_0, d71b_0): the affix text (lower case, ё folded), its stress
// position (above 100 = ё), its part-of-speech byte and its Japanese glosses (":" between lines).
struct AffixRecord {
  UnicodeString text;
  uint8_t accent = 0;
  uint8_t sc_hin = 0;
  UnicodeString glosses;
};

// Reads the affix record at byte `position` of d7_2 (a table's base offset + the record address
// that the key lookup of kind 710 or 720 gives); a position the file cannot reach gives an empty
// record.
AffixRecord read_affix_record(TfMain& m, int64_t position);

// Checks one stem: direct look-up, then the ending analysis; sets m.anal_flags to 64 or 32 (0 when
// nothing is found). mode 0: count only; 1: list every headword found as prefix + word + suffix
// (the replacement in place of the headword when it is not empty; a reflexive suffix becomes "сь"
// after "ти", else "ся"); 2: keep only headwords whose dictionary form is the word, no rows; 3 and
// more: as 2 with rows. In modes 2 and more m.hit_ids becomes the kept ids. Leaves the capital mask
// of the last headword read in m.cap_mask. Returns the number of headwords.
int32_t f_stem_chk(TfMain& m, const UnicodeString& word, const UnicodeString& prefix, const UnicodeString& suffix,
                   uint8_t keep_codes, uint8_t mode, const UnicodeString& replacement);

// Tries suffixes (longest tail first; not at stage 255), then one or two prefixes, each with the
// stem check or an affix word. Stage 0 (and 255): returns the count in three digits and leaves
// m.anal_flags and m.affix_stem; with an affix word the lists hold one row with the id "-2". Stage 1:
// returns the HTML blocks of what was found (empty when nothing was). A hyphen in the word is taken
// out for the analysis and put back into the analysed part at the same place when it lies inside it.
UnicodeString f_affix_anal(TfMain& m, const UnicodeString& word, uint8_t stage, uint8_t keep_codes, uint8_t mode,
                           const UnicodeString& reflexive_ending);

// Analyses a word the search could not find: as it stands, then without a reflexive ending, then by
// its affixes. Returns the count in three digits (followed by m.anal_flags in decimal when the word
// itself was found). In mode 1 it also selects the first row, puts the flags into lPrePos, builds
// the detail page and sets the header, or shows "[0/0]" when nothing was found.
UnicodeString f_affix_drv(TfMain& m, const UnicodeString& word, uint8_t keep_codes, uint8_t mode);

// One explanation block: kind 3 a prefix, 1 a prefix of the second label, 4 an affix word, 5 a
// suffix (with the form labels of the suffix's collected codes and the stem). word and stem are the
// user's text and are escaped; glosses are split at ":" into lines.
UnicodeString f_affix_html(TfMain& m, const UnicodeString& affix, uint8_t pos_value, const UnicodeString& word,
                           const UnicodeString& stem, const UnicodeString& glosses, int kind);

// The block on the reflexive ending -ся/-сь.
UnicodeString f_html_sja(TfMain& m);
