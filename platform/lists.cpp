// List boxes and combo boxes.
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/qt_bridge.h"
#include "platform/stdctrls.h"

// ---- TListBox ----

namespace {
QListWidget* list_widget(const TListBox* l) { return static_cast<QListWidget*>(l->Widget()); }

// Tells a click on the item already selected (which the platform reports as a click too) from a
// press that changed the selection (already reported).
class ListClickWatch : public QObject {
 public:
  explicit ListClickWatch(QObject* parent) : QObject(parent) { setObjectName(QStringLiteral("list_click_watch")); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) selection_changed_by_press = false;
    return false;
  }
  // A press sent to the watch itself starts a click made from code (user_actions.cpp).
  bool event(QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress) selection_changed_by_press = false;
    return QObject::event(e);
  }
  bool selection_changed_by_press = false;
};
// Gives every row the height the list box was given.
class RowHeightDelegate : public QStyledItemDelegate {
 public:
  explicit RowHeightDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (height > 0) size.setHeight(height);
    return size;
  }
  void set_height(int h) {
    height = h;
    Q_EMIT sizeHintChanged(QModelIndex());
  }
  int height = 0;
};
// The list widget of a list box. Taking the focus makes the toolkit's list put its current row on
// the first row when none is current; the platform's list keeps its row (none), and taking the
// focus is no click.
class FocusQuietList : public QListWidget {
 public:
  FocusQuietList(TListBox* box, QWidget* parent) : QListWidget(parent), box_(box) {}

 protected:
  void focusInEvent(QFocusEvent* e) override {
    const int row = currentRow();
    ControlBridge::Silent(box_, [&] {
      QListWidget::focusInEvent(e);
      if (currentRow() != row) setCurrentRow(row);
    });
  }

 private:
  TListBox* box_;
};
}  // namespace

class TListBox::ListItems : public TStrings {
 public:
  explicit ListItems(TListBox* list) : list_(list) {}

 protected:
  void Inserted(int index) override {
    ControlBridge::Silent(list_, [&] { list_widget(list_)->insertItem(index, ToQ(Strings(index))); });
  }
  void Deleted(int index) override {
    ControlBridge::Silent(list_, [&] { delete list_widget(list_)->takeItem(index); });
  }
  void Replaced(int index) override {
    ControlBridge::Silent(list_, [&] { list_widget(list_)->item(index)->setText(ToQ(Strings(index))); });
  }
  void Reset() override {
    ControlBridge::Silent(list_, [&] {
      QListWidget* w = list_widget(list_);
      w->clear();
      QStringList texts;
      texts.reserve(Count());
      for (int i = 0; i < Count(); ++i) texts.append(ToQ(Strings(i)));
      w->addItems(texts);
      w->setCurrentRow(-1);
    });
  }

 private:
  TListBox* list_;
};

TListBox::TListBox(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name), items_(std::make_unique<ListItems>(this)) {
  auto* list = new FocusQuietList(this, ParentContainer());
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  AttachWidget(list);
  Bridge()->Watch(list->viewport());
  auto* watch = new ListClickWatch(list);
  list->viewport()->installEventFilter(watch);
  QObject::connect(list, &QListWidget::currentRowChanged, list, [this, watch](int row) {
    if (InCodeChange() || row < 0) return;
    watch->selection_changed_by_press = true;
    Fire(OnClick, this);
  });
  QObject::connect(list, &QListWidget::itemClicked, list, [this, watch] {
    if (!watch->selection_changed_by_press) Fire(OnClick, this);
    watch->selection_changed_by_press = false;
  });
}

TListBox::~TListBox() = default;

TStrings& TListBox::Items() { return *items_; }
const TStrings& TListBox::Items() const { return *items_; }

int TListBox::ItemIndex() const { return list_widget(this)->currentRow(); }

void TListBox::SetItemIndex(int index) {
  if (index < -1 || index >= Count()) index = -1;
  ControlBridge::Silent(this, [&] {
    QListWidget* w = list_widget(this);
    if (index < 0) {
      w->clearSelection();
      w->setCurrentRow(-1);
    } else {
      w->setCurrentRow(index);
    }
  });
}

int TListBox::Count() const { return items_->Count(); }
void TListBox::Clear() { items_->Clear(); }

int TListBox::ItemHeight() const {
  SettleFont();
  return item_height_ > 0 ? item_height_ : list_widget(this)->fontMetrics().height();
}

void TListBox::SetItemHeight(int height) {
  item_height_ = std::max(height, 0);
  QListWidget* list = list_widget(this);
  auto* rows = dynamic_cast<RowHeightDelegate*>(list->itemDelegate());
  if (rows == nullptr) {
    // The toolkit's own rows are the font's height: a list box that keeps them needs no delegate.
    if (item_height_ == 0) return;
    rows = new RowHeightDelegate(list);
    list->setItemDelegate(rows);
  }
  rows->set_height(item_height_);
}

int TListBox::TopIndex() const {
  QListWidgetItem* item = list_widget(this)->itemAt(2, 2);
  return item ? list_widget(this)->row(item) : 0;
}

void TListBox::SetTopIndex(int index) {
  if (QListWidgetItem* item = list_widget(this)->item(index)) {
    list_widget(this)->scrollToItem(item, QAbstractItemView::PositionAtTop);
  }
}

bool TListBox::Sorted() const { return items_->Sorted(); }
void TListBox::SetSorted(bool on) { items_->SetSorted(on); }

bool TListBox::MultiSelect() const {
  return list_widget(this)->selectionMode() == QAbstractItemView::ExtendedSelection;
}

