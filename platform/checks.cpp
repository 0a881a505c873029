// Check boxes, radio buttons, group boxes and radio groups.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt_bridge.h"
#include "platform/stdctrls.h"

// ---- TCheckBox ----

namespace {
QCheckBox* check_box(const TCheckBox* c) { return static_cast<QCheckBox*>(c->Widget()); }
}  // namespace

TCheckBox::TCheckBox(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* box = new QCheckBox(ParentContainer());
  AttachWidget(box);
  // `clicked` comes only from the user; a change from code fires OnClick in SetChecked.
  QObject::connect(box, &QCheckBox::clicked, box, [this] { Fire(OnClick, this); });
}

void TCheckBox::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  check_box(this)->setText(MnemonicToQ(caption));
}

bool TCheckBox::Checked() const { return check_box(this)->isChecked(); }

void TCheckBox::SetChecked(bool checked) {
  if (checked == Checked()) return;
  ControlBridge::Silent(this, [&] { check_box(this)->setChecked(checked); });
  Click();
}

// ---- TRadioButton ----

namespace {
QRadioButton* radio(const TRadioButton* r) { return static_cast<QRadioButton*>(r->Widget()); }
}  // namespace

TRadioButton::TRadioButton(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* button = new QRadioButton(ParentContainer());
  // The layer keeps the buttons of one parent exclusive itself, so that it decides which events fire.
  button->setAutoExclusive(false);
  AttachWidget(button);
  QObject::connect(button, &QRadioButton::clicked, button, [this] {
    // The user's click checks the button; a click on a checked one changes nothing.
    Application->Dispatch([this] {
      radio(this)->setChecked(true);
      SetChecked(true);
    });
  });
}

void TRadioButton::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  radio(this)->setText(MnemonicToQ(caption));
}

void TRadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  radio(this)->setChecked(checked);
  if (!checked) return;
  turn_siblings_off();
  Click();
}

void TRadioButton::turn_siblings_off() {
  if (!Parent()) return;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    auto* other = dynamic_cast<TRadioButton*>(Parent()->Controls(i));
    if (other && other != this && other->checked_) {
      other->checked_ = false;
      radio(other)->setChecked(false);
    }
  }
}

// ---- TGroupBox ----

TGroupBox::TGroupBox(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* box = new QGroupBox(ParentContainer());
  AttachWidget(box);
  Bridge()->passive_mouse = true;
}

void TGroupBox::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  auto* box = static_cast<QGroupBox*>(Widget());
  box->setTitle(MnemonicToQ(caption));
  // Aligned children start below the caption.
  SettleFont();
  int top = box->fontMetrics().height() + 2;
  box->setContentsMargins(2, caption.empty() ? 2 : top, 2, 2);
}

// ---- TRadioGroup ----

class TRadioGroup::GroupItems : public TStrings {
 public:
  explicit GroupItems(TRadioGroup* group) : group_(group) {}

 protected:
  void Inserted(int) override { group_->rebuild(); }
  void Deleted(int) override { group_->rebuild(); }
  void Replaced(int) override { group_->rebuild(); }
  void Reset() override { group_->rebuild(); }

 private:
  TRadioGroup* group_;
};

TRadioGroup::TRadioGroup(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TGroupBox(owner, parent, name), items_(std::make_unique<GroupItems>(this)) {}

void TRadioGroup::Resized() {
  TGroupBox::Resized();
  layout_buttons();
}

TRadioGroup::~TRadioGroup() {
  // The buttons go first: their widgets live inside the group's.
  for (TRadioButton* b : buttons_) delete b;
  buttons_.clear();
}

TStrings& TRadioGroup::Items() { return *items_; }

TRadioButton* TRadioGroup::Buttons(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<size_t>(index)];
}

void TRadioGroup::rebuild() {
  // The buttons are reused where they can be: the group's handler may be changing the items from
  // inside a button's click.
  while (buttons_.size() > static_cast<size_t>(items_->Count())) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (buttons_.size() < static_cast<size_t>(items_->Count())) {
    auto* b = new TRadioButton(this, this, u"");
    int index = static_cast<int>(buttons_.size());
    b->OnClick = [this, index](TObject*) {
      item_index_ = index;
      Click();
    };
    buttons_.push_back(b);
  }
  if (item_index_ >= items_->Count()) item_index_ = -1;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    TRadioButton* b = buttons_[i];
    b->SetCaption(items_->Strings(static_cast<int>(i)));
    // Restoring the checks is no choice of anyone's: it fires nothing.
    auto handler = std::move(b->OnClick);
    b->OnClick = nullptr;
    b->SetChecked(static_cast<int>(i) == item_index_);
    b->OnClick = std::move(handler);
  }
  layout_buttons();
}

void TRadioGroup::SetItemIndex(int index) {
  index = std::clamp(index, -1, items_->Count() - 1);
  if (index == item_index_) return;
  if (index < 0) {
    if (item_index_ >= 0) buttons_[static_cast<size_t>(item_index_)]->SetChecked(false);
    item_index_ = -1;
    return;
  }
  // Checking the button runs its click, which records the index and fires the group's OnClick.
  buttons_[static_cast<size_t>(index)]->SetChecked(true);
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = std::max(columns, 1);
  layout_buttons();
}

void TRadioGroup::layout_buttons() {
  if (buttons_.empty()) return;
  QRect r = Widget()->contentsRect();
  int count = static_cast<int>(buttons_.size());
  int rows = (count + columns_ - 1) / columns_;
  int w = r.width() / columns_;
  int h = std::max(r.height() / std::max(rows, 1), 1);
  for (int i = 0; i < count; ++i) {
    int col = i / rows;
    int row = i % rows;
    buttons_[static_cast<size_t>(i)]->SetBounds(r.left() + col * w + 4, r.top() + row * h, w - 4, h);
  }
}
