// QR pairing: reading the pairing text, the QR reader on camera frames, the scan page's camera sequence
// and pairing against a fake player, and the share page's code.
#include "app_fixture.h"

#include "core/helpers/log.h"
#include "features/remote/websocket_controller.h"
#include "features/shareqr/camera_source.h"
#include "features/shareqr/pairing_text.h"
#include "features/shareqr/qr_code_image.h"
#include "features/shareqr/qr_frame_reader.h"
#include "features/shareqr/qrscan_screen.h"
#include "features/shareqr/qt_camera_source.h"
#include "features/shareqr/shareqr_screen.h"

#include <fake_player.h>

#include <QDir>
#include <QLabel>
#include <QMediaDevices>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include "core/commands/link_commands.h"

using namespace korvane;
using namespace korvane::testing;

namespace {

// A camera that starts (or fails) as told and hands out the pictures a test gives it.
class FakeCamera final : public CameraSource {
 public:
  QString startError;  // empty: starts
  // Each counter rises on the call itself, so a start that goes on to fail still counts in starts.
  int starts = 0, stops = 0, releases = 0, torches = 0, switches = 0;

  // The answer comes from a zero timer, so done runs on a later event loop turn and not inside
  // start(). The timer has this camera as its context, so the answer is dropped if the page and
  // its camera are deleted first.
  void start(StartDone done) override {
    ++starts;
    // Copied now, so a later change to startError affects only later starts.
    const QString error = startError;
    QTimer::singleShot(0, this, [done, error] { done(error); });
  }
  void stop() override { ++stops; }
  void switchCamera() override { ++switches; }
  void toggleTorch() override { ++torches; }
  void release() override { ++releases; }

  // Sends the picture whether or not the camera was started; a test that wants realistic timing
  // checks isCameraShown() itself.
  void show(const QImage& picture) { emit frameArrived(frameOf(picture)); }

  // Format_ARGB32 keeps a pixel as one 32-bit number, which lies in memory as B, G, R, A on a
  // little-endian machine. That is the byte order of Format_BGRA8888, so rows can be copied
  // unchanged.
  static QVideoFrame frameOf(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly)) return {};
    // Copied row by row because the frame may pad its rows: a 640 pixel row carries 2560 bytes of
    // picture, but bytesPerLine(0) may be larger.
    for (int y = 0; y < image.height(); ++y) {
      memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), image.constScanLine(y),
             size_t(image.width()) * 4);
    }
    frame.unmap();
    return frame;
  }
};

// Grey noise that is the same on every run for the same seed, so a reader failure can be repeated.
QImage noise(QSize size, quint32 seed) {
  QImage image(size, QImage::Format_RGB32);
  QRandomGenerator random(seed);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const int v = int(random.bounded(256));
      line[x] = qRgb(v, v, v);
    }
  }
  return image;
}

// Codes drawn by the writer, placed on a background at the given points.
QImage picture(QSize size, const QList<QPair<QString, QPoint>>& codes, int modulePixels, bool noisy) {
  // A new QImage holds undefined pixels, so the plain variant has to be filled before anything is
  // drawn on it.
  QImage image = noisy ? noise(size, 7) : QImage(size, QImage::Format_RGB32);
  if (!noisy) image.fill(Qt::white);
  QPainter painter(&image);
  // qrCodeImage brings its own white border, which keeps the code apart from the noise around it.
  for (const auto& [text, at] : codes) painter.drawImage(at, qrCodeImage(text, modulePixels));
  return image;
}

// Collects log lines for as long as it lives. The observer captures this, so the destructor has to
// remove it before the list goes away.
class LogLines {
 public:
  LogLines() {
    log::install();
    m_id = log::addObserver([this](QtMsgType, const QString&, const QString& line) { lines << line; });
  }
  ~LogLines() { log::removeObserver(m_id); }
  // Counts lines, not hits: a line that contains the needle twice adds one.
  [[nodiscard]] int count(const QString& needle) const {
    int n = 0;
    for (const QString& line : lines) n += line.contains(needle) ? 1 : 0;
    return n;
  }
  QStringList lines;

 private:
  int m_id = 0;
};

// The permission the fake permissions channel answers ("granted" or "denied").
QString g_permission = QStringLiteral("granted");

