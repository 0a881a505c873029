#include "numbers/ordinal_readings.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "numbers/case_tables.h"
#include "numbers/japanese_reading.h"
#include "numbers/number_checks.h"
#include "numbers/numeral_words.h"
#include "numbers/speller_mode.h"
#include "search/affix_analysis.h"
#include "search/kana_conv.h"
#include "store/word_key_lookup.h"
#include "view/ru_html.h"

namespace {

// The ordinal endings that are never looked up as affix words. An ending counts as listed when ":"
// followed by it occurs in the text, so the empty ending and the beginnings of listed endings
// ("о") count too.
constexpr std::u16string_view kOrdinalEndings =
    u":ой:го:ое:ье:ые:ьи:ая:ья:ей:ую:ью:му:ом:ем:ми:ым:им:ых:их:ого:ьей:ему:ому:ими:ыми";

// What a reading is: gender (1 masculine, 2 feminine, 3 neuter, 4 plural), case and the Japanese
// label shown after the words.
struct Reading {
  uint8_t g;
  uint8_t c;
  const char16_t* label;
};
// clang-format off
constexpr Reading kMascNomUnlabelled{1, 0, u""};
constexpr Reading kMascNom{1, 0, u"|男性主格|男性対格"};
constexpr Reading kMascGen{1, 1, u"|男性生格|男性対格|中性生格"};
constexpr Reading kMascDat{1, 2, u"|男性与格|中性与格"};
constexpr Reading kMascIns{1, 4, u"|男性造格|中性造格"};
constexpr Reading kMascPre{1, 5, u"|男性前置格|中性前置格"};
constexpr Reading kFemNom {2, 0, u"|女性主格"};
constexpr Reading kFemGen {2, 1, u"|女性生格|女性与格|女性造格|女性前置格"};
constexpr Reading kFemAcc {2, 3, u"|女性対格"};
constexpr Reading kNeutNom{3, 0, u"|中性主格|中性対格"};
constexpr Reading kPlNom  {4, 0, u"|複数主格|複数対格"};
constexpr Reading kPlGen  {4, 1, u"|複数生格|複数前置格"};
constexpr Reading kPlDat  {4, 2, u"|複数与格"};
constexpr Reading kPlIns  {4, 4, u"|複数造格"};
// clang-format on

// Which numbers an ending fits, by their last two digits. "Three": the last digit is 3 and the one
// before it is not 1 (третий and its compounds decline with -ь-). "-ой": the last digit is 2 or 8
// and the one before it not 1, or the number ends in 40 (второй, восьмой, сороковой).
enum class Fits : uint8_t { any, three, not_three, not_three_oy, not_three_not_oy };

struct EndingRow {
  const char16_t* ending;
  Fits fits;
  std::array<const Reading*, 3> readings;  // in order; nullptr ends the list
};

// The readings of an ending; the first row whose ending and digits fit applies. An ending with no
// row that fits has no reading (so does every ending of four letters or more).
// clang-format off
const EndingRow kEndingRows[] = {
  {u"",    Fits::any,              {&kMascNomUnlabelled}},
  {u"й",   Fits::any,              {&kMascNom, &kFemGen}},
  {u"я",   Fits::any,              {&kFemNom}},
  {u"е",   Fits::any,              {&kNeutNom, &kPlNom}},
  {u"ю",   Fits::any,              {&kFemAcc}},
  {u"м",   Fits::any,              {&kMascPre, &kMascIns, &kPlDat}},
  {u"у",   Fits::any,              {&kMascDat}},
  {u"х",   Fits::any,              {&kPlGen}},
  {u"и",   Fits::any,              {&kPlIns}},
  {u"ой",  Fits::not_three_oy,     {&kMascNom, &kFemGen}},
  {u"ой",  Fits::not_three_not_oy, {&kFemGen}},
  {u"ый",  Fits::not_three_not_oy, {&kMascNom}},
  {u"го",  Fits::any,              {&kMascGen}},
  {u"ое",  Fits::not_three,        {&kNeutNom}},
  {u"ье",  Fits::three,            {&kNeutNom}},
  {u"ые",  Fits::not_three,        {&kPlNom}},
  {u"ьи",  Fits::three,            {&kPlNom}},
  {u"ая",  Fits::not_three,        {&kFemNom}},
  {u"ья",  Fits::three,            {&kFemNom}},
  {u"ей",  Fits::three,            {&kFemGen}},
  {u"ую",  Fits::not_three,        {&kFemAcc}},
  {u"ью",  Fits::three,            {&kFemAcc}},
  {u"му",  Fits::any,              {&kMascDat}},
  {u"ом",  Fits::not_three,        {&kMascPre}},
  {u"ем",  Fits::three,            {&kMascPre}},
  {u"ми",  Fits::any,              {&kPlIns}},
  {u"ым",  Fits::not_three,        {&kMascIns, &kPlDat}},
  {u"им",  Fits::three,            {&kMascIns, &kPlDat}},
  {u"ых",  Fits::not_three,        {&kPlGen}},
  {u"их",  Fits::three,            {&kPlGen}},
  {u"его", Fits::three,            {&kMascGen}},
  {u"ого", Fits::not_three,        {&kMascGen}},
  {u"ьей", Fits::three,            {&kFemGen}},
  {u"ему", Fits::three,            {&kMascDat}},
  {u"ому", Fits::not_three,        {&kMascDat}},
  {u"ими", Fits::three,            {&kPlIns}},
  {u"ыми", Fits::not_three,        {&kPlIns}},
};

// The combining stem of a number before an affix word, by its last digit, with the stress position
// (above 100: the letter there is ё). Teens: the digit before the last is 1.
struct Stem {
  const char16_t* text;
  int stress;
};
constexpr std::array<Stem, 10> kTeenStems = {{
  {u"десяти", 6}, {u"одиннадцати", 3}, {u"двенадцати", 5}, {u"тринадцати", 5}, {u"четырнадцати", 4},
  {u"пятнадцати", 5}, {u"шестнадцати", 6}, {u"семнадцати", 5}, {u"восемнадцати", 7}, {u"девятнадцати", 7},
}};
constexpr std::array<Stem, 10> kUnitStems = {{
  {u"", 0}, {u"одно", 4}, {u"двух", 3}, {u"трех", 103}, {u"четырех", 106},
  {u"пяти", 4}, {u"шести", 5}, {u"семи", 4}, {u"восьми", 6}, {u"девяти", 6},
}};
// clang-format on

// The last two digits: last, and the one before it (0 when there is none).
struct LastDigits {
  char16_t last;
  char16_t before;
};

bool fits(Fits f, LastDigits d) {
  const bool three = d.last == u'3' && d.before != u'1';
  const bool oy = ((d.last == u'2' || d.last == u'8') && d.before != u'1') || (d.before == u'4' && d.last == u'0');
  switch (f) {
    case Fits::any: return true;
    case Fits::three: return three;
    case Fits::not_three: return !three;
    case Fits::not_three_oy: return !three && oy;
    case Fits::not_three_not_oy: return !three && !oy;
  }
  return false;
}

std::vector<const Reading*> readings_of(const UnicodeString& ending, LastDigits d) {
  for (const EndingRow& row : kEndingRows) {
    if (ending != row.ending || !fits(row.fits, d)) continue;
    std::vector<const Reading*> readings;
    for (const Reading* r : row.readings) {
      if (r != nullptr) readings.push_back(r);
    }
    return readings;
  }
  return {};
}

bool listed_ending(const UnicodeString& ending) {
  return kOrdinalEndings.find(u":" + ending) != std::u16string_view::npos;
}

// The number's combining stem as shown before the affix entry: " &nbsp; &nbsp;" + stem + "-", with a
// "-" in front when digits stand before the ones it is made of; empty for a number ending in 0
// (other than the teens' 10).
UnicodeString stem_part(TfMain& m, const UnicodeString& digits, LastDigits d) {
  const bool teen = d.before == u'1';
  const Stem& stem = (teen ? kTeenStems : kUnitStems)[static_cast<size_t>(d.last - u'0')];
  if (*stem.text == u'\0') return {};
  UnicodeString shown = f_ru_html_prep(m, stem.text, stem.stress, 0, 0, 0);
  if (digits.size() > (teen ? 2u : 1u)) shown = u"-" + shown;
  return u" &nbsp; &nbsp;" + shown + u"-";
}

UnicodeString affix_page(TfMain& m, const UnicodeString& digits, const UnicodeString& ending, int32_t position,
                         LastDigits d) {
  const AffixRecord affix = read_affix_record(m, int64_t{m.base_d7_2[2]} + position);
  const UnicodeString entry = f_affix_html(m, u"-" + f_put_yo(m, affix.text, affix.accent), affix.sc_hin,
                                           u"-" + ending, UnicodeString(), affix.glosses, 4);
  return u"<p class=MsoNormal><b>" + digits + u"-</b>" + stem_part(m, digits, d) + u"</P>" + entry;
}

UnicodeString reading_page(TfMain& m, const UnicodeString& digits, const std::vector<const Reading*>& readings,
                           uint8_t mode) {
  UnicodeString page;
  for (size_t i = 0; i < readings.size(); ++i)
    page += s_num_ru_line(m, digits, i == 0 ? 0 : 1, readings[i]->g, 1, readings[i]->c, readings[i]->label);
  page += u"</span>";
  if (mode == speller_mode::kPage) page += u"<br>";
  s_num_jp(m, digits, u"", 0);
  page += m.JpSpanOpener + m.NumDigits + u"番目<br>" + m.NumWords + u"番目 [" + m.NumKana + u" ばんめ]</span>";
  if (mode == speller_mode::kPage) m.b_henka->SetEnabled(true);
  return page;
}

}  // namespace

UnicodeString s_num_ord(TfMain& m, const UnicodeString& digits, const UnicodeString& ending, uint8_t mode) {
  if (digits.empty() || digits.size() > kMaxIntegerDigits || !s_is_digits(m, digits)) return {};
  if (mode == speller_mode::kWordForms) return s_num_tbl_gender(m, digits, u"", 1);
  const LastDigits d{digits.back(), digits.size() >= 2 ? digits[digits.size() - 2] : u'0'};
  if (!listed_ending(ending)) {
    const int32_t position = f_key_find(m, ending, word_key::kAffixWord, 0, 0);
    if (position >= 1) return affix_page(m, digits, ending, position, d);
  }
  const std::vector<const Reading*> readings = readings_of(ending, d);
  if (readings.empty()) return {};
  return reading_page(m, digits, readings, mode);
}
