// The clock, the timer, the media player and the clipboard.
#include <gtest/gtest.h>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/exceptions.h"
#include "platform/forms.h"
#include "platform/mediaplayer.h"
#include "platform/timer.h"
#include "platform/user_actions.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Clock, PinnedClockGivesItsMomentAndStepsOnWhenAsked) {
  PinClock({2026, 12, 31, 23, 59, 58, 500});
  EXPECT_EQ(DateToStr(), u"2026/12/31");
  EXPECT_EQ(TimeToStr(), u"23:59:58");
  // 23 * 3600 + 59 * 60 + 58.5 = 86398.5; the milliseconds count as a fraction.
  EXPECT_DOUBLE_EQ(SecondsSinceMidnight(), 86398.5);
  // Days are numbered from Sunday as 1, so Thursday is 5.
  EXPECT_EQ(ClockNow().day_of_week, 5) << "Thursday";
  // 1500 ms after 23:59:58.500 is exactly midnight, which carries into the day, the month and the
  // year at once.
  AdvanceClock(1500);
  EXPECT_EQ(DateToStr(), u"2027/01/01");
  EXPECT_EQ(MillisecondsSinceMidnight(), 0);
  // A stepping clock lets code that waits on it go on.
  PinClock({2026, 1, 2, 10, 0, 0, 0}, 200);
  double start = SecondsSinceMidnight();
  int polls = 0;
  while (SecondsSinceMidnight() - start < 1.0) ++polls;
  EXPECT_EQ(polls, 4);  // readings at +0.2 … +0.8 s; the one at +1.0 s ends the wait
  // Minutes are "nn", since "mm" is the month. The moment is passed in, so the pinned clock plays
  // no part.
  EXPECT_EQ(FormatMoment(u"yyyy-mm-dd hh:nn:ss.zzz", {2026, 3, 4, 5, 6, 7, 8}), u"2026-03-04 05:06:07.008");
  // The pin outlives the test body, so without this later tests in the same process would go on
  // reading the pinned time.
  UnpinClock();
  EXPECT_FALSE(ClockPinned());
}

TEST(Timer, TickNeverReentersAndShowsEscapingExceptions) {
  TTimer timer(nullptr, u"Timer1");
  // Disabled until the handler is in place, so that ticks are counted from a known start.
  timer.SetEnabled(false);
  timer.SetInterval(1);
  int ticks = 0;
  int depth = 0;
  int deepest = 0;
  timer.OnTimer = [&](TObject*) {
    ++ticks;
    // A nested call would find depth at 1 already and raise deepest to 2.
    deepest = std::max(deepest, ++depth);
    if (ticks == 1) {
      timer.Tick();           // a tick due while this one runs is dropped
      ProcessUserEvents(20);  // so are the clock's ticks while messages are handled here
    }
    // Lowered before the throw below, or the second tick would leave depth at 1 and the third
    // would look nested.
    --depth;
    // The exception must end up in a dialog; if it left ProcessUserEvents, the test would fail
    // there.
    if (ticks == 2) throw Exception(u"drill failed");
  };
  timer.SetEnabled(true);
  ProcessUserEvents(60);
  timer.SetEnabled(false);
  // Only a lower bound, as the number of ticks depends on real time.
  EXPECT_GE(ticks, 2);
  EXPECT_EQ(deepest, 1);
  ASSERT_FALSE(TestDialogs()->Shown().empty());
  EXPECT_EQ(TestDialogs()->Shown()[0].text, u"drill failed");
  int before = ticks;
  ProcessUserEvents(20);
  EXPECT_EQ(ticks, before) << "a disabled timer does not tick";
}

TEST(MediaPlayer, FakeRecordsCallsAndOpeningAMissingFileRaisesAtOnce) {
  TempDir dir;
  const std::string sound = dir.write("v123.mp3", "ID3 fake");
  TForm form(nullptr, u"fMain");
  auto* player = new TMediaPlayer(&form, &form, u"MediaPlayer1");
  EXPECT_THROW(player->Play(), EMCIDeviceError) << "nothing is open yet";
  player->SetFileName(Utf8ToUnicode(sound));
  player->Open();
  player->Play();
  player->Stop();
  player->SetFileName(Utf8ToUnicode(dir.file("missing.mp3")));
  EXPECT_THROW(player->Open(), EMCIDeviceError);
  // The first file had been opened, yet a failed open leaves the player with nothing open.
  EXPECT_FALSE(player->IsOpen());
  // The Play refused before any open is not in the record, while the failed open is.
  EXPECT_EQ(fake_media::Calls(), (std::vector<std::string>{"open " + sound, "play " + sound, "stop " + sound,
                                                            "open " + dir.file("missing.mp3")}));
}

TEST(Clipboard, TextRoundTrips) {
  Clipboard()->SetAsText(u"дом 家");
  EXPECT_TRUE(Clipboard()->HasText());
  EXPECT_EQ(Clipboard()->AsText(), u"дом 家");
}

}  // namespace
