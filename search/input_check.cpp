#include "search/input_check.h"

#include "app/main_form.h"
#include "app/messages.h"
#include "store/string_prims.h"

namespace {

constexpr char16_t kRussianLetters[] = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

// Shows the over-limit message with the text's length and the limit.
void report_too_long(TfMain& m, int length, int limit) {
  const UnicodeString n = IntToStr(length);
  const UnicodeString max = IntToStr(limit);
  f_lang_msg(m, 0, u"Number of input characters(" + n + u") is over limit max value" + max + u".", u"",
             u"入力文字数(" + n + u")が限界最大値" + max + u"を超えています。", u"");
}

// The position of the last space in positions 2 to limit, 0 when there is none.
int last_space_within(TfMain& m, const UnicodeString& text, int limit) {
  for (int j = limit; j >= 2; --j) {
    if (s_copy(m, text, j, 1) == u" ") return j;
  }
  return 0;
}

}  // namespace

bool holds_russian_letter(TfMain& m, const UnicodeString& text) {
  const int n = static_cast<int>(text.size());
  for (int i = 1; i <= n; ++i) {
    if (s_pos(m, kRussianLetters, s_copy(m, text, i, 1)) > 0) return true;
  }
  return false;
}

void s_input_check(TfMain& m, UnicodeString text) {
  const int length = static_cast<int>(text.size());
  if (length == 0) return;
  const int limit = m.input_max;
  if (length > limit) {
    report_too_long(m, length, limit);
    const int space = last_space_within(m, text, limit);
    if (space > 0) text = s_copy(m, text, 1, space - 1);
    // Putting the text back runs the look-ahead again, which checks the cut text a second time.
    m.eInput->SetText(text);
    if (space == 0) return;
  }
  if (holds_russian_letter(m, text)) {
    m.rbInputMode0->SetChecked(true);
  } else {
    m.rbInputMode1->SetChecked(true);
  }
}
