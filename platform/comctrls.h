// Page controls with their tab sheets, up-down spinners, track bars and progress bars.
#pragma once

#include "platform/controls.h"

class TEdit;
class TPageControl;

// One page of a page control; its tab may be hidden.
class TTabSheet : public TWinControl {
 public:
  TTabSheet(TComponent* owner, TPageControl* page_control, const UnicodeString& name);
  ~TTabSheet() override;
  UnicodeString Caption() const override { return caption_; }
  void SetCaption(const UnicodeString& caption) override;
  TPageControl* PageControl() const { return page_control_; }
  bool TabVisible() const { return tab_visible_; }
  void SetTabVisible(bool on);
  // Position among the page control's pages (all pages, hidden tabs included).
  int PageIndex() const;
  void SetVisible(bool visible) override;

 private:
  friend class TPageControl;
  TPageControl* page_control_;
  UnicodeString caption_;
  bool tab_visible_ = true;
};

// Pages with tabs. Setting ActivePage from code fires nothing; the user's choice of a tab fires
// OnChanging (which may refuse) and then OnChange.
class TPageControl : public TWinControl {
 public:
  TPageControl(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  ~TPageControl() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  // The tab at index `index` among the visible tabs.
  TTabSheet* VisibleTab(int index) const;

  TNotifyEvent OnChange;
  std::function<void(TObject* Sender, bool& AllowChange)> OnChanging;

  QWidget* ContainerWidget() const override;

 protected:
  void Resized() override;

 private:
  friend class TTabSheet;
  friend class PageBridge;
  friend void UserSelectPage(TPageControl* pages, TTabSheet* page);
  void add_page(TTabSheet* page);
  void remove_page(TTabSheet* page);
  // The tabs have changed: the bar takes them now when it is on screen, else when it is about to
  // show (sync_tabs).
  void refresh_tabs();
  void sync_tabs();
  void place_tab_bar();
  void show_active();
  void user_chose_tab(int tab_index);
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
  QWidget* tab_bar_ = nullptr;
  bool tabs_pending_ = false;  // the bar does not hold the tabs of the pages yet
  QWidget* area_ = nullptr;
};

enum class TUDOrientation { udVertical, udHorizontal };

// Arrows that step a number kept in Position() within Min()..Max() and written into the edit it is
// bound to (which then fires the edit's OnChange). Positions are clamped to the range.
class TUpDown : public TWinControl {
 public:
  TUpDown(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  // The position; a number typed into the bound edit counts (clamped to the range).
  int Position() const;
  void SetPosition(int position);
  int Min() const { return min_; }
  void SetMin(int min);
  int Max() const { return max_; }
  void SetMax(int max);
  int Increment() const { return increment_; }
  void SetIncrement(int step) { increment_ = step; }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool on) { wrap_ = on; }
  TEdit* Associate() const { return associate_; }
  // Binds an edit: the edit shows the position, and the position follows a number typed there.
  void SetAssociate(TEdit* edit);
  // One step up (+1) or down (-1) as the user's arrow click does; fires OnClick.
  void StepBy(int direction);

  enum TUDBtnType { btNext, btPrev };
  std::function<void(TObject* Sender, TUDBtnType Button)> OnClickButton;

 private:
  void write_associate();
  int clamp(int value) const;
  int position_ = 0;
  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  bool wrap_ = false;
  TEdit* associate_ = nullptr;
};

enum class TTrackBarOrientation { trHorizontal, trVertical };

// A slider over Min()..Max(). A change of Position, from code or from the user, fires OnChange.
class TTrackBar : public TWinControl {
 public:
  TTrackBar(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  int Position() const;
  void SetPosition(int position);
  int Min() const;
  void SetMin(int min);
  int Max() const;
  void SetMax(int max);
  int Frequency() const;
  void SetFrequency(int frequency);
  void SetOrientation(TTrackBarOrientation orientation);
  TNotifyEvent OnChange;
};

// A bar that shows Position() within Min()..Max(). StepIt() advances it by Step(); a step beyond
// Max() starts again from Min(), as the platform's bar does.
class TProgressBar : public TWinControl {
 public:
  TProgressBar(TComponent* owner, TWinControl* parent, const UnicodeString& name);
  int Position() const;
  void SetPosition(int position);
  int Min() const;
  void SetMin(int min);
  int Max() const;
  void SetMax(int max);
  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  void StepIt();
  void StepBy(int delta);

 private:
  int step_ = 10;
};
