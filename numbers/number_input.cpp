#include "numbers/number_input.h"

#include <optional>

#include "app/main_form.h"
#include "numbers/clock_times.h"
#include "numbers/dates.h"
#include "numbers/number_pages.h"
#include "numbers/ordinal_readings.h"
#include "numbers/speller_mode.h"
#include "search/history.h"
#include "view/page_files.h"

namespace {

constexpr size_t kMaxGroupPasses = 10;  // separated groups read after the first one
constexpr int kDetailPage = 1;          // s_samp_page kind: samp2.htm in wbTrans

struct Split {
  UnicodeString before;
  UnicodeString after;
};

// The text before and after the first `sep`; nullopt when there is none.
std::optional<Split> split_at(const UnicodeString& text, char16_t sep) {
  const size_t at = text.find(sep);
  if (at == UnicodeString::npos) return std::nullopt;
  return Split{text.substr(0, at), text.substr(at + 1)};
}

bool has(const UnicodeString& text, char16_t c) { return text.find(c) != UnicodeString::npos; }

// The position (from 1) of the first `sep` in text, 0 when there is none.
size_t position_of(const UnicodeString& text, char16_t sep) {
  const size_t at = text.find(sep);
  return at == UnicodeString::npos ? 0 : at + 1;
}

// Groups of three digits read off the separators: the digits of the whole number, and what follows
// the last group (the decimals after a point, or for a date what follows the day).
struct Groups {
  UnicodeString whole;
  UnicodeString tail;
  bool date = false;
};

// Reads the groups of rest (which holds `sep`) onto whole: each separator must stand after exactly
// three digits and the last group must have three digits, else nullopt; at most kMaxGroupPasses
// separators. With allow_date, a first separator after two digits makes a date day.month.year. With
// end_at_point, a "." after the third digit of the last group starts the decimals.
std::optional<Groups> read_groups(UnicodeString whole, UnicodeString rest, char16_t sep, bool allow_date,
                                  bool end_at_point) {
  size_t q = position_of(rest, sep);
  for (size_t pass = 0; pass < kMaxGroupPasses; ++pass) {
    if (q != 4) {
      if (allow_date && pass == 0 && q == 3) return Groups{whole, rest, true};
      return std::nullopt;
    }
    whole += rest.substr(0, 3);
    rest = rest.substr(4);
    q = position_of(rest, sep);
    if (q != 0) continue;
    if (end_at_point && has(rest, u'.')) {
      if (position_of(rest, u'.') != 4) return std::nullopt;
      return Groups{whole + rest.substr(0, 3), rest.substr(4)};
    }
    if (rest.size() != 3) return std::nullopt;
    return Groups{whole + rest, UnicodeString()};
  }
  return std::nullopt;
}

UnicodeString clock_time(TfMain& m, const UnicodeString& text, uint8_t mode) {
  const Split hours = *split_at(text, u':');
  const std::optional<Split> minutes = split_at(hours.after, u':');
  if (!minutes) return s_num_time(m, hours.before, hours.after, u"", u":", mode);
  if (has(minutes->after, u':')) return {};
  return s_num_time(m, hours.before, minutes->before, minutes->after, u":", mode);
}

UnicodeString date(TfMain& m, const UnicodeString& text, uint8_t mode) {
  const Split year = *split_at(text, u'/');
  const std::optional<Split> month = split_at(year.after, u'/');
  if (!month) return s_num_date(m, year.before, year.after, u"", mode);
  if (has(month->after, u'/')) return {};
  return s_num_date(m, year.before, month->before, month->after, mode);
}

UnicodeString point_number(TfMain& m, const UnicodeString& text, uint8_t mode) {
  const Split s = *split_at(text, u'.');
  if (s.after.empty()) return s_num_card(m, s.before, u"", mode);
  if (!has(s.after, u'.')) {
    if (s.before.size() <= 3 && s.after.size() == 3) return s_num_dec(m, s.before, s.after, mode);
    if (s.after.size() == 2) return s_num_time(m, s.before, s.after, u"", u".", mode);
    return s_num_card(m, s.before, s.after, mode);
  }
  const std::optional<Groups> g = read_groups(s.before, s.after, u'.', true, false);
  if (!g) return {};
  if (!g->date) return s_num_card(m, g->whole, u"", mode);
  // day.month.year: the month is the two digits after the day.
  const UnicodeString year = g->tail.substr(3);
  if (has(year, u'.')) return {};
  return s_num_date(m, year, g->tail.substr(0, 2), s.before, mode);
}

UnicodeString comma_number(TfMain& m, const UnicodeString& text, uint8_t mode) {
  const Split s = *split_at(text, u',');
  if (has(s.after, u',')) {
    const std::optional<Groups> g = read_groups(s.before, s.after, u',', false, true);
    return g ? s_num_card(m, g->whole, g->tail, mode) : UnicodeString();
  }
  if (has(s.after, u'.')) {
    // A comma thousands separator and a decimal point: 1,234.5.
    if (position_of(s.after, u'.') != 4) return {};
    return s_num_card(m, s.before + s.after.substr(0, 3), s.after.substr(4), mode);
  }
  if (has(s.before, u'.')) {
    // Point thousands separators and a decimal comma: 1.234.567,89.
    const Split whole = *split_at(s.before, u'.');
    if (!has(whole.after, u'.')) {
      return whole.after.size() == 3 ? s_num_card(m, whole.before + whole.after, s.after, mode) : UnicodeString();
    }
    const std::optional<Groups> g = read_groups(whole.before, whole.after, u'.', false, false);
    return g ? s_num_card(m, g->whole, s.after, mode) : UnicodeString();
  }
  if (s.before.size() <= 3 && s.after.size() == 3) return s_num_dec(m, s.before, s.after, mode);
  return s_num_card(m, s.before, s.after, mode);
}

// The longest beginning of text that is an optional sign and digits.
size_t number_length(const UnicodeString& text) {
  size_t n = 0;
  if (!text.empty() && (text[0] == u'+' || text[0] == u'-')) n = 1;
  while (n < text.size() && text[n] >= u'0' && text[n] <= u'9') ++n;
  return n;
}

UnicodeString integer_with_ending(TfMain& m, const UnicodeString& text, uint8_t mode) {
  const size_t n = number_length(text);
  if (n == 0) return {};
  const UnicodeString number = text.substr(0, n);
  if (n < text.size()) {
    // 5-й and 5й have the same ending.
    const UnicodeString ending = text.substr(text[n] == u'-' ? n + 1 : n);
    if (!ending.empty()) {
      const UnicodeString page = s_num_ord(m, number, ending, mode);
      if (!page.empty()) return page;
    }
  }
  return s_num_card(m, number, u"", mode);
}

}  // namespace

