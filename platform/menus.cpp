// Main and pop-up menus, menu items and shortcuts.
#include "platform/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/forms.h"
#include "platform/qt_bridge.h"

// The Qt side of a menu item: an action in its parent's menu, and a menu of its own once it has
// sub-items. The root item of a main menu holds the menu bar, that of a pop-up menu the menu.
class MenuBridge {
 public:
  explicit MenuBridge(TMenuItem* item) : item_(item) {}
  // Deleting through the guarded pointers does no harm when Qt has already destroyed the object,
  // because they are null by then. Deleting the action also ends the connection that captures this
  // bridge.
  ~MenuBridge() {
    delete action_.data();
    delete submenu_.data();
    delete bar_.data();
  }

  void make_action() {
    // The action gets no Qt parent, so the bridge has to delete it. A mouse choice and
    // UserChooseMenu both arrive through the triggered signal, and so both reach Click by way of
    // Dispatch.
    action_ = new QAction;
    action_->setShortcutContext(Qt::WidgetShortcut);  // shortcuts are the menus' own (IsShortCut)
    QObject::connect(action_, &QAction::triggered, [this] { Application->Dispatch([this] { item_->Click(); }); });
  }
  void make_bar() { bar_ = new QMenuBar; }
  void make_popup() { submenu_ = new QMenu; }

  // The widget that shows this item's sub-items.
  QWidget* container() {
    if (bar_) return bar_;
    // The menu is created on first need, so an item without sub-items stays a plain entry. A root
    // has no action to hang it on.
    if (!submenu_) {
      submenu_ = new QMenu;
      if (action_) action_->setMenu(submenu_);
    }
    return submenu_;
  }

  void insert(MenuBridge* child, int index) {
    QWidget* c = container();
    QList<QAction*> actions = c->actions();
    // An index at or past the end leaves `before` null, which Qt takes as "append".
    QAction* before = index < actions.size() ? actions[index] : nullptr;
    c->insertAction(before, child->action_);
  }

  void remove(MenuBridge* child) {
    // Without a bar or menu there is nothing to take the action out of, and container() would
    // create an empty submenu just for the removal.
    if (child->action_ && (bar_ || submenu_)) container()->removeAction(child->action_);
  }

  QAction* action() const { return action_; }
  QMenu* menu() const { return submenu_; }
  QMenuBar* bar() const { return bar_; }

 private:
  // Not owned: the item owns this bridge.
  TMenuItem* item_;
  // Guarded: a window that held the bar or menu may have taken it with it.
  QPointer<QAction> action_;
  QPointer<QMenu> submenu_;
  QPointer<QMenuBar> bar_;
};

QWidget* MenuBarWidget(TMainMenu* menu) { return menu->Items()->Bridge()->bar(); }

namespace {

// clang-format off
// key           text
struct KeyName { uint16_t key; const char16_t* name; };
const KeyName kKeyNames[] = {
  {VK_BACK,   u"BkSp"},  {VK_TAB,    u"Tab"},   {VK_RETURN, u"Enter"}, {VK_ESCAPE, u"Esc"},
  {VK_SPACE,  u"Space"}, {VK_PRIOR,  u"PgUp"},  {VK_NEXT,   u"PgDn"},  {VK_END,    u"End"},
  {VK_HOME,   u"Home"},  {VK_LEFT,   u"Left"},  {VK_UP,     u"Up"},    {VK_RIGHT,  u"Right"},
  {VK_DOWN,   u"Down"},  {VK_INSERT, u"Ins"},   {VK_DELETE, u"Del"},
};
// Modifier prefixes in the order the platform writes them.
struct ModifierName { TShortCut bit; const char16_t* prefix; };
const ModifierName kModifiers[] = {
  {scShift, u"Shift+"}, {scCtrl, u"Ctrl+"}, {scAlt, u"Alt+"},
};
// clang-format on

UnicodeString key_name(uint16_t key) {
  // The key codes of digits and capital letters equal their character codes, so the code itself is
  // the text.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return UnicodeString(1, static_cast<char16_t>(key));
  // The function keys are numbered consecutively: VK_F4 - VK_F1 + 1 = 4 gives "F4".
  if (key >= VK_F1 && key <= VK_F12) return u"F" + IntToStr(key - VK_F1 + 1);
  for (const KeyName& k : kKeyNames) {
    if (k.key == key) return k.name;
  }
  return u"";
}

// The result only feeds the action's shortcut text; key presses are matched by find_shortcut on
// the TShortCut value. 0 gives an empty sequence, which clears the action's shortcut.
QKeySequence to_sequence(TShortCut shortcut) {
  if (!shortcut) return {};
  int key = QtKey(static_cast<uint16_t>(shortcut & 0xFF));
  int mods = 0;
  if (shortcut & scShift) mods |= Qt::SHIFT;
  if (shortcut & scCtrl) mods |= Qt::CTRL;
  if (shortcut & scAlt) mods |= Qt::ALT;
  return QKeySequence(key | mods);
}

}  // namespace

