#include "store/rtf_run.h"

namespace {

bool is_cyrillic(char16_t c) { return c >= 0x0400 && c <= 0x04FF; }

}  // namespace

std::string rtf_unicode_escape(char16_t unit) {
  return "\\u" + std::to_string(static_cast<int16_t>(unit)) + "\\'20";
}

std::string f_rtf_run(TfMain& /*m*/, int /*mode*/, int count, const char16_t* run, int /*option*/) {
  std::string rtf = "\\uc1";
  int current = -1;  // 1 Cyrillic, 0 other, -1 before the first character
  for (int i = 0; i < count && run != nullptr; ++i) {
    const int cls = is_cyrillic(run[i]) ? 1 : 0;
    if (cls != current) {
      rtf += cls == 1 ? "\\lang1049\\f0\\fs20 " : "\\lang1041\\f1\\fs20 ";
      current = cls;
    }
    rtf += rtf_unicode_escape(run[i]);
  }
  return rtf;
}
