#include "view/word_restore.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

TEST(WordRestore, RestoresCapitalsAndYo) {
  TfMain m;
  struct Case {
    UnicodeString word;
    uint32_t mask;
    int16_t pos1;
    int16_t pos2;
    UnicodeString expected;
  };
  const Case cases[] = {
      {u"москва", 0, 0, 0, u"москва"},
      {u"москва", 1, 0, 0, u"Москва"},
      {u"елка", 0, 101, 0, u"ёлка"},
      {u"елка", 1, 101, 0, u"Ёлка"},
      {u"трехэтажный", 0, 0, 103, u"трёхэтажный"},
      {u"елка", 0, 102, 0, u"елка"},                       // ё position on a letter that is not е
      {u"санкт-петербург", 0b1000001, 0, 0, u"Санкт-Петербург"},  // the hyphen takes a bit too
      {u"new york", 0b100001, 0, 0, u"new york"},          // Latin letters keep their case
      {u"", 1, 101, 0, u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnicodeToUtf8(f_word_restore(m, c.word, c.mask, c.pos1, c.pos2)), UnicodeToUtf8(c.expected))
        << UnicodeToUtf8(c.word);
  }
}

}  // namespace
