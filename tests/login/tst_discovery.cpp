// Player discovery against fake players on loopback: the saved-player and network passes, which addresses
// count as the device's network, new and legacy players, version state, port tokens, one scan at a time.
#include "login_fixture.h"

#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace korvane;
using namespace korvane::testing;

namespace {

// Hosts that take a connection, read the request and never answer, on every loopback address at once (one
// port for all): a /24 where no player answers in time. It records how many addresses had asked for
// "/api/info" before the first "/remoteapp" request came, the one an address sends once its first request
// has timed out.
class SilentHosts final : public QObject {
 public:
  bool listen() {
    m_server.setListenBacklogSize(1024);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
    return m_server.listen(QHostAddress::AnyIPv4, 0);
  }
  [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
  [[nodiscard]] int askedBeforeTheFirstTimeOut() const { return int(m_askedFirst.size()); }

 private:
  void read(QTcpSocket* socket) {
    for (const QByteArray& line : socket->readAll().split('\n')) {
      if (!line.startsWith("GET ")) continue;
      const QByteArray path = line.split(' ').value(1);
      if (path.startsWith("/remoteapp")) m_fallbackSeen = true;
      if (path == "/api/info" && !m_fallbackSeen) m_askedFirst.insert(socket->localAddress().toString());
    }
  }

  QSet<QString> m_askedFirst;
  bool m_fallbackSeen = false;
  QTcpServer m_server;  // last: its connections go while what they report to still exists
};

}  // namespace

class TestDiscovery : public QObject {
  Q_OBJECT
  LoginFixture f;
  // Each test (each row, too) scans a loopback /24 of its own, 127.0.<n>.0 from n = 10 on, and keeps the
  // next one up as "another network". Other test programs bind their players on 127.0.0.x, so a scan
  // here meets only this test's own players.
  int m_nextSubnet = 10;

  // An address of the /24 next to the test's own.
  [[nodiscard]] QString outside(int host) const {
    return QStringLiteral("127.0.%1.%2").arg(f.subnet + 1).arg(host);
  }

  void useWebPort(quint16 port) {
    f.storage->settings.edit().tvmodePort = QString::number(port);
    f.storage->settings.refresh();
  }

  // A current player on address, on the scan's web port unless given another.
  static bool startPlayer(FakePlayer& player, const QString& address, quint16 webPort) {
    player.setWebPort(webPort);
    player.setWsPort(0);
    player.setVersion(20260916, "2026.9");
    return player.setHost(address) && player.start();
  }

 private slots:
  void init() {
    QVERIFY2(m_nextSubnet < 254, "no loopback /24 left for another test");
    f.setUp(true, m_nextSubnet);
    m_nextSubnet += 2;
  }
  void cleanup() { f.tearDown(); }

  void scanFindsAndStoresBothPlayers() {
    QVERIFY(f.scan());
    QCOMPARE(f.servers().size(), 2);
    QStringList names;
    for (const QString& ip : {f.address(5), f.address(6)}) {
      ServerItemPtr r = f.recordAt(ip);
      QVERIFY2(r, qPrintable(ip));
      names << r->serverName;
      QCOMPARE(r->serverPort, QString::number(f.first->wsPort()));
      QVERIFY(r->isMatched);
      QVERIFY(r->isServerOnline);
      QCOMPARE(r->versionNo, std::optional<qint64>(20260916));
      QCOMPARE(r->versionCode, std::optional<QString>("2026.9"));
      QVERIFY(!r->hasVersionWarning);
      QCOMPARE(r->serverID.size(), 36);
    }
    names.sort();
    QCOMPARE(names, (QStringList{"Local Player 1", "Local Player 2"}));
    QCOMPARE(f.noticeTitles().count("New Player Found"), 2);
    // Stored: a fresh store on the same folder reads both back.
    QVERIFY(f.storage->storage().flush());
    StorageSetup setup;
    setup.directory = f.storeDir->path();
    MyStorageController reread(std::move(setup));
    reread.initStorage();
    QCOMPARE(reread.serverList().servers.size(), 2);

    // A second scan finds the same players and adds nothing.
    Overlay::instance().clearNotices();
    QVERIFY(f.scan());
    QCOMPARE(f.servers().size(), 2);
    QVERIFY(!f.noticeTitles().contains("New Player Found"));
  }

