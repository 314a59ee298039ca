// The link and a credential store that answers only after the start has gone on without it, or first
// with errors: the admin check waits for the stored key and nothing is written over it.
#include "app_fixture.h"
#include "core/helpers/log.h"
#include "features/remote/websocket_controller.h"
#include "shell/main.h"
#include "storage_fakes.h"

#include <fake_player.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace korvane;
using korvane::test::FakeImageFilePicker;
using korvane::test::FakeSecretBackend;

class TestSlowCredentialStore : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { log::install(); }
  void adminCheckWaitsForTheStoredKey_data();
  void adminCheckWaitsForTheStoredKey();
};

using Status = SecretBackend::Status;
Q_DECLARE_METATYPE(QList<SecretBackend::Status>)

void TestSlowCredentialStore::adminCheckWaitsForTheStoredKey_data() {
  QTest::addColumn<bool>("held");               // answered only when the test says so
  QTest::addColumn<int>("delayMs");             // the answer comes this long after the question
  QTest::addColumn<QList<Status>>("failures");  // the first answers, before the real one
  QTest::addColumn<bool>("usedBefore");         // an earlier run kept the keys in the credential store
  QTest::newRow("held past the start") << true << 0 << QList<Status>{} << false;
  QTest::newRow("answer after the limit") << false << 400 << QList<Status>{} << false;
  QTest::newRow("time-out answer, then the real one")
      << false << 150 << QList<Status>{Status::Failed} << false;
  QTest::newRow("errors, then the real one")
      << false << 150 << QList<Status>{Status::Failed, Status::Failed} << false;
  QTest::newRow("not started yet, though it held the keys before")
      << false << 150 << QList<Status>{Status::Unavailable} << true;
}

void TestSlowCredentialStore::adminCheckWaitsForTheStoredKey() {
  QFETCH(bool, held);
  QFETCH(int, delayMs);
  QFETCH(QList<Status>, failures);
  QFETCH(bool, usedBefore);
  testing::AppFixture::resetApp(0.05);
  testing::FakeConnectivity connectivity;
  FakePlayer player;
  player.setHost("127.0.0.1");
  player.setWsPort(0);
  player.setWebPort(0);
  QVERIFY(player.start());
  player.setAdminKey("555111");

  auto keychain = std::make_shared<FakeSecretBackend::State>();
  keychain->entries.insert("settings-secrets", R"({"adminkey":"555111"})");
  keychain->holdReads = held;
  keychain->readDelayMs = delayMs;
  keychain->failedReads = failures;
  QTemporaryDir dir;
  if (usedBefore) {
    QFile marker(dir.filePath("secrets.json.in-credential-store"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
  }
  StorageSetup setup;
  setup.directory = dir.path();
  setup.secretBackend = std::make_unique<FakeSecretBackend>(keychain);
  setup.imagePicker = std::make_unique<FakeImageFilePicker>(std::make_shared<QString>());
  setup.secretTimeoutMs = 50;
  setup.secretRetryMs = 50;
  Registry& registry = Registry::instance();
  auto* storage = registry.putPermanent(new MyStorageController(std::move(setup)));
  storage->initStorage();
  QTRY_VERIFY(storage->isReady());  // the start goes on without the keys
  registry.putPermanent(new TabletMainController);
  SplashBinding::dependencies();
  auto screen = std::make_unique<TabletMainScreen>();  // tells the user why connecting waits
  storage->settings.edit().tvmodePort = QString::number(player.webPort());
  storage->settings.refresh();

  auto item = std::make_shared<ServerItem>();
  item->serverID = ServerItem::newId();
  item->serverIP = "127.0.0.1";
  item->serverPort = QString::number(player.wsPort());
  auto* link = registry.find<WebsocketController>();
  link->currentServer.set(item);
  link->onCheckAndConnect(true);
  QVERIFY(!link->isConnecting());  // it waits for the keys

  if (held) keychain->answerHeldReads();
  QTRY_VERIFY(link->isConnected());
  QTRY_VERIFY(player.receivedTextFrames().contains("{'chkadmin': '555111'}"));
  QTRY_VERIFY(storage->settings().isAdminUser);
  QVERIFY(!player.receivedTextFrames().join('\n').contains(Settings::kDefaultAdminKey));
  QCOMPARE(storage->settings().adminKey, QStringLiteral("555111"));
  QCOMPARE(keychain->reads, int(failures.size()) + 1);
  int told = 0;
  for (const Notice& n : Overlay::instance().notices()) told += n.title == "Keys not loaded yet";
  QCOMPARE(told, failures.isEmpty() ? 0 : 1);
  // Nothing went over the entry, nor into a file that would win over it at the next start.
  QCOMPARE(keychain->writes, 0);
  QCOMPARE(keychain->entries.value("settings-secrets"), QStringLiteral(R"({"adminkey":"555111"})"));
  QVERIFY(!QFile::exists(storage->secretStore().fallbackPath()));

  screen.reset();
  registry.reset();
  QCoreApplication::processEvents();
  engine::messenger().clear();
  player.stop();
}

QTEST_MAIN(TestSlowCredentialStore)
#include "tst_slow_credential_store.moc"