// The handler reads g_permission when a request arrives, so a test can change the answer halfway,
// as deniedThenTryAgain does.
void servePermissions() {
  engine::messenger().setMethodHandler(
      channels::kPermissions,
      [](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.success(g_permission); });
}

}  // namespace

// Qt Test runs init() before and cleanup() after every test function and data row. The members
// belong to one object shared by all of them, so whatever a test leaves in them must be reset
// there.
class TestQrPairing : public QObject {
  Q_OBJECT

  AppFixture f;
  std::unique_ptr<FakeConnectivity> wifi;
  std::unique_ptr<FakePlayer> player;  // 127.0.0.5
  // Parent of the page under test: resetting it deletes the page, and with it the camera the page
  // owns.
  std::unique_ptr<QWidget> host;

  WebsocketController* link() { return Registry::instance().find<WebsocketController>(); }
  // The port is known only once the player has started, so the text is built on each call.
  [[nodiscard]] QString code() const { return "ws://127.0.0.5:" + QString::number(player->wsPort()); }

  // The scan page in a window, with a fake camera; returns the page once its camera runs.
  QRscanScreen* openScanPage(FakeCamera** camera, bool waitForCamera = true) {
    // The page takes ownership and the test keeps only a raw pointer, valid for as long as the
    // page lives.
    auto owned = std::make_unique<FakeCamera>();
    *camera = owned.get();
    // A second call in the same test deletes the earlier host with its page and camera, so
    // pointers from the first call must not be used afterwards.
    host = std::make_unique<QWidget>();
    host->resize(1280, 720);
    auto* page = new QRscanScreen(f.storage, f.tablet, link(), std::move(owned), host.get());
    page->resize(1280, 720);
    host->show();
    // starts rises as soon as start() is called, while the page shows the camera only after the
    // answer, so both are awaited. After 5 seconds the result is null, which callers check with
    // QVERIFY. Pass false where the camera is not expected to start.
    if (waitForCamera &&
        !QTest::qWaitFor([&] { return (*camera)->starts > 0 && page->isCameraShown(); }, 5000)) {
      return nullptr;
    }
    return page;
  }

