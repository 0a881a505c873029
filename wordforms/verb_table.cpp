// The conjugation table of a Russian verb: present tense, past tense, imperative and hortative,
// participles and gerunds, one table each.
#include <algorithm>
#include <array>
#include <span>

#include "app/main_form.h"
#include "wordforms/form_tables.h"
#include "wordforms/henka_form.h"
#include "wordforms/ru_form_frame.h"
#include "wordforms/window_fit.h"

namespace {

constexpr int kMinChars = 11;       // the label column, and the least width of a form column
constexpr int kSeparatorWidth = 2;  // ", " between two variants

// clang-format off
// The codes of the cells: form type in bits 8 to 11 (2 present, 3 past, 4 imperative, 5 to 8 the
// participles, 9 to 11 the gerunds, 12 the hortative), person in bits 6 and 7, number or gender
// group in bits 3 to 5.
// The columns of each table: label, and the codes of its cells top to bottom (0: no more).
struct FormColumn { const char16_t* label; std::array<int32_t, 3> codes; };
constexpr FormColumn kPresent[] = {
  {u"&nbsp;単数", {584, 648, 712}},  // 1st, 2nd, 3rd person
  {u"&nbsp;複数", {592, 656, 720}},
};
constexpr FormColumn kPast[] = {
  {u"男性単数", {800}}, {u"女性単数", {808}}, {u"中性単数", {816}}, {u"&nbsp;複数", {824}},
};
constexpr FormColumn kImperative[] = {
  {u"&nbsp;単数", {1032}}, {u"&nbsp;複数", {1040}}, {u"勧誘形", {3072}},  // the last: hortative
};
constexpr FormColumn kGerunds[] = {
  {u"&nbsp;現在", {2304}},        // present gerund
  {u"&nbsp;過去", {2560, 2816}},  // past gerund, second past gerund
};

// The participles: the masculine nominative code and the button that opens the declension.
struct Participle { int32_t code; TButton* TfHenka::*button; };
constexpr Participle kActivePresent  = {1313, &TfHenka::b_nogen};
constexpr Participle kPassivePresent = {1825, &TfHenka::b_higen};
constexpr Participle kActivePast     = {1569, &TfHenka::b_noka};
constexpr Participle kPassivePast    = {2081, &TfHenka::b_hika};
// clang-format on

// The filler under the present gerund, where the second past gerund has no present partner.
constexpr char16_t kGerundFiller[] = u"<p class=MsoNormal>&nbsp;----";

struct VerbPage {
  RuHeadwordForms word;
  int unit;
  int label_width;
  int widest = 0;

  UnicodeString label(const char16_t* text) const { return ru_label(word.m, text); }

  std::vector<RuColumn> columns(std::span<const FormColumn> layout) const {
    std::vector<RuColumn> result;
    for (const FormColumn& f : layout) {
      std::vector<RuCell> cells;
      for (int32_t code : f.codes)
        if (code != 0) cells.push_back(ru_cell(word, code, {kSeparatorWidth}));
      result.push_back({label(f.label), std::move(cells)});
    }
    return result;
  }

  // The cell of a participle; whether the verb has it switches its button.
  RuCell participle(const Participle& p) const {
    RuCell cell = ru_cell(word, p.code, {kSeparatorWidth});
    if (fHenka != nullptr) (fHenka->*p.button)->SetEnabled(cell.main_found);
    return cell;
  }

  int measure(std::vector<RuColumn>& columns) {
    const int width = ru_measure(columns, kMinChars, unit, label_width);
    widest = std::max(widest, width);
    return width;
  }

  UnicodeString present() {
    std::vector<RuColumn> cols = columns(kPresent);
    const std::array<UnicodeString, 3> rows{label(u"一人称"), label(u"二人称"), label(u"三人称")};
    const int width = measure(cols);
    return ru_grid_table(width, label_width, label(u"現在形"), rows, cols);
  }

  UnicodeString one_row_table(const char16_t* corner, std::span<const FormColumn> layout) {
    std::vector<RuColumn> cols = columns(layout);
    const int width = measure(cols);
    return u"<p> </p>" + ru_spanned_table(width, label_width, label(corner), cols);
  }

  UnicodeString participles() {
    std::vector<RuColumn> cols{{label(u"&nbsp;現在")}, {label(u"&nbsp;過去")}};
    cols[0].cells = {participle(kActivePresent), participle(kPassivePresent)};
    cols[1].cells = {participle(kActivePast), participle(kPassivePast)};
    const std::array<UnicodeString, 2> rows{label(u"能動形動詞"), label(u"被動形動詞")};
    const int width = measure(cols);
    return u"<p> </p>" + ru_grid_table(width, label_width, label(u"形動詞"), rows, cols);
  }

  // The present column is measured on the present gerund alone; the filler below it is added after.
  UnicodeString gerunds() {
    std::vector<RuColumn> cols = columns(kGerunds);
    const int width = measure(cols);
    cols[0].cells.push_back({kGerundFiller});
    return u"<p> </p>" + ru_spanned_table(width, label_width, label(u"副動詞"), cols);
  }
};

}  // namespace

UnicodeString henka_verb_html(TfMain& m, int32_t mid, int32_t cap_mask) {
  const int font = page_font_size(m);
  const int unit = ru_char_unit(font);
  VerbPage t{{m, mid, cap_mask}, unit, kMinChars * unit};

  UnicodeString page = m.PageHead;
  page += t.present();
  page += t.one_row_table(u"過去形", kPast);
  page += t.one_row_table(u"命令形", kImperative);
  page += t.participles();
  page += t.gerunds();
  page += u"</body></html>";

  henka_fit(m, {.height_tenths = int64_t{234} * font,
                .height_margin = 260,
                .width_tenths = int64_t{10} * t.widest,
                .width_margin = 55});
  return page;
}
