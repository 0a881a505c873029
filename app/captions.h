// The interface language of the main window: every caption, hint and memo text that depends on the
// display mode, the titles of the two pop-up list windows, and the label slots that the detail view
// puts on its buttons and its phrase tab.
#pragma once

class TfMain;

// Writes the captions, hints and the memo text of the main window in Japanese when disp_mode is 1
// and in English for any other value, titles the pop-up list windows when they exist, stores the
// five label slots, and finally puts the bare labels on b_detail and ts_phrase (the counts that the
// detail view adds come back with the next detail page), the related-word label on b_tan_gen and
// the label of the role that b_impf_word has (impf_word_caption) on b_impf_word. Raises nothing.
void s_ui_lang(TfMain& m);
