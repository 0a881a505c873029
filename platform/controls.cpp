#include "platform/controls.h"

#include <QApplication>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/forms.h"
#include "platform/menus.h"
#include "platform/qt_bridge.h"
#include "platform/stdctrls.h"

namespace {

// The platform's default face and size (8 points).
constexpr char16_t kDefaultFace[] = u"Tahoma";
constexpr int kDefaultHeight = -11;
constexpr int kPixelsPerInch = 96;

// Set while a key event that OnKeyPress changed is handed on again: its handlers already ran.
bool g_replaying_key = false;

}  // namespace

// ---- TFont ----

TFont::TFont() : name_(kDefaultFace), height_(kDefaultHeight) {}

TFont::TFont(const TFont& other)
    : TObject(), name_(other.name_), height_(other.height_), style_(other.style_), color_(other.color_),
      charset_(other.charset_) {}

TFont& TFont::operator=(const TFont& other) {
  if (this == &other) return *this;
  name_ = other.name_;
  height_ = other.height_;
  style_ = other.style_;
  color_ = other.color_;
  charset_ = other.charset_;
  changed();
  return *this;
}

void TFont::changed() {
  if (OnChange) OnChange();
}

void TFont::SetName(const UnicodeString& name) {
  name_ = name;
  changed();
}

int TFont::Size() const {
  // Height = -Size * 96 / 72, rounded as the platform rounds (MulDiv).
  int h = height_ < 0 ? -height_ : height_;
  int size = (h * 72 + kPixelsPerInch / 2) / kPixelsPerInch;
  return height_ < 0 ? size : -size;
}

void TFont::SetSize(int points) {
  height_ = -((points * kPixelsPerInch + 36) / 72);
  changed();
}

void TFont::SetHeight(int pixels) {
  height_ = pixels;
  changed();
}

void TFont::SetStyle(TFontStyles style) {
  style_ = style;
  changed();
}

void TFont::SetColor(TColor color) {
  color_ = color;
  changed();
}

void TFont::SetCharset(uint8_t charset) {
  charset_ = charset;
  changed();
}

// ---- conversions ----

QColor ToQColor(TColor color) {
  if (static_cast<uint32_t>(color) & 0xFF000000u) {
    switch (color & 0xFF) {
      case 0x05: return QApplication::palette().color(QPalette::Base);
      case 0x08: return QApplication::palette().color(QPalette::WindowText);
      default: return QApplication::palette().color(QPalette::Window);
    }
  }
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace {
struct KeyPair {
  int qt;
  uint16_t vk;
};
// clang-format off
// Qt key                 virtual key
const KeyPair kKeys[] = {
  {Qt::Key_Backspace,     VK_BACK},
  {Qt::Key_Tab,           VK_TAB},
  {Qt::Key_Return,        VK_RETURN},
  {Qt::Key_Enter,         VK_RETURN},
  {Qt::Key_Shift,         VK_SHIFT},
  {Qt::Key_Control,       VK_CONTROL},
  {Qt::Key_Alt,           VK_MENU},
  {Qt::Key_Escape,        VK_ESCAPE},
  {Qt::Key_Space,         VK_SPACE},
  {Qt::Key_PageUp,        VK_PRIOR},
  {Qt::Key_PageDown,      VK_NEXT},
  {Qt::Key_End,           VK_END},
  {Qt::Key_Home,          VK_HOME},
  {Qt::Key_Left,          VK_LEFT},
  {Qt::Key_Up,            VK_UP},
  {Qt::Key_Right,         VK_RIGHT},
  {Qt::Key_Down,          VK_DOWN},
  {Qt::Key_Insert,        VK_INSERT},
  {Qt::Key_Delete,        VK_DELETE},
};
// clang-format on
}  // namespace

uint16_t VirtualKey(int qt_key) {
  if ((qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) || (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)) {
    return static_cast<uint16_t>(qt_key);
  }
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return static_cast<uint16_t>(VK_F1 + (qt_key - Qt::Key_F1));
  for (const KeyPair& k : kKeys) {
    if (k.qt == qt_key) return k.vk;
  }
  return 0;
}

int QtKey(uint16_t vk) {
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return vk;
  if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
  for (const KeyPair& k : kKeys) {
    if (k.vk == vk) return k.qt;
  }
  return Qt::Key_unknown;
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState s;
  if (modifiers & Qt::ShiftModifier) s << ssShift;
  if (modifiers & Qt::ControlModifier) s << ssCtrl;
  if (modifiers & Qt::AltModifier) s << ssAlt;
  if (buttons & Qt::LeftButton) s << ssLeft;
  if (buttons & Qt::RightButton) s << ssRight;
  if (buttons & Qt::MiddleButton) s << ssMiddle;
  return s;
}

Qt::KeyboardModifiers ModifiersToQt(TShiftState shift) {
  Qt::KeyboardModifiers m = Qt::NoModifier;
  if (shift.Contains(ssShift)) m |= Qt::ShiftModifier;
  if (shift.Contains(ssCtrl)) m |= Qt::ControlModifier;
  if (shift.Contains(ssAlt)) m |= Qt::AltModifier;
  return m;
}

QString MnemonicToQ(const UnicodeString& caption) { return ToQ(caption); }

Qt::CursorShape ToQCursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::crHourGlass: return Qt::WaitCursor;
    case TCursor::crHandPoint: return Qt::PointingHandCursor;
    case TCursor::crIBeam: return Qt::IBeamCursor;
    case TCursor::crDefault:
    case TCursor::crArrow: break;
  }
  return Qt::ArrowCursor;
}

