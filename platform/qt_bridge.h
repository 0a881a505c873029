// Inside the platform layer only: conversions between the layer's types and Qt's, and the bridge
// that turns a widget's input events into the control's events.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/controls.h"
#include "platform/forms.h"

inline QString ToQ(const UnicodeString& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
inline UnicodeString FromQ(const QString& text) {
  return UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}
inline QString PathToQ(const std::string& path) {
  return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}
inline std::string PathFromQ(const QString& path) { return path.toUtf8().toStdString(); }

// A platform colour (0x00BBGGRR, or a system colour with the top byte set) as Qt's.
QColor ToQColor(TColor color);
// Qt's key code as the platform's virtual-key code (0 for keys the program has no name for).
uint16_t VirtualKey(int qt_key);
// Qt's key code for a platform virtual-key code.
int QtKey(uint16_t virtual_key);
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
Qt::KeyboardModifiers ModifiersToQt(TShiftState shift);
// The toolkit's shape of a pointer.
Qt::CursorShape ToQCursor(TCursor cursor);
// True on the headless display used by tests (it has no window manager to raise windows).
bool Headless();
// A caption with the platform's "&" mnemonics as Qt writes them (the same marks; "&&" kept).
QString MnemonicToQ(const UnicodeString& caption);

// Gives the application the program's widget style (style.cpp); once, after the toolkit starts.
void UseProgramStyle();

// Runs the item of a pop-up menu whose shortcut this is; true when one ran (menus.cpp).
bool PopupIsShortCut(TPopupMenu* menu, uint32_t shortcut);

// Runs a handler as an event of the user: exceptions are shown by the application.
inline void Fire(const TNotifyEvent& event, TObject* sender) {
  if (event) Application->Dispatch([&] { event(sender); });
}

// Watches a control's widget: resize, mouse, keys, focus and context menu become the control's
// events. It is the widget's only filter and lives as long as the control.
class ControlBridge : public QObject {
 public:
  ControlBridge(TControl* control, QWidget* widget);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Also watch `inner` (the focus widget of a compound control, the inside of a container).
  void Watch(QWidget* inner);
  // The control's widget while it exists.
  QWidget* Alive() const { return widget_.data(); }
  // Labels and panels: a press and release over the widget is a click.
  bool click_on_release = false;
  // Widgets that take no mouse input of their own (labels, panels, group boxes, pages, forms):
  // their mouse events stop here instead of passing on to the control beneath, so that a click
  // is the click of the control it lands on only.
  bool passive_mouse = false;

  // Runs a change of the widget made by code. When the change makes the widget signal a change
  // (see Changed), `event` fires once afterwards. It fires as the platform's edit controls fire
  // it, through a window message: an exception escaping it is shown, and the setter returns.
  static void CodeEdit(TControl* control, const std::function<void()>& change, const TNotifyEvent& event);
  // Runs a change made by code that fires no event at all.
  static void Silent(TControl* control, const std::function<void()>& change) { control->CodeChange(change); }
  // The widget signalled a change: during CodeEdit it is noted, else it was the user's and
  // `event` fires through the exception display.
  static void Changed(TControl* control, const TNotifyEvent& event);
  static bool InCode(const TControl* control) { return control->InCodeChange(); }
  bool change_pending = false;

 private:
  bool key_event(QObject* watched, QEvent* event, bool down);
  TControl* control_;
  QPointer<QWidget> widget_;
  QPointer<QWidget> watched_widget_;
};