void TListBox::SetMultiSelect(bool on) {
  list_widget(this)->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool TListBox::Selected(int index) const {
  QListWidgetItem* item = list_widget(this)->item(index);
  return item && item->isSelected();
}

void TListBox::SetSelected(int index, bool on) {
  if (QListWidgetItem* item = list_widget(this)->item(index)) {
    ControlBridge::Silent(this, [&] { item->setSelected(on); });
  }
}

int TListBox::SelCount() const { return static_cast<int>(list_widget(this)->selectedItems().size()); }

int TListBox::ItemAtPos(int x, int y) const {
  QListWidget* w = list_widget(this);
  QListWidgetItem* item = w->itemAt(w->viewport()->mapFrom(w, QPoint(x, y)));
  return item ? w->row(item) : -1;
}

// ---- TComboBox ----

namespace {
QComboBox* combo(const TComboBox* c) { return static_cast<QComboBox*>(c->Widget()); }
}  // namespace

class TComboBox::ComboItems : public TStrings {
 public:
  explicit ComboItems(TComboBox* box) : box_(box) {}

 protected:
  void Inserted(int index) override { silent([&] { combo(box_)->insertItem(index, ToQ(Strings(index))); }); }
  void Deleted(int index) override { silent([&] { combo(box_)->removeItem(index); }); }
  void Replaced(int index) override { silent([&] { combo(box_)->setItemText(index, ToQ(Strings(index))); }); }
  void Reset() override {
    silent([&] {
      QComboBox* c = combo(box_);
      QString text = c->currentText();
      c->clear();
      for (int i = 0; i < Count(); ++i) c->addItem(ToQ(Strings(i)));
      c->setCurrentIndex(-1);
      if (c->isEditable()) c->setEditText(text);
    });
  }

 private:
  // Filling the list keeps the text typed in the box, as the platform's box does.
  void silent(const std::function<void()>& change) {
    QComboBox* c = combo(box_);
    QString text = c->isEditable() ? c->currentText() : QString();
    ControlBridge::Silent(box_, [&] {
      change();
      if (c->isEditable() && c->currentText() != text) c->setEditText(text);
    });
  }
  TComboBox* box_;
};

TComboBox::TComboBox(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name), items_(std::make_unique<ComboItems>(this)) {
  auto* box = new QComboBox(ParentContainer());
  // Editable, as setEditable(true) makes it, but without making the list's drop-down window yet:
  // the toolkit makes it when the list first drops down.
  auto* line = new QLineEdit(box);
  line->setPalette(box->palette());
  box->setLineEdit(line);
  box->setInsertPolicy(QComboBox::NoInsert);
  AttachWidget(box);
  QObject::connect(box, &QComboBox::activated, box, [this](int index) {
    if (InCodeChange()) return;
    // The platform's order on a choice from the list: the text takes the item, then the click,
    // then the selection (OnSelect, or OnChange when there is no OnSelect).
    Application->Dispatch([&] {
      ControlBridge::Silent(this, [&] {
        if (combo(this)->isEditable()) combo(this)->setEditText(combo(this)->itemText(index));
      });
      Click();
      if (OnSelect) OnSelect(this);
      else if (OnChange) OnChange(this);
    });
  });
  if (QLineEdit* line = box->lineEdit()) {
    Bridge()->Watch(line);
    QObject::connect(line, &QLineEdit::textEdited, box, [this] { Fire(OnChange, this); });
  }
}

TComboBox::~TComboBox() = default;

UnicodeString TComboBox::Caption() const { return FromQ(combo(this)->currentText()); }

void TComboBox::SetCaption(const UnicodeString& text) {
  ControlBridge::Silent(this, [&] {
    QComboBox* c = combo(this);
    if (c->isEditable()) {
      int index = c->findText(ToQ(text), Qt::MatchFixedString | Qt::MatchCaseSensitive);
      c->setCurrentIndex(index);
      c->setEditText(ToQ(text));
    } else {
      c->setCurrentIndex(c->findText(ToQ(text), Qt::MatchFixedString));
    }
  });
}

TStrings& TComboBox::Items() { return *items_; }

int TComboBox::ItemIndex() const {
  QComboBox* c = combo(this);
  int index = c->currentIndex();
  // Free text that no longer matches the chosen item means no item is chosen.
  if (index >= 0 && c->isEditable() && c->currentText() != c->itemText(index)) return -1;
  return index;
}

void TComboBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_->Count()) index = -1;
  ControlBridge::Silent(this, [&] {
    combo(this)->setCurrentIndex(index);
    if (index < 0 && combo(this)->isEditable()) combo(this)->setEditText(QString());
  });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
  style_ = style;
  QComboBox* c = combo(this);
  bool was_editable = c->isEditable();
  ControlBridge::Silent(this, [&] { c->setEditable(style != TComboBoxStyle::csDropDownList); });
  // Becoming editable again makes a new line edit, which needs watching.
  if (!was_editable && c->lineEdit()) {
    Bridge()->Watch(c->lineEdit());
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this] { Fire(OnChange, this); });
  }
}

int TComboBox::DropDownCount() const { return combo(this)->maxVisibleItems(); }
void TComboBox::SetDropDownCount(int count) { combo(this)->setMaxVisibleItems(count); }
bool TComboBox::Sorted() const { return items_->Sorted(); }
void TComboBox::SetSorted(bool on) { items_->SetSorted(on); }

void TComboBox::Clear() {
  items_->Clear();
  SetCaption(u"");
}

void TComboBox::SelectAll() {
  if (QLineEdit* line = combo(this)->lineEdit()) line->selectAll();
}