bool Headless() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// ---- ControlBridge ----

ControlBridge::ControlBridge(TControl* control, QWidget* widget) : control_(control), widget_(widget) {
  widget->installEventFilter(this);
}

void ControlBridge::Watch(QWidget* inner) { inner->installEventFilter(this); }

namespace {
TMouseButton mouse_button(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mbRight;
  if (b == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}
}  // namespace

namespace {
bool is_menu_key(TControl* control, TForm* form, TShortCut shortcut) {
  for (TControl* c = control; c; c = c->Parent()) {
    if (c->PopupMenu() && PopupIsShortCut(c->PopupMenu(), shortcut)) return true;
  }
  return form && form->Menu() && form->Menu()->IsShortCut(shortcut);
}
}  // namespace

// Enter and Escape are the form's dialog keys before the focused control sees them: Enter clicks
// the focused button or else the form's default button, Escape its cancel button (a memo keeps
// its Enter). True when a button took the key.
bool is_dialog_key(TWinControl* focused, TForm* form, uint16_t key) {
  if (!form || (key != VK_RETURN && key != VK_ESCAPE)) return false;
  if (key == VK_RETURN && dynamic_cast<TMemo*>(focused)) return false;
  if (auto* button = dynamic_cast<TButton*>(focused); button && key == VK_RETURN) {
    button->Click();
    return true;
  }
  std::vector<TControl*> pending(1, form);
  while (!pending.empty()) {
    TControl* c = pending.back();
    pending.pop_back();
    auto* button = dynamic_cast<TButton*>(c);
    if (button && button->Showing() && button->Enabled() &&
        (key == VK_RETURN ? button->Default() : button->Cancel())) {
      button->Click();
      return true;
    }
    if (auto* win = dynamic_cast<TWinControl*>(c)) {
      for (int i = win->ControlCount() - 1; i >= 0; --i) pending.push_back(win->Controls(i));
    }
  }
  return false;
}

bool ControlBridge::key_event(QObject* watched, QEvent* event, bool down) {
  watched_widget_ = qobject_cast<QWidget*>(watched);
  auto* win = dynamic_cast<TWinControl*>(control_);
  if (!win || g_replaying_key) return false;
  auto* ke = static_cast<QKeyEvent*>(event);
  if (!down && ke->isAutoRepeat()) return false;
  uint16_t key = VirtualKey(ke->key());
  TShiftState shift = ShiftFromQt(ke->modifiers());
  const QString text = ke->text();
  bool eat = false;
  char16_t replacement = 0;
  Application->Dispatch([&] {
    TForm* form = GetParentForm(win);
    // Menu shortcuts come first and take the key, as on the platform.
    if (down && key && is_menu_key(win, form, ShortCut(key, shift))) {
      eat = true;
      return;
    }
    if (down && shift.Empty() && is_dialog_key(win, form, key)) {
      eat = true;
      return;
    }
    TKeyEvent TWinControl::*handler = down ? &TWinControl::OnKeyDown : &TWinControl::OnKeyUp;
    if (form && form != win && form->KeyPreview() && form->*handler && key) (form->*handler)(form, key, shift);
    if (key && win->*handler) (win->*handler)(win, key, shift);
    if (VirtualKey(ke->key()) != 0 && key == 0) eat = true;
    bool preview_press = form && form != win && form->KeyPreview() && form->OnKeyPress;
    if (down && !eat && (win->OnKeyPress || preview_press) && text.size() == 1) {
      char16_t ch = static_cast<char16_t>(text.at(0).unicode());
      const char16_t typed = ch;
      if (preview_press) form->OnKeyPress(form, ch);
      if (ch != 0 && win->OnKeyPress) win->OnKeyPress(win, ch);
      if (ch != typed) {
        eat = true;
        replacement = ch;
      }
    }
  });
  if (replacement != 0 && widget_) {
    // The handler changed the character: hand the new one on in place of the typed one.
    QKeyEvent changed(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(replacement)));
    g_replaying_key = true;
    QCoreApplication::sendEvent(watched_widget_ ? watched_widget_.data() : widget_.data(), &changed);
    g_replaying_key = false;
  }
  return eat;
}

