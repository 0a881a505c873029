/*
 * Feeds two-byte text codes to f_rtf_run and compares the RTF it returns, with the surrounding
 * text taken as Russian (0) or Japanese (1).
 */
#include "store/rtf_run.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "store/text_codes.h"

namespace {

TEST(RtfRun, EscapesEachCharacterAndSwitchesLanguageWhereTheTextDoes) {
  TfMain m;
  struct Case {
    UnicodeString text;
    int language;
    int size_flag;
    std::string rtf;
  };
  const std::string da = "\\uc1\\u1076\\'20\\uc1\\u1072\\'20";  // да
  const Case cases[] = {
      {u"да", 0, 1, da},  // Cyrillic in Russian text: no switch
      {u"да", 1, 0, "\\lang1049\\f0" + da + "\\lang1041\\f1"},
      {u"да", 1, 1, "\\lang1049\\f0\\fs20" + da + "\\lang1041\\f1"},
      {u"語", 1, 0, "\\uc1\\u-30050\\'20"},  // above U+7FFF: signed, as readers take it
      {u"読", 0, 1, "\\lang1041\\f1\\fs20\\uc1\\u-30035\\'20\\lang1049\\f0"},
      {u"Ёё", 1, 0, "\\lang1049\\f0\\uc1\\u1025\\'20\\uc1\\u1105\\'20\\lang1041\\f1"},
      {u"家да", 0, 1, "\\lang1041\\f1\\fs20\\uc1\\u23478\\'20\\lang1049\\f0" + da},  // \fs20 at the first code only
      {u"", 1, 1, ""},
  };
  for (const Case& c : cases) {
    std::string codes;
    encode_text_codes(c.text, 22, m.key_shift, codes);
    // The length is passed in characters, half the number of bytes in codes.
    EXPECT_EQ(f_rtf_run(m, c.language, static_cast<int>(c.text.size()), reinterpret_cast<const uint8_t*>(codes.data()),
                        c.size_flag),
              c.rtf)
        << UnicodeToUtf8(c.text) << " " << c.language << c.size_flag;
  }
}

}  // namespace
