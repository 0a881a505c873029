#include "store/rtf_run.h"

#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

TEST(RtfRun, WritesEachCharacterAsAUnicodeEscapeWithTheLanguageOfItsRun) {
  TfMain m;
  const UnicodeString text = u"да家и";
  EXPECT_EQ(f_rtf_run(m, 1, static_cast<int>(text.size()), text.data(), 0),
            "\\uc1\\lang1049\\f0\\fs20 \\u1076\\'20\\u1072\\'20"
            "\\lang1041\\f1\\fs20 \\u23478\\'20"
            "\\lang1049\\f0\\fs20 \\u1080\\'20");
  EXPECT_EQ(f_rtf_run(m, 1, 2, text.data(), 0), "\\uc1\\lang1049\\f0\\fs20 \\u1076\\'20\\u1072\\'20");
  EXPECT_EQ(f_rtf_run(m, 1, 0, text.data(), 0), "\\uc1");
  const UnicodeString kanji = u"語";
  EXPECT_EQ(f_rtf_run(m, 1, 1, kanji.data(), 0), "\\uc1\\lang1041\\f1\\fs20 \\u-30050\\'20")
      << "readers take the number as signed 16 bits";
}

}  // namespace
