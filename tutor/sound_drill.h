// The sound drill: on the tutor's 200 ms timer each tick takes one item of the list shown (at
// random or in list order, under the exercise filter), looks it up in the main window and plays
// its recording with those of its translations, at the intervals of the main window's
// sound-exercise settings (read afresh at every tick). The history lists take the drill's
// searches only where the settings ask for it.
#pragma once

#include <cstdint>

#include "platform/strings.h"

class TfTutor;

// Stops the drill: "START" back at the end of the button's caption, the settings button enabled,
// the timer off.
void t_snd_stop(TfTutor& t);

// Plays the word the last search showed (it stands in eInput) with its translations; returns 1
// when the word and at least one translation had a sound, else 0 (nothing is played then, and the
// first translation is shown).
int t_snd_play(TfTutor& t);

// Searches `text` in its own language (Russian when it holds a Russian letter, else Japanese) and,
// when that search offered a sound, plays it and waits n seconds. A recording that cannot be
// played is reported once and ends the drill (snd_abort).
void t_snd_word(TfTutor& t, const UnicodeString& text, int n);

// Seconds since midnight of the local time.
int32_t s_time_sec();

// Waits n seconds without blocking the window: until n seconds have passed on the monotonic
// clock and s_time_sec has reached its target (which passes midnight), or at most n + 5 seconds.
// False when the wait ended because the program is closing.
bool s_wait_sec(int n);
