#include "platform/nested_wait.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/clock.h"
#include "platform/forms.h"

namespace {

// How often a wait looks at its condition. The loop sleeps in between: no busy waiting. A pinned
// monotonic clock moves only when a test moves it, so the wait then looks at every turn of the loop.
constexpr int kPollMs = 10;

}  // namespace

WaitEnd WaitWithEvents(const std::function<bool()>& done, int64_t cap_ms) {
  if (Application->Terminated()) return WaitEnd::kQuit;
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
  {
    NestedLoop nested([&loop] { loop.quit(); });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  return Application->Terminated() ? WaitEnd::kQuit : end;
}
