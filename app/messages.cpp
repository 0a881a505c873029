#include "app/messages.h"

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "search/kana_conv.h"
#include "store/be_fields.h"

UnicodeString f_lang_text(TfMain& m, const UnicodeString& en, const UnicodeString& jp) {
  return m.disp_mode != 0 ? jp : en;
}

int32_t f_lang_msg(TfMain& m, uint8_t kind, const UnicodeString& en_text, const UnicodeString& en_caption,
                   const UnicodeString& jp_text, const UnicodeString& jp_caption) {
  const UnicodeString text = f_lang_text(m, en_text, jp_text);
  if (kind == 1) {
    return Application->MessageBox(text, f_lang_text(m, en_caption, jp_caption), MB_YESNO | MB_ICONQUESTION);
  }
  ShowMessage(text);
  return 0;
}

UnicodeString f_lang_input(TfMain& m, const UnicodeString& default_text, const UnicodeString& en_caption,
                           const UnicodeString& en_prompt, const UnicodeString& jp_caption,
                           const UnicodeString& jp_prompt) {
  return InputBox(f_lang_text(m, en_caption, jp_caption), f_lang_text(m, en_prompt, jp_prompt), default_text);
}

UnicodeString f_itoa_pad(TfMain&, int32_t value, uint8_t width) {
  // 64 bits so that the most negative 32-bit value has a magnitude too.
  int64_t n = value;
  const bool negative = n < 0;
  if (negative) n = -n;
  UnicodeString digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  const size_t sign = negative ? 1 : 0;
  if (digits.size() + sign < width) digits.insert(0, width - sign - digits.size(), u'0');
  return negative ? u"-" + digits : digits;
}

UnicodeString f_read_nhex(TfMain& m, int n, DataHandle file) {
  // The field is unsigned: a four-byte value with its top bit set must not read as negative.
  const auto value = static_cast<uint32_t>(f_get_be(m, n, file));
  return IntToStr(value) + u"(" + hex_digits(value) + u")";
}
