// Main and pop-up menus, their items and keyboard shortcuts.
#pragma once

#include <vector>

#include "platform/controls.h"

class TForm;
class MenuBridge;

// A shortcut: a key code with modifiers, e.g. ShortCut('F', {ssCtrl}) or ShortCut(VK_F4, {}).
using TShortCut = uint32_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(uint16_t key, TShiftState shift);
// "Ctrl+Z", "F4", "Shift+F6": the text a menu shows for a shortcut; 0 for an unknown text.
UnicodeString ShortCutToText(TShortCut shortcut);
TShortCut TextToShortCut(const UnicodeString& text);

// A menu entry with a caption ("-" draws a separator), enabled, visible, checked, shortcut and
// click; it may hold sub-items. Items are made with their parent item:
// `new TMenuItem(owner, menu->Items(), u"mm_file")`.
class TMenuItem : public TComponent {
 public:
  TMenuItem(TComponent* owner, TMenuItem* parent, const UnicodeString& name);
  ~TMenuItem() override;

  const UnicodeString& Caption() const { return caption_; }
  void SetCaption(const UnicodeString& caption);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool Checked() const { return checked_; }
  void SetChecked(bool on);
  bool RadioItem() const { return radio_item_; }
  void SetRadioItem(bool on);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int index) { group_index_ = index; }
  TShortCut ShortCut() const { return shortcut_; }
  void SetShortCut(TShortCut shortcut);
  const UnicodeString& Hint() const { return hint_; }
  void SetHint(const UnicodeString& hint) { hint_ = hint; }

  TMenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  int MenuIndex() const;

  // Runs OnClick as the user's choice does (nothing when disabled).
  void Click();
  TNotifyEvent OnClick;

  // The Qt action behind the item (the platform layer's own use).
  MenuBridge* Bridge() const { return bridge_.get(); }

 private:
  friend class MenuBridge;
  void add_item(TMenuItem* item);
  void remove_item(TMenuItem* item);
  TMenuItem* parent_;
  std::vector<TMenuItem*> items_;
  std::unique_ptr<MenuBridge> bridge_;
  UnicodeString caption_;
  UnicodeString hint_;
  bool enabled_ = true;
  bool visible_ = true;
  bool checked_ = false;
  bool radio_item_ = false;
  int group_index_ = 0;
  TShortCut shortcut_ = 0;
};

// The menu bar of a form; its top-level entries are sub-items of Items().
class TMainMenu : public TComponent {
 public:
  TMainMenu(TForm* owner, const UnicodeString& name);
  ~TMainMenu() override;
  TMenuItem* Items() const { return root_; }
  // Runs the item whose shortcut this is, if any enabled visible item has it; true when one ran.
  bool IsShortCut(TShortCut shortcut);

 private:
  TMenuItem* root_;
};

// A menu that pops up over a control (the control's PopupMenu) or at a screen point.
class TPopupMenu : public TComponent {
 public:
  TPopupMenu(TComponent* owner, const UnicodeString& name);
  ~TPopupMenu() override;
  TMenuItem* Items() const { return root_; }
  void Popup(int x, int y);
  // The control the menu was last popped up over.
  TControl* PopupComponent() const { return popup_component_; }
  void SetPopupComponent(TControl* control) { popup_component_ = control; }
  TNotifyEvent OnPopup;

 private:
  TMenuItem* root_;
  TControl* popup_component_ = nullptr;
};
