// The wall clock: the date, the time and seconds since midnight. Tests pin it to a moment; a
// pinned clock may advance by a fixed step at every reading so that code waiting on the clock
// goes on. Beside it a monotonic clock for measuring waits, which tests pin on its own.
#pragma once

#include <cstdint>

#include "platform/strings.h"

struct ClockMoment {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int day_of_week = 0;  // 1 Sunday .. 7 Saturday; filled in by the clock
};

// The moment now (or the pinned one).
ClockMoment ClockNow();
// Seconds since midnight, with the milliseconds as a fraction.
double SecondsSinceMidnight();
// Milliseconds since midnight.
int64_t MillisecondsSinceMidnight();
// The date as "yyyy/mm/dd" and the time as "hh:nn:ss" (the system's short formats).
UnicodeString DateToStr();
UnicodeString TimeToStr();
// Formats a moment: yyyy, mm, dd, hh, nn, ss, zzz are replaced; other characters stay.
UnicodeString FormatMoment(const UnicodeString& format, const ClockMoment& moment);

// Pins the clock at `moment`; each later reading moves it on by `step_ms` (0: it stands still).
void PinClock(const ClockMoment& moment, int step_ms = 0);
// Moves a pinned clock on by `ms`.
void AdvanceClock(int64_t ms);
void UnpinClock();
bool ClockPinned();

// Milliseconds on a monotonic clock: it only moves forward and does not follow changes of the
// wall clock, so a wait measured on it lasts as long as it should. Its zero is arbitrary.
int64_t MonotonicMilliseconds();
// Pins the monotonic clock at `ms`; it then moves only by AdvanceMonotonicClock.
void PinMonotonicClock(int64_t ms);
void AdvanceMonotonicClock(int64_t ms);
void UnpinMonotonicClock();
bool MonotonicClockPinned();