TShortCut ShortCut(uint16_t key, TShiftState shift) {
  // The key keeps only its low byte, so it cannot run into the modifier bits: 'Z' (0x5A) with
  // ssCtrl gives 0x405A.
  TShortCut s = key & 0xFF;
  if (shift.Contains(ssShift)) s |= scShift;
  if (shift.Contains(ssCtrl)) s |= scCtrl;
  if (shift.Contains(ssAlt)) s |= scAlt;
  return s;
}

UnicodeString ShortCutToText(TShortCut shortcut) {
  UnicodeString name = key_name(static_cast<uint16_t>(shortcut & 0xFF));
  // A key without a name gives an empty text even when modifiers are set, never a bare "Ctrl+".
  if (name.empty()) return u"";
  UnicodeString out;
  for (const ModifierName& m : kModifiers) {
    if (shortcut & m.bit) out += m.prefix;
  }
  return out + name;
}

TShortCut TextToShortCut(const UnicodeString& text) {
  UnicodeString rest = text;
  TShortCut mods = 0;
  // Passes repeat until one strips nothing, so the prefixes may come in any order. "Alt+Shift+F4"
  // loses "Alt+" in the first pass and "Shift+" in the second, and "F4" remains.
  for (bool found = true; found;) {
    found = false;
    for (const ModifierName& m : kModifiers) {
      UnicodeString prefix = m.prefix;
      // The text must be longer than the prefix, so a lone "Ctrl+" is not stripped, matches no key
      // name and ends as 0.
      if (rest.size() > prefix.size() && AnsiCompareText(rest.substr(0, prefix.size()), prefix) == 0) {
        mods |= m.bit;
        rest = rest.substr(prefix.size());
        found = true;
      }
    }
  }
  // Searching through key_name keeps this the inverse of ShortCutToText: a key named there is
  // understood here too.
  for (int key = 1; key < 256; ++key) {
    UnicodeString name = key_name(static_cast<uint16_t>(key));
    if (!name.empty() && AnsiCompareText(name, rest) == 0) return static_cast<TShortCut>(key) | mods;
  }
  return 0;
}

// ---- TMenuItem ----

TMenuItem::TMenuItem(TComponent* owner, TMenuItem* parent, const UnicodeString& name)
    : TComponent(owner, name), parent_(parent), bridge_(std::make_unique<MenuBridge>(this)) {
  if (parent_) {
    // The action must exist before add_item, which inserts it into the parent's bar or menu. A
    // root has no parent and gets no action; its menu makes the bar or pop-up instead.
    bridge_->make_action();
    parent_->add_item(this);
  }
}

TMenuItem::~TMenuItem() {
  // Owned components go first, while items_ and the bridge are still intact, since a child item
  // unhooks itself from its parent as it is destroyed. Children left over belong to other owners;
  // clearing their parent_ keeps them from calling into this item later.
  DestroyComponents();
  for (TMenuItem* child : items_) child->parent_ = nullptr;
  if (parent_) parent_->remove_item(this);
}

void TMenuItem::add_item(TMenuItem* item) {
  items_.push_back(item);
  bridge_->insert(item->bridge_.get(), static_cast<int>(items_.size()) - 1);
}

void TMenuItem::remove_item(TMenuItem* item) {
  bridge_->remove(item->bridge_.get());
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
}

// The position among the parent's items, counting hidden ones and separators; -1 for a root.
int TMenuItem::MenuIndex() const {
  if (!parent_) return -1;
  for (int i = 0; i < parent_->Count(); ++i) {
    if (parent_->Items(i) == this) return i;
  }
  return -1;
}

