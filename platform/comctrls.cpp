// Page controls and tab sheets, up-down spinners, track bars and progress bars.
#include "platform/comctrls.h"

#include <QProgressBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt_bridge.h"
#include "platform/stdctrls.h"

// ---- TTabSheet ----

TTabSheet::TTabSheet(TComponent* owner, TPageControl* page_control, const UnicodeString& name)
    : TWinControl(owner, page_control, name), page_control_(page_control) {
  AttachWidget(new QWidget(ParentContainer()));
  Bridge()->passive_mouse = true;
  // A sheet fills its page control's page area; only the active one is shown.
  TControl::SetVisible(false);
  SetAlign(TAlign::alClient);
  if (page_control_) page_control_->add_page(this);
}

TTabSheet::~TTabSheet() {
  if (page_control_) page_control_->remove_page(this);
}

void TTabSheet::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  if (page_control_) page_control_->refresh_tabs();
}

void TTabSheet::SetTabVisible(bool on) {
  if (tab_visible_ == on) return;
  tab_visible_ = on;
  if (!page_control_) return;
  if (!on && page_control_->ActivePage() == this) {
    // The active page loses its tab: the next page with a tab becomes active.
    TTabSheet* next = nullptr;
    int count = page_control_->PageCount();
    for (int step = 1; step < count && !next; ++step) {
      TTabSheet* p = page_control_->Pages((PageIndex() + step) % count);
      if (p->TabVisible()) next = p;
    }
    page_control_->active_ = next;
    page_control_->show_active();
  }
  page_control_->refresh_tabs();
}

int TTabSheet::PageIndex() const {
  if (!page_control_) return -1;
  for (int i = 0; i < page_control_->PageCount(); ++i) {
    if (page_control_->Pages(i) == this) return i;
  }
  return -1;
}

void TTabSheet::SetVisible(bool visible) { TControl::SetVisible(visible); }

// ---- TPageControl ----

// The tab bar of a page control. A bar lays all its tabs out, measuring their captions, at every
// tab it gains; the tabs of a page control that is not on screen are therefore given to the bar
// only when it is about to show (or when code asks for them), in one go.
class PageTabBar : public QTabBar {
 public:
  explicit PageTabBar(QWidget* parent) : QTabBar(parent) {}
  std::function<void()> about_to_show;

  // The height the bar takes with tabs: every tab is one line of the bar's font high, whatever
  // its caption, so it is known without the tabs.
  int tab_height() const {
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = shape();
    option.text = QStringLiteral("X");
    const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QSize contents(fontMetrics().horizontalAdvance(option.text), fontMetrics().height() + vframe);
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this).height();
  }

 protected:
  void showEvent(QShowEvent* event) override {
    if (about_to_show) about_to_show();
    QTabBar::showEvent(event);
  }
};

namespace {
PageTabBar* tab_bar(QWidget* w) { return static_cast<PageTabBar*>(w); }
}  // namespace

TPageControl::TPageControl(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* frame = new QWidget(ParentContainer());
  auto* bar = new PageTabBar(frame);
  bar->about_to_show = [this] {
    sync_tabs();
    place_tab_bar();
  };
  bar->setDrawBase(true);
  bar->setExpanding(false);
  auto* area = new QWidget(frame);
  tab_bar_ = bar;
  area_ = area;
  AttachWidget(frame);
  Bridge()->Watch(area);
  QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int index) {
    if (!InCodeChange()) user_chose_tab(index);
  });
  // While a page without a tab is active the bar still shows one of its tabs as current, and a
  // click on that tab changes nothing in the bar: the click itself chooses the tab's page.
  QObject::connect(bar, &QTabBar::tabBarClicked, bar, [this, bar](int index) {
    if (index >= 0 && index == bar->currentIndex()) user_chose_tab(index);
  });
}

TPageControl::~TPageControl() {
  DestroyComponents();
  for (TTabSheet* p : pages_) p->page_control_ = nullptr;
}

QWidget* TPageControl::ContainerWidget() const { return area_ ? area_ : Widget(); }

void TPageControl::add_page(TTabSheet* page) {
  pages_.push_back(page);
  if (!active_) {
    active_ = page;
    show_active();
  }
  refresh_tabs();
}

