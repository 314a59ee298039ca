// The web engine starts late on a platform without OpenGL (offscreen): no GL context can be made to
// share, and the first web view still loads the engine and shows its page instead of taking the
// process down.
#include <QApplication>
#include <QOpenGLContext>
#include <QTest>

#include "channel_call.h"
#include "web_view_plugin.h"

class TestWebEngineOffscreen : public QObject {
  Q_OBJECT

 private slots:
  void firstViewWithoutGlShowsItsPage() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    WebViewPlugin plugin(engine::messenger());
    QWidget window;
    window.resize(400, 300);
    QWidget* view = engine::messenger().createView(
        WebViewPlugin::kViewType, QVariantMap{{"origins", QVariantList{"http://127.0.0.1:1"}}}, &window);
    QVERIFY(view);
    QVERIFY(WebViewPlugin::isEngineLoaded());
    view->resize(400, 300);
    window.show();
    const QString channel =
        QStringLiteral("korvane/web_view/%1").arg(view->property("korvane.viewId").toInt());
    QVERIFY(callMethod(channel, "load",
                       QVariantMap{{"html", "<html><head><title>No GL</title></head></html>"},
                                   {"baseUrl", "http://127.0.0.1:1/"}})
                .ok);
    QTRY_COMPARE_WITH_TIMEOUT(
        callMethod(channel, "evaluate", QVariantMap{{"script", "document.title;"}}).value.toString(),
        QStringLiteral("No GL"), 30000);
  }
};

QTEST_MAIN(TestWebEngineOffscreen)
#include "tst_web_engine_offscreen.moc"