  // Does nothing unless KR_SCREENSHOT_DIR is set, so normal runs write no files.
  static void screenshot(QWidget* widget, const QString& name) {
    const QString dir = qEnvironmentVariable("KR_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    widget->grab().save(dir + "/" + name);
  }

 private slots:
  void init() {
    AppFixture::resetApp(0.05);
    g_permission = QStringLiteral("granted");
    wifi = std::make_unique<FakeConnectivity>();
    wifi->setAddress(QStringLiteral("127.0.0.20"));
    player = std::make_unique<FakePlayer>();
    QVERIFY(player->setHost("127.0.0.5"));
    // Port 0 lets the system pick a free port, so the tests don't depend on fixed ones. The real
    // numbers are read back after start().
    player->setWsPort(0);
    player->setWebPort(0);
    QVERIFY(player->start());
    f.startServices();
    servePermissions();
    // Must follow player->start(), since webPort() has no real number before that.
    f.storage->settings.edit().tvmodePort = QString::number(player->webPort());
    // The player gets the app's own admin key, the same one the expected first requests are built
    // from.
    player->setAdminKey(f.storage->settings().adminKey);
    f.storage->settings.refresh();
  }

  void cleanup() {
    // The page goes first, while the link, the storage and the player it works with still exist;
    // the app stops before the player does.
    host.reset();
    f.stopApp();
    player->stop();
    player.reset();
    wifi.reset();
    setCameraSourceFactory({});
  }

  // An empty error means a pairing is expected. In the failing rows the addresses and port columns
  // are only fillers and are not compared.
  void readsPairingTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("error");
    const QString invalid = "Invalid QR Code format.";
    const QString none = "No IP Address found in QR Code.";
    QTest::newRow("address and port") << "ws://127.0.0.5:9100" << QStringList{"127.0.0.5"} << "9100"
                                      << "";
    // Without a port the result is 8091; the same holds for a colon with nothing after it, as in
    // the "empty port" row.
    QTest::newRow("two, no port") << "203.0.113.7,127.0.0.5" << QStringList{"203.0.113.7", "127.0.0.5"}
                                  << "8091"
                                  << "";
    QTest::newRow("blank after") << "203.0.113.7," << QStringList{"203.0.113.7"} << "8091"
                                 << "";
    QTest::newRow("blank before") << ",127.0.0.5" << QStringList{"127.0.0.5"} << "8091"
                                  << "";
    QTest::newRow("blanks around") << "  ws://127.0.0.5 , 127.0.0.6 :8092 "
                                   << QStringList{"127.0.0.5", "127.0.0.6"} << "8092"
                                   << "";
    QTest::newRow("twice ws://") << "ws://ws://127.0.0.5:8091" << QStringList{"127.0.0.5"} << "8091"
                                 << "";
    QTest::newRow("empty port") << "127.0.0.5:" << QStringList{"127.0.0.5"} << "8091"
                                << "";
    // Entries that aren't four-part IPv4 addresses are dropped one by one. The text stays good as
    // long as one address is left.
    QTest::newRow("non-IPv4 skipped")
        << "player.example,127.0.0.5,1.2.3" << QStringList{"127.0.0.5"} << "8091"
        << "";
    // The two errors differ in what is wrong: here the port is fine but no address remains, while
    // a bad port, as in the next three rows, makes the whole text invalid.
    QTest::newRow("host name only") << "evil.example:443" << QStringList{} << "" << none;
    QTest::newRow("port with path") << "127.0.0.5:8091/x" << QStringList{} << "" << invalid;
    QTest::newRow("port 0") << "127.0.0.5:0" << QStringList{} << "" << invalid;
    // One above 65535, the highest port there is.
    QTest::newRow("port too big") << "127.0.0.5:65536" << QStringList{} << "" << invalid;
    QTest::newRow("only ws://") << "ws://" << QStringList{} << "" << invalid;
    QTest::newRow("empty") << "   " << QStringList{} << "" << invalid;
    QTest::newRow("only a port") << ":8091" << QStringList{} << "" << none;
    QTest::newRow("only commas") << " , ,:8091" << QStringList{} << "" << none;
  }
  void readsPairingTexts() {
    QFETCH(QString, text);
    QFETCH(QStringList, addresses);
    QFETCH(QString, port);
    QFETCH(QString, error);
    const PairingTextResult result = readPairingText(text);
    QCOMPARE(result.error, error);
    // Exactly one of the two is set: a pairing or an error text.
    QCOMPARE(result.pairing.has_value(), error.isEmpty());
    if (result.pairing) {
      QCOMPARE(result.pairing->addresses, addresses);
      QCOMPARE(result.pairing->port, port);
    }
  }

  void readerFindsCodesInFrames_data() {
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QStringList>("texts");
    const QSize size(640, 480);
    QTest::newRow("scaled") << picture(size, {{"ws://127.0.0.5:8091", {100, 60}}}, 5, false)
                            << QStringList{"ws://127.0.0.5:8091"};
    QTest::newRow("offset on noise") << picture(size, {{"127.0.0.5,127.0.0.6", {390, 250}}}, 3, true)
                                     << QStringList{"127.0.0.5,127.0.0.6"};
    QTest::newRow("no code") << noise(size, 11) << QStringList{};
    // The codes start 320 pixels apart, which at 4 pixels a module leaves room for 80 modules
    // before they would overlap. The expected texts must be listed in sorted order, because the
    // test sorts what it finds.
    QTest::newRow("two codes")
        << picture(size, {{"ws://127.0.0.5:8091", {20, 100}}, {"ws://127.0.0.6:8091", {340, 100}}}, 4, false)
        << QStringList{"ws://127.0.0.5:8091", "ws://127.0.0.6:8091"};
  }
  void readerFindsCodesInFrames() {
    QFETCH(QImage, image);
    QFETCH(QStringList, texts);
    QrFrameReader reader;
    // The spy has to exist before the frame is offered, or it could miss the signal.
    QSignalSpy read(&reader, &QrFrameReader::codesRead);
    QVERIFY(reader.offer(FakeCamera::frameOf(image)));
    // One frame at a time: the next one is dropped while the first is read.
    QVERIFY(!reader.offer(FakeCamera::frameOf(image)));
    QVERIFY(read.wait(5000));
    // The order in which codes are found in a picture isn't part of the contract, so the list is
    // sorted before comparing.
    QStringList found = read.first().first().toStringList();
    found.sort();
    QCOMPARE(found, texts);
    // By the time the result is out the reader must be free again, or the next camera frame would
    // be dropped.
    QVERIFY(!reader.isBusy());
  }

