#include "platform/nested_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/forms.h"

namespace {

// How often a wait looks at its condition. The loop sleeps in between: no busy waiting. A pinned
// monotonic clock moves only when a test moves it, so the wait then looks at every turn of the loop.
constexpr int kPollMs = 10;

// The user's input, which a wait holds back: what a click, a key or the pointer does.
constexpr std::array kUserInput = {
    QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseMove,
    QEvent::Wheel,            QEvent::KeyPress,           QEvent::KeyRelease,          QEvent::Shortcut,
    QEvent::ContextMenu,      QEvent::InputMethod,        QEvent::TouchBegin,          QEvent::TouchUpdate,
    QEvent::TouchEnd,         QEvent::TouchCancel,        QEvent::TabletPress,         QEvent::TabletRelease,
    QEvent::TabletMove,       QEvent::Enter,              QEvent::Leave,
};

bool is_user_input(QEvent::Type type) {
  return std::find(kUserInput.begin(), kUserInput.end(), type) != kUserInput.end();
}

// Holds the user's input back while it lives and hands it on, in order, when it goes: the events
// are posted again to their receivers, so that they are handled once the handler that waits has
// returned. The toolkit's own way of leaving out user input would hold back the desktop's close
// request too, which must end the wait at once.
class UserInputHold : public QObject {
 public:
  UserInputHold() { QCoreApplication::instance()->installEventFilter(this); }
  ~UserInputHold() override {
    QCoreApplication::instance()->removeEventFilter(this);
    for (Held& held : held_) {
      if (held.receiver) QCoreApplication::postEvent(held.receiver, held.event.release());
    }
  }
  UserInputHold(const UserInputHold&) = delete;
  UserInputHold& operator=(const UserInputHold&) = delete;

  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!is_user_input(event->type())) return false;
    held_.push_back({receiver, std::unique_ptr<QEvent>(event->clone())});
    return true;
  }

 private:
  struct Held {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
  };
  std::vector<Held> held_;
};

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
    UserInputHold hold;
    // A close of the main window meanwhile ends the wait; the close runs once the handler returned.
    NestedLoop nested([&loop] { loop.quit(); });
    loop.exec();
  }
  return Application->Terminated() ? WaitEnd::kQuit : end;
}