bool ControlBridge::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      // Before the widget's own handling of its showing (a label fits its caption then).
      if (watched == widget_) control_->SettleFont();
      return false;
    case QEvent::Resize:
      control_->Resized();
      if (watched == widget_ && control_->OnResize) Fire(control_->OnResize, control_);
      return false;
    case QEvent::Enter:
      if (watched == widget_) Fire(control_->OnMouseEnter, control_);
      return false;
    case QEvent::Leave:
      if (watched == widget_) Fire(control_->OnMouseLeave, control_);
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      const TMouseEvent& handler =
          event->type() == QEvent::MouseButtonPress ? control_->OnMouseDown : control_->OnMouseUp;
      if (handler) {
        QPoint p = me->position().toPoint();
        TShiftState shift = ShiftFromQt(me->modifiers(), me->buttons() | me->button());
        Application->Dispatch([&] { handler(control_, mouse_button(me->button()), shift, p.x(), p.y()); });
      }
      if (click_on_release && event->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton &&
          static_cast<QWidget*>(watched)->rect().contains(me->position().toPoint())) {
        Fire(control_->OnClick, control_);
      }
      return passive_mouse;
    }
    case QEvent::MouseButtonDblClick:
      Fire(control_->OnDblClick, control_);
      return passive_mouse;
    case QEvent::MouseMove:
      if (control_->OnMouseMove) {
        auto* me = static_cast<QMouseEvent*>(event);
        QPoint p = me->position().toPoint();
        TShiftState shift = ShiftFromQt(me->modifiers(), me->buttons());
        Application->Dispatch([&] { control_->OnMouseMove(control_, shift, p.x(), p.y()); });
      }
      return passive_mouse;
    case QEvent::KeyPress: return key_event(watched, event, true);
    case QEvent::KeyRelease: return key_event(watched, event, false);
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // A compound control's inner widget gets the focus after the control itself: one event.
      auto* win = dynamic_cast<TWinControl*>(control_);
      if (win && watched == widget_) Fire(event->type() == QEvent::FocusIn ? win->OnEnter : win->OnExit, win);
      return false;
    }
    case QEvent::ContextMenu:
      if (TPopupMenu* menu = control_->PopupMenu()) {
        auto* ce = static_cast<QContextMenuEvent*>(event);
        menu->SetPopupComponent(control_);
        QPoint at = ce->globalPos();
        Application->Dispatch([&] { menu->Popup(at.x(), at.y()); });
        return true;
      }
      return false;
    default: return false;
  }
}

