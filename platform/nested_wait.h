// Waiting inside a handler without blocking the window: a nested event loop that handles
// everything but the user's input (timers, repaints, the player, the desktop's requests) until a
// condition holds. The user's clicks and keys wait in the queue and are handled after the handler
// that waits has returned.
#pragma once

#include <cstdint>
#include <functional>

// Why a wait ended.
enum class WaitEnd {
  kDone,    // the condition held
  kCapped,  // the time limit passed on the monotonic clock first
  kQuit,    // the program is ending: the handler should stop its work and return
};

// Runs the nested loop until `done()` is true (checked at once, then every few milliseconds), or
// `cap_ms` have passed on the monotonic clock. A close of the main window granted meanwhile ends
// the wait at once with kQuit and runs when the handler that waits has returned (the platform's
// NestedLoop); a wait begun while the program is ending returns kQuit at once.
WaitEnd WaitWithEvents(const std::function<bool()>& done, int64_t cap_ms);
