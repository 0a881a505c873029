// Panels and splitters.
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt_bridge.h"
#include "platform/stdctrls.h"

// ---- TPanel ----

TPanel::TPanel(TComponent* owner, TWinControl* parent, const UnicodeString& name) : TWinControl(owner, parent, name) {
  auto* frame = new QFrame(ParentContainer());
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* label = new QLabel(frame);
  // Plain text keeps a caption that looks like markup from being rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  // The label covers the panel, so without this it would take the clicks meant for the frame.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_label_ = label;
  AttachWidget(frame);
  Bridge()->click_on_release = true;
  Bridge()->passive_mouse = true;
}

void TPanel::SetCaption(const UnicodeString& caption) {
  caption_ = caption;
  auto* label = static_cast<QLabel*>(caption_label_);
  label->setText(ToQ(caption));
  // The label fills the frame, so the centred text sits in the middle of the panel; lowering it
  // keeps it behind the panel's child controls.
  label->setGeometry(Widget()->rect());
  label->lower();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  auto* frame = static_cast<QFrame*>(Widget());
  switch (bevel) {
    case TBevelCut::bvNone:
    case TBevelCut::bvSpace: frame->setFrameStyle(QFrame::NoFrame); break;
    case TBevelCut::bvLowered: frame->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TBevelCut::bvRaised: frame->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
  }
}

void TPanel::SetBevelInner(TBevelCut) {}

// ---- TSplitter ----

namespace {

// The bar the user drags; it reports each drag step to its splitter.
class SplitterBar : public QFrame {
 public:
  SplitterBar(TSplitter* splitter, QWidget* parent) : QFrame(parent), splitter_(splitter) {
    setCursor(Qt::SplitHCursor);
  }

 protected:
  // Screen coordinates are used because the bar itself moves during the drag, which would shift
  // positions measured relative to it.
  void mousePressEvent(QMouseEvent* e) override { last_ = e->globalPosition().toPoint(); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (!(e->buttons() & Qt::LeftButton)) return;
    QPoint p = e->globalPosition().toPoint();
    bool vertical = splitter_->Align() == TAlign::alTop || splitter_->Align() == TAlign::alBottom;
    int delta = vertical ? p.y() - last_.y() : p.x() - last_.x();
    // Each step is measured from the one before: a pointer going from 100 to 104 to 110 reports 4,
    // then 6.
    last_ = p;
    if (delta) Application->Dispatch([&] { splitter_->DragBy(delta); });
  }

 private:
  TSplitter* splitter_;
  QPoint last_;
};

}  // namespace

TSplitter::TSplitter(TComponent* owner, TWinControl* parent, const UnicodeString& name)
    : TControl(owner, parent, name) {
  AttachWidget(new SplitterBar(this, ParentContainer()));
  SetWidth(3);
  SetAlign(TAlign::alLeft);
}

void TSplitter::DragBy(int delta) {
  TWinControl* parent = Parent();
  if (!parent || delta == 0) return;
  // The control resized is the one aligned the same way that sits right before the splitter.
  TControl* neighbour = nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    // Only visible controls with the splitter's own alignment count, so the switch below can test
    // Align() for both.
    if (c == this || c->Align() != Align() || !c->Visible()) continue;
    bool touches = false;
    switch (Align()) {
      // The edges must meet exactly: a left-aligned control at 0 with width 100 is the neighbour
      // of a splitter at 100. If several touch, the last in the parent's order is taken.
      case TAlign::alLeft: touches = c->Left() + c->Width() == Left(); break;
      case TAlign::alRight: touches = c->Left() == Left() + Width(); break;
      case TAlign::alTop: touches = c->Top() + c->Height() == Top(); break;
      case TAlign::alBottom: touches = c->Top() == Top() + Height(); break;
      default: break;
    }
    if (touches) neighbour = c;
  }
  if (!neighbour) return;
  // Left and top neighbours grow with a positive delta, right and bottom ones shrink, since they
  // lie on the far side of the bar. min_size_ is the floor: with a minimum of 30, a width of 40
  // dragged by -30 becomes 30, not 10.
  switch (Align()) {
    case TAlign::alLeft: neighbour->SetWidth(std::max(neighbour->Width() + delta, min_size_)); break;
    case TAlign::alRight: neighbour->SetWidth(std::max(neighbour->Width() - delta, min_size_)); break;
    case TAlign::alTop: neighbour->SetHeight(std::max(neighbour->Height() + delta, min_size_)); break;
    case TAlign::alBottom: neighbour->SetHeight(std::max(neighbour->Height() - delta, min_size_)); break;
    default: break;
  }
  // Only the neighbour was resized; the new layout moves the splitter and the other aligned
  // controls to match. OnMoved comes afterwards, so its handler sees the final positions.
  parent->Realign();
  if (OnMoved) OnMoved(this);
}
