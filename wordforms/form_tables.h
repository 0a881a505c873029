// The form tables of the word-forms window. Every builder returns a whole page (PageHead first,
// "</body></html>" last) and sizes the window fHenka for its table, moving its close button to the
// right edge (window_fit.h); the callers write the page as samp3.htm and show it.
//
// The Russian tables show forms stored whole in the word-form file under the headword's id, with the
// headword's capital mask applied to every form; a form that is not stored shows "&nbsp;-----". The
// Japanese tables put each form together from a stem cut from the current entry (cur_word, its
// leads and classes) and an ending of the Japanese ending table.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfMain;

// Six cases in the singular and the plural. A few pronouns keep their forms under shifted codes,
// and the negative pronouns не о ком, ни о ком, не о чём, ни о чём have a prepositional form of
// their own when the file stores none.
UnicodeString henka_noun_html(TfMain& m, int32_t mid, int32_t cap_mask);

// One row: the category of an uninflected word (by its part-of-speech code) and its forms. A code
// outside the category table shows an empty label and the missing-form mark.
UnicodeString henka_adv_html(TfMain& m, int32_t mid, int32_t cap_mask, const UnicodeString& hin_code);

// The forms of a word that declines like an adjective, by page kind: 10 and 21 the long forms, 25
// the long and short forms, 26 the short forms, 29 the superlative declined, 30 to 33 the four
// participles of a verb (32 and 33 with their short forms), 20 and any other kind the long and short
// forms with the comparative and the superlative. Except on kind 10 the masculine and plural
// accusatives show the mark "主/生" for a stored form. The full page enables b_saisho when the word
// has a superlative and disables it when it has none.
UnicodeString henka_adj_html(TfMain& m, int32_t mid, int32_t cap_mask, int kind);

// Present, past, imperative and hortative, the four participles and the gerunds of a verb. Enables
// each participle button (b_nogen, b_noka, b_higen, b_hika) when the verb has that participle and
// disables it when it has none.
UnicodeString henka_verb_html(TfMain& m, int32_t mid, int32_t cap_mask);

// The five basic forms of a Japanese verb, written and in hiragana, with Russian labels.
UnicodeString henka_jverb_html(TfMain& m);

// The inflection bases of a Japanese auxiliary verb (classes 201 to 299); label_flag 1 labels them
// in Japanese, 0 in Russian.
UnicodeString henka_jbase_html(TfMain& m, int label_flag);

// The detailed form grid of a Japanese verb or adjective (adjective layout for the classes 21 to 24
// and 26); label_flag 1 labels it in Japanese, 0 in Russian.
UnicodeString henka_jform_html(TfMain& m, int label_flag);

// The line of a Japanese noun used with の (class 25). Hides b_saisho.
UnicodeString henka_jnoun_html(TfMain& m);
