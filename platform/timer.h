// The timer: fires OnTimer every Interval() milliseconds while enabled and assigned.
#pragma once

#include <memory>

#include "platform/classes.h"
#include "platform/controls.h"

class TimerBridge;

// A tick never re-enters itself: a tick that falls due while OnTimer still runs (say the handler
// processes messages) is dropped. An exception escaping OnTimer is shown and the timer goes on.
class TTimer : public TComponent {
 public:
  TTimer(TComponent* owner, const UnicodeString& name);
  ~TTimer() override;
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // True while OnTimer runs.
  bool Ticking() const { return ticking_; }
  // Runs one tick now as the clock would (skipped if one is running).
  void Tick();

  TNotifyEvent OnTimer;

 private:
  void restart();
  std::unique_ptr<TimerBridge> bridge_;
  int interval_ = 1000;
  bool enabled_ = true;
  bool ticking_ = false;
};