void TMenuItem::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  if (QAction* a = bridge_->action()) {
    a->setSeparator(caption == u"-");
    a->setText(MnemonicToQ(caption));
  }
}

void TMenuItem::SetEnabled(bool on) {
  enabled_ = on;
  if (QAction* a = bridge_->action()) a->setEnabled(on);
}

void TMenuItem::SetVisible(bool on) {
  visible_ = on;
  if (QAction* a = bridge_->action()) a->setVisible(on);
}

void TMenuItem::SetChecked(bool on) {
  checked_ = on;
  if (QAction* a = bridge_->action()) {
    // Qt ignores a check on an action that is not checkable, so this comes before setChecked.
    // Radio items stay checkable while unchecked.
    a->setCheckable(on || radio_item_);
    a->setChecked(on);
  }
  if (!on || !radio_item_ || !parent_) return;
  // Checking a radio item clears its siblings with the same group index, and the default index 0
  // is a group like the others. The nested call passes false and returns above, so the recursion
  // stops there.
  for (TMenuItem* other : parent_->items_) {
    if (other != this && other->radio_item_ && other->group_index_ == group_index_) other->SetChecked(false);
  }
}

void TMenuItem::SetRadioItem(bool on) {
  radio_item_ = on;
  // Applying the state again updates the action and, if the item is already checked, clears the
  // rest of its new radio group.
  SetChecked(checked_);
}

void TMenuItem::SetShortCut(TShortCut shortcut) {
  shortcut_ = shortcut;
  if (QAction* a = bridge_->action()) a->setShortcut(to_sequence(shortcut));
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

namespace {
// The enabled visible item with this shortcut under `item`, searching the visible, enabled branches.
TMenuItem* find_shortcut(TMenuItem* item, TShortCut shortcut) {
  // Depth first, in menu order: of several items with one shortcut the first usable one wins. A
  // disabled match does not end the search.
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* child = item->Items(i);
    if (!child->Visible()) continue;
    if (child->ShortCut() == shortcut && child->Enabled()) return child;
    if (child->Count() > 0 && child->Enabled()) {
      if (TMenuItem* found = find_shortcut(child, shortcut)) return found;
    }
  }
  return nullptr;
}
}  // namespace

// ---- TMainMenu ----

TMainMenu::TMainMenu(TForm* owner, const UnicodeString& name)
    : TComponent(owner, name), root_(new TMenuItem(this, nullptr, name + u"_items")) {
  // The root's bar has to exist before the form is given the menu.
  root_->Bridge()->make_bar();
  if (owner) owner->SetMenu(this);
}

TMainMenu::~TMainMenu() {
  // The form lets go of the menu while the root and its bar still exist. A form that has since
  // been given another menu keeps that one.
  if (auto* form = dynamic_cast<TForm*>(Owner()); form && form->Menu() == this) form->SetMenu(nullptr);
  DestroyComponents();
}

bool TMainMenu::IsShortCut(TShortCut shortcut) {
  // Items without a shortcut hold 0, so searching for 0 would run the first of them.
  TMenuItem* item = shortcut ? find_shortcut(root_, shortcut) : nullptr;
  if (!item) return false;
  item->Click();
  return true;
}

// ---- TPopupMenu ----

TPopupMenu::TPopupMenu(TComponent* owner, const UnicodeString& name)
    : TComponent(owner, name), root_(new TMenuItem(this, nullptr, name + u"_items")) {
  root_->Bridge()->make_popup();
}

TPopupMenu::~TPopupMenu() { DestroyComponents(); }

void TPopupMenu::Popup(int x, int y) {
  // The handler runs before the menu is shown, so it can still enable, hide or add items for this
  // showing.
  if (OnPopup) OnPopup(this);
  // The cast holds because a pop-up's root never gets a bar, so container() returns its QMenu.
  QMenu* menu = static_cast<QMenu*>(root_->Bridge()->container());
  menu->popup(QPoint(x, y));
}

bool PopupIsShortCut(TPopupMenu* menu, TShortCut shortcut) {
  TMenuItem* item = shortcut ? find_shortcut(menu->Items(), shortcut) : nullptr;
  if (!item) return false;
  item->Click();
  return true;
}

void UserChooseMenu(TMenuItem* item) {
  if (QAction* a = item->Bridge()->action(); a && a->isEnabled()) a->trigger();
}
