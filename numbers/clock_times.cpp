#include "numbers/clock_times.h"

#include <array>

#include "app/main_form.h"
#include "numbers/japanese_reading.h"
#include "numbers/number_checks.h"
#include "numbers/number_pages.h"
#include "numbers/numeral_forms.h"
#include "numbers/numeral_words.h"
#include "numbers/speller_mode.h"

namespace {

// The nouns of a clock time (TimeHeadwords).
constexpr int32_t kHourNoun = 58184;    // час
constexpr int32_t kMinuteNoun = 23699;  // минута
constexpr int32_t kSecondNoun = 46429;  // секунда

// After 2, 3 and 4 the hour takes the genitive singular with the stress on the ending: два часа́.
constexpr int32_t kGenitiveSingular = 10;
constexpr int32_t kHourAfterTwoToFour = 4096 + kGenitiveSingular;

constexpr uint8_t kMasculine = 1, kFeminine = 2;

// The readings of the hours before じ where they differ from the number's reading.
struct HourReading {
  int32_t hour;
  const char16_t* kana;
};
// clang-format off
constexpr std::array<HourReading, 7> kHourReadings = {{
  {4, u"よ"}, {7, u"ひち"}, {9, u"く"}, {14, u"じゅうよ"}, {17, u"じゅうひち"}, {19, u"じゅうく"}, {24, u"にじゅうよ"},
}};
// clang-format on

UnicodeString hour_kana(int32_t hour, const UnicodeString& number_kana) {
  for (const HourReading& r : kHourReadings) {
    if (r.hour == hour) return r.kana;
  }
  return number_kana;
}

// One part of the time spelled in Russian: its digits, its words and the noun after them.
struct RussianPart {
  UnicodeString digits;
  UnicodeString words;
  UnicodeString noun;
};

RussianPart russian_part(TfMain& m, const UnicodeString& text, uint8_t g, int32_t noun) {
  int32_t form = s_num_ru(m, text, u"", g, 0, 0, 0);
  if (noun == kHourNoun && form == kGenitiveSingular) form = kHourAfterTwoToFour;
  return {m.NumDigits, m.NumWords, s_num_form(m, noun, form, 0)};
}

// One part of the time read in Japanese: digits, kanji and kana.
struct JapanesePart {
  UnicodeString digits;
  UnicodeString kanji;
  UnicodeString kana;
};

JapanesePart japanese_part(TfMain& m, const UnicodeString& text, uint8_t counter, uint8_t* code = nullptr) {
  const uint8_t c = s_num_jp(m, text, u"", counter);
  if (code != nullptr) *code = c;
  return {m.NumDigits, m.NumWords, m.NumKana};
}

UnicodeString russian_line(TfMain& m, const UnicodeString& hours, const UnicodeString& minutes,
                           const UnicodeString& seconds, const UnicodeString& separator) {
  const RussianPart h = russian_part(m, hours, kMasculine, kHourNoun);
  const RussianPart min = russian_part(m, minutes, kFeminine, kMinuteNoun);
  UnicodeString digits = h.digits + separator + min.digits;
  UnicodeString words = h.words + u" " + h.noun + u" " + min.words + u" " + min.noun;
  if (!seconds.empty()) {
    const RussianPart s = russian_part(m, seconds, kFeminine, kSecondNoun);
    digits += separator + s.digits;
    words += u" " + s.words + u" " + s.noun;
  }
  return digits + u"<br>" + words;
}

UnicodeString japanese_line(TfMain& m, const UnicodeString& hours, int32_t hour, const UnicodeString& minutes,
                            const UnicodeString& seconds) {
  const JapanesePart h = japanese_part(m, hours, 0);
  uint8_t sound = 0;
  const JapanesePart min = japanese_part(m, minutes, 1, &sound);
  UnicodeString digits = h.digits + u":" + min.digits;
  UnicodeString kanji = h.kanji + u"時" + min.kanji + u"分";
  UnicodeString kana = hour_kana(hour, h.kana) + u"じ " + min.kana + (sound == 0 ? u"ふん" : u"ぷん");
  if (!seconds.empty()) {
    const JapanesePart s = japanese_part(m, seconds, 0);
    digits += u":" + s.digits;
    kanji += s.kanji + u"秒";
    kana += u" " + s.kana + u"びょう";
  }
  return m.JpSpanOpener + digits + u"<br>" + kanji + u" [" + kana + u"]</span>";
}

}  // namespace

UnicodeString s_num_time(TfMain& m, const UnicodeString& hours, const UnicodeString& minutes,
                         const UnicodeString& seconds, const UnicodeString& separator, uint8_t mode) {
  const int32_t h = s_num_range(m, hours, 0, 24);
  const int32_t min = s_num_range(m, minutes, 0, 60);
  const int32_t s = s_num_range(m, seconds, 0, 60);
  if (h == -3 || min == -3 || s == -3 || s == -1) return {};
  if (mode == speller_mode::kPage) m.b_henka->SetEnabled(false);
  UnicodeString body;
  if (seconds.empty()) {
    if (h == -2 && min == -2) return {};
    if (separator == u".") {
      body = s_num_card(m, hours, minutes, mode);
      if (mode == speller_mode::kWordForms) return body;
      body += mode == speller_mode::kPage ? u"<br><br>" : u"<br>";
    }
  }
  if (mode == speller_mode::kWordForms) return {};
  // An hour or minute that is empty or out of range makes no time; a time written with a point
  // keeps the page of its decimal number.
  if (h < 0 || min < 0) return body;
  body += russian_line(m, hours, minutes, seconds, separator);
  if (mode == speller_mode::kPage) body += u"<br>";
  body += u"<br>" + japanese_line(m, hours, h, minutes, seconds);
  if (mode == speller_mode::kPage) m.b_henka->SetEnabled(false);
  return body;
}
