// The user's actions, made through the toolkit's input events.
#include "platform/user_actions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTabBar>

#include "platform/comctrls.h"
#include "platform/forms.h"
#include "platform/qt_bridge.h"
#include "platform/stdctrls.h"

namespace {

// The widget that takes mouse input for a control (a list's viewport, else the control's widget).
QWidget* mouse_target(TControl* control) {
  QWidget* w = control->Widget();
  auto* view = qobject_cast<QAbstractScrollArea*>(w);
  if (view == nullptr) return w;
  // A list that has not been on screen yet still has the toolkit's first size for its viewport; a
  // user clicks one that shows, whose viewport fills it: it takes its size as showing would.
  if (view->testAttribute(Qt::WA_PendingResizeEvent)) {
    QResizeEvent resized(view->size(), QSize());
    QApplication::sendEvent(view, &resized);
    view->setAttribute(Qt::WA_PendingResizeEvent, false);
  }
  return view->viewport();
}

void send_mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

// The widget that takes key input for a control (a combo box's line edit, else the widget).
QWidget* key_target(TWinControl* control) {
  QWidget* w = control->Widget();
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) return combo->lineEdit();
  return w;
}

QString key_text(uint16_t key, TShiftState shift) {
  if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return {};
  if (key >= 'A' && key <= 'Z') return QString(QChar(shift.Contains(ssShift) ? key : key + 32));
  if (key >= '0' && key <= '9') return QString(QChar(key));
  switch (key) {
    case VK_SPACE: return QStringLiteral(" ");
    case VK_RETURN: return QStringLiteral("\r");
    case VK_BACK: return QStringLiteral("\b");
    case VK_ESCAPE: return QStringLiteral("\x1b");
    case VK_TAB: return QStringLiteral("\t");
    default: return {};
  }
}

void send_key(QWidget* w, int qt_key, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, qt_key, mods, text);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, qt_key, mods, text);
  QApplication::sendEvent(w, &up);
}

}  // namespace

// Where a click lands: the middle, or for check boxes and radio buttons their mark at the left
// (only the mark and the caption take clicks there).
QPoint click_point(QWidget* w) {
  if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) return QPoint(std::min(6, w->width() - 1), w->height() / 2);
  return w->rect().center();
}

void UserClick(TControl* control) {
  QWidget* w = mouse_target(control);
  QPoint centre = click_point(w);
  send_mouse(w, QEvent::MouseButtonPress, centre, Qt::LeftButton);
  send_mouse(w, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

void UserDoubleClick(TControl* control) {
  QWidget* w = mouse_target(control);
  QPoint centre = w->rect().center();
  send_mouse(w, QEvent::MouseButtonPress, centre, Qt::LeftButton);
  send_mouse(w, QEvent::MouseButtonRelease, centre, Qt::NoButton);
  send_mouse(w, QEvent::MouseButtonDblClick, centre, Qt::LeftButton);
  send_mouse(w, QEvent::MouseButtonRelease, centre, Qt::NoButton);
}

void UserMouseEnter(TControl* control) {
  QWidget* w = control->Widget();
  QPointF at(w->rect().center());
  QEnterEvent e(at, at, QPointF(w->mapToGlobal(at.toPoint())));
  QApplication::sendEvent(w, &e);
}

void UserMouseMove(TControl* control, int x, int y) {
  QWidget* w = mouse_target(control);
  QPoint at(x, y);
  QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void UserKey(TWinControl* control, uint16_t key, TShiftState shift) {
  control->SetFocus();
  send_key(key_target(control), QtKey(key), ModifiersToQt(shift), key_text(key, shift));
}

void UserType(TWinControl* control, const UnicodeString& text) {
  control->SetFocus();
  QWidget* w = key_target(control);
  for (char16_t ch : text) {
    char16_t upper = (ch >= u'a' && ch <= u'z') ? static_cast<char16_t>(ch - 32) : ch;
    int qt_key = Qt::Key_unknown;
    if ((upper >= u'A' && upper <= u'Z') || (ch >= u'0' && ch <= u'9')) qt_key = upper;
    Qt::KeyboardModifiers mods = (ch >= u'A' && ch <= u'Z') ? Qt::ShiftModifier : Qt::NoModifier;
    send_key(w, qt_key, mods, QString(QChar(ch)));
  }
}

void UserSelectItem(TListBox* list, int index) {
  auto* w = static_cast<QListWidget*>(list->Widget());
  QListWidgetItem* item = w->item(index);
  if (!item || !w->isEnabled()) return;
  // As a click on the item: the selection moves (reported once), or a click on the selected item.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  if (QObject* watch = w->findChild<QObject*>(QStringLiteral("list_click_watch"))) QApplication::sendEvent(watch, &press);
  w->setCurrentRow(index);
  Q_EMIT w->itemClicked(item);
}

void UserSelectItem(TComboBox* combo, int index) {
  auto* w = static_cast<QComboBox*>(combo->Widget());
  if (index < 0 || index >= w->count() || !w->isEnabled()) return;
  w->setCurrentIndex(index);
  Q_EMIT w->activated(index);
}

void UserSelectPage(TPageControl* pages, TTabSheet* page) {
  auto* bar = pages->Widget()->findChild<QTabBar*>();
  if (!bar || !page || !page->TabVisible() || !pages->Enabled()) return;
  pages->sync_tabs();  // a page control that is not on screen has not given its bar the tabs yet
  for (int i = 0; pages->VisibleTab(i); ++i) {
    if (pages->VisibleTab(i) != page) continue;
    // A click on the tab, as the user makes it.
    const QPoint at = bar->tabRect(i).center();
    send_mouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send_mouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
}

void UserCloseForm(TForm* form) {
  QCloseEvent e;
  QApplication::sendEvent(form->Widget(), &e);
}

void DesktopEndSession() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
}

void ProcessUserEvents(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, std::max(milliseconds, 1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } while (timer.elapsed() < milliseconds);
}
