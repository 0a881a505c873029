// Which table the word-forms window shows for the current headword, and the window's routines that
// build a table and show it as samp3.htm.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;
class TfHenka;

// The table builders (form_tables.h) and the number speller's case tables.
enum class HenkaTable { numbers, noun, adverb, adjective, verb, jp_verb, jp_bases, jp_grid, jp_noun };

// A table and its argument: the page kind of the adjective table, the label flag of the Japanese
// bases and grid (0 Russian, 1 Japanese); 0 for the others.
struct HenkaChoice {
  HenkaTable table;
  int kind = 0;
  bool operator==(const HenkaChoice&) const = default;
};

// The list of form codes (c_hep) of a paradigm (s_pt_h) in d4c_0; -1 when the file has none.
int32_t henka_form_list(TfMain& m, uint16_t paradigm);

// The table of the current headword: a number page ("40") its case tables; a Japanese entry by its
// reading class (cur_pt_jp); a Russian headword by its part-of-speech code (cur_hin_code), its
// keimei pattern, its paradigm's form list and, for a few headwords whose forms the general rules
// do not fit, its id (cur_mid).
HenkaChoice henka_table_choice(TfMain& m);

// Builds the table of the current headword and shows it. A number whose case tables are empty
// writes nothing and leaves the window's page as it was. For a Japanese entry b_saisho is shown
// (and enabled) except on the noun line.
void k_henka_table(TfHenka& h);

// Builds the adjective table of page kind `kind` for the current Russian headword and shows it.
void k_henka_kind(TfHenka& h, int kind);
