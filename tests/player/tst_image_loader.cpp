// The image loader of the item menus and channel rows, against a picture server on loopback.
#include "core/helpers/timings.h"
#include "shared/widgets/image_loader.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QImage>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

using namespace korvane;

// Server and loader run on the test's own thread, so requests are answered only while load() spins
// the event loop.
class TestImageLoader : public QObject {
  Q_OBJECT
  QHttpServer m_server;
  quint16 m_port = 0;
  int m_logoHits = 0;
  // Keeps unanswered responders alive, so their requests stay open instead of ending when the
  // handler returns.
  std::vector<std::unique_ptr<QHttpServerResponder>> m_held;

  QUrl url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
  }

  // An empty optional means the callback did not come within 15 s; a null image inside it is the
  // loader's refusal.
  std::optional<QImage> load(const QUrl& u, QSize size) {
    std::optional<QImage> result;
    // Declared after result and so destroyed first, since the callback writes to that local by
    // reference.
    QObject context;
    ImageLoader::instance().load(u, size, &context, [&](const QImage& image) { result = image; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 15000)) return std::nullopt;
    return result;
  }

 private slots:
  void initTestCase() {
    // 400x280 has the same 10:7 shape as the 40x28 asked for later, so scaling needs no crop or
    // distortion.
    QImage logo(400, 280, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    logo.save(&buffer, "PNG");
    // png is captured by value because the route runs long after this function's local is gone.
    m_server.route("/logo.png", [this, png] {
      ++m_logoHits;
      return QHttpServerResponse("image/png", png);
    });
    m_server.route("/big.png",
                   [] { return QHttpServerResponse("image/png", QByteArray(6 * 1024 * 1024, 'x')); });
    m_server.route("/text", [] { return QHttpServerResponse("text/plain", QByteArray("not a picture")); });
    // Takes paths without a route, such as "/silent".
    m_server.setMissingHandler([this](const QHttpServerRequest&, QHttpServerResponder&& responder) {
      m_held.push_back(std::make_unique<QHttpServerResponder>(std::move(responder)));  // never answered
    });
    // No port is given, so the system picks a free one; 0 means listening failed.
    m_port = m_server.listen(QHostAddress::LocalHost);
    QVERIFY(m_port);
    Timings::current().imageLoadTimeoutMs = 500;
  }

  // A picture comes decoded to the size asked for, and once more from memory without a second request.
  void decodesToSizeAndKeepsIt() {
    const auto first = load(url("/logo.png"), QSize(40, 28));
    QVERIFY(first && !first->isNull());
    QCOMPARE(first->size(), QSize(40, 28));
    const auto again = load(url("/logo.png"), QSize(40, 28));
    QVERIFY(again && again->size() == QSize(40, 28));
    // The counter is never reset, so another test that fetches "/logo.png" would upset this count.
    QCOMPARE(m_logoHits, 1);
  }

  // Anything but a small picture over http(s) gives a null image, never a hang or a crash.
  void refusals_data() {
    QTest::addColumn<QUrl>("address");
    QTest::newRow("file") << QUrl("file:///etc/hostname");
    QTest::newRow("ftp") << QUrl("ftp://127.0.0.1/x.png");
    QTest::newRow("data") << QUrl("data:image/png;base64,AAAA");
    // The empty addresses are filled in by refusals(), which matches on the row name, so rename
    // both together.
    QTest::newRow("over 5 MB") << QUrl();
    QTest::newRow("not a picture") << QUrl();
    QTest::newRow("no answer") << QUrl();
  }
  void refusals() {
    QFETCH(QUrl, address);
    const QString row = QTest::currentDataTag();
    if (row == "over 5 MB") address = url("/big.png");
    if (row == "not a picture") address = url("/text");
    if (row == "no answer") address = url("/silent");
    const auto image = load(address, QSize(40, 28));
    QVERIFY(image.has_value());
    QVERIFY(image->isNull());
  }
};

QTEST_MAIN(TestImageLoader)
#include "tst_image_loader.moc"
