// The Russian alphabet as the renderings of stored words use it: the letters in both cases and the
// vowels. A stored word is lower case with ё folded to е; these tables put capitals and ё back.
#pragma once

#include <string_view>

// clang-format off
// The lower-case letter at index k has its capital at index k of the second row.
inline constexpr std::u16string_view kRuLower   = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
inline constexpr std::u16string_view kRuCapital = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
inline constexpr std::u16string_view kRuVowels  = u"АЕЁИОУЫЭЮЯаеёиоуыэюя";
// clang-format on

inline constexpr char16_t kRuYo = u'ё';
inline constexpr char16_t kRuYoCapital = u'Ё';

// True for the 66 Cyrillic letters of the Russian alphabet (ё and Ё included).
constexpr bool is_ru_letter(char16_t c) {
  return kRuLower.find(c) != std::u16string_view::npos || kRuCapital.find(c) != std::u16string_view::npos;
}
constexpr bool is_ru_vowel(char16_t c) { return kRuVowels.find(c) != std::u16string_view::npos; }
constexpr bool is_ru_capital(char16_t c) { return kRuCapital.find(c) != std::u16string_view::npos; }

// The capital of a lower-case Russian letter; any other character is returned as it is.
constexpr char16_t ru_capital_of(char16_t c) {
  const size_t k = kRuLower.find(c);
  return k == std::u16string_view::npos ? c : kRuCapital[k];
}