void ControlBridge::CodeEdit(TControl* control, const std::function<void()>& change, const TNotifyEvent& event) {
  ControlBridge* bridge = control->Bridge();
  bool outer = !control->InCodeChange();
  if (outer) bridge->change_pending = false;
  control->CodeChange(change);
  if (outer && bridge->change_pending) {
    bridge->change_pending = false;
    Fire(event, control);
  }
}

void ControlBridge::Changed(TControl* control, const TNotifyEvent& event) {
  if (control->InCodeChange()) {
    control->Bridge()->change_pending = true;
    return;
  }
  Fire(event, control);
}

// ---- TControl ----

TControl::TControl(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TComponent(owner, name), parent_(parent) {
  font_.OnChange = [this] {
    if (!applying_parent_font_) parent_font_ = false;
    FontChanged();
  };
  if (parent_) {
    parent_->add_child(this);
    ParentFontChanged(parent_->Font());
  }
}

TControl::~TControl() {
  DestroyComponents();
  if (parent_) parent_->remove_child(this);
  // The widget may already be gone with a Qt parent that was destroyed first.
  QWidget* widget = bridge_ ? bridge_->Alive() : nullptr;
  bridge_.reset();
  delete widget;
}

QWidget* TControl::ParentContainer() const { return parent_ ? parent_->ContainerWidget() : nullptr; }

void TControl::AttachWidget(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(ToQ(Name()));
  bridge_ = std::make_unique<ControlBridge>(this, widget_);
  widget_->setMouseTracking(true);  // moves without a button held reach OnMouseMove too
  // The control gets its bounds from its maker (or its alignment); without this the toolkit would
  // first size every child it shows to its contents, measuring its texts for nothing.
  widget_->setAttribute(Qt::WA_Resized);
  if (QWidget* container = ParentContainer()) {
    if (widget_->parentWidget() != container) widget_->setParent(container);
    // A child shows with its parent; only a hidden one, or one made in a parent already on
    // screen, is told so.
    if (!visible_ || container->isVisible()) widget_->setVisible(visible_);
  }
  apply_font();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_) parent_->remove_child(this);
  parent_ = parent;
  if (parent_) parent_->add_child(this);
  if (widget_) {
    widget_->setParent(ParentContainer());
    if (parent_) widget_->setVisible(visible_);
  }
  if (parent_) ParentFontChanged(parent_->Font());
  if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

// A window's position is read as it was set (geometry()); x() would give its frame's corner.
int TControl::Left() const {
  SettleSize();
  return widget_ ? widget_->geometry().x() : 0;
}
int TControl::Top() const {
  SettleSize();
  return widget_ ? widget_->geometry().y() : 0;
}
int TControl::Width() const {
  SettleSize();
  return widget_ ? widget_->width() : 0;
}
int TControl::Height() const {
  SettleSize();
  return widget_ ? widget_->height() : 0;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!widget_) return;
  widget_->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

int TControl::ClientWidth() const { return Width(); }
int TControl::ClientHeight() const { return Height(); }
void TControl::SetClientWidth(int width) { SetWidth(width + (Width() - ClientWidth())); }
void TControl::SetClientHeight(int height) { SetHeight(height + (Height() - ClientHeight())); }

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
  visible_ = visible;
  if (widget_ && (parent_ || !visible)) widget_->setVisible(visible);
  if (parent_ && align_ != TAlign::alNone) parent_->Realign();
}

bool TControl::Showing() const { return widget_ && widget_->isVisible(); }

bool TControl::Enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled); }

void TControl::SetEnabled(bool enabled) {
  if (widget_) widget_->setEnabled(enabled);
}

UnicodeString TControl::Caption() const { return widget_ ? FromQ(widget_->windowTitle()) : UnicodeString(); }

void TControl::SetCaption(const UnicodeString& caption) {
  if (widget_) widget_->setWindowTitle(ToQ(caption));
}

void TControl::SetParentFont(bool on) {
  parent_font_ = on;
  if (on && parent_) ParentFontChanged(parent_->Font());
}

