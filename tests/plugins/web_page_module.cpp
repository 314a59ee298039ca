// A stand-in for the web view's implementation: the web engine library is loaded with this module, after
// the application exists, as the web view will load it on first use.
#include <QEventLoop>
#include <QTimer>
#include <QWebEngineView>

#include <memory>

// Shows html in a web view and waits for the page; 1 when it loaded, 0 when it failed or took too long.
extern "C" __attribute__((visibility("default"))) int kr_test_load_page(const char* html) {
  auto view = std::make_unique<QWebEngineView>();
  view->resize(320, 240);
  view->show();
  QEventLoop loop;
  bool loaded = false;
  QObject::connect(view.get(), &QWebEngineView::loadFinished, &loop, [&](bool ok) {
    loaded = ok;
    loop.quit();
  });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  view->setHtml(QString::fromUtf8(html));
  loop.exec();
  return loaded ? 1 : 0;
}