  // Every address of the network pass is asked at once: on a /24 where nothing answers, all 254 have asked
  // before the first request runs out of time, so the pass ends in about one probe time-out however many
  // stay silent (the scan's log line gives its time).
  void silentNetworkIsAskedAllAtOnce() {
    SilentHosts silent;
    QVERIFY(silent.listen());
    useWebPort(silent.port());
    QVERIFY(f.scan(30000));
    QCOMPARE(silent.askedBeforeTheFirstTimeOut(), 254);
    QVERIFY(f.servers().isEmpty());
  }

  void noWifiAddressProbesNothing() {
    f.addRecord("Saved", f.address(5), "8091");
    f.wifi->setAddress(QString());
    QVERIFY(f.scan());
    QCOMPARE(f.first->httpRequests().size() + f.second->httpRequests().size(), 0);
    QCOMPARE(f.servers().size(), 1);
    QVERIFY(!f.servers().first()->isServerOnline);
  }

  void legacyPlayer() {
    f.second->setLegacy(true);
    QVERIFY(f.scan());
    ServerItemPtr legacy = f.recordAt(f.address(6));
    QVERIFY(legacy);
    QVERIFY(legacy->serverName.startsWith("Legacy Player "));
    QCOMPARE(legacy->serverPort, QString("8091"));
    QCOMPARE(legacy->versionNo, std::optional<qint64>(0));
    QCOMPARE(legacy->versionCode, std::optional<QString>("Legacy V"));
    QVERIFY(legacy->hasVersionWarning);
    QVERIFY(legacy->isServerOnline && legacy->isMatched);
  }

  void versionWarning_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("warning");
    QTest::newRow("one below") << 20260915 << true;
    QTest::newRow("threshold") << 20260916 << false;
    QTest::newRow("newer") << 20270101 << false;
    QTest::newRow("zero") << 0 << true;
  }
  void versionWarning() {
    QFETCH(int, number);
    QFETCH(bool, warning);
    f.first->setVersion(number, "x");
    QVERIFY(f.scan());
    ServerItemPtr r = f.recordAt(f.address(5));
    QVERIFY(r);
    QCOMPARE(r->hasVersionWarning, warning);
    QCOMPARE(r->versionNo, std::optional<qint64>(number));
  }

