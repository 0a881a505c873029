// The standard controls: labels, buttons, edits, memos, check boxes, radio buttons and groups,
// group boxes, panels, splitters, list boxes and combo boxes.
//
// Events fired by code: setting an edit's or memo's text fires OnChange; checking a radio button
// fires its OnClick (unchecking does not); changing a check box's state fires its OnClick; setting
// a list box's or combo box's item index fires nothing. The user's actions fire the events as
// usual. An edit's or memo's OnChange comes through the control's window messages, so an
// exception escaping it is shown by the exception display and the setter returns; a check box's
// or radio button's OnClick is called by the setter itself, so an exception passes to the caller.
// Every text is shown as plain text, never as markup.
#pragma once

#include <memory>

#include "platform/controls.h"

class ItemsBridge;

// The text a caption shows: "&x" marks a mnemonic (the "&" is not shown), "&&" shows one "&".
UnicodeString StripHotkey(const UnicodeString& caption);

// A caption. `&` marks a mnemonic as on buttons ("&&" shows one "&").
// While AutoSize (the default) the label takes the size of its caption in its font, whenever the
// caption, the font, the alignment or the word wrap changes: it never cuts its text. A
// word-wrapped label keeps its width and takes the height of its lines. It keeps its left edge; a
// right-aligned one keeps its right edge and a centred one its middle, so that a label placed in a
// box of its own stays aligned in it. (A label that is not on screen measures its caption when it
// shows or when its bounds are read, so that the windows not shown yet cost no measuring.)
class TLabel : public TControl {
 public:
  TLabel(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  UnicodeString Caption() const override { return caption_; }
  void SetCaption(const UnicodeString& caption) override;
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool on);
  bool WordWrap() const;
  void SetWordWrap(bool on);
  enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // Sizes an auto-sized label to its caption now (the label's widget is about to show).
  void FitNow();

 protected:
  void FontChanged() override;
  void SettleSize() const override;

 private:
  // Sizes an auto-sized label to its caption, now when it is on screen, else when it shows or its
  // bounds are read.
  void fit();
  UnicodeString caption_;
  bool auto_size_ = true;
  bool fit_pending_ = false;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

// A push button. The caption's `&` marks its mnemonic. Enter pressed in its form clicks the
// Default button (or the button that has the focus), Escape the Cancel button, before the focused
// control sees the key.
class TButton : public TWinControl {
 public:
  TButton(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  UnicodeString Caption() const override { return caption_; }
  void SetCaption(const UnicodeString& caption) override;
  // The form's ModalResult is set to this when the button is pressed (mrNone: nothing).
  int ModalResult() const { return modal_result_; }
  void SetModalResult(int result) { modal_result_ = result; }
  bool Default() const { return default_; }
  void SetDefault(bool on);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on) { cancel_ = on; }
  void Click() override;

 private:
  UnicodeString caption_;
  int modal_result_ = 0;
  bool default_ = false;
  bool cancel_ = false;
};

// A flat button that takes no focus; buttons of one GroupIndex (> 0) stay down one at a time.
class TSpeedButton : public TControl {
 public:
  TSpeedButton(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  UnicodeString Caption() const override { return caption_; }
  void SetCaption(const UnicodeString& caption) override;
  bool Flat() const { return flat_; }
  void SetFlat(bool on);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int index) { group_index_ = index; }
  bool Down() const;
  void SetDown(bool down);
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool on) { allow_all_up_ = on; }

 private:
  UnicodeString caption_;
  bool flat_ = false;
  int group_index_ = 0;
  bool allow_all_up_ = false;
};

// A one-line text box. Text() / SetText(); setting a different text from code fires OnChange, as
// do the user's typing, Cut, Paste, Clear and Undo when they change the text.
class TEdit : public TWinControl {
 public:
  TEdit(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  UnicodeString Caption() const override;
  void SetCaption(const UnicodeString& text) override;

  bool ReadOnly() const;
  void SetReadOnly(bool on);
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int length);  // 0: no limit
  char16_t PasswordChar() const { return password_char_; }
  void SetPasswordChar(char16_t c);
  bool Modified() const;
  void SetModified(bool on);

  // Selection, in UTF-16 units from 0.
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  UnicodeString SelText() const;
  void SetSelText(const UnicodeString& text);  // replaces the selection
  void SelectAll();
  void ClearSelection();

  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void Clear();
  // Takes back the last change (the undo message of the platform's edit control).
  void Undo();
  bool CanUndo() const;

  TNotifyEvent OnChange;

 private:
  friend class TUpDown;
  int max_length_ = 0;
  char16_t password_char_ = 0;
};

