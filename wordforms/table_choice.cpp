#include "wordforms/table_choice.h"

#include <algorithm>
#include <iterator>

#include "app/main_form.h"
#include "numbers/number_input.h"
#include "store/index_table.h"
#include "view/page_files.h"
#include "wordforms/form_tables.h"
#include "wordforms/henka_form.h"
#include "wordforms/jp_form_common.h"

namespace {

constexpr int kWordFormPage = 5;  // s_samp_page: samp3.htm in the word-forms window

// clang-format off
// The noun codes; the codes whose table follows their paradigm's form list (pronouns 1B to 1J,
// adjective-like words 23 to 2D, numerals 41 to 45).
constexpr const char16_t* kNounCodes[] = {u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19"};
constexpr const char16_t* kParadigmCodes[] = {
  u"1B", u"1C", u"1D", u"1E", u"1J", u"23", u"26", u"2A", u"2B", u"2C", u"2D",
  u"41", u"42", u"43", u"44", u"45",
};
// Pronouns of the codes 1C, 1D and 1J that decline by their form list rather than as adjectives.
constexpr int32_t kFormListPronouns[] = {
  20824, 63334, 18882, 18928, 67668, 20831, 20832, 20833, 27677, 58883, 63335, 18884, 18929,
  28667, 58899, 58896, 58897,
};
// clang-format on

// Headwords with short forms only (kind 26), and the one that declines as a noun whatever its list.
constexpr int32_t kShortOnlyHeadwords[] = {17645, 63339};
constexpr int32_t kNounHeadword = 49799;
constexpr int32_t kShortOnlyParadigm = 323;  // a paradigm of short forms only, whatever the code

template <typename T, size_t N, typename V>
bool is_one_of(const T (&list)[N], const V& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool is_one_of_codes(const std::initializer_list<const char16_t*> codes, const UnicodeString& code) {
  for (const char16_t* c : codes)
    if (code == c) return true;
  return false;
}

bool starts_with(const UnicodeString& code, char16_t c) { return !code.empty() && code[0] == c; }

HenkaChoice adjective(int kind) { return {HenkaTable::adjective, kind}; }

HenkaChoice japanese_choice(int32_t reading_class) {
  if (jp_adjective_class(reading_class)) return {HenkaTable::jp_grid, 0};
  if (reading_class == kJpNounClass) return {HenkaTable::jp_noun};
  if (jp_auxiliary_class(reading_class)) return {HenkaTable::jp_bases, 0};
  return {HenkaTable::jp_verb};
}

// The words of the codes in kParadigmCodes, by their paradigm's form list (-1: none).
HenkaChoice paradigm_choice(const UnicodeString& code, int32_t mid, int32_t form_list) {
  if (form_list == 224 || is_one_of(kShortOnlyHeadwords, mid)) return adjective(26);
  if (form_list == 202 || form_list == 242) return adjective(25);
  if (mid == kNounHeadword) return {HenkaTable::noun};
  const bool adjective_pronoun = is_one_of_codes({u"1C", u"1D", u"1J"}, code) && !is_one_of(kFormListPronouns, mid);
  if (starts_with(code, u'2') || adjective_pronoun) return adjective(21);
  if ((form_list >= 200 && form_list <= 637) || form_list > 640) return adjective(10);
  return {HenkaTable::noun};
}

HenkaChoice russian_choice(TfMain& m) {
  const UnicodeString& code = m.cur_hin_code;
  if (is_one_of(kNounCodes, code)) return m.cur_keimei > 0 ? adjective(10) : HenkaChoice{HenkaTable::noun};
  if (code == u"21" || code == u"22") return adjective(20);
  if (starts_with(code, u'3')) return {HenkaTable::verb};
  if (code == u"1A") return {HenkaTable::noun};
  if (is_one_of(kParadigmCodes, code)) return paradigm_choice(code, m.cur_mid, henka_form_list(m, m.cur_pt_h));
  if (m.cur_pt_h == kShortOnlyParadigm) return adjective(26);
  return {HenkaTable::adverb};
}

UnicodeString table_page(TfMain& m, const HenkaChoice& c) {
  switch (c.table) {
    case HenkaTable::noun: return henka_noun_html(m, m.cur_mid, m.cur_hyj);
    case HenkaTable::adverb: return henka_adv_html(m, m.cur_mid, m.cur_hyj, m.cur_hin_code);
    case HenkaTable::adjective: return henka_adj_html(m, m.cur_mid, m.cur_hyj, c.kind);
    case HenkaTable::verb: return henka_verb_html(m, m.cur_mid, m.cur_hyj);
    case HenkaTable::jp_verb: return henka_jverb_html(m);
    case HenkaTable::jp_bases: return henka_jbase_html(m, c.kind);
    case HenkaTable::jp_grid: return henka_jform_html(m, c.kind);
    case HenkaTable::jp_noun: return henka_jnoun_html(m);
    case HenkaTable::numbers: break;  // a body of the number speller, shown by k_henka_table
  }
  return u"";
}

}  // namespace

int32_t henka_form_list(TfMain& m, uint16_t paradigm) {
  return f_ndx_bsearch(m, paradigm, 0, m.fp_main[mf::d4c_0], 2, 0, 2, m.w_d4c_0, 0);
}

HenkaChoice henka_table_choice(TfMain& m) {
  if (m.cur_hin_code == u"40") return {HenkaTable::numbers};
  if (m.cur_is_jp != 0) return japanese_choice(m.cur_pt_jp);
  return russian_choice(m);
}

void k_henka_table(TfHenka& h) {
  TfMain& m = *fMain;
  const HenkaChoice choice = henka_table_choice(m);
  if (choice.table == HenkaTable::numbers) {
    // The tables of the number on the main window's page, not of what the input box holds now.
    const UnicodeString body = s_num_henka(m, m.num_page_text);
    if (body.empty()) return;  // the window keeps the page it has
    s_samp_page(m, m.PageHead + u"<p class=MsoNormal>" + body + u"</p></body></html>", kWordFormPage);
    return;
  }
  if (m.cur_is_jp != 0) {
    // The noun line hides b_saisho itself; every other Japanese table offers it, usable.
    h.b_saisho->SetVisible(true);
    h.b_saisho->SetEnabled(true);
  }
  s_samp_page(m, table_page(m, choice), kWordFormPage);
}

void k_henka_kind(TfHenka&, int kind) {
  TfMain& m = *fMain;
  s_samp_page(m, henka_adj_html(m, m.cur_mid, m.cur_hyj, kind), kWordFormPage);
}
