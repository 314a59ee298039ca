// The web-view plug-in with the real web engine, against a page server on loopback. Only 127.0.0.1
// resolves in this test's web engine.
#include <QApplication>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

#include "channel_call.h"
#include "web_view_plugin.h"

namespace {

struct Recorder {
  QList<QVariantMap> events;
  engine::Subscription subscription;
  [[nodiscard]] int count(const QString& kind) const {
    int n = 0;
    for (const auto& e : events) n += e.value("event").toString() == kind ? 1 : 0;
    return n;
  }
  [[nodiscard]] bool has(const QString& kind, const QString& urlPart) const {
    for (const auto& e : events)
      if (e.value("event").toString() == kind && e.value("url").toString().contains(urlPart)) return true;
    return false;
  }
};

// The method channel of a web view made by the plug-in.
QString channelOf(const QWidget* view) {
  return QStringLiteral("korvane/web_view/%1").arg(view->property("korvane.viewId").toInt());
}

// Records every event the view reports on its channel.
std::shared_ptr<Recorder> recordEvents(const QString& channel) {
  auto rec = std::make_shared<Recorder>();
  engine::StreamListener listener;
  listener.onEvent = [rec](const QVariant& e) { rec->events.append(e.toMap()); };
  rec->subscription = engine::messenger().listen(channel + "/events", {}, std::move(listener));
  return rec;
}

}  // namespace

class TestWebViewPlugin : public QObject {
  Q_OBJECT

  QHttpServer m_server;
  quint16 m_port = 0;
  std::unique_ptr<WebViewPlugin> m_plugin;

  QString url(const QString& path, const QString& host = "127.0.0.1") const {
    return QStringLiteral("http://%1:%2%3").arg(host).arg(m_port).arg(path);
  }

 private slots:
  void initTestCase() {
    m_server.route("/page", [] {
      return QHttpServerResponse("text/html",
                                 "<html><head><title>First page</title></head><body>one</body></html>");
    });
    m_server.route("/forbidden", [] {
      return QHttpServerResponse("text/html", "<html><body>no</body></html>",
                                 QHttpServerResponder::StatusCode::Forbidden);
    });
    m_server.route("/other", [] {
      return QHttpServerResponse("text/html",
                                 "<html><head><title>Other</title></head><body>two</body></html>");
    });
    m_port = m_server.listen(QHostAddress::LocalHost);
    QVERIFY(m_port);
    m_plugin = std::make_unique<WebViewPlugin>(engine::messenger());
    QVERIFY(!WebViewPlugin::isEngineLoaded());  // nothing of the web engine before the first view
  }

  // A view loads an allowed address, reports its events, runs scripts and zooms; its main frame goes
  // nowhere else: another origin, a file URL and new windows are refused.
  void viewServesItsChannels() {
    QWidget window;
    window.resize(400, 300);
    QWidget* view = engine::messenger().createView(WebViewPlugin::kViewType,
                                                   QVariantMap{{"origins", QVariantList{url("")}}}, &window);
    QVERIFY(view);
    QVERIFY(WebViewPlugin::isEngineLoaded());
    view->resize(400, 300);
    window.show();
    const QString channel = channelOf(view);
    auto rec = recordEvents(channel);
    QCoreApplication::processEvents();

    QVERIFY(callMethod(channel, "load", QVariantMap{{"url", url("/page")}}).ok);
    QTRY_VERIFY_WITH_TIMEOUT(rec->has("loadFinished", "/page"), 20000);
    QCOMPARE(callMethod(channel, "evaluate", QVariantMap{{"script", "document.title;"}}).value.toString(),
             QStringLiteral("First page"));
    QCOMPARE(
        callMethod(channel, "evaluate", QVariantMap{{"script", "String(window.open('/other') === null)"}})
            .value.toString(),
        QStringLiteral("true"));
    QCOMPARE(callMethod(channel, "zoom", QVariantMap{{"factor", 1.5}}).value.toDouble(), 1.5);

    // Another loopback origin is not one of the view's: the page stays.
    callMethod(channel, "evaluate",
               QVariantMap{{"script", QStringLiteral("location.href='%1'").arg(url("/other", "127.0.0.2"))}});
    QTRY_VERIFY(rec->has("navigationRefused", "127.0.0.2"));
    QCOMPARE(callMethod(channel, "evaluate", QVariantMap{{"script", "document.title;"}}).value.toString(),
             QStringLiteral("First page"));

    const auto file = callMethod(channel, "load", QVariantMap{{"url", "file:///etc/hostname"}});
    QVERIFY(!file.ok);
    QCOMPARE(file.errorMessage, QStringLiteral("Unsupported address"));

    // Inline HTML is the app's own page; a link in it to a file is refused.
    QVERIFY(callMethod(channel, "load",
                       QVariantMap{{"html", "<html><head><title>Inline</title></head></html>"},
                                   {"baseUrl", url("/")}})
                .ok);
    QTRY_COMPARE(callMethod(channel, "evaluate", QVariantMap{{"script", "document.title;"}}).value.toString(),
                 QStringLiteral("Inline"));
    callMethod(channel, "evaluate", QVariantMap{{"script", "location.href='file:///etc/hostname'"}});
    QTRY_VERIFY(rec->has("navigationRefused", "file:"));
  }