  void versionHeaders_data() {
    QTest::addColumn<QVariant>("number");
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QVariant>("expectNo");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("expectCode");
    QTest::newRow("missing number") << QVariant() << QVariant() << QVariant(0) << true << "Unknown V";
    QTest::newRow("blank number") << QVariant(" ") << QVariant("v9") << QVariant(0) << true << "v9";
    QTest::newRow("not a number keeps warning")
        << QVariant("abc") << QVariant() << QVariant() << false << "Unknown V";
    QTest::newRow("new") << QVariant("20260916") << QVariant("v") << QVariant(20260916) << false << "v";
  }
  void versionHeaders() {
    QFETCH(QVariant, number);
    QFETCH(QVariant, code);
    QFETCH(QVariant, expectNo);
    QFETCH(bool, warning);
    QFETCH(QString, expectCode);
    ServerItem item;
    const auto opt = [](const QVariant& v) {
      return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    ServerDiscoveryController::applyVersionHeaders(item, opt(number), opt(code));
    QCOMPARE(item.hasVersionWarning, warning);
    QCOMPARE(item.versionCode, std::optional<QString>(expectCode));
    QCOMPARE(item.versionNo.has_value(), expectNo.isValid());
    if (expectNo.isValid()) QCOMPARE(*item.versionNo, expectNo.toLongLong());
  }

  // A token is the port written in base 36. "68r" is 6*1296 + 8*36 + 27 = 8091 and "3uw" is 3*1296
  // + 30*36 + 32 = 5000. Letter case and outer blanks don't matter.
  void portToken_data() {
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("port");  // 0: no port
    QTest::newRow("68r") << "68r" << 8091;
    QTest::newRow("3uw") << "3uw" << 5000;
    QTest::newRow("upper") << "3UW" << 5000;
    QTest::newRow("blanks") << " 3uw " << 5000;
    QTest::newRow("one char") << "1" << 1;
    QTest::newRow("two chars") << "28" << 80;
    QTest::newRow("largest") << "zzz" << 46655;
    QTest::newRow("zero") << "000" << 0;
    // Would read as 50000, a possible port, but more than three characters are refused. The
    // largest port a token can carry is therefore 46655.
    QTest::newRow("four chars") << "12kw" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("inner space") << "3 w" << 0;
    QTest::newRow("sign") << "-1" << 0;
    QTest::newRow("non-ascii") << "3u\u00e9" << 0;
  }
  void portToken() {
    QFETCH(QString, token);
    QFETCH(int, port);
    const std::optional<int> read = ServerDiscoveryController::readPortToken(token);
    QCOMPARE(read.value_or(0), port);
  }

  void savedPlayersAreUpdatedNotDuplicated() {
    ServerItemPtr known = f.addRecord("Living Room", " " + f.address(5) + " ", "8091", false);
    ServerItemPtr away = f.addRecord("Office", outside(9), "8091", true);
    away->isServerOnline = true;
    QVERIFY(f.scan());
    QCOMPARE(f.servers().size(), 3);  // only address(6) was new
    QCOMPARE(known->serverName, QString("Living Room"));
    QCOMPARE(known->serverPort, QString::number(f.first->wsPort()));
    QVERIFY(known->isMatched && known->isServerOnline);
    QVERIFY(!away->isMatched && !away->isServerOnline);
    QCOMPARE(f.recordAt(f.address(6))->serverName, QString("Local Player 3"));
  }

  void savedPlayerGoneIsSetOffline() {
    ServerItemPtr known = f.addRecord("Gone", f.address(7), "8091");
    known->isServerOnline = true;
    QVERIFY(f.scan());
    QVERIFY(!known->isServerOnline);
    QVERIFY(known->isMatched);
  }

  void onlyVersionChangesAreNotStored() {
    QVERIFY(f.scan());
    int refreshes = 0;
    f.storage->serverList.onChange(this, [&](const ServerList&) { ++refreshes; });
    f.first->setVersion(20260915, "old");
    QVERIFY(f.scan());
    QCOMPARE(refreshes, 0);
    QVERIFY(f.recordAt(f.address(5))->hasVersionWarning);  // in memory only
  }

  void secondScanWhileScanningDoesNothing() {
    f.discovery()->checkAndUpdateNetworkRanges(ServerDiscoveryController::storedWebPort());
    // The flag must be up as soon as the call returns, otherwise the second call would start a
    // scan of its own.
    QVERIFY(f.discovery()->isScanning());
    f.discovery()->checkAndUpdateNetworkRanges(ServerDiscoveryController::storedWebPort());
    QTRY_VERIFY_WITH_TIMEOUT(!f.discovery()->isScanning(), 15000);
    QCOMPARE(f.wifi->addressQueries(), 1);
    QCOMPARE(LoginFixture::infoRequests(*f.first), 1);
    QCOMPARE(LoginFixture::infoRequests(*f.second), 1);
    QCOMPARE(f.servers().size(), 2);
  }

  void isInNetwork_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("inNetwork");
    QTest::newRow("same /24") << "198.51.1.9"
                              << "198.51.1"
                              << "198.51.1.34" << true;
    QTest::newRow("another /24") << "198.51.2.9"
                                 << "198.51.1"
                                 << "198.51.1.34" << false;
    QTest::newRow("prefix only as the start") << "198.51.10.9"
                                              << "198.51.1"
                                              << "198.51.1.34" << false;
    QTest::newRow("blanks") << " 198.51.1.9 "
                            << " 198.51.1"
                            << "198.51.1.34" << true;
    QTest::newRow("two parts") << "198.51"
                               << "198.51"
                               << "198.51.1.34" << false;
    QTest::newRow("loopback player") << "127.0.0.1"
                                     << "198.51.1"
                                     << "198.51.1.34" << true;
    QTest::newRow("other loopback address") << "127.0.0.2"
                                            << "198.51.1"
                                            << "198.51.1.34" << false;
    QTest::newRow("the device's own address") << "198.51.0.7"
                                              << "198.51.1"
                                              << " 198.51.0.7 " << true;
  }
  void isInNetwork() {
    QFETCH(QString, address);
    QFETCH(QString, prefix);
    QFETCH(QString, device);
    QFETCH(bool, inNetwork);
    QCOMPARE(ServerDiscoveryController::isInNetwork(address, prefix, device), inNetwork);
  }

