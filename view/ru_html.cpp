#include "view/ru_html.h"

#include <iterator>

#include "view/html_escape.h"
#include "view/russian_letters.h"

namespace {

struct PrepositionRow {
  std::u16string_view prefix;  // with its trailing space
  int stressed_letter;         // the letter that carries the stress in the stressed code; 0: none
};

// clang-format off
// The prepositions by code 1 to 13 (the stressed codes are 100 more). The display width of a code
// is the length of its prefix. в, с and к have no vowel: their stressed codes show no prefix.
constexpr PrepositionRow kPrepositions[] = {
  {u"на ",    2},  //  1
  {u"в ",     0},  //  2
  {u"во ",    2},  //  3
  {u"без ",   2},  //  4
  {u"до ",    2},  //  5
  {u"с ",     0},  //  6
  {u"от ",    1},  //  7
  {u"к ",     0},  //  8
  {u"по ",    2},  //  9
  {u"из ",    1},  // 10
  {u"около ", 1},  // 11
  {u"за ",    2},  // 12
  {u"со ",    2},  // 13
};
// clang-format on

constexpr int kPrepositionCount = static_cast<int>(std::size(kPrepositions));
constexpr int kStressedBase = 100;

// The row of a plain (1 to 13) or stressed (101 to 113) code; nullptr for any other code.
const PrepositionRow* preposition_row(int prep) {
  const int plain = prep > kStressedBase ? prep - kStressedBase : prep;
  if (plain < 1 || plain > kPrepositionCount) return nullptr;
  return &kPrepositions[plain - 1];
}

// A stress value above 100 marks the letter ё at the value less 100.
constexpr bool marks_yo(int stress) { return stress > 100; }
constexpr int stress_position(int stress) { return marks_yo(stress) ? stress - 100 : stress; }

const char16_t* span_opener(uint8_t mark) {
  return mark == 1 ? u"<span style='color:red'>" : u"<span style='color:blue'>";
}

}  // namespace

std::vector<MarkedChar> ru_stress_walk(const UnicodeString& word, int stress1, int stress2, uint32_t cap_mask,
                                       bool one_pass) {
  const int p1 = stress_position(stress1);
  int p2 = stress_position(stress2);
  if (p1 == p2) p2 = 0;

  std::vector<MarkedChar> out;
  out.reserve(word.size());
  uint32_t mask = cap_mask;
  int vowels = 0;
  int n = 1;
  for (char16_t c : word) {
    uint8_t mark = 0;
    if (is_ru_letter(c)) {
      if (is_ru_vowel(c)) ++vowels;
      if ((mask & 1u) != 0) c = ru_capital_of(c);
      const bool capital = is_ru_capital(c);
      if (n == p1) {
        mark = 1;
        if (marks_yo(stress1)) c = capital ? kRuYoCapital : kRuYo;
      }
      if (n == p2) {
        mark = 2;
        if (marks_yo(stress2)) c = capital ? kRuYoCapital : kRuYo;
      }
    }
    out.push_back({c, mark});
    mask >>= 1;  // every character takes a bit, letter or not
    ++n;
  }
  // A word of one syllable shows its capitals and ё but no stress.
  if (!one_pass && vowels <= 1) {
    for (MarkedChar& mc : out) mc.mark = 0;
  }
  return out;
}

PrepositionPrefix ru_preposition_prefix(int prep) {
  const PrepositionRow* row = preposition_row(prep);
  if (row == nullptr) return {};
  if (!preposition_takes_stress(prep)) return {PrepositionPrefix::Form::plain, row->prefix, 0};
  if (row->stressed_letter == 0) return {};
  return {PrepositionPrefix::Form::stressed, row->prefix, row->stressed_letter};
}

UnicodeString f_ru_html_stress(TfMain&, const UnicodeString& word, int stress1, int stress2, uint32_t cap_mask,
                               int mode) {
  UnicodeString html;
  for (const MarkedChar& mc : ru_stress_walk(word, stress1, stress2, cap_mask, mode == 1)) {
    const UnicodeString shown = html_escape(UnicodeString(1, mc.c));
    if (mc.mark == 0) {
      html += shown;
    } else {
      html += span_opener(mc.mark) + shown + u"</span>";
    }
  }
  return html;
}

UnicodeString f_ru_html_prep(TfMain& m, const UnicodeString& word, int stress1, int stress2, int prep,
                             uint32_t cap_mask) {
  const bool moved = preposition_takes_stress(prep);
  const UnicodeString body = f_ru_html_stress(m, word, moved ? 0 : stress1, moved ? 0 : stress2, cap_mask, 0);
  const PrepositionPrefix prefix = ru_preposition_prefix(prep);
  switch (prefix.form) {
    case PrepositionPrefix::Form::plain:
      return UnicodeString(prefix.text) + body;
    case PrepositionPrefix::Form::stressed:
      return f_ru_html_stress(m, UnicodeString(prefix.text), prefix.stressed_letter, 0, 0, 1) + body;
    case PrepositionPrefix::Form::none:
      break;
  }
  return body;
}

int f_kind_digit(TfMain&, int prep) {
  const PrepositionRow* row = preposition_row(prep);
  return row == nullptr ? 0 : static_cast<int>(row->prefix.size());
}
