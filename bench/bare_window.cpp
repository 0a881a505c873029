// The start-up reference for the program: a bare Qt Widgets window of the main window's size
// (333 x 473) with one caption in Japanese and Russian, so that the same fonts load, and nothing
// else. bench/startup_bench.py starts it beside the program and compares the two. (A reference of
// the toolkit alone, so it uses Qt directly.)
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare window"));
  window.resize(333, 473);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QString::fromUtf8("辞書検索 словарь")), 0, Qt::AlignTop);
  window.show();
  return app.exec();
}