  // A failed load is reported as an event, with no error page shown in its place.
  void loadErrorIsAnEvent() {
    QWidget window;
    // A loopback port nobody listens on (port 1 is one the engine refuses to try at all).
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const QString closed = QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    QWidget* view = engine::messenger().createView(WebViewPlugin::kViewType,
                                                   QVariantMap{{"origins", QVariantList{closed}}}, &window);
    QVERIFY(view);
    window.show();
    const QString channel = channelOf(view);
    auto rec = recordEvents(channel);
    QCoreApplication::processEvents();
    QVERIFY(callMethod(channel, "load", QVariantMap{{"url", closed}}).ok);
    QTRY_VERIFY_WITH_TIMEOUT(rec->count("loadError") == 1, 20000);
    QVERIFY(rec->count("loadFinished") == 1);
    // A refused connection gives its engine error name and the code the pages test for.
    const QVariantMap error = rec->events[rec->events.indexOf(
        *std::find_if(rec->events.begin(), rec->events.end(),
                      [](const QVariantMap& e) { return e["event"] == "loadError"; }))];
    QCOMPARE(error.value("code").toInt(), -10);
    QCOMPARE(error.value("description").toString(), QStringLiteral("net::ERR_CONNECTION_REFUSED"));
    QVERIFY(!error.value("description").toString().contains("127.0.0.1"));
  }

  // An HTTP error answer is its own event with the status; progress is reported up to 100.
  void httpErrorIsAnEvent() {
    QWidget window;
    QWidget* view = engine::messenger().createView(WebViewPlugin::kViewType,
                                                   QVariantMap{{"origins", QVariantList{url("")}}}, &window);
    QVERIFY(view);
    window.show();
    const QString channel = channelOf(view);
    auto rec = recordEvents(channel);
    QCoreApplication::processEvents();
    QVERIFY(callMethod(channel, "load", QVariantMap{{"url", url("/forbidden")}}).ok);
    QTRY_VERIFY_WITH_TIMEOUT(rec->count("httpError") == 1, 20000);
    QTRY_COMPARE(rec->count("loadFinished"), 1);
    QCOMPARE(rec->count("loadError"), 0);
    for (const auto& e : rec->events) {
      if (e["event"] == "httpError") {
        QCOMPARE(e["status"].toInt(), 403);
        QCOMPARE(e["description"].toString(), QStringLiteral("HTTP Error 403"));
      }
    }
    QVERIFY(rec->count("progress") > 0);
    QCOMPARE(std::find_if(rec->events.rbegin(), rec->events.rend(),
                          [](const QVariantMap& e) { return e["event"] == "progress"; })
                 ->value("percent")
                 .toInt(),
             100);
  }
};

int main(int argc, char** argv) {
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
          "--disable-gpu --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);  // as the engine sets it
  QApplication app(argc, argv);
  TestWebViewPlugin test;
  return QTest::qExec(&test, argc, argv);
}
#include "tst_web_view_plugin.moc"