  // A player on the device's own address is asked like any other, saved or not: the remote may run on the
  // player's computer.
  void ownAddressIsAskedLikeAnyOther_data() {
    QTest::addColumn<bool>("saved");
    QTest::newRow("found by the network pass") << false;
    QTest::newRow("saved, asked by both passes") << true;
  }
  void ownAddressIsAskedLikeAnyOther() {
    QFETCH(bool, saved);
    FakePlayer own;
    QVERIFY(startPlayer(own, f.address(20), f.first->webPort()));
    if (saved) f.addRecord("This computer", f.address(20), "8091", false);
    QVERIFY(f.scan());
    ServerItemPtr r = f.recordAt(f.address(20));
    QVERIFY(r);
    QVERIFY(r->isMatched && r->isServerOnline);
    QCOMPARE(r->serverPort, QString::number(own.wsPort()));
    QCOMPARE(f.servers().size(), 3);
    QCOMPARE(LoginFixture::infoRequests(own), saved ? 2 : 1);
  }

  // 127.0.0.1 counts as the device's network whatever the device's address.
  void savedLoopbackPlayerIsChecked() {
    FakePlayer local;
    QVERIFY(startPlayer(local, QStringLiteral("127.0.0.1"), 0));
    useWebPort(local.webPort());
    ServerItemPtr r = f.addRecord("Here", "127.0.0.1", "8091", false);
    QVERIFY(f.scan());
    QVERIFY(r->isMatched && r->isServerOnline);
    QCOMPARE(r->serverPort, QString::number(local.wsPort()));
    QCOMPARE(LoginFixture::infoRequests(local), 1);
    QCOMPARE(f.servers().size(), 1);
  }

  // Outside the device's /24 nothing is asked: neither a player there nor a saved record of it, which
  // only loses its in-network and online flags.
  void scanStaysInsideTheDeviceNetwork() {
    FakePlayer away;
    QVERIFY(startPlayer(away, outside(5), f.first->webPort()));
    ServerItemPtr r = f.addRecord("Office", outside(5), QString::number(away.wsPort()), true);
    r->isServerOnline = true;
    QVERIFY(f.scan());
    QCOMPARE(away.httpRequests().size(), 0);
    QVERIFY(!r->isMatched);
    QVERIFY(!r->isServerOnline);
    QCOMPARE(f.servers().size(), 3);
    // Stored as such (the store writes in the background: wait for it first).
    QVERIFY(f.storage->storage().flush());
    StorageSetup setup;
    setup.directory = f.storeDir->path();
    MyStorageController reread(std::move(setup));
    reread.initStorage();
    QCOMPARE(reread.serverList().servers.size(), 3);
    QVERIFY(!reread.serverList().servers.first()->isMatched);
    QVERIFY(!reread.serverList().servers.first()->isServerOnline);
  }
};

// The Q_OBJECT class lives in this .cpp, so moc's output has to be included after it.
QTEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"
