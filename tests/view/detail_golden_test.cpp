// The detail pages of the sample dictionary, byte for byte as samp2.htm holds them: a noun with
// phrases, examples, translations and a description; a verb with its partner and related word
// reached through an inflected form; an adjective reached through one; a Japanese entry.
#include <gtest/gtest.h>

#include "detail_fixture.h"

namespace {

using DetailGoldenTest = DetailTest;

TEST_F(DetailGoldenTest, Pages) {
  struct Case {
    const char16_t* input;
    bool japanese;
    const char* golden;
  };
  const Case cases[] = {
      {u"стола", false, "noun_stol.htm"},
      {u"читает", false, "verb_chitat.htm"},
      {u"красивой", false, "adjective_krasivyj.htm"},
      {u"家", true, "japanese_ie.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    search(c.input, c.japanese);
    expect_golden_page(m, c.golden);
  }
}

}  // namespace
