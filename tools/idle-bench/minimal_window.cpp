// The bench's yardstick: the smallest Qt Widgets window of the same size, or, with --grab FILE, a
// screenshot of the whole X screen it runs on.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

class Minimal final : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (!m_told) {
      m_told = true;
      std::printf("shown\n");
      std::fflush(stdout);
    }
  }

 private:
  bool m_told = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const qsizetype grab = args.indexOf(QStringLiteral("--grab"));
  if (grab >= 0 && grab + 1 < args.size()) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const bool saved = screen && screen->grabWindow(0).save(args.at(grab + 1));
    return saved ? 0 : 1;
  }
  Minimal window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("minimal window")));
  window.setWindowTitle(QStringLiteral("minimal"));
  window.setGeometry(10, 10, 1280, 720);
  window.show();
  return app.exec();
}