UnicodeString s_num_conv(TfMain& m, const UnicodeString& text, uint8_t mode) {
  if (has(text, u':')) return clock_time(m, text, mode);
  if (has(text, u'/')) return date(m, text, mode);
  if (has(text, u',')) return comma_number(m, text, mode);
  if (has(text, u'.')) return point_number(m, text, mode);
  return integer_with_ending(m, text, mode);
}

uint8_t s_num_page(TfMain& m, const UnicodeString& text) {
  const UnicodeString body = s_num_conv(m, text, speller_mode::kPage);
  if (body.empty()) return 0;
  // The page is written first: when it cannot be, the file error ends the call and the window
  // still says what it showed before.
  s_samp_page(m, m.PageHead + u"<p class=MsoNormal>" + body + u"</p></body></html>", kDetailPage);
  m.cur_hin_code = u"40";
  m.num_page_text = text;
  m.b_detail->SetEnabled(false);
  m.b_voice->SetEnabled(false);
  m.PageControl3->SetActivePage(m.ts_detail);
  return 1;
}

UnicodeString s_num_henka(TfMain& m, const UnicodeString& text) {
  if (s_num_page(m, text) == 0) return {};
  if (!m.b_henka->Enabled()) return {};
  s_history_add(m, text, 0);
  return s_num_conv(m, text, speller_mode::kWordForms);
}
