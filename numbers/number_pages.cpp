#include "numbers/number_pages.h"

#include "app/main_form.h"
#include "numbers/case_tables.h"
#include "numbers/japanese_reading.h"
#include "numbers/number_checks.h"
#include "numbers/numeral_words.h"
#include "numbers/ordinal_readings.h"
#include "numbers/speller_mode.h"
#include "wordforms/henka_form.h"

namespace {

// The Russian block: digit form and words of the masculine nominative cardinal.
UnicodeString russian_block(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals) {
  s_num_ru(m, integer, decimals, 1, 0, 0, 0);
  return m.NumDigits + u"<br>" + m.NumWords + u"<br>";
}

// The Japanese block: digit form, kanji and kana in the Japanese span.
UnicodeString japanese_block(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals) {
  s_num_jp(m, integer, decimals, 0);
  return m.JpSpanOpener + m.NumDigits + u"<br>" + m.NumWords + u" [" + m.NumKana + u"]</span>";
}

// The table for a declension kind (cur_pt_h) and the rows it has, by which the window is sized.
struct KindTable {
  uint16_t kind;
  enum class Layout : uint8_t { gender, by_case, one_form } layout;
  uint8_t g;           // one_form: the gender of the words
  uint8_t accusative;  // by_case, one_form: 3, or 13 when the accusative shows no words
  int rows;
};
// clang-format off
constexpr KindTable kKindTables[] = {
  {1,  KindTable::Layout::gender,   0, 0,  28},
  {2,  KindTable::Layout::by_case,  0, 3,  12},
  {20, KindTable::Layout::by_case,  0, 13, 12},
  {3,  KindTable::Layout::one_form, 4, 3,  8},
  {30, KindTable::Layout::one_form, 4, 13, 8},
  {11, KindTable::Layout::one_form, 1, 3,  8},
};
constexpr KindTable kOtherKind{0, KindTable::Layout::one_form, 4, 3, 8};
constexpr int kOrdinalTableRows = 26;
// clang-format on

const KindTable& table_for(uint16_t kind) {
  for (const KindTable& t : kKindTables) {
    if (t.kind == kind) return t;
  }
  return kOtherKind;
}

UnicodeString cardinal_table(TfMain& m, const KindTable& t, const UnicodeString& integer,
                             const UnicodeString& decimals) {
  switch (t.layout) {
    case KindTable::Layout::gender: return s_num_tbl_gender(m, integer, decimals, 0);
    case KindTable::Layout::by_case: return s_num_tbl_case(m, integer, decimals, t.accusative);
    case KindTable::Layout::one_form: break;
  }
  return s_num_tbl1(m, integer, decimals, t.g, t.accusative);
}

// Grows the word-forms window to width × height; it never shrinks here.
void fit_word_forms_window(int width, int height) {
  if (fHenka == nullptr) return;
  if (width > fHenka->Width()) fHenka->SetWidth(width);
  if (height > fHenka->Height()) fHenka->SetHeight(height);
}

}  // namespace

UnicodeString s_num_card(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals, uint8_t mode) {
  if (!s_str_to_num(m, integer, decimals)) return {};
  if (mode == speller_mode::kWordForms) return s_num_tbl(m, integer, decimals);
  UnicodeString body = russian_block(m, integer, decimals);
  if (mode == speller_mode::kPage) body += u"<br>";
  body += japanese_block(m, integer, decimals);
  if (decimals.empty()) {
    if (mode == speller_mode::kPage) body += u"<br>";
    body += u"<br>" + s_num_ord(m, integer, u"", mode);
  }
  if (mode == speller_mode::kPage) m.b_henka->SetEnabled(decimals.empty() || m.cbDecimTblDisp->Checked());
  return body;
}

UnicodeString s_num_dec(TfMain& m, const UnicodeString& before, const UnicodeString& after, uint8_t mode) {
  if (!s_str_to_num(m, before, after)) return {};
  const UnicodeString whole = before + after;
  if (mode == speller_mode::kWordForms) return s_num_tbl(m, whole, u"");
  // The second part is built first, so that the whole number's declension kind is the one left
  // behind for its case tables.
  UnicodeString second = s_num_ord(m, whole, u"", speller_mode::kCompact) + u"<br>";
  second += russian_block(m, before, after);
  second += japanese_block(m, before, after);
  UnicodeString body = russian_block(m, whole, u"");
  body += japanese_block(m, whole, u"") + u"<br>" + second;
  if (mode == speller_mode::kPage) m.b_henka->SetEnabled(true);
  return body;
}

UnicodeString s_num_tbl(TfMain& m, const UnicodeString& integer, const UnicodeString& decimals) {
  // The kind is that of this number, whatever was spelled before.
  s_num_ru(m, integer, decimals, 1, 0, 0, 0);
  const KindTable& t = table_for(m.cur_pt_h);
  UnicodeString tables = cardinal_table(m, t, integer, decimals);
  int rows = t.rows;
  if (decimals.empty()) {
    rows += kOrdinalTableRows;
    tables += u"<br>" + s_num_tbl_gender(m, integer, decimals, 1);
  }
  const int size = StrToIntDef(m.FontSizePt, 10);
  const int width = (s_num_tbl_word(m, integer, 0) + s_num_tbl_word(m, decimals, 0)) * size * 8;
  fit_word_forms_window(width, static_cast<int>(size * rows * 1.95));
  return tables;
}

int32_t s_num_tbl_word(TfMain&, const UnicodeString& text, uint8_t from_left) {
  if (text.empty()) return 0;
  const size_t kept = from_left == 1 ? text.find_first_not_of(u'0') : text.find_last_not_of(u'0');
  size_t zeros = 0;
  if (kept == UnicodeString::npos) {
    zeros = text.size();
  } else {
    zeros = from_left == 1 ? kept : text.size() - 1 - kept;
  }
  return static_cast<int32_t>(text.size() - zeros) + 1;
}
