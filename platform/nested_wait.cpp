#include "platform/nested_wait.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/clock.h"

namespace {

// How often a wait looks at its condition. The loop sleeps in between: no busy waiting. A pinned
// monotonic clock moves only when a test moves it, so the wait then looks at every turn of the loop.
constexpr int kPollMs = 10;

int g_wait_depth = 0;

}  // namespace

bool InNestedWait() { return g_wait_depth > 0; }

WaitEnd WaitWithEvents(const std::function<bool()>& done, int64_t cap_ms) {
  if (done()) return WaitEnd::kDone;
  const int64_t start = MonotonicMilliseconds();
  QEventLoop loop;
  QTimer poll;
  WaitEnd end = WaitEnd::kCapped;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) {
      end = WaitEnd::kDone;
    } else if (MonotonicMilliseconds() - start < cap_ms) {
      return;
    }
    loop.quit();
  });
  poll.start(MonotonicClockPinned() ? 0 : kPollMs);
  ++g_wait_depth;
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  --g_wait_depth;
  return end;
}
