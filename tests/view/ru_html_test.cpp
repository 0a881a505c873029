// Stored Russian words on a page: capitals, ё, coloured stress and preposition prefixes.
#include "view/ru_html.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

const UnicodeString kRed = u"<span style='color:red'>";
const UnicodeString kBlue = u"<span style='color:blue'>";
const UnicodeString kEnd = u"</span>";

TEST(RuHtml, RendersStoredWords) {
  TfMain m;
  struct Case {
    const char* what;
    UnicodeString word;
    // Positions count from 1. A value above 100 means ё at that value less 100: with 101, the е of
    // елка is written as ё and coloured. In a word of one vowel the letter still changes, but gets
    // no colour.
    int stress1, stress2;
    // Bit 0 is the first character. In санкт-петербург the hyphen is character 6 and uses bit 5,
    // so the capital П, character 7, needs bit 6: 0b1000001.
    uint32_t mask;
    // Codes from 1 put a preposition before the word; 100 more moves the stress onto it and the
    // word loses its own. With 102 neither a prefix nor a stress is written. 14 names no
    // preposition, so the word keeps its stress.
    int prep;
    UnicodeString expected;
  };
  const Case cases[] = {
      {"red stress", u"молоко", 6, 0, 0, 0, u"молок" + kRed + u"о" + kEnd},
      {"red and blue", u"молоко", 2, 6, 0, 0, u"м" + kRed + u"о" + kEnd + u"лок" + kBlue + u"о" + kEnd},
      {"equal positions draw red only", u"молоко", 4, 4, 0, 0, u"мол" + kRed + u"о" + kEnd + u"ко"},
      {"stress on a non-letter", u"санкт-петербург", 6, 0, 0, 0, u"санкт-петербург"},
      {"monosyllable", u"дом", 2, 0, 0, 0, u"дом"},
      {"monosyllable with a capital", u"дом", 2, 0, 1, 0, u"Дом"},
      {"ё at 101", u"елка", 101, 0, 0, 0, kRed + u"ё" + kEnd + u"лка"},
      {"Ё at 101", u"елка", 101, 0, 1, 0, kRed + u"Ё" + kEnd + u"лка"},
      {"ё of a monosyllable", u"еж", 101, 0, 0, 0, u"ёж"},
      {"the hyphen takes a mask bit", u"санкт-петербург", 2, 10, 0b1000001, 0,
       u"С" + kRed + u"а" + kEnd + u"нкт-Пет" + kBlue + u"е" + kEnd + u"рбург"},
      {"Москва", u"москва", 6, 0, 1, 0, u"Москв" + kRed + u"а" + kEnd},
      {"preposition 1", u"лесу", 4, 0, 0, 1, u"на лес" + kRed + u"у" + kEnd},
      {"preposition 101", u"лесу", 4, 0, 0, 101, u"н" + kRed + u"а" + kEnd + u" лесу"},
      {"preposition 101 drops the word's ё", u"елку", 101, 0, 0, 101, u"н" + kRed + u"а" + kEnd + u" елку"},
      {"preposition 111", u"дома", 2, 0, 0, 111, kRed + u"о" + kEnd + u"коло дома"},
      {"preposition 102", u"лесу", 4, 0, 0, 102, u"лесу"},
      {"preposition 14", u"лесу", 4, 0, 0, 14, u"лес" + kRed + u"у" + kEnd},
      {"markup in a user word", u"а<б>&в", 1, 0, 0, 0, u"а&lt;б&gt;&amp;в"},
  };
  for (const Case& c : cases) {
    // The function takes the preposition before the mask, the other way round from the table.
    EXPECT_EQ(UnicodeToUtf8(f_ru_html_prep(m, c.word, c.stress1, c.stress2, c.prep, c.mask)),
              UnicodeToUtf8(c.expected))
        << c.what;
  }
}

TEST(RuHtml, ModeOneMarksEvenAMonosyllable) {
  TfMain m;
  EXPECT_EQ(f_ru_html_stress(m, u"дом", 2, 0, 0, 1), u"д" + kRed + u"о" + kEnd + u"м");
  EXPECT_EQ(f_ru_html_stress(m, u"дом", 2, 0, 0, 0), u"дом");
}

TEST(RuHtml, PrepositionWidths) {
  TfMain m;
  // Each width includes the space after the preposition: на gives 3, в gives 2 and около gives 6.
  const int widths[] = {3, 2, 3, 4, 3, 2, 3, 2, 3, 3, 6, 3, 3};  // на в во без до с от к по из около за со
  for (int code = 1; code <= 13; ++code) {
    EXPECT_EQ(f_kind_digit(m, code), widths[code - 1]) << code;
    EXPECT_EQ(f_kind_digit(m, code + 100), widths[code - 1]) << code + 100;
  }
  // The codes just outside both ranges, 1 to 13 and 101 to 113.
  for (int code : {0, 14, 100, 114, -1}) EXPECT_EQ(f_kind_digit(m, code), 0) << code;
}

}  // namespace
