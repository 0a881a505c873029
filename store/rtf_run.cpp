/*
 * Decodes stored codes one unit at a time, tracking the current language so that a switch is
 * written only where the script changes.
 */
#include "store/rtf_run.h"

#include "app/main_form.h"
#include "store/be_fields.h"

namespace {

constexpr int kRussian = 0;
constexpr int kJapanese = 1;

bool is_cyrillic(char16_t c) { return (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451; }

const char* switch_to(int language) { return language == kRussian ? "\\lang1049\\f0" : "\\lang1041\\f1"; }

}  // namespace

std::string rtf_unicode_escape(char16_t unit) {
  return "\\u" + std::to_string(static_cast<int16_t>(unit)) + "\\'20";
}

std::string f_rtf_run(TfMain& m, int language, int count, const uint8_t* codes, int size_flag) {
  std::string rtf;
  int state = language;
  for (int i = 0; i < count && codes != nullptr; ++i) {
    // The unsigned subtraction wraps and the cast keeps the low 16 bits: code 0x4A9E less shift
    // 0xC000 gives U+8A9E.
    const auto unit = static_cast<char16_t>(static_cast<uint32_t>(be_get(codes + 2 * i, 2)) - m.key_shift);
    const int wanted = is_cyrillic(unit) ? kRussian : kJapanese;
    if (wanted != state) {
      rtf += switch_to(wanted);
      // Text that begins in its own language gets no size, even if it switches later.
      if (i == 0 && size_flag == 1) rtf += "\\fs20";
      state = wanted;
    }
    rtf += "\\uc1" + rtf_unicode_escape(unit);
  }
  if (state != language) rtf += switch_to(language);
  return rtf;
}
