// Labels, push buttons and speed buttons.
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/forms.h"
#include "platform/qt_bridge.h"
#include "platform/stdctrls.h"

// Drops each "&" that has a character after it and copies that character as it is, so a doubled
// "&" leaves one and a single "&" at the end stays. "Save && E&xit" becomes "Save & Exit".
UnicodeString StripHotkey(const UnicodeString& caption) {
  UnicodeString out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    out.push_back(caption[i]);
  }
  return out;
}

// ---- TLabel ----

namespace {
// A label's widget, which lets its control fit it before it shows.
class FittingLabel : public QLabel {
 public:
  FittingLabel(TLabel* control, QWidget* parent) : QLabel(parent), control_(control) {}

 protected:
  void showEvent(QShowEvent* event) override {
    // The fit runs before the base handler: a label changed while hidden still has its old size
    // here, because fit() only marked it.
    control_->FitNow();
    QLabel::showEvent(event);
  }

 private:
  TLabel* control_;
};
}  // namespace

TLabel::TLabel(TComponent* owner, TWinControl* parent, const UnicodeString& name) : TControl(owner, parent, name) {
  auto* label = new FittingLabel(this, ParentContainer());
  // Plain text keeps Qt from reading a caption that looks like markup as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  AttachWidget(label);
  Bridge()->click_on_release = true;
  Bridge()->passive_mouse = true;
}

void TLabel::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  static_cast<QLabel*>(Widget())->setText(ToQ(StripHotkey(caption)));
  fit();
}

void TLabel::SetAutoSize(bool on) {
  auto_size_ = on;
  fit();
}

bool TLabel::WordWrap() const { return static_cast<QLabel*>(Widget())->wordWrap(); }

void TLabel::SetWordWrap(bool on) {
  static_cast<QLabel*>(Widget())->setWordWrap(on);
  fit();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Qt::Alignment a = Qt::AlignLeft;
  if (alignment == TAlignment::taRightJustify) a = Qt::AlignRight;
  if (alignment == TAlignment::taCenter) a = Qt::AlignHCenter;
  // setAlignment replaces both directions at once, so the top alignment has to be given again with
  // the horizontal one.
  static_cast<QLabel*>(Widget())->setAlignment(a | Qt::AlignTop);
  fit();
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  fit();
}

// Measuring is put off while the label is not visible, so several changes before it shows cost one
// measurement. The pending mark is settled by showEvent or by SettleSize.
void TLabel::fit() {
  fit_pending_ = true;
  if (Widget() != nullptr && Widget()->isVisible()) FitNow();
}

// Brings a postponed fit up to date for a const caller, hence the const_cast.
void TLabel::SettleSize() const {
  if (fit_pending_) const_cast<TLabel*>(this)->FitNow();
}

void TLabel::FitNow() {
  auto* label = static_cast<QLabel*>(Widget());
  if (!fit_pending_ || label == nullptr) return;
  fit_pending_ = false;
  SettleFont();
  // An aligned label, or one without auto size, keeps its bounds. The pending mark is already
  // cleared by then; SetAutoSize sets it again through fit().
  if (!auto_size_ || Align() != TAlign::alNone) return;
  const QRect box = label->geometry();
  // A wrapping label keeps its width and changes only its height; otherwise both come from the
  // text.
  const QSize size = label->wordWrap() ? QSize(box.width(), label->heightForWidth(box.width())) : label->sizeHint();
  int left = box.left();
  // The edge or centre that the alignment names stays in place. QRect::right() is left + width -
  // 1, hence the + 1: a box at 10 of width 100 with a text 40 wide moves to 110 - 40 = 70, or to
  // 10 + 30 = 40 when centred.
  if (alignment_ == TAlignment::taRightJustify) left = box.right() + 1 - size.width();
  if (alignment_ == TAlignment::taCenter) left = box.left() + (box.width() - size.width()) / 2;
  if (QRect(left, box.top(), size.width(), size.height()) != box) SetBounds(left, box.top(), size.width(), size.height());
}

// ---- TButton ----

TButton::TButton(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* button = new QPushButton(ParentContainer());
  AttachWidget(button);
  // Passing the button as the context object ends the connection when the widget is destroyed.
  QObject::connect(button, &QPushButton::clicked, button, [this] { Application->Dispatch([this] { Click(); }); });
}

void TButton::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  static_cast<QPushButton*>(Widget())->setText(MnemonicToQ(caption));
}

void TButton::SetDefault(bool on) {
  default_ = on;
  static_cast<QPushButton*>(Widget())->setDefault(on);
}

void TButton::Click() {
  // A button with a modal result closes its modal form with that result, then runs its handler.
  if (modal_result_ != mrNone) {
    // Outside a form there is nothing to close, and only the handler runs.
    if (TForm* form = GetParentForm(this)) form->SetModalResult(modal_result_);
  }
  TControl::Click();
}

// ---- TSpeedButton ----

TSpeedButton::TSpeedButton(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TControl(owner, parent, name) {
  auto* button = new QToolButton(ParentContainer());
  // Without a focus policy, a click leaves the keyboard focus in the control that had it.
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  AttachWidget(button);
  QObject::connect(button, &QToolButton::clicked, button, [this] {
    Application->Dispatch([this] {
      if (group_index_ > 0) SetDown(allow_all_up_ ? !Down() : true);
      Click();
    });
  });
}

void TSpeedButton::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  static_cast<QToolButton*>(Widget())->setText(MnemonicToQ(caption));
}

void TSpeedButton::SetFlat(bool on) {
  flat_ = on;
  static_cast<QToolButton*>(Widget())->setAutoRaise(on);
}

bool TSpeedButton::Down() const { return static_cast<QToolButton*>(Widget())->isChecked(); }

void TSpeedButton::SetDown(bool down) {
  auto* button = static_cast<QToolButton*>(Widget());
  // Qt ignores setChecked on a button that is not checkable, so this comes first.
  button->setCheckable(true);
  button->setChecked(down);
  // Only a button going down in a group with a nonzero index releases others. This also ends the
  // recursion below, since SetDown(false) returns here.
  if (!down || group_index_ == 0 || !Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
    // The group is the speed buttons of one parent with the same index. Releasing one does not run
    // its Click, as setChecked does not emit clicked.
    if (other && other != this && other->group_index_ == group_index_) other->SetDown(false);
  }
}