  void writerRefusesNothingItCannotDraw() {
    QVERIFY(qrCodeImage(QString()).isNull());
    QVERIFY(qrCodeImage(QString(5000, QChar('x'))).isNull());  // beyond the code's capacity: no throw
    const QImage image = qrCodeImage("ws://127.0.0.5:8091", 2);
    QVERIFY(!image.isNull());
    // Each module is a whole number of pixels wide, here 2, so the total width has to be even.
    QCOMPARE(image.width() % 2, 0);
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));  // quiet zone
  }

  void pairsWithThePlayerInTheNetwork() {
    FakeCamera* camera = nullptr;
    QRscanScreen* page = openScanPage(&camera);
    QVERIFY(page);
    // A picture without a code comes first; it must not put the page into processing.
    camera->show(noise(QSize(640, 480), 3));
    QTRY_VERIFY(!page->isProcessing());
    screenshot(host.get(), "qr_scan.png");

    // A camera keeps delivering pictures; the reader takes one whenever it is free.
    const QImage withCode = picture(QSize(640, 480), {{code(), {180, 100}}}, 4, true);
    QTimer feed;
    // With the camera as context the connection ends when the camera is deleted. Pictures are sent
    // only while the page shows the camera, as a stopped camera would deliver none.
    connect(&feed, &QTimer::timeout, camera, [camera, page, withCode] {
      if (page->isCameraShown()) camera->show(withCode);
    });
    feed.start(30);
    // Covers the whole path: frame, reader, page, new record, connection to the fake player.
    QTRY_VERIFY_WITH_TIMEOUT(link()->isConnected(), 8000);
    feed.stop();
    QVERIFY(camera->stops >= 1);
    const auto& servers = f.storage->serverList().servers;
    QCOMPARE(servers.size(), 1);
    QCOMPARE(servers.first()->serverName, QStringLiteral("Local Player 1"));
    QCOMPARE(servers.first()->serverPort, QString::number(player->wsPort()));
    QVERIFY(servers.first()->isMatched);
    QCOMPARE(f.storage->serverList().currentServerIndex, 0);
    // Compares pointers: the link must hold the very record in the list, not an equal copy.
    QCOMPARE(link()->currentServer().get(), servers.first().get());
    const QStringList expected = cmd::initialRequests(f.storage->settings().adminKey, QString());
    QTRY_VERIFY(player->receivedTextFrames().size() >= expected.size());
    // Only the beginning is compared, since the player may have received more requests by now. The
    // order has to match as well.
    QCOMPARE(player->receivedTextFrames().mid(0, expected.size()), expected);

    // The same code again adds nothing; it only refreshes the network flag.
    servers.first()->isMatched = false;
    page->_handleQRCode(code());
    QTRY_VERIFY(servers.first()->isMatched);
    QTRY_VERIFY(!page->isProcessing());
    QCOMPARE(f.storage->serverList().servers.size(), 1);
  }

  void fallbackIsTheRecordOfTheCodesAddressAndPort() {
    // Nothing in the device's network; an unrelated player first and the same address on another port.
    wifi->setAddress(QStringLiteral("127.0.1.20"));
    // Two decoys at index 0 and 1. Taking the first record, or matching by address without the
    // port, would pick one of them instead of the new record at index 2.
    f.addRecord("Unrelated", "127.0.0.9", "8091", false);
    f.addRecord("Other Port", "127.0.0.5", "1111", false);
    FakeCamera* camera = nullptr;
    QRscanScreen* page = openScanPage(&camera);
    QVERIFY(page);
    page->_handleQRCode(code());
    QTRY_VERIFY_WITH_TIMEOUT(link()->isConnected(), 8000);
    const auto& servers = f.storage->serverList().servers;
    QCOMPARE(servers.size(), 3);
    // The number in the name follows the length of the list: two records were there, so the new
    // one is 3.
    QCOMPARE(servers.at(2)->serverName, QStringLiteral("Local Player 3"));
    QVERIFY(!servers.at(2)->isMatched);
    QCOMPARE(link()->currentServer().get(), servers.at(2).get());
    QCOMPARE(f.storage->serverList().currentServerIndex, 2);
  }

  void badCodesAndCodesDuringProcessing() {
    FakeCamera* camera = nullptr;
    QRscanScreen* page = openScanPage(&camera);
    QVERIFY(page);
    // Called directly, without frames, so the outcome doesn't depend on the reader's timing.
    page->_handleQRCode("ws://");
    QCOMPARE(Overlay::instance().notices().back().message, QStringLiteral("Invalid QR Code format."));
    page->_handleQRCode("evil.example:443");
    QCOMPARE(Overlay::instance().notices().back().message, QStringLiteral("No IP Address found in QR Code."));
    QCOMPARE(camera->stops, 0);  // the camera keeps running
    QVERIFY(!page->isProcessing());
    QVERIFY(f.storage->serverList().servers.isEmpty());

    page->_handleQRCode(code());
    // Checked without an event loop turn in between: the flag has to be set before _handleQRCode
    // returns, as that is what shuts out the next code.
    QVERIFY(page->isProcessing());
    page->_handleQRCode("127.0.0.7");  // ignored while the first is handled
    QTRY_VERIFY_WITH_TIMEOUT(link()->isConnected(), 8000);
    QCOMPARE(f.storage->serverList().servers.size(), 1);
    QCOMPARE(f.storage->serverList().servers.first()->serverIP, QStringLiteral("127.0.0.5"));
  }

  void deniedThenTryAgain() {
    g_permission = QStringLiteral("denied");
    FakeCamera* camera = nullptr;
    QRscanScreen* page = openScanPage(&camera, false);
    QTRY_VERIFY(page->isPermissionDenied());
    // Permission is asked for before the camera is touched, so a refusal leaves it unstarted.
    QCOMPARE(camera->starts, 0);
    QCOMPARE(Overlay::instance().notices().back().title, QStringLiteral("Permission Denied"));
    QCOMPARE(Overlay::instance().notices().back().message, QStringLiteral("Camera access is required."));
    QToolButton* tryAgain = nullptr;
    for (auto* button : page->findChildren<QToolButton*>()) {
      if (button->accessibleName() == "Try Again") tryAgain = button;
    }
    QVERIFY(tryAgain && tryAgain->isVisible());
    screenshot(host.get(), "qr_scan_denied.png");
    g_permission = QStringLiteral("granted");
    // Pressed by keyboard rather than mouse, which also shows that the button works without a
    // pointer.
    tryAgain->setFocus();
    QTest::keyClick(tryAgain, Qt::Key_Space);
    QTRY_VERIFY(camera->starts == 1 && page->isCameraShown());
    QVERIFY(!page->isPermissionDenied());
  }

  void threeFailedStarts_data() {
    QTest::addColumn<bool>("realSource");
    QTest::newRow("fake camera") << false;
    QTest::newRow("this machine's cameras") << true;
  }
  void threeFailedStarts() {
    QFETCH(bool, realSource);
    // Created before the page, so that the first attempt's line is caught too.
    LogLines log;
    host = std::make_unique<QWidget>();
    std::unique_ptr<CameraSource> source;
    FakeCamera* fake = nullptr;
    if (realSource) {
      // The real source can be relied on to fail only where there is no camera, so this row is
      // skipped on other machines.
      if (!QMediaDevices::videoInputs().isEmpty()) QSKIP("this machine has a camera");
      source = std::make_unique<QtCameraSource>();
    } else {
      auto owned = std::make_unique<FakeCamera>();
      // Set before the page exists and may start the camera. openScanPage can't be used here, as
      // it makes a camera that starts.
      owned->startError = QStringLiteral("busy");
      fake = owned.get();
      source = std::move(owned);
    }
    auto* page = new QRscanScreen(f.storage, f.tablet, link(), std::move(source), host.get());
    host->show();
    // The empty check comes first because back() on an empty list is undefined.
    QTRY_VERIFY_WITH_TIMEOUT(!Overlay::instance().notices().empty() &&
                                 Overlay::instance().notices().back().message == "Cannot start camera.",
                             10000);
    QCOMPARE(Overlay::instance().notices().back().title, QStringLiteral("Error"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
      QCOMPARE(log.count("Camera start attempt " + QString::number(attempt) + " failed: "), 1);
    }
    QCOMPARE(log.count("Camera start attempt 4"), 0);
    // Only the fake counts its starts; for the real source the log lines are the evidence.
    if (fake) QCOMPARE(fake->starts, 3);
    QVERIFY(!page->isCameraShown());
  }

  void leavingReleasesTheCamera() {
    FakeCamera* camera = nullptr;
    QRscanScreen* page = openScanPage(&camera);
    QVERIFY(page);
    QToolButton* back = nullptr;
    for (auto* button : page->findChildren<QToolButton*>()) {
      if (button->accessibleName() == "Back") back = button;
    }
    QVERIFY(back);
    // Selected first, so that the index checked after the click can only come from the Back
    // button.
    f.tablet->setSelectedMenuIndex(PageId::QrScan);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(f.tablet->selectedMenuIndex(), 10);
    QCOMPARE(camera->releases, 1);

    // Leaving by the link's page change: the shell drops the page.
    page = openScanPage(&camera);
    QVERIFY(page);
    // A QPointer turns null when its object is destroyed, so the check below never touches freed
    // memory.
    QPointer<FakeCamera> watched(camera);
    // Deleting a child takes it out of its parent's list, so cleanup() won't delete the page again
    // with the host.
    delete page;
    QVERIFY(watched.isNull());  // the page owned it; released before it went
  }

  void controlsAreNamedAndReachable() {
    FakeCamera* camera = nullptr;
    QRscanScreen* page = openScanPage(&camera);
    QVERIFY(page);
    QStringList names;
    for (auto* button : page->findChildren<QToolButton*>()) {
      QVERIFY(button->focusPolicy() & Qt::TabFocus);
      names << button->accessibleName();
    }
    names.sort();
    // "Try Again" is listed although the camera runs, because findChildren also returns hidden
    // buttons.
    QCOMPARE(names, (QStringList{"Back", "Flip", "OFF", "Try Again"}));
    for (auto* button : page->findChildren<QToolButton*>()) {
      if (button->accessibleName() == "OFF") QTest::mouseClick(button, Qt::LeftButton);
      if (button->accessibleName() == "Flip") QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(camera->torches, 1);
    QCOMPARE(camera->switches, 1);
  }

  void sharePageShowsTheCurrentPlayer() {
    const ServerItemPtr record = f.addRecord("Shared", "127.0.0.5", QString::number(player->wsPort()));
    link()->currentServer.set(record);
    host = std::make_unique<QWidget>();
    host->setObjectName("host");
    // The #host selector limits the background to this one widget; a plain rule would be inherited
    // by the page as well.
    host->setStyleSheet("#host { background: #0b0f14; }");
    host->resize(1280, 720);
    auto* page = new ShareQRScreen(link(), f.storage, f.tablet, host.get());
    page->resize(1280, 720);
    host->show();
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(page->sharedText(), code());
    QVERIFY(!page->backButton()->isVisible());  // desktop width
    const QImage shot = page->grab().toImage();
    screenshot(host.get(), "share_qr.png");
    // A round trip: the page as drawn, with all its surroundings, is read back and must hold
    // exactly one code with the player's address.
    QCOMPARE(QrFrameReader::readCodes(shot), QStringList{code()});

    // The host has no layout, so host and page are each resized by hand. At 400 pixels the back
    // button appears; at 1280 it was hidden.
    host->resize(400, 720);
    page->resize(400, 720);
    QTRY_VERIFY(page->backButton()->isVisible());
    QTest::mouseClick(page->backButton(), Qt::LeftButton);
    QCOMPARE(f.tablet->selectedMenuIndex(), 0);
  }

  void sharePageWithoutAnAddress() {
    link()->currentServer.set(WebsocketController::blankServer());
    // On the stack and without a parent, so it is gone before cleanup() stops the services it
    // uses.
    ShareQRScreen page(link(), f.storage, f.tablet);
    QVERIFY(page.sharedText().isEmpty());
    QVERIFY(page.codeImage().isNull());
    // One label with the text is enough. The page is never shown here, so the check is on the text
    // and not on visibility.
    bool lineShown = false;
    for (auto* label : page.findChildren<QLabel*>())
      lineShown |= label->text() == "No player address to share";
    QVERIFY(lineShown);
  }
};

// The tests use widgets, so the main function made here needs to create a QApplication. The moc
// include below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestQrPairing)
#include "tst_qr_pairing.moc"
