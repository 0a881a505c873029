// Fonts, the base control and the windowed control that holds other controls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/classes.h"
#include "platform/keys.h"

class QWidget;
class TWinControl;
class TPopupMenu;
class ControlBridge;

using TColor = int32_t;
// clang-format off
// name            value (0x00BBGGRR)
constexpr TColor clBlack   = 0x000000;
constexpr TColor clMaroon  = 0x000080;
constexpr TColor clGreen   = 0x008000;
constexpr TColor clNavy    = 0x800000;
constexpr TColor clPurple  = 0x800080;
constexpr TColor clGray    = 0x808080;
constexpr TColor clSilver  = 0xC0C0C0;
constexpr TColor clRed     = 0x0000FF;
constexpr TColor clLime    = 0x00FF00;
constexpr TColor clYellow  = 0x00FFFF;
constexpr TColor clBlue    = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua    = 0xFFFF00;
constexpr TColor clWhite   = 0xFFFFFF;
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);  // the system's face colour
constexpr TColor clWindow  = static_cast<TColor>(0xFF000005);  // the system's window colour
constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);
// clang-format on

// Character-set numbers a font carries; the program reads them back as a language mark.
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t SHIFTJIS_CHARSET = 128;
constexpr uint8_t RUSSIAN_CHARSET = 204;

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (auto s : styles) bits_ |= static_cast<uint8_t>(1u << s);
  }
  constexpr bool Contains(TFontStyle s) const { return (bits_ & (1u << s)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr TFontStyles& operator<<(TFontStyle s) {
    bits_ |= static_cast<uint8_t>(1u << s);
    return *this;
  }
  constexpr TFontStyles& operator>>(TFontStyle s) {
    bits_ &= static_cast<uint8_t>(~(1u << s));
    return *this;
  }
  constexpr bool operator==(const TFontStyles&) const = default;

 private:
  uint8_t bits_ = 0;
};

// A font description: face name, size, style, colour and character set. The face name is kept as
// given even when the machine lacks it (the display falls back to a face that has the glyphs).
// Size is in points, Height in pixels at 96 dpi, negative for a character height as the platform
// gives it: Height = -Size * 96 / 72.
class TFont : public TObject {
 public:
  TFont();
  TFont(const TFont& other);
  TFont& operator=(const TFont& other);  // copies the description and notifies the owner

  const UnicodeString& Name() const { return name_; }
  void SetName(const UnicodeString& name);
  int Size() const;
  void SetSize(int points);
  int Height() const { return height_; }
  void SetHeight(int pixels);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  uint8_t Charset() const { return charset_; }
  void SetCharset(uint8_t charset);
  void Assign(const TFont& other) { *this = other; }

  // Called after every change (the control that owns the font applies it to its widget).
  std::function<void()> OnChange;

 private:
  void changed();
  UnicodeString name_;
  int height_;
  TFontStyles style_;
  TColor color_ = clWindowText;
  uint8_t charset_ = DEFAULT_CHARSET;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
using enum TAlign;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Mouse pointer shapes, for a control or for the whole screen.
enum class TCursor { crDefault, crHourGlass, crArrow, crHandPoint, crIBeam };
using enum TCursor;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char16_t& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// A visible control: name, parent, geometry, alignment, visibility, font, hint and events. Every
// control is made by its owner with its parent: `new TButton(owner, parent, u"b_find")`; the owner
// destroys it. A control's widget holds its state; a control without a parent is not shown.
class TControl : public TComponent {
 public:
  TControl(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const;
  virtual int ClientHeight() const;
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Shown on screen: visible itself and inside a showing parent.
  bool Showing() const;
  bool Enabled() const;
  virtual void SetEnabled(bool enabled);

  // Caption and text are one property of the platform: labels, buttons and forms show it as their
  // caption, edits as their text. Setting it to the text it already holds changes nothing.
  virtual UnicodeString Caption() const;
  virtual void SetCaption(const UnicodeString& caption);
  UnicodeString Text() const { return Caption(); }
  void SetText(const UnicodeString& text) { SetCaption(text); }

  // The control's font. It follows the parent's font until it is set itself (ParentFont false).
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool on);

  TColor Color() const { return color_; }
  void SetColor(TColor color);

  const UnicodeString& Hint() const { return hint_; }
  void SetHint(const UnicodeString& hint);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool on) { show_hint_ = on; }

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  TPopupMenu* PopupMenu() const { return popup_menu_; }
  void SetPopupMenu(TPopupMenu* menu);

  void BringToFront();
  void SendToBack();
  // Paints the control now, even while a long handler holds the window thread.
  void Repaint();
  void Refresh() { Repaint(); }
  void Invalidate();
  void Update() { Repaint(); }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;

  // Runs OnClick now, as the platform's Click does: an exception passes to the caller.
  virtual void Click();

  // The Qt widget behind the control; only the platform layer looks inside it.
  QWidget* Widget() const { return widget_; }

 protected:
  // Derived constructors make their widget in ParentContainer() and hand it over once. (A widget
  // made without a parent is a window, and making it a child afterwards costs a reparenting.)
  void AttachWidget(QWidget* widget);
  QWidget* ParentContainer() const;
  // Applies the font to the widget; called after every font change.
  virtual void FontChanged();
  // Gives the widget its font now when it is due (its parents' first). A widget that is not on
  // screen takes a font change when it shows or when the layer measures it, so that fonts set at
  // start-up, a property at a time and on controls that are not shown, cost nothing until then.
  void SettleFont() const;
  // The parent's font changed: take it over when ParentFont (else keep the own font on the widget).
  void ParentFontChanged(const TFont& parent_font);
  // The widget's geometry changed (resize from the user or from alignment).
  virtual void Resized();
  // Settles a size the control works out late (a label that is not on screen measures its caption
  // only when it shows or its bounds are read); Left, Top, Width and Height call it first.
  virtual void SettleSize() const {}

  // Runs a change of the widget made by code; a widget signal that the change causes then does not
  // count as the user's action (see ControlBridge).
  void CodeChange(const std::function<void()>& change);
  bool InCodeChange() const { return code_change_depth_ > 0; }
  ControlBridge* Bridge() const { return bridge_.get(); }

 private:
  friend class TWinControl;
  friend class ControlBridge;
  void apply_font();
  void show_font() const;

  TWinControl* parent_ = nullptr;
  QWidget* widget_ = nullptr;
  std::unique_ptr<ControlBridge> bridge_;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  TFont font_;
  bool parent_font_ = true;
  bool applying_parent_font_ = false;
  mutable bool font_due_ = false;
  TColor color_ = clBtnFace;
  UnicodeString hint_;
  bool show_hint_ = false;
  TPopupMenu* popup_menu_ = nullptr;
  TCursor cursor_ = TCursor::crDefault;
  int code_change_depth_ = 0;
};

// A control that holds other controls, lays out their alignment and takes the keyboard focus.
class TWinControl : public TControl {
 public:
  TWinControl(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }

  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool on) { tab_stop_ = on; }
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int order) { tab_order_ = order; }

  // Places the aligned children again (done by itself on resize and on every align change).
  void Realign();

  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // The widget that children are placed in (a panel's own area, a group box's inside).
  virtual QWidget* ContainerWidget() const;

 protected:
  void FontChanged() override;
  void Resized() override;
  // Gives a child its bounds and lays out its own children at once, also while it is hidden (the
  // widget toolkit holds a hidden widget's resize back until it is shown, so a handler that reads a
  // hidden page's controls would otherwise see stale sizes).
  static void PlaceChild(TControl* child, int left, int top, int width, int height);

 private:
  friend class TControl;
  void add_child(TControl* child);
  void remove_child(TControl* child);
  std::vector<TControl*> controls_;
  bool tab_stop_ = true;
  int tab_order_ = 0;
  bool realigning_ = false;
};
