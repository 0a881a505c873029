/*
 * Serves wall-clock and monotonic readings, each from the system unless a pinned state held in a
 * function-local static replaces it. Wall-clock readings all pass through one function, so every
 * caller, including the string helpers, moves a pinned clock on by its step. The two pins are
 * independent: pinning or advancing one leaves the other alone.
 */
#include "platform/clock.h"

#include <QDateTime>
#include <chrono>

namespace {

struct PinnedClock {
  bool pinned = false;
  QDateTime moment;
  int step_ms = 0;
};

PinnedClock& pinned_clock() {
  static PinnedClock clock;
  return clock;
}

QDateTime to_qt(const ClockMoment& m) {
  return QDateTime(QDate(m.year, m.month, m.day), QTime(m.hour, m.minute, m.second, m.millisecond));
}

ClockMoment from_qt(const QDateTime& t) {
  ClockMoment m;
  m.year = t.date().year();
  m.month = t.date().month();
  m.day = t.date().day();
  m.hour = t.time().hour();
  m.minute = t.time().minute();
  m.second = t.time().second();
  m.millisecond = t.time().msec();
  // Sunday gives 7 % 7 + 1 = 1, Monday 2 and Saturday 7.
  m.day_of_week = t.date().dayOfWeek() % 7 + 1;  // Qt counts Monday 1 .. Sunday 7
  return m;
}

// One reading of the clock; a pinned clock moves on by its step after each.
QDateTime read_clock() {
  PinnedClock& p = pinned_clock();
  if (!p.pinned) return QDateTime::currentDateTime();
  // The value before the step is returned: pinned at 10:00:00.000 with step 250, successive
  // readings give .000, .250, .500.
  QDateTime now = p.moment;
  p.moment = p.moment.addMSecs(p.step_ms);
  return now;
}

UnicodeString two(int v) {
  UnicodeString s = IntToStr(v);
  return s.size() < 2 ? u"0" + s : s;
}

}  // namespace

ClockMoment ClockNow() { return from_qt(read_clock()); }

int64_t MillisecondsSinceMidnight() { return read_clock().time().msecsSinceStartOfDay(); }

double SecondsSinceMidnight() { return static_cast<double>(MillisecondsSinceMidnight()) / 1000.0; }

// Scans left to right, replacing a whole pattern at each position or copying one character. Months
// are "mm" and minutes "nn", so 9:05 under "hh:nn" gives "09:05"; a lone "h" stays as it is.
UnicodeString FormatMoment(const UnicodeString& format, const ClockMoment& m) {
  // clang-format off
  // pattern  value
  struct Field { const char16_t* pattern; UnicodeString text; };
  const Field fields[] = {
    {u"yyyy", IntToStr(m.year)},
    {u"zzz",  (m.millisecond < 100 ? (m.millisecond < 10 ? u"00" : u"0") : u"") + IntToStr(m.millisecond)},
    {u"mm",   two(m.month)},
    {u"dd",   two(m.day)},
    {u"hh",   two(m.hour)},
    {u"nn",   two(m.minute)},
    {u"ss",   two(m.second)},
  };
  // clang-format on
  UnicodeString out;
  size_t i = 0;
  while (i < format.size()) {
    bool matched = false;
    for (const Field& f : fields) {
      UnicodeString pattern = f.pattern;
      if (format.compare(i, pattern.size(), pattern) == 0) {
        out += f.text;
        i += pattern.size();
        matched = true;
        break;
      }
    }
    if (!matched) out.push_back(format[i++]);
  }
  return out;
}

// Date and time strings take separate readings, so a pair of calls can straddle midnight;
// formatting one ClockMoment twice avoids that.
UnicodeString DateToStr() { return FormatMoment(u"yyyy/mm/dd", ClockNow()); }
UnicodeString TimeToStr() { return FormatMoment(u"hh:nn:ss", ClockNow()); }

void PinClock(const ClockMoment& moment, int step_ms) {
  PinnedClock& p = pinned_clock();
  p.pinned = true;
  // The moment's day_of_week is ignored; readings derive it from the date.
  p.moment = to_qt(moment);
  p.step_ms = step_ms;
}

void AdvanceClock(int64_t ms) {
  PinnedClock& p = pinned_clock();
  if (p.pinned) p.moment = p.moment.addMSecs(ms);
}

void UnpinClock() { pinned_clock().pinned = false; }
bool ClockPinned() { return pinned_clock().pinned; }

namespace {
struct PinnedMonotonic {
  bool pinned = false;
  int64_t ms = 0;
};
PinnedMonotonic& pinned_monotonic() {
  static PinnedMonotonic clock;
  return clock;
}
}  // namespace

int64_t MonotonicMilliseconds() {
  const PinnedMonotonic& p = pinned_monotonic();
  // Unlike the wall clock, reading a pinned monotonic clock does not move it.
  if (p.pinned) return p.ms;
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void PinMonotonicClock(int64_t ms) { pinned_monotonic() = {true, ms}; }

void AdvanceMonotonicClock(int64_t ms) {
  PinnedMonotonic& p = pinned_monotonic();
  if (p.pinned) p.ms += ms;
}

void UnpinMonotonicClock() { pinned_monotonic().pinned = false; }
bool MonotonicClockPinned() { return pinned_monotonic().pinned; }
