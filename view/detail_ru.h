// The detail page of a Russian headword or multi-part entry.
#pragma once

#include <cstdint>

class TfMain;

// Builds and shows the detail page of a Russian headword as samp2.htm in wbTrans. `mode` says where
// the listed text and the id come from:
//   0  the selected row of the result list lbWordSelect and lbSelect (lbSelA then shows the row)
//   1  the selected row of the translation list lbWordTrans and lbTrans
//   2  the selected row of the phrase list lbWordPhrase and lbPhrase
//   3  the partner row's word (re_impf_word) and cur_pair
//   4  the related-word row's word (re_tan_gen) and cur_gen
//   10 the headword shown (cur_mid), with every phrase and example (full detail)
//   11 the selected row of the pop-up translation list and lbTrans (the text untrimmed)
//   12 the selected row of the pop-up phrase list and lbPhrase
//   any other (the search passes -1) the first row of lbWordSelect and lbSelect.
// A list without such a row builds nothing. Modes 1, 3, 4 and 11 show a plain headword; the others
// read the analysis flags of the search from lPrePos. option1 and option2 are handed to the affix
// analysis that explains an analysed word. The page shows the heading with its stress marks, the
// analysis of the typed word, the word-form lines of the typed form, the detail block with the
// translations (which fill the translation lists), and the related phrases and examples (which
// fill the phrase lists); the partner rows are filled, the word goes to the Russian history, the
// recording is set and the current-headword state (cur_mid, cur_hyj, cur_gen, cur_pair, cur_pt_h,
// cur_keimei, cur_word, cur_is_jp 0) is left for the word-forms window and the detail commands.
// While the tutor's sound drill asks for the word only the recording is set and no page is built.
// The file handles end on the built-in files.
void detail_html_ru(TfMain& m, int32_t mode, uint8_t option1, uint8_t option2);