// A text box of many lines. Lines() is a live list of its lines.
class TMemo : public TWinControl {
 public:
  TMemo(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TMemo() override;
  // All lines, each followed by CR LF except the last (the platform's memo text).
  UnicodeString Caption() const override;
  void SetCaption(const UnicodeString& text) override;
  TStrings& Lines();
  bool ReadOnly() const;
  void SetReadOnly(bool on);
  bool WordWrap() const;
  void SetWordWrap(bool on);
  enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
  void SetScrollBars(TScrollStyle style);

  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  UnicodeString SelText() const;
  void SetSelText(const UnicodeString& text);
  void SelectAll();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void Clear();
  void Undo();

  TNotifyEvent OnChange;

 protected:
  class MemoLines;
  std::unique_ptr<MemoLines> lines_;
};

// A memo that shows formatted text. Lines() and Text() are its plain text.
class TRichEdit : public TMemo {
 public:
  TRichEdit(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  // Loads a rich-text file: its paragraphs become the lines, shown with their colours, bold,
  // italic, underline and sizes; a file that is no rich-text document is shown as plain text.
  // Raises EFOpenError (and keeps what was shown) when the file cannot be read. Fires OnChange.
  void LoadFromFile(const std::string& path);
  // Writes the lines as a rich-text document; raises EFOpenError when it cannot be written.
  void SaveToFile(const std::string& path) const;
  // The look of the character at SelStart(): the control's font with that character's colour,
  // style and size.
  TFont SelAttributes() const;
};

// A check box. Changing Checked from code fires OnClick; so does the user's click.
class TCheckBox : public TWinControl {
 public:
  TCheckBox(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  UnicodeString Caption() const override { return caption_; }
  void SetCaption(const UnicodeString& caption) override;
  bool Checked() const;
  void SetChecked(bool checked);

 private:
  UnicodeString caption_;
};

// A radio button; checking one unchecks the other radio buttons of the same parent. Checking from
// code fires OnClick (unchecking does not); the user's click fires it too.
class TRadioButton : public TWinControl {
 public:
  TRadioButton(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  UnicodeString Caption() const override { return caption_; }
  void SetCaption(const UnicodeString& caption) override;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 private:
  void turn_siblings_off();
  UnicodeString caption_;
  bool checked_ = false;
};

// A group box with a caption around other controls.
class TGroupBox : public TWinControl {
 public:
  TGroupBox(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  UnicodeString Caption() const override { return caption_; }
  void SetCaption(const UnicodeString& caption) override;

 private:
  UnicodeString caption_;
};

// A group of radio buttons made from Items(); ItemIndex() is the checked one (-1: none). Setting
// ItemIndex from code fires OnClick, as the platform's group does when a button is checked.
class TRadioGroup : public TGroupBox {
 public:
  TRadioGroup(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TRadioGroup() override;
  TStrings& Items();
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  // The radio button of item `index` (for simulating the user's click in tests).
  TRadioButton* Buttons(int index) const;

 protected:
  void Resized() override;

 private:
  class GroupItems;
  void rebuild();
  void layout_buttons();
  std::unique_ptr<GroupItems> items_;
  std::vector<TRadioButton*> buttons_;
  int item_index_ = -1;
  int columns_ = 1;
};

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A plain container with an optional caption.
class TPanel : public TWinControl {
 public:
  TPanel(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  UnicodeString Caption() const override { return caption_; }
  void SetCaption(const UnicodeString& caption) override;
  void SetBevelOuter(TBevelCut bevel);
  void SetBevelInner(TBevelCut bevel);

 private:
  UnicodeString caption_;
  QWidget* caption_label_ = nullptr;
};

// A bar between aligned controls that the user drags to resize the control before it.
class TSplitter : public TControl {
 public:
  TSplitter(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  int MinSize() const { return min_size_; }
  void SetMinSize(int size) { min_size_ = size; }
  TNotifyEvent OnMoved;
  // Moves the splitter by `delta` pixels as a drag does (resizing the neighbour, firing OnMoved).
  void DragBy(int delta);

 private:
  int min_size_ = 30;
};

// A list of texts. Items() is live; ItemIndex -1 means no selection. Setting ItemIndex from code
// fires nothing; the user's selection fires OnClick, a double click OnDblClick.
class TListBox : public TWinControl {
 public:
  TListBox(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TListBox() override;
  TStrings& Items();
  const TStrings& Items() const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  int Count() const;
  void Clear();
  // The height of a row in pixels: as set, else what the font needs.
  int ItemHeight() const;
  void SetItemHeight(int height);
  int TopIndex() const;
  void SetTopIndex(int index);
  bool Sorted() const;
  void SetSorted(bool on);
  bool MultiSelect() const;
  void SetMultiSelect(bool on);
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  int SelCount() const;
  // The item under a point of the list's client area, or -1.
  int ItemAtPos(int x, int y) const;

 private:
  class ListItems;
  std::unique_ptr<ListItems> items_;
  int item_height_ = 0;
};

enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList };

// A text box with a drop-down list. csDropDown (the default) takes free text as well as the items.
// Setting Text or ItemIndex from code fires nothing; the user's typing or choice fires OnChange
// (and a choice from the list also OnSelect and OnClick).
class TComboBox : public TWinControl {
 public:
  TComboBox(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TComboBox() override;
  UnicodeString Caption() const override;
  void SetCaption(const UnicodeString& text) override;
  TStrings& Items();
  int ItemIndex() const;
  void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int DropDownCount() const;
  void SetDropDownCount(int count);
  bool Sorted() const;
  void SetSorted(bool on);
  void Clear();
  void SelectAll();

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;

 private:
  class ComboItems;
  std::unique_ptr<ComboItems> items_;
  TComboBoxStyle style_ = TComboBoxStyle::csDropDown;
};
