#include "platform/timer.h"

#include <QTimer>

#include "platform/forms.h"

// The toolkit's timer behind a TTimer.
class TimerBridge {
 public:
  explicit TimerBridge(TTimer* owner) {
    QObject::connect(&timer, &QTimer::timeout, &timer, [owner] { owner->Tick(); });
  }
  QTimer timer;
};

TTimer::TTimer(TComponent* owner, const UnicodeString& name)
    : TComponent(owner, name), bridge_(std::make_unique<TimerBridge>(this)) {
  restart();
}

TTimer::~TTimer() = default;

void TTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  restart();
}

void TTimer::SetEnabled(bool on) {
  enabled_ = on;
  restart();
}

void TTimer::restart() {
  bridge_->timer.stop();
  if (enabled_ && interval_ > 0) bridge_->timer.start(interval_);
}

void TTimer::Tick() {
  // A tick due while the handler still runs (it processes messages) is dropped.
  if (ticking_ || !OnTimer) return;
  ticking_ = true;
  Application->Dispatch([this] { OnTimer(this); });
  ticking_ = false;
}
