#include "numbers/numeral_forms.h"

#include "app/main_form.h"
#include "store/be_fields.h"
#include "store/index_table.h"
#include "store/records.h"
#include "view/ru_html.h"

namespace {

constexpr int kRussianWordText = 8;  // i_tan2str kind of a Russian word text
constexpr uint8_t kAccusative = 3;

// The form groups whose accusative is not a form of its own but the nominative or the genitive.
bool accusative_from_other_case(int32_t base) { return base == 9 || base == 17 || base == 33 || base == 57; }

}  // namespace

UnicodeString s_num_form(TfMain& m, int32_t headword, int32_t code, uint8_t stress_mode) {
  DataHandle forms = m.fp_main[mf::d2_0];
  const int32_t text = f_ndx_bsearch(m, headword, code, forms, 4, 2, 4, m.w_d2_0, 0);
  if (text < 0) return {};
  // The search leaves the file just past i_tan, at the form's two stress bytes.
  const int stress1 = f_get_be(m, 1, forms);
  const int stress2 = f_get_be(m, 1, forms);
  return f_ru_html_stress(m, i_tan2str(m, text, kRussianWordText), stress1, stress2, 0, stress_mode);
}

int32_t s_case_code(TfMain&, int32_t base, uint8_t c, uint8_t animate, uint8_t genitive) {
  if (c == kAccusative && accusative_from_other_case(base)) return animate == 1 && genitive == 1 ? base + 1 : base;
  return base + c;
}
