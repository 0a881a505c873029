/*
 * Writes Russian words as rich text by turning the marked characters of ru_stress_walk into
 * escapes, with colour or an accent on the stressed ones. f_rtf_ru_run instead takes the rendering
 * that i_mid2tan1 leaves on the main form and puts it into a paragraph file.
 */
#include "view/ru_rtf.h"

#include "app/main_form.h"
#include "exchange/rtf_para_file.h"
#include "store/rtf_run.h"
#include "view/headword_text.h"
#include "view/ru_html.h"

namespace {

// Mode 11, for example, is style 1 with the monosyllable rule off.
constexpr int kOnePassModes = 10;  // f_ru_rtf_stress modes from here draw the marks whatever the word

// It carries no fallback count of its own: the count of 1 written with the letter before it still
// holds.
constexpr const char* kAcute = "\\u769\\'3f";  // U+0301 with "?" as its fallback

const char* colour_of(uint8_t mark) { return mark == 1 ? "\\cf1" : "\\cf2"; }

}  // namespace

std::string f_rtf_uni_char(TfMain&, char16_t unit) { return "\\uc1" + rtf_unicode_escape(unit); }

std::string f_rtf_uni_text(TfMain& m, const UnicodeString& text) {
  std::string rtf;
  for (char16_t unit : text) rtf += f_rtf_uni_char(m, unit);
  return rtf;
}

std::string f_ru_rtf_stress(TfMain& m, const UnicodeString& word, int stress1, int stress2, uint32_t cap_mask,
                            int mode) {
  const bool one_pass = mode >= kOnePassModes;
  const int style = one_pass ? mode - kOnePassModes : mode;
  std::string rtf;
  for (const MarkedChar& mc : ru_stress_walk(word, stress1, stress2, cap_mask, one_pass)) {
    const std::string shown = f_rtf_uni_char(m, mc.c);
    if (mc.mark == 0) {
      rtf += shown;
    } else if (style == 0) {
      rtf += colour_of(mc.mark) + shown + "\\cf0";
    } else {
      rtf += shown;
      if (mc.mark == 1) rtf += kAcute;
    }
  }
  return rtf;
}

std::string f_ru_rtf_prep(TfMain& m, const UnicodeString& word, int stress1, int stress2, int prep,
                          uint32_t cap_mask, int style) {
  const bool moved = preposition_takes_stress(prep);
  const std::string body = f_ru_rtf_stress(m, word, moved ? 0 : stress1, moved ? 0 : stress2, cap_mask, style);
  const PrepositionPrefix prefix = ru_preposition_prefix(prep);
  switch (prefix.form) {
    case PrepositionPrefix::Form::plain:
      return f_rtf_uni_text(m, UnicodeString(prefix.text)) + body;
    case PrepositionPrefix::Form::stressed:
      // A prefix such as "на " has a single vowel, so without the added 10 the monosyllable rule
      // would remove its stress mark.
      return f_ru_rtf_stress(m, UnicodeString(prefix.text), prefix.stressed_letter, 0, 0, style + kOnePassModes) +
             body;
    case PrepositionPrefix::Form::none:
      break;
  }
  return body;
}

AnsiString f_rtf_ru_run(TfMain& m, int32_t id, const AnsiString& size) {
  // The returned plain text is dropped; the call is made for cur_word_rtf, which mode 8 fills with
  // the coloured form.
  i_mid2tan1(m, id, 8);
  return f_rtf_para_file(m, m.cur_word_rtf, 0, size);
}
