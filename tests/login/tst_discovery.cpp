// Player discovery against fake players on loopback: the saved-player and network passes, new and
// legacy players, version state, port tokens, one scan at a time.
#include "login_fixture.h"

#include <QtTest>

using namespace korvane;
using namespace korvane::testing;

class TestDiscovery : public QObject {
  Q_OBJECT
  LoginFixture f;

 private slots:
  void init() { f.setUp(); }
  void cleanup() { f.tearDown(); }

  void scanFindsAndStoresBothPlayers() {
    QVERIFY(f.scan());
    QCOMPARE(f.servers().size(), 2);
    QStringList names;
    for (const QString ip : {"127.0.0.5", "127.0.0.6"}) {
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

  void noWifiAddressProbesNothing() {
    f.addRecord("Saved", "127.0.0.5", "8091");
    f.wifi->setAddress(QString());
    QVERIFY(f.scan());
    QCOMPARE(f.first->httpRequests().size() + f.second->httpRequests().size(), 0);
    QCOMPARE(f.servers().size(), 1);
    QVERIFY(!f.servers().first()->isServerOnline);
  }

  void legacyPlayer() {
    f.second->setLegacy(true);
    QVERIFY(f.scan());
    ServerItemPtr legacy = f.recordAt("127.0.0.6");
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
    ServerItemPtr r = f.recordAt("127.0.0.5");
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
    QTest::newRow("not a number keeps warning") << QVariant("abc") << QVariant() << QVariant() << false << "Unknown V";
    QTest::newRow("new") << QVariant("20260916") << QVariant("v") << QVariant(20260916) << false << "v";
  }
  void versionHeaders() {
    QFETCH(QVariant, number);
    QFETCH(QVariant, code);
    QFETCH(QVariant, expectNo);
    QFETCH(bool, warning);
    QFETCH(QString, expectCode);
    ServerItem item;
    const auto opt = [](const QVariant& v) { return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt; };
    ServerDiscoveryController::applyVersionHeaders(item, opt(number), opt(code));
    QCOMPARE(item.hasVersionWarning, warning);
    QCOMPARE(item.versionCode, std::optional<QString>(expectCode));
    QCOMPARE(item.versionNo.has_value(), expectNo.isValid());
    if (expectNo.isValid()) QCOMPARE(*item.versionNo, expectNo.toLongLong());
  }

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
    ServerItemPtr known = f.addRecord("Living Room", " 127.0.0.5 ", "8091", false);
    ServerItemPtr away = f.addRecord("Office", "127.0.1.9", "8091", true);
    away->isServerOnline = true;
    QVERIFY(f.scan());
    QCOMPARE(f.servers().size(), 3);  // only 127.0.0.6 was new
    QCOMPARE(known->serverName, QString("Living Room"));
    QCOMPARE(known->serverPort, QString::number(f.first->wsPort()));
    QVERIFY(known->isMatched && known->isServerOnline);
    QVERIFY(!away->isMatched && !away->isServerOnline);
    QCOMPARE(f.recordAt("127.0.0.6")->serverName, QString("Local Player 3"));
  }

  void savedPlayerGoneIsSetOffline() {
    ServerItemPtr known = f.addRecord("Gone", "127.0.0.7", "8091");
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
    QVERIFY(f.recordAt("127.0.0.5")->hasVersionWarning);  // in memory only
  }

  void secondScanWhileScanningDoesNothing() {
    f.discovery()->checkAndUpdateNetworkRanges(ServerDiscoveryController::storedWebPort());
    QVERIFY(f.discovery()->isScanning());
    f.discovery()->checkAndUpdateNetworkRanges(ServerDiscoveryController::storedWebPort());
    QTRY_VERIFY_WITH_TIMEOUT(!f.discovery()->isScanning(), 15000);
    QCOMPARE(f.wifi->addressQueries(), 1);
    QCOMPARE(LoginFixture::infoRequests(*f.first), 1);
    QCOMPARE(LoginFixture::infoRequests(*f.second), 1);
    QCOMPARE(f.servers().size(), 2);
  }

  void scanStaysInsideTheDeviceNetwork() {
    // A player on another /24 of loopback is never asked, even on the same web port.
    FakePlayer outside;
    QVERIFY(outside.setHost("127.0.1.5"));
    outside.setWebPort(f.first->webPort());
    outside.setWsPort(0);
    QVERIFY(outside.start());
    QVERIFY(f.scan());
    QCOMPARE(outside.httpRequests().size(), 0);
    QCOMPARE(f.servers().size(), 2);
  }
};

QTEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"