void TControl::ParentFontChanged(const TFont& parent_font) {
  if (!parent_font_) {
    // The widget may have taken the parent's old font over from the parent's widget.
    apply_font();
    return;
  }
  applying_parent_font_ = true;
  font_ = parent_font;
  applying_parent_font_ = false;
}

void TControl::FontChanged() { apply_font(); }

namespace {

bool same_face(const TFont& a, const TFont& b) {
  return a.Name() == b.Name() && a.Height() == b.Height() && a.Style() == b.Style();
}

QFont to_qfont(const TFont& font) {
  QFont f(ToQ(font.Name()));
  const int h = font.Height();
  if (h != 0) f.setPixelSize(h < 0 ? -h : h);
  f.setBold(font.Style().Contains(fsBold));
  f.setItalic(font.Style().Contains(fsItalic));
  f.setUnderline(font.Style().Contains(fsUnderline));
  f.setStrikeOut(font.Style().Contains(fsStrikeOut));
  return f;
}

}  // namespace

void TControl::apply_font() {
  if (!widget_) return;
  font_due_ = true;
  if (widget_->isVisible()) SettleFont();
}

void TControl::SettleFont() const {
  if (parent_) parent_->SettleFont();
  if (font_due_) show_font();
}

// The toolkit hands a widget's font and palette down to the widgets inside it, so a widget is given
// its control's face only where it differs from the parent control's, and its text colour only
// where it does not show it already: a window of many controls in one font sets it once, and does
// not set it again on every control and then on every control inside it. The colour is the text's
// while the control is enabled; a disabled control shows its text greyed, as the platform draws it.
void TControl::show_font() const {
  font_due_ = false;
  if (parent_ == nullptr || !same_face(font_, parent_->font_)) {
    widget_->setFont(to_qfont(font_));
  } else if (widget_->testAttribute(Qt::WA_SetFont)) {
    widget_->setFont(QFont());  // back to the parent's
  }
  static constexpr QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
  static constexpr QPalette::ColorGroup kEnabledGroups[] = {QPalette::Active, QPalette::Inactive};
  const QColor c = ToQColor(font_.Color());
  QPalette pal = widget_->palette();
  bool shown = true;
  for (QPalette::ColorGroup group : kEnabledGroups) {
    for (QPalette::ColorRole role : kTextRoles) shown = shown && pal.color(group, role) == c;
  }
  if (shown) return;
  for (QPalette::ColorGroup group : kEnabledGroups) {
    for (QPalette::ColorRole role : kTextRoles) pal.setColor(group, role, c);
  }
  widget_->setPalette(pal);
}

void TControl::SetColor(TColor color) {
  color_ = color;
  if (!widget_) return;
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Window, ToQColor(color));
  pal.setColor(QPalette::Base, ToQColor(color));
  widget_->setPalette(pal);
  widget_->setAutoFillBackground(true);
}

void TControl::SetHint(const UnicodeString& hint) {
  hint_ = hint;
  // The hint is plain text: made into markup that shows it as it is.
  if (widget_) widget_->setToolTip(hint.empty() ? QString() : Qt::convertFromPlainText(ToQ(hint), Qt::WhiteSpaceNormal));
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  popup_menu_ = menu;
  if (widget_) widget_->setContextMenuPolicy(menu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

void TControl::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  if (!widget_) return;
  if (cursor == TCursor::crDefault) widget_->unsetCursor();
  else widget_->setCursor(ToQCursor(cursor));
}

void TControl::BringToFront() {
  if (!widget_) return;
  if (widget_->isWindow() && Headless()) return;  // no window manager to ask
  widget_->raise();
  if (widget_->isWindow()) widget_->activateWindow();
}

void TControl::SendToBack() {
  if (widget_) widget_->lower();
}

void TControl::Repaint() {
  if (!widget_) return;
  // A window shown by a handler that works on without returning (the progress window) is not
  // on the screen until the window system has answered its showing: that answer is taken first,
  // handling nothing else (no input, no timers), for a moment at most.
  QWindow* window = widget_->window()->windowHandle();
  if (widget_->isVisible() && window != nullptr && !window->isExposed()) {
    QElapsedTimer waited;
    waited.start();
    constexpr auto kOnlyTheWindowSystem =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    while (!window->isExposed() && waited.elapsed() < 200) QCoreApplication::processEvents(kOnlyTheWindowSystem, 10);
  }
  widget_->repaint();
}

void TControl::Invalidate() {
  if (widget_) widget_->update();
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::Resized() {}

void TControl::CodeChange(const std::function<void()>& change) {
  ++code_change_depth_;
  try {
    change();
  } catch (...) {
    --code_change_depth_;
    throw;
  }
  --code_change_depth_;
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TControl(owner, parent, name) {}

TWinControl::~TWinControl() {
  DestroyComponents();
  // Children owned elsewhere outlive this control: take their widgets out before ours goes.
  for (TControl* child : std::vector<TControl*>(controls_)) {
    child->parent_ = nullptr;
    if (child->widget_) {
      child->widget_->hide();
      child->widget_->setParent(nullptr);
    }
  }
  controls_.clear();
}

QWidget* TWinControl::ContainerWidget() const { return Widget(); }

void TWinControl::add_child(TControl* child) { controls_.push_back(child); }

void TWinControl::remove_child(TControl* child) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), child), controls_.end());
  if (child->Align() != TAlign::alNone) Realign();
}

