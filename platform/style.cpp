// The program's widget style: the toolkit's own, with the icons that widgets take when they are
// made (and may never show) drawn from the style only when they are first shown or measured.
#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <memory>

#include "platform/qt_bridge.h"

namespace {

// A standard icon of the style, asked of it the first time the icon is drawn, measured or read.
// Loading one reads an image file, and the first image read loads every image-format module of
// the toolkit: a menu bar asks for the icon of its overflow button when it is made, although the
// button shows only when the bar is too narrow for its menus.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
      : made_(std::make_shared<Made>(Made{style, which, widget, {}, false})) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
  // Copies share the icon, made once.
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

 private:
  struct Made {
    QPointer<const QStyle> style;
    QStyle::StandardPixmap which;
    QPointer<const QWidget> widget;
    QIcon icon;
    bool done;
  };

  const QIcon& icon() {
    if (!made_->done) {
      made_->done = true;
      if (made_->style) made_->icon = made_->style->standardIcon(made_->which, nullptr, made_->widget);
    }
    return made_->icon;
  }

  std::shared_ptr<Made> made_;
};

class ProgramStyle : public QProxyStyle {
 public:
  explicit ProgramStyle(const QString& base) : QProxyStyle(base) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    // Only icons asked for without an option are deferred: an option describes one drawing.
    if (option == nullptr && is_deferred(which)) return QIcon(new DeferredStandardIcon(baseStyle(), which, widget));
    return QProxyStyle::standardIcon(which, option, widget);
  }

 private:
  static bool is_deferred(StandardPixmap which) {
    return which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
  }
};

}  // namespace

void UseProgramStyle() {
  // Over the style the toolkit chose (its default, or the one asked for on the command line).
  QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}
