// The web engine starts late: the application makes no GL context at start, and the web view's
// preparation gives the web engine the shared context it needs when it is first loaded.
#include "web_view_plugin.h"

#include <QFile>
#include <QLibrary>
#include <QOpenGLContext>
#include <QtTest>

namespace {

QStringList gMessages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { gMessages << text; }

bool mapsGlDriver() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = maps.readAll();
  return text.contains("swrast_dri") || text.contains("libLLVM") || text.contains("libQt6WebEngine");
}

}  // namespace

class TestWebEngineStart : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // The GPU path: the shared context is what the web engine needs for it.
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  }

  void nothingOfGlAtStart() {
    QVERIFY(!QOpenGLContext::globalShareContext());
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    QVERIFY(!mapsGlDriver());
  }

  void webEngineStartsAfterThePreparation() {
    QVERIFY(WebViewPlugin::prepareWebEngine());
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    QVERIFY(shared && shared->isValid());
    QVERIFY(WebViewPlugin::prepareWebEngine());  // once only
    QCOMPARE(QOpenGLContext::globalShareContext(), shared);

    // From loading the library on: the web engine tells at once when it finds no context to share.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QLibrary module(QStringLiteral(KR_WEB_PAGE_MODULE));
    const bool opened = module.load();
    using LoadPage = int (*)(const char*);
    auto loadPage = reinterpret_cast<LoadPage>(module.resolve("kr_test_load_page"));
    const int loaded = loadPage ? loadPage("<html><body><p>late web engine</p></body></html>") : 0;
    qInstallMessageHandler(previous);
    QVERIFY2(opened && loadPage, qPrintable(module.errorString()));
    QCOMPARE(loaded, 1);
    for (const QString& message : std::as_const(gMessages)) {
      QVERIFY2(!message.contains(QLatin1String("initialized from a plugin")) &&
                   !message.contains(QLatin1String("used before QtWebEngineCore::initialize")),
               qPrintable(message));
    }
  }
};

QTEST_MAIN(TestWebEngineStart)
#include "tst_web_engine_start.moc"