void TWinControl::SetFocus() {
  if (Widget()) Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  QWidget* focus = QApplication::focusWidget();
  return focus && Widget() && (focus == Widget() || Widget()->isAncestorOf(focus));
}

bool TWinControl::CanFocus() const { return Widget() && Widget()->isEnabled() && Visible(); }

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* child : controls_) child->ParentFontChanged(Font());
}

void TWinControl::Resized() { Realign(); }

void TWinControl::PlaceChild(TControl* child, int left, int top, int width, int height) {
  QWidget* w = child->Widget();
  const QRect bounds(left, top, std::max(width, 0), std::max(height, 0));
  // A child left where it stands lays nothing out again, as a widget on screen is not resized then.
  if (w->geometry() == bounds) return;
  w->setGeometry(bounds);
  if (!w->isVisible()) child->Resized();
}

void TWinControl::Realign() {
  QWidget* area = ContainerWidget();
  if (!area || realigning_) return;
  realigning_ = true;
  QRect r = area->contentsRect();
  int left = r.left(), top = r.top(), width = r.width(), height = r.height();
  auto aligned = [this](TAlign align) {
    std::vector<TControl*> list;
    for (TControl* c : controls_) {
      if (c->Align() == align && c->Visible() && c->Widget()) list.push_back(c);
    }
    return list;
  };
  auto place = [](TControl* c, int l, int t, int w, int h) { PlaceChild(c, l, t, w, h); };

  // The platform's order: top, bottom, left, right, then the client fills what is left. Controls of
  // one alignment keep the order of their positions, counted from their own side.
  struct Side {
    TAlign align;
    bool vertical;  // takes a band of its height across the area (else of its width, down it)
    bool far;       // from the bottom or right edge
  };
  // clang-format off
  static const Side kSides[] = {
    {TAlign::alTop,    true,  false},
    {TAlign::alBottom, true,  true},
    {TAlign::alLeft,   false, false},
    {TAlign::alRight,  false, true},
  };
  // clang-format on
  for (const Side& side : kSides) {
    auto list = aligned(side.align);
    auto edge = [&side](TControl* c) {
      int near = side.vertical ? c->Top() : c->Left();
      int size = side.vertical ? c->Height() : c->Width();
      return side.far ? -(near + size) : near;
    };
    std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) { return edge(a) < edge(b); });
    for (TControl* c : list) {
      int size = side.vertical ? c->Height() : c->Width();
      if (side.vertical) {
        place(c, left, side.far ? top + height - size : top, width, size);
        if (!side.far) top += size;
        height -= size;
      } else {
        place(c, side.far ? left + width - size : left, top, size, height);
        if (!side.far) left += size;
        width -= size;
      }
    }
  }
  for (TControl* c : aligned(TAlign::alClient)) place(c, left, top, width, height);
  realigning_ = false;
}
