// Texts and stored Russian words as rich-text escapes, and the headword paragraph file read back.
#include "view/ru_rtf.h"

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "app/startup.h"
#include "platform/forms.h"
#include "platform/rich_text.h"
#include "platform/stdctrls.h"
#include "tests/support/temp_dir.h"
#include "tools/dictbuild/fixture.h"

namespace {

// The escape of one unit as the program writes it.
std::string esc(int n) { return "\\uc1\\u" + std::to_string(n) + "\\'20"; }
// Works on UTF-16 units, not characters, so a surrogate pair gives two escapes. The cast makes
// units above 32767 negative, as rich text expects signed 16-bit numbers: 語 is 35486, and 35486 -
// 65536 = -30050.
std::string esc_text(const UnicodeString& text) {
  std::string out;
  for (char16_t u : text) out += esc(static_cast<int16_t>(u));
  return out;
}

TEST(RuRtf, Escapes) {
  TfMain m;
  // The combining acute U+0301, written after the vowel it marks. Its fallback is a question mark
  // where the letters have a space.
  const std::string acute = "\\u769\\'3f";
  struct Case {
    const char* what;
    std::string actual;
    std::string expected;
  };
  // Style 0 colours the vowels, \cf1 for the first stress and \cf2 for the second, each followed
  // by \cf0. Style 1 puts an accent after the first stress only. Neither marks a word of one
  // vowel. Preposition codes above 100 move the mark to the preposition; 108 writes the bare word
  // without one.
  const Case cases[] = {
      {"д", f_rtf_uni_char(m, u'д'), "\\uc1\\u1076\\'20"},
      {"あ", f_rtf_uni_char(m, u'あ'), "\\uc1\\u12354\\'20"},
      {"語, above 32767, is written signed", f_rtf_uni_char(m, u'語'), "\\uc1\\u-30050\\'20"},
      {"a surrogate pair gives two escapes", f_rtf_uni_text(m, u"𠮟"), "\\uc1\\u-10174\\'20\\uc1\\u-8289\\'20"},
      {"empty text", f_rtf_uni_text(m, u""), ""},
      {"да", f_rtf_uni_text(m, u"да"), "\\uc1\\u1076\\'20\\uc1\\u1072\\'20"},
      {"молоко, style 0", f_ru_rtf_stress(m, u"молоко", 6, 0, 0, 0), esc_text(u"молок") + "\\cf1" + esc(1086) + "\\cf0"},
      {"молоко, style 1", f_ru_rtf_stress(m, u"молоко", 6, 0, 0, 1), esc_text(u"молоко") + acute},
      {"two stresses, style 0", f_ru_rtf_stress(m, u"молоко", 2, 4, 0, 0),
       esc(1084) + "\\cf1" + esc(1086) + "\\cf0" + esc(1083) + "\\cf2" + esc(1086) + "\\cf0" + esc_text(u"ко")},
      {"two stresses, style 1 marks the first", f_ru_rtf_stress(m, u"молоко", 2, 4, 0, 1),
       esc_text(u"мо") + acute + esc_text(u"локо")},
      {"ё and a capital", f_ru_rtf_stress(m, u"елка", 101, 0, 1, 0), "\\cf1" + esc_text(u"Ё") + "\\cf0" + esc_text(u"лка")},
      {"дом, style 0", f_ru_rtf_stress(m, u"дом", 2, 0, 0, 0), esc_text(u"дом")},
      {"дом, style 1", f_ru_rtf_stress(m, u"дом", 2, 0, 0, 1), esc_text(u"дом")},
      {"preposition 1", f_ru_rtf_prep(m, u"лесу", 4, 0, 1, 0, 1), esc_text(u"на лесу") + acute},
      {"preposition 101, style 1", f_ru_rtf_prep(m, u"лесу", 4, 0, 101, 0, 1),
       esc_text(u"на") + acute + esc_text(u" лесу")},
      {"preposition 111, style 0", f_ru_rtf_prep(m, u"дому", 2, 0, 111, 0, 0),
       "\\cf1" + esc_text(u"о") + "\\cf0" + esc_text(u"коло дому")},
      {"preposition 111, style 1", f_ru_rtf_prep(m, u"дому", 2, 0, 111, 0, 1),
       esc_text(u"о") + acute + esc_text(u"коло дому")},
      {"preposition 108", f_ru_rtf_prep(m, u"дому", 2, 0, 108, 0, 0), esc_text(u"дому")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(RuRtf, LongTextsHaveNoLimit) {
  TfMain m;
  const UnicodeString text(3000, u'語');
  const std::string rtf = f_rtf_uni_text(m, text);
  // One escape of this unit takes 16 bytes, so the whole text takes 48000. A fixed buffer or a cut
  // would show in the size.
  EXPECT_EQ(rtf.size(), 3000 * esc(-30050).size());
  // Reading the escapes back must give one unbroken line, without the fallback spaces.
  EXPECT_EQ(RtfToLines("{\\rtf1 " + rtf + "}"), std::vector<UnicodeString>{text});
}

TEST(RuRtf, HeadwordParagraphLoadsInBoldWithTheStressRed) {
  dictbuild::Dictionary d;
  const int32_t id = d.add(dictbuild::RuHeadword{.text = u"Москва'", .pos = 19});
  dictbuild::FixtureInstallation fx(d);
  TfMain m;
  fx.open(m);
  // The head and the target path have to be set before f_rtf_ru_run, which writes its paragraph
  // file to path_sample and returns that path.
  m.rtf_head = kRtfHead;
  m.path_sample = m.install_dir + "sample";
  // The size is given in half-points, so "22" is read back below as 11 points.
  EXPECT_EQ(f_rtf_ru_run(m, id, "22"), m.path_sample);

  TForm form(nullptr, u"fRow");
  auto* row = new TRichEdit(&form, &form, u"re_tan_gen");
  row->LoadFromFile(m.path_sample);
  EXPECT_EQ(row->Text(), u"Москва");
  // The control counts characters from 0, so the stress at character 6 is the red letter at index
  // 5.
  for (int at = 0; at < 6; ++at) {
    row->SetSelStart(at);
    const TFont look = row->SelAttributes();
    EXPECT_TRUE(look.Style().Contains(fsBold)) << at;
    EXPECT_EQ(look.Name(), u"Arial") << at;
    EXPECT_EQ(look.Size(), 11) << at;
    EXPECT_EQ(look.Color() == clRed, at == 5) << at;
  }
}

}  // namespace