void TPageControl::remove_page(TTabSheet* page) {
  pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end());
  if (active_ == page) {
    active_ = nullptr;
    for (TTabSheet* p : pages_) {
      if (p->TabVisible()) {
        active_ = p;
        break;
      }
    }
    show_active();
  }
  refresh_tabs();
}

TTabSheet* TPageControl::VisibleTab(int index) const {
  for (TTabSheet* p : pages_) {
    if (p->TabVisible() && index-- == 0) return p;
  }
  return nullptr;
}

void TPageControl::refresh_tabs() {
  tabs_pending_ = true;
  if (tab_bar_->isVisible()) sync_tabs();
  place_tab_bar();
}

void TPageControl::sync_tabs() {
  if (!tabs_pending_) return;
  tabs_pending_ = false;
  QStringList wanted;
  int current = -1;
  for (TTabSheet* p : pages_) {
    if (!p->TabVisible()) continue;
    if (p == active_) current = static_cast<int>(wanted.size());
    wanted.append(MnemonicToQ(p->Caption()));
  }
  // Only what differs changes: the bar lays all its tabs out again at every change.
  ControlBridge::Silent(this, [&] {
    QTabBar* bar = tab_bar(tab_bar_);
    for (int i = 0; i < wanted.size(); ++i) {
      if (i == bar->count()) {
        bar->addTab(wanted[i]);
      } else if (bar->tabText(i) != wanted[i]) {
        bar->setTabText(i, wanted[i]);
      }
    }
    while (bar->count() > wanted.size()) bar->removeTab(bar->count() - 1);
    if (current >= 0 && bar->currentIndex() != current) bar->setCurrentIndex(current);
  });
}

void TPageControl::Resized() {
  place_tab_bar();
  TWinControl::Resized();
}

// The tab bar across the top, the page area below it.
void TPageControl::place_tab_bar() {
  SettleFont();  // the bar's tabs are a line of the page control's font high
  QRect r = Widget()->rect();
  PageTabBar* bar = tab_bar(tab_bar_);
  const bool tabs = VisibleTab(0) != nullptr;
  int bar_height = !tabs ? 0 : tabs_pending_ ? bar->tab_height() : bar->sizeHint().height();
  bar->setGeometry(0, 0, r.width(), bar_height);
  area_->setGeometry(0, bar_height, r.width(), std::max(r.height() - bar_height, 0));
  // Every page fills the page area, shown or not, so a handler may read and lay out a page that is
  // not the active one (the history page's proportions are set while the search page shows).
  for (TTabSheet* p : pages_) {
    const QRect page = area_->rect();
    if (p->Widget() && p->Align() == TAlign::alClient) PlaceChild(p, page.x(), page.y(), page.width(), page.height());
  }
}

void TPageControl::show_active() {
  for (TTabSheet* p : pages_) {
    if (p != active_) p->SetVisible(false);
  }
  if (active_) active_->SetVisible(true);
  Realign();
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->PageControl() != this) return;
  if (page == active_) return;
  active_ = page;
  show_active();
  refresh_tabs();
}

int TPageControl::ActivePageIndex() const { return active_ ? active_->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) {
  SetActivePage(index >= 0 && index < PageCount() ? Pages(index) : nullptr);
}

void TPageControl::user_chose_tab(int tab_index) {
  TTabSheet* chosen = VisibleTab(tab_index);
  if (!chosen || chosen == active_) return;
  Application->Dispatch([&] {
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    if (!allow) {
      refresh_tabs();
      return;
    }
    SetActivePage(chosen);
    if (OnChange) OnChange(this);
  });
}

// ---- TUpDown ----

TUpDown::TUpDown(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* frame = new QWidget(ParentContainer());
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* up = new QToolButton(frame);
  up->setArrowType(Qt::UpArrow);
  auto* down = new QToolButton(frame);
  down->setArrowType(Qt::DownArrow);
  for (QToolButton* b : {up, down}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(b);
  }
  AttachWidget(frame);
  QObject::connect(up, &QToolButton::clicked, up, [this] { Application->Dispatch([this] { StepBy(+1); }); });
  QObject::connect(down, &QToolButton::clicked, down, [this] { Application->Dispatch([this] { StepBy(-1); }); });
  SetBounds(0, 0, 17, 21);
}

