// The web engine starts late, under a real X display: nothing of GL or the web engine is there before the
// first web view, and that view's loading of the web engine finds the shared GL context it needs.
#include <QApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QTest>

#include "channel_call.h"
#include "web_view_plugin.h"

namespace {

QStringList gMessages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text) { gMessages << text; }

bool maps(const QByteArray& part) {
  QFile file(QStringLiteral("/proc/self/maps"));
  return file.open(QIODevice::ReadOnly) && file.readAll().contains(part);
}

}  // namespace

class TestWebEngineStart : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The GPU path, the one the shared context is for.
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  }

  void nothingBeforeTheFirstView() {
    WebViewPlugin plugin(engine::messenger());
    QVERIFY(!QOpenGLContext::globalShareContext());
    QVERIFY(!WebViewPlugin::isEngineLoaded());
    for (const char* part : {"swrast_dri", "libLLVM", "libQt6WebEngine"}) QVERIFY2(!maps(part), part);
  }

  void firstViewLoadsTheEngineWithTheSharedContext() {
    WebViewPlugin plugin(engine::messenger());
    QWidget window;
    window.resize(400, 300);
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    QWidget* view = engine::messenger().createView(
        WebViewPlugin::kViewType, QVariantMap{{"origins", QVariantList{"http://127.0.0.1:1"}}}, &window);
    qInstallMessageHandler(previous);
    QVERIFY(view);
    QVERIFY(WebViewPlugin::isEngineLoaded());
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    QVERIFY(shared && shared->isValid());
    QVERIFY(WebViewPlugin::prepareWebEngine());  // once: the same context
    QCOMPARE(QOpenGLContext::globalShareContext(), shared);
    for (const QString& message : std::as_const(gMessages)) {
      QVERIFY2(!message.contains(QLatin1String("initialized from a plugin")) &&
                   !message.contains(QLatin1String("used before QtWebEngineCore::initialize")),
               qPrintable(message));
    }

    view->resize(400, 300);
    window.show();
    const QString channel =
        QStringLiteral("korvane/web_view/%1").arg(view->property("korvane.viewId").toInt());
    QVERIFY(callMethod(channel, "load",
                       QVariantMap{{"html", "<html><head><title>Late engine</title></head></html>"},
                                   {"baseUrl", "http://127.0.0.1:1/"}})
                .ok);
    QTRY_COMPARE_WITH_TIMEOUT(
        callMethod(channel, "evaluate", QVariantMap{{"script", "document.title;"}}).value.toString(),
        QStringLiteral("Late engine"), 30000);
  }
};

QTEST_MAIN(TestWebEngineStart)
#include "tst_web_engine_start.moc"
