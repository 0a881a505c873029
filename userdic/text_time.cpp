/*
 * Builds and reshapes short texts by 1-based character positions, and finds a free dictionary
 * number by checking candidates against the rows of lb_dic_num. The text routines return new
 * strings and leave the form untouched.
 */
#include "userdic/text_time.h"

#include "app/main_form.h"
#include "platform/clock.h"
#include "store/string_prims.h"
#include "userdic/dic_row.h"

namespace {

constexpr int kMaxBreaksRemoved = 10;

}  // namespace

UnicodeString f_now_stamp(TfMain& /*m*/) { return FormatMoment(u"yyyymmddhhnnss", ClockNow()); }

// Cuts the stamp at fixed positions, so "20240305140709" becomes "2024/03/05 14:07:09". The
// separators are added whatever the stamp's length.
UnicodeString f_stamp_disp(TfMain& m, const UnicodeString& stamp) {
  return s_copy(m, stamp, 1, 4) + u"/" + s_copy(m, stamp, 5, 2) + u"/" + s_copy(m, stamp, 7, 2) + u" " +
         s_copy(m, stamp, 9, 2) + u":" + s_copy(m, stamp, 11, 2) + u":" + s_copy(m, stamp, 13, 2);
}

UnicodeString replace_line_breaks(TfMain& m, UnicodeString text, const UnicodeString& replacement, int max_breaks) {
  for (int i = 0; i < max_breaks; ++i) {
    // Each pass searches the new text from its start, so a replacement that itself contains CR LF
    // would be found again and use up the passes.
    const int at = s_pos(m, text, u"\r\n");
    if (at == 0) break;
    text = s_copy(m, text, 1, at - 1) + replacement + s_copy(m, text, at + 2, static_cast<int>(text.size()));
  }
  return text;
}

UnicodeString f_del_crlf(TfMain& m, const UnicodeString& text) {
  return replace_line_breaks(m, text, u"", kMaxBreaksRemoved);
}

UnicodeString f_del_paren(TfMain& m, const UnicodeString& text) {
  const int open = s_pos(m, text, u"(");
  if (open == 0) return text;
  const int length = static_cast<int>(text.size());
  UnicodeString kept = s_copy(m, text, 1, open - 1);
  if (open == length) return kept;
  const UnicodeString rest = s_copy(m, text, open + 1, length);
  // The first ")" ends the group even when brackets nest: "a(b(c)d)e" gives "ad)e".
  const int close = s_pos(m, rest, u")");
  if (close > 0) kept += s_copy(m, rest, close + 1, length);
  return kept;
}

int32_t s_dic_free_no(TfMain& m, int n) {
  if (n == 0) return 1;
  const TStrings& rows = m.lb_dic_num->Items();
  // Rows may stand in any order: with n = 3 and numbers 4, 1, 2 the result is 3.
  for (int32_t number = 1; number <= n; ++number) {
    bool used = false;
    for (int i = 0; i < n && i < rows.Count() && !used; ++i) used = dic_row_number(m, rows[i]) == number;
    if (!used) return number;
  }
  return n + 1;
}