int TUpDown::clamp(int value) const { return std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

int TUpDown::Position() const {
  if (!associate_) return position_;
  // The bound edit may hold a number the user typed.
  return clamp(StrToIntDef(associate_->Text(), position_));
}

void TUpDown::SetPosition(int position) {
  position_ = clamp(position);
  write_associate();
}

void TUpDown::SetMin(int min) {
  min_ = min;
  SetPosition(position_);
}

void TUpDown::SetMax(int max) {
  max_ = max;
  SetPosition(position_);
}

void TUpDown::SetAssociate(TEdit* edit) {
  associate_ = edit;
  write_associate();
}

void TUpDown::write_associate() {
  // Setting the edit's text fires its OnChange when the text differs.
  if (associate_) associate_->SetText(IntToStr(position_));
}

void TUpDown::StepBy(int direction) {
  int current = Position();
  int next = current + direction * increment_;
  if (wrap_ && next > max_) next = min_;
  else if (wrap_ && next < min_) next = max_;
  position_ = clamp(next);
  write_associate();
  if (OnClickButton) OnClickButton(this, direction > 0 ? btNext : btPrev);
  if (OnClick) OnClick(this);
}

// ---- TTrackBar ----

namespace {
QSlider* slider(const TTrackBar* t) { return static_cast<QSlider*>(t->Widget()); }

// The bar's own setters call its change handler themselves when the position moves, so an
// exception passes to the caller.
void move_by_code(TTrackBar* bar, const std::function<void()>& change) {
  int before = bar->Position();
  ControlBridge::Silent(bar, change);
  if (bar->Position() != before && bar->OnChange) bar->OnChange(bar);
}
}  // namespace

TTrackBar::TTrackBar(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* s = new QSlider(Qt::Horizontal, ParentContainer());
  s->setRange(0, 10);
  s->setTickPosition(QSlider::TicksBelow);
  s->setTickInterval(1);
  AttachWidget(s);
  QObject::connect(s, &QSlider::valueChanged, s, [this] { ControlBridge::Changed(this, OnChange); });
}

int TTrackBar::Position() const { return slider(this)->value(); }

void TTrackBar::SetPosition(int position) {
  move_by_code(this, [&] { slider(this)->setValue(position); });
}

int TTrackBar::Min() const { return slider(this)->minimum(); }
void TTrackBar::SetMin(int min) {
  move_by_code(this, [&] { slider(this)->setMinimum(min); });
}
int TTrackBar::Max() const { return slider(this)->maximum(); }
void TTrackBar::SetMax(int max) {
  move_by_code(this, [&] { slider(this)->setMaximum(max); });
}
int TTrackBar::Frequency() const { return slider(this)->tickInterval(); }
void TTrackBar::SetFrequency(int frequency) { slider(this)->setTickInterval(frequency); }

void TTrackBar::SetOrientation(TTrackBarOrientation orientation) {
  slider(this)->setOrientation(orientation == TTrackBarOrientation::trVertical ? Qt::Vertical : Qt::Horizontal);
}

// ---- TProgressBar ----

namespace {
QProgressBar* bar(const TProgressBar* p) { return static_cast<QProgressBar*>(p->Widget()); }
}  // namespace

TProgressBar::TProgressBar(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TWinControl(owner, parent, name) {
  auto* b = new QProgressBar(ParentContainer());
  b->setRange(0, 100);
  b->setValue(0);
  b->setTextVisible(false);
  AttachWidget(b);
}

int TProgressBar::Position() const { return bar(this)->value(); }
void TProgressBar::SetPosition(int position) { bar(this)->setValue(std::clamp(position, Min(), std::max(Min(), Max()))); }
int TProgressBar::Min() const { return bar(this)->minimum(); }
void TProgressBar::SetMin(int min) { bar(this)->setMinimum(min); }
int TProgressBar::Max() const { return bar(this)->maximum(); }
void TProgressBar::SetMax(int max) { bar(this)->setMaximum(max); }

void TProgressBar::StepBy(int delta) {
  int next = Position() + delta;
  // Beyond the end the bar starts again from the beginning.
  if (next > Max()) next = Min() + (next - Max());
  SetPosition(next);
}

void TProgressBar::StepIt() { StepBy(step_); }
