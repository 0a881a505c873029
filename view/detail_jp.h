// The detail page of a Japanese headword.
#pragma once

#include <cstdint>

class TfMain;

// Builds and shows the detail page of a Japanese headword as samp2.htm in wbTrans. `type` says
// where the listed text ("written [reading]") and the id come from: 0 the selected row of the result
// list lbWordSelect (the counter lbSelA then shows the row), 1 the selected row of the translation
// list lbWordTrans, 11 that of the pop-up translation list, any other type (the search passes -1)
// the first row of lbWordSelect; the id is the same row of lbSelect or lbTrans. A list without such
// a row builds nothing. The page shows the listed text, the part-of-speech label and every Russian
// headword translated by it, each with all its Japanese translations and its note (built-in entries
// first, then the user ones); those Russian words fill the translation lists in the Russian font.
// Leaves the Japanese state (cur_is_jp 1, cur_mid_jp, cur_word, cur_pt_jp, cur_pt_jp_h, cur_lead_h,
// cur_lead_f), adds the written form to the Japanese history and sets the recording. While the
// tutor's sound drill asks for the word only the recording is set and no page is built.
void detail_html_jp(TfMain& m, int32_t type);
