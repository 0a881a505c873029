/*
 * Turns a year, month and day given as digit texts into an HTML block, the Russian wording first
 * and the Japanese reading under it. The three texts are range-checked up front, and a bad one
 * ends the call with an empty result. Both halves get their number words from spellers that leave
 * them in shared fields of m, so each result has to be taken before the next speller call
 * overwrites it. Small tables then replace the month and day readings that differ from the plain
 * number.
 */
#include "numbers/dates.h"

#include <array>

#include "app/main_form.h"
#include "numbers/japanese_reading.h"
#include "numbers/number_checks.h"
#include "numbers/numeral_forms.h"
#include "numbers/numeral_words.h"
#include "numbers/speller_mode.h"
#include "view/ru_html.h"

namespace {

// clang-format off
// The month nouns by month number (MonthHeadwords; 0 unused): январь ... декабрь.
constexpr std::array<int32_t, 13> kMonthHeadwords = {
  0, 61201, 55937, 22887, 755, 22555, 17428, 17426, 94, 46585, 30794, 29096, 10568};

// Month readings before がつ that differ from the number's reading.
struct MonthReading { int32_t month; const char16_t* kana; };
// Without an entry a month would keep the speller's reading: 4 gives よん, 7 なな and 9 きゅう.
constexpr std::array<MonthReading, 3> kMonthReadings = {{{4, u"し"}, {7, u"ひち"}, {9, u"く"}}};

// Day readings: the days 1 to 10 have readings of their own; some later days add the traditional
// reading after number + "にち" in parentheses, day 20 its kanji as well.
struct DayReading { int32_t day; const char16_t* own; const char16_t* traditional; const char16_t* kanji; };
constexpr std::array<DayReading, 15> kDayReadings = {{
  {1,  u"ついたち", nullptr, nullptr}, {2, u"ふつか", nullptr, nullptr},   {3, u"みっか", nullptr, nullptr},
  {4,  u"よっか",   nullptr, nullptr}, {5, u"いつか", nullptr, nullptr},   {6, u"むいか", nullptr, nullptr},
  {7,  u"なのか",   nullptr, nullptr}, {8, u"ようか", nullptr, nullptr},   {9, u"ここのか", nullptr, nullptr},
  {10, u"とおか",   nullptr, nullptr},
  {14, nullptr, u"じゅうよっか", nullptr}, {15, nullptr, u"じゅういつか", nullptr},
  {20, nullptr, u"はつか", u"(廿日)"},      {24, nullptr, u"にじゅうよっか", nullptr},
  {25, nullptr, u"にじゅういつか", nullptr},
}};
// clang-format on

constexpr int32_t kGenitiveSingular = 10;
constexpr uint8_t kMasculine = 1, kNeuter = 3;
constexpr uint8_t kNominative = 0, kGenitive = 1;

// Null for a day without an entry, such as 11. The texts inside an entry can be null too, so
// callers test both.
const DayReading* day_reading(int32_t day) {
  for (const DayReading& r : kDayReadings) {
    if (r.day == day) return &r;
  }
  return nullptr;
}

UnicodeString month_kana(int32_t month, const UnicodeString& number_kana) {
  for (const MonthReading& r : kMonthReadings) {
    if (r.month == month) return r.kana;
  }
  return number_kana;
}

// An own reading replaces the number and にち together: day 4 gives よっか. Day 14 gives
// じゅうよんにち(じゅうよっか), and day 11, with no entry, just じゅういちにち.
UnicodeString day_kana(int32_t day, const UnicodeString& number_kana) {
  const DayReading* r = day_reading(day);
  if (r != nullptr && r->own != nullptr) return r->own;
  UnicodeString kana = number_kana + u"にち";
  if (r != nullptr && r->traditional != nullptr) kana += u"(" + UnicodeString(r->traditional) + u")";
  return kana;
}

UnicodeString russian_date(TfMain& m, const UnicodeString& year, const UnicodeString& month,
                           const UnicodeString& day) {
  s_num_ru(m, day, u"", kNeuter, 1, kNominative, 0);
  // Copied now because the call for the year puts its own words in m.NumWords.
  const UnicodeString day_words = m.NumWords;
  s_num_ru(m, year, u"", kMasculine, 1, kGenitive, 0);
  return day + u"." + month + u"." + year + u"<br>" + day_words + u" " + s_month_name(m, month) + u" " +
         m.NumWords + u" " + f_ru_html_prep(m, u"года", 2, 0, 0, 0) + u"<br>";
}

UnicodeString japanese_date(TfMain& m, const UnicodeString& year, const UnicodeString& month,
                            const UnicodeString& day, int32_t month_value, int32_t day_value) {
  UnicodeString block = m.JpSpanOpener + year + u"/" + month + u"/" + day + u" (" + year + u"年" + month + u"月" +
                        day + u"日)<br>";
  // Counter 0 keeps the counter sound changes off. Leading zeros add nothing to a reading, so
  // month 04 becomes 四月 here while the figures above keep it as typed.
  s_num_jp(m, year, u"", 0);
  UnicodeString kanji = m.NumWords + u"年";
  UnicodeString kana = m.NumKana + u"ねん ";
  s_num_jp(m, month, u"", 0);
  kanji += m.NumWords + u"月";
  kana += month_kana(month_value, m.NumKana) + u"がつ ";
  s_num_jp(m, day, u"", 0);
  kanji += m.NumWords + u"日";
  // Day 20 ends up as 二十日(廿日).
  const DayReading* r = day_reading(day_value);
  if (r != nullptr && r->kanji != nullptr) kanji += r->kanji;
  kana += day_kana(day_value, m.NumKana);
  return block + kanji + u" [" + kana + u"]</span>";
}

}  // namespace

UnicodeString s_month_name(TfMain& m, const UnicodeString& month) {
  const int32_t value = s_num_range(m, month, 1, 12);
  // Every failure code of s_num_range is negative, so past this test the index is 1 to 12 and
  // stays inside the table.
  if (value < 0) return {};
  return s_num_form(m, kMonthHeadwords[static_cast<size_t>(value)], kGenitiveSingular, 0);
}

UnicodeString s_num_date(TfMain& m, const UnicodeString& year, const UnicodeString& month, const UnicodeString& day,
                         uint8_t mode) {
  const int32_t year_value = s_num_range(m, year, 0, 3000);
  const int32_t month_value = s_num_range(m, month, 1, 12);
  const int32_t day_value = s_num_range(m, day, 1, 31);
  // Year 0 is in range, so only negative results count as failures.
  if (year_value < 0 || month_value < 0 || day_value < 0) return {};
  UnicodeString block = russian_date(m, year, month, day);
  if (mode == speller_mode::kPage) block += u"<br>";
  block += japanese_date(m, year, month, day, month_value, day_value);
  // s_num_henka looks at this button once the page is built and stops when it is disabled, so a
  // date gets no word-forms pass.
  if (mode == speller_mode::kPage) m.b_henka->SetEnabled(false);
  return block;
}
