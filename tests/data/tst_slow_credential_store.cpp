// The link and a credential store that answers only after the start has gone on without it.
#include "app_fixture.h"
#include "core/helpers/log.h"
#include "features/remote/websocket_controller.h"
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
  void adminCheckWaitsForTheStoredKey();
};

void TestSlowCredentialStore::adminCheckWaitsForTheStoredKey() {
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
  keychain->holdReads = true;
  QTemporaryDir dir;
  StorageSetup setup;
  setup.directory = dir.path();
  setup.secretBackend = std::make_unique<FakeSecretBackend>(keychain);
  setup.imagePicker = std::make_unique<FakeImageFilePicker>(std::make_shared<QString>());
  setup.secretTimeoutMs = 50;
  Registry& registry = Registry::instance();
  auto* storage = registry.putPermanent(new MyStorageController(std::move(setup)));
  storage->initStorage();
  QTRY_VERIFY(storage->isReady());  // the start goes on without the keys
  registry.putPermanent(new TabletMainController);
  SplashBinding::dependencies();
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

  keychain->answerHeldReads();
  QTRY_VERIFY(link->isConnected());
  QTRY_VERIFY(player.receivedTextFrames().contains("{'chkadmin': '555111'}"));
  QTRY_VERIFY(storage->settings().isAdminUser);
  QVERIFY(!player.receivedTextFrames().join('\n').contains(Settings::kDefaultAdminKey));
  QCOMPARE(storage->settings().adminKey, QStringLiteral("555111"));

  registry.reset();
  QCoreApplication::processEvents();
  engine::messenger().clear();
  player.stop();
}

QTEST_MAIN(TestSlowCredentialStore)
#include "tst_slow_credential_store.moc"
