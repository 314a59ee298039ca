/*
 * Runs the storage controller on a temporary folder with a fake credential store and file picker,
 * and checks what it reads at start, what it writes and where secrets go. Fixture keeps the folder
 * and the fakes' state, so a second controller starts from what the first one left. Settings are
 * changed through edit(), announced by refresh() and written by saveSettings(). Secrets take their
 * own path: into the credential store, or into secrets.json when there is none, while their keys
 * in store.json stay blank.
 */
#include "core/helpers/log.h"
#include "data/my_storage_controller.h"
#include "data/storage/keychain_secret_backend.h"
#include "storage_fakes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Used for a message that carries an admin key on purpose, to see that the log masks it.
Q_LOGGING_CATEGORY(lcTest, "korvane.test")

using namespace korvane;
using korvane::test::FakeImageFilePicker;
using korvane::test::FakeSecretBackend;

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text that does not parse, including that of a missing file, becomes null JSON.
Json fileJson(const QString& path) { return parseJson(readAll(path).toStdString()).value_or(Json()); }

// The store file once the store's last write reached it.
Json onDisk(MyStorageController& c) {
  // A failed flush gives null JSON, so callers do not compare against an older state of the file.
  if (!c.storage().flush()) return Json();
  return fileJson(c.storage().filePath());
}

// Opening for writing only truncates the file, so the bytes given become its whole content. Tests
// use this to prepare a store before a controller starts.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// One storage folder, a fake credential store and a fake file picker shared by the controllers a test makes.
struct Fixture {
  // The folder is deleted with the fixture. Tests declare the fixture before their controllers, so
  // these are destroyed first.
  QTemporaryDir dir;
  // The controller takes ownership of the backend, but the state behind it is shared. Entries and
  // write counts therefore outlive each controller and stay open to the test.
  std::shared_ptr<FakeSecretBackend::State> keychain = std::make_shared<FakeSecretBackend::State>();
  std::shared_ptr<QString> pickedPath = std::make_shared<QString>();
  // How long a controller waits for the stored secrets before it gets ready without them. The test
  // of the slow credential store lowers this to 50 ms.
  int secretTimeoutMs = 1500;

  [[nodiscard]] QString storePath() const { return dir.filePath("store.json"); }
  [[nodiscard]] QString secretsPath() const { return dir.filePath("secrets.json"); }

  // Makes and starts a controller, with the fake credential store unless a backend is given. The
  // result is null if the controller is not ready within five seconds, so each caller checks it
  // first. Being ready does not imply that the secrets have arrived; secretsLoaded() tells that.
  std::unique_ptr<MyStorageController> controller(std::unique_ptr<SecretBackend> backend = nullptr) {
    StorageSetup setup;
    setup.directory = dir.path();
    setup.secretBackend = backend ? std::move(backend) : std::make_unique<FakeSecretBackend>(keychain);
    setup.imagePicker = std::make_unique<FakeImageFilePicker>(pickedPath);
    setup.secretTimeoutMs = secretTimeoutMs;
    auto c = std::make_unique<MyStorageController>(std::move(setup));
    c->initStorage();
    // The wait runs the event loop, which the start needs in order to receive answers that come
    // later.
    if (!QTest::qWaitFor([&] { return c->isReady(); }, 5000)) return nullptr;
    return c;
  }
};

}  // namespace

class TestStorageController : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { log::install(); }
  void firstStartUsesDefaultsAndWritesNothing();
  void unreadableStoredValuesAreKeptAside_data();
  void unreadableStoredValuesAreKeptAside();
  void unreadablePlayerListIsNotReplacedByAnEmptyOne();
  void badPlayerRecordHidesNoOtherPlayer_data();
  void badPlayerRecordHidesNoOtherPlayer();
  void playersAreRestoredWithoutAChosenIndex();
  void watchedListUsesForwardSlashes();
  void saveSettingsPushesOnlineVideoSettingsOnlyFromTheSettingsScreen_data();
  void saveSettingsPushesOnlineVideoSettingsOnlyFromTheSettingsScreen();
  void refusedAdminKeyResetsAllButTheWebPort();
  void secretsStayOutOfTheStoreWithAWorkingCredentialStore();
  void secretsInClearAreMovedToTheCredentialStore();
  void secretsFallBackToAnOwnerOnlyFile();
  void runWithoutTheCredentialStoreWritesNoDefaultOverItsEntry();
  void slowCredentialStoreIsWaitedForAndNotOverwritten_data();
  void slowCredentialStoreIsWaitedForAndNotOverwritten();
  void pickBackgroundImage_data();
  void pickBackgroundImage();
};

void TestStorageController::firstStartUsesDefaultsAndWritesNothing() {
  Fixture f;
  auto c = f.controller();
  QVERIFY(c);
  QVERIFY(c->settings.get() == Settings());
  QVERIFY(c->serverList.get().servers.isEmpty());
  QCOMPARE(c->serverList.get().currentServerIndex, -1);
  QVERIFY(c->defaultServer == ServerItem());
  QCOMPARE(c->defaultServer.serverPort, QStringLiteral("8091"));
  QVERIFY(c->watchedList.get().isEmpty());
  QCOMPARE(c->watchedString.get(), QStringLiteral("Watched"));
  QVERIFY(c->favChannels.get().isEmpty());
  QCOMPARE(c->adminKeyController.get(), Settings::kDefaultAdminKey);
  QCOMPARE(c->sessionTitleController.get(), QStringLiteral("Session Concluded"));
  QCOMPARE(c->sortOrder, QStringLiteral("ASC"));
  // Starting must not create a file: the defaults live in memory until something is saved.
  QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList());
  QCOMPARE(f.keychain->writes, 0);
}

void TestStorageController::unreadableStoredValuesAreKeptAside_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  // The wrongly typed flag makes the settings worth keeping aside, and the admin key beside it
  // must not reach that copy.
  QTest::newRow("settings with a wrong type") << "appsettings"
                                              << R"({"isshowheader":"no","adminkey":"424242"})";
  QTest::newRow("settings not a map") << "appsettings"
                                      << R"("x")";
  QTest::newRow("watched list not a list") << "watchedlist"
                                           << R"("C:/a.mp3")";
  QTest::newRow("channels with a number") << "Favchannels"
                                          << R"(["u%%%n%%%l", 3])";
}

void TestStorageController::unreadableStoredValuesAreKeptAside() {
  QFETCH(QString, key);
  QFETCH(QString, value);
  Fixture f;
  // The two-argument form of arg() replaces both markers in a single pass, so percent signs in the
  // channel row are left as they are.
  writeFile(f.storePath(), QStringLiteral(R"({"%1":%2})").arg(key, value).toUtf8());
  auto c = f.controller();
  QVERIFY(c);
  QCOMPARE(c->settings.get().isShowHeader, true);
  QVERIFY(c->watchedList.get().isEmpty());
  QVERIFY(c->favChannels.get().isEmpty());
  // The copy is named after the store key, followed by a part that varies, so it is found by
  // pattern.
  const QStringList aside = QDir(f.dir.path()).entryList({key + ".bad-*.json"}, QDir::Files);
  QCOMPARE(aside.size(), 1);
  QVERIFY2(!readAll(f.dir.filePath(aside.first())).contains("424242"), "a secret went into the copy");
}

void TestStorageController::unreadablePlayerListIsNotReplacedByAnEmptyOne() {
  Fixture f;
  // The port is a number where text is required, so the only record is unreadable and the list
  // comes up empty.
  const QByteArray stored =
      R"({"serverlist":{"currentServerIndex":0,"servers":[{"serverIP":"127.0.0.7","serverPort":8091}]}})";
  writeFile(f.storePath(), stored);
  auto c = f.controller();
  QVERIFY(c);
  QVERIFY(c->serverList.get().servers.isEmpty());
  QCOMPARE(QDir(f.dir.path()).entryList({"serverlist.bad-*.json"}, QDir::Files).size(), 1);

  c->storeServerList();  // for example after deleting from an empty list
  // The list is still empty because reading failed, not because the user emptied it. The write is
  // therefore withheld, and the file keeps the original record.
  QCOMPARE(onDisk(*c), *parseJson(stored.toStdString()));

  auto added = std::make_shared<ServerItem>();
  added->serverID = ServerItem::newId();
  added->serverIP = "127.0.0.8";
  // With a player in the list the next write goes through and replaces the unreadable record,
  // whose copy was already put aside at start.
  c->serverList.edit().servers.append(added);
  c->storeServerList();
  c->serverList.refresh();
  const Json written = onDisk(*c)["serverlist"];
  QCOMPARE(written["servers"].size(), size_t(1));
  QCOMPARE(written["servers"][0]["serverIP"].get<std::string>(), std::string("127.0.0.8"));
}

void TestStorageController::badPlayerRecordHidesNoOtherPlayer_data() {
  QTest::addColumn<QString>("record");       // stored between two good records
  QTest::addColumn<QStringList>("players");  // the addresses read, in order
  // If the middle record is refused, the two around it must remain, in their order.
  const QStringList good{"127.0.0.2", "127.0.0.3"};
  QTest::newRow("port as number") << R"({"serverIP":"127.0.0.9","serverPort":8091})" << good;
  // The version must be a whole number; 2.5 is refused rather than cut to 2.
  QTest::newRow("real version") << R"({"serverIP":"127.0.0.9","versionNo":2.5})" << good;
  QTest::newRow("version as text") << R"({"serverIP":"127.0.0.9","versionNo":"3"})" << good;
  QTest::newRow("matched as text") << R"({"serverIP":"127.0.0.9","isMatched":"yes"})" << good;
  QTest::newRow("warning as number") << R"({"serverIP":"127.0.0.9","hasVersionWarning":1})" << good;
  QTest::newRow("identity as number") << R"({"serverID":7,"serverIP":"127.0.0.9"})" << good;
  QTest::newRow("name as list") << R"({"serverName":["Bar"],"serverIP":"127.0.0.9"})" << good;
  QTest::newRow("address as map") << R"({"serverIP":{"v4":"127.0.0.9"}})" << good;
  QTest::newRow("version label as bool") << R"({"serverIP":"127.0.0.9","versionCode":true})" << good;
  // From here on the entry is not even a map. It is skipped like a map with a bad field.
  QTest::newRow("text entry") << R"("127.0.0.9")" << good;
  QTest::newRow("number entry") << "42" << good;
  QTest::newRow("null entry") << "null" << good;
  QTest::newRow("list entry") << R"([{"serverIP":"127.0.0.9"}])" << good;
  // Missing and null fields take their defaults: such a record is a player like any other.
  QTest::newRow("only an address") << R"({"serverIP":"127.0.0.9"})"
                                   << QStringList{"127.0.0.2", "127.0.0.9", "127.0.0.3"};
  // An empty map is a valid record with an empty address, so it takes its place between the
  // others.
  QTest::newRow("no fields at all") << "{}" << QStringList{"127.0.0.2", "", "127.0.0.3"};
  QTest::newRow("nulls") << R"({"serverIP":"127.0.0.9","serverPort":null,"versionNo":null})"
                         << QStringList{"127.0.0.2", "127.0.0.9", "127.0.0.3"};
}

void TestStorageController::badPlayerRecordHidesNoOtherPlayer() {
  QFETCH(QString, record);
  QFETCH(QStringList, players);
  Fixture f;
  const QByteArray stored =
      QStringLiteral(R"({"serverlist":{"currentServerIndex":1,"servers":[)"
                     R"({"serverID":"a","serverName":"Bar","serverIP":"127.0.0.2"},%1,)"
                     R"({"serverID":"c","serverIP":"127.0.0.3","serverPort":"9001"}]}})")
          .arg(record)
          .toUtf8();
  writeFile(f.storePath(), stored);
  // Two expected addresses mean that the middle record is refused, three that it is read as a
  // player.
  const bool bad = players.size() == 2;
  // Held by pointer so that the capture can end after the first start and a new one can begin
  // before the last.
  auto log = std::make_unique<korvane::test::LogCapture>();
  auto c = f.controller();
  QVERIFY(c);
  QStringList read;
  for (const ServerItemPtr& item : c->serverList.get().servers) read << item->serverIP;
  QCOMPARE(read, players);
  // The port of the last record shows that reading went on properly after the bad one.
  QCOMPARE(c->serverList.get().servers.last()->serverPort, QStringLiteral("9001"));
  // The message counts records from one, so the middle one is record 2.
  QCOMPARE(log->lines.filter("stored player record 2 could not be read").size(), bad ? 1 : 0);
  log.reset();
  QCOMPARE(readAll(f.storePath()), stored);  // nothing is written at start

  const QStringList aside = QDir(f.dir.path()).entryList({"serverlist.bad-*.json"}, QDir::Files);
  QCOMPARE(aside.size(), bad ? 1 : 0);
  // The copy holds the complete list value, good records included, and not only the entry that
  // failed.
  if (bad)
    QCOMPARE(fileJson(f.dir.filePath(aside.first())), parseJson(stored.toStdString())->at("serverlist"));
  // Another start before the list changes keeps no second copy.
  c.reset();
  c = f.controller();
  QVERIFY(c);
  // Comparing the file names, not just their number, also rules out that the copy was replaced
  // under a new name.
  QCOMPARE(QDir(f.dir.path()).entryList({"serverlist.bad-*.json"}, QDir::Files), aside);

  // The next write of the list holds the players read; the bad record stays in its copy only.
  c->storeServerList();
  // Unlike the list in which every record was bad, this one is written without an edit, because
  // players were read from it.
  QCOMPARE(onDisk(*c)["serverlist"]["servers"].size(), size_t(players.size()));
  c.reset();
  log = std::make_unique<korvane::test::LogCapture>();
  auto again = f.controller();
  QVERIFY(again);
  // The third start finds only good records, so it has nothing to complain about.
  QCOMPARE(again->serverList.get().servers.size(), players.size());
  QVERIFY(log->lines.filter("could not be read").isEmpty());
}

void TestStorageController::playersAreRestoredWithoutAChosenIndex() {
  Fixture f;
  ServerList list;
  list.currentServerIndex = 1;
  for (const char* ip : {"127.0.0.2", "127.0.0.3"}) {
    auto item = std::make_shared<ServerItem>();
    item->serverID = ServerItem::newId();
    item->serverIP = ip;
    // Set to show that the flag is lost on the way to the file: both the list and the default
    // server must come back offline.
    item->isServerOnline = true;
    list.servers.append(item);
  }
  // A copy by value, independent of the shared record in the list, so that its flag can be cleared
  // later without touching the list.
  ServerItem fallbackDefault = *list.servers.first();
  Json store = Json::object();
  store["serverlist"] = list.toMap();
  store["defaultserver"] = fallbackDefault.toMap();
  writeFile(f.storePath(), QByteArray::fromStdString(store.dump()));

  auto c = f.controller();
  QVERIFY(c);
  QCOMPARE(c->serverList.get().servers.size(), 2);
  // Index 1 was stored, yet no player counts as chosen after a start. The players themselves are
  // all restored.
  QCOMPARE(c->serverList.get().currentServerIndex, -1);
  QVERIFY(!c->serverList.get().servers.first()->isServerOnline);
  fallbackDefault.isServerOnline = false;
  QVERIFY(c->defaultServer == fallbackDefault);

  // This copy is still marked online, since it comes from the list built by the test and not from
  // the one read.
  ServerItem second = *list.servers.last();
  c->saveDefaultServer(second);
  // The player last connected is the default from now on, in memory as on disk.
  second.isServerOnline = false;
  QVERIFY(c->defaultServer == second);
  QCOMPARE(onDisk(*c)["defaultserver"]["serverIP"].get<std::string>(), std::string("127.0.0.3"));
}

void TestStorageController::watchedListUsesForwardSlashes() {
  Fixture f;
  auto c = f.controller();
  QVERIFY(c);
  QSignalSpy changes(c->watchedList.notifier(), &ObservableNotifier::changed);
  c->toggleWatchedList(R"(C:\Music\Duet One.mp3)");
  // Backslashes are turned into slashes before the path is stored, so both spellings of a Windows
  // path name one entry.
  QCOMPARE(c->watchedList.get(), QStringList{"C:/Music/Duet One.mp3"});
  QCOMPARE(onDisk(*c)["watchedlist"].dump(), std::string(R"(["C:/Music/Duet One.mp3"])"));
  QVERIFY(c->checkWatchedItem(R"(C:\Music\Duet One.mp3)"));
  QVERIFY(c->checkWatchedItem("C:/Music/Duet One.mp3"));
  // Only the slashes are made equal; letter case still counts.
  QVERIFY(!c->checkWatchedItem("c:/music/duet one.mp3"));

  // The entry was added with backslashes and is removed with slashes, so the toggle must compare
  // the converted form. Otherwise it would add a second entry.
  c->toggleWatchedList("C:/Music/Duet One.mp3");
  QVERIFY(c->watchedList.get().isEmpty());
  QVERIFY(!c->checkWatchedItem(R"(C:\Music\Duet One.mp3)"));
  QCOMPARE(onDisk(*c)["watchedlist"].dump(), std::string("[]"));
  // One notification for each toggle; the lookups in between cause none.
  QCOMPARE(changes.count(), 2);
}

void TestStorageController::saveSettingsPushesOnlineVideoSettingsOnlyFromTheSettingsScreen_data() {
  QTest::addColumn<int>("origin");
  QTest::addColumn<QString>("featureMap");
  QTest::addColumn<QString>("command");
  // The origin travels as an int because the column has that type. The test casts it back to the
  // enumeration.
  const int screen = int(SaveOrigin::SettingsScreen);
  QTest::newRow("no online-video values")
      << screen << "{}"
      << "{'action': 'update_yt', 'rs': '1080p', 'ys': 'false', 'sl': 'en'}";
  // A null map stands for a player that has not reported yet, and gives the same defaults as an
  // empty one.
  QTest::newRow("no feature map yet") << screen << "null"
                                      << "{'action': 'update_yt', 'rs': '1080p', 'ys': 'false', 'sl': 'en'}";
  // The boolean ys is sent as quoted text, and ar, which the command has no place for, is left
  // out.
  QTest::newRow("the player's values") << screen << R"({"rs":"720p","ys":true,"sl":"my","ar":true})"
                                       << "{'action': 'update_yt', 'rs': '720p', 'ys': 'true', 'sl': 'my'}";
  // The command encloses values in single quotes, so quotes are removed from the value: 720p',
  // 'x': 'y becomes 720p, x: y. Left in, they would end the value early and add a field of their
  // own.
  QTest::newRow("quote in a value")
      << screen << R"({"rs":"720p', 'x': 'y"})"
      << "{'action': 'update_yt', 'rs': '720p, x: y', 'ys': 'false', 'sl': 'en'}";
  // The feature map has a value here, so an empty command shows that the origin alone decides
  // whether anything is sent.
  QTest::newRow("connection PIN") << int(SaveOrigin::ConnectionPin) << R"({"rs":"720p"})"
                                  << "";
  QTest::newRow("admin check") << int(SaveOrigin::AdminCheck) << R"({"rs":"720p"})"
                               << "";
}

void TestStorageController::saveSettingsPushesOnlineVideoSettingsOnlyFromTheSettingsScreen() {
  QFETCH(int, origin);
  QFETCH(QString, featureMap);
  QFETCH(QString, command);
  Fixture f;
  auto c = f.controller();
  QVERIFY(c);
  const Json gas = *parseJson(featureMap.toStdString());
  // The map is captured by value, so the source stays usable whenever the controller asks for it.
  c->setFeatureMapSource([gas] { return gas; });
  QSignalSpy commands(c.get(), &MyStorageController::commandForPlayer);
  c->settings.edit().aniType = "Bubble";
  c->settings.refresh();
  // Set by hand, as the settings screen would have done after an edit, to see that saving clears
  // it for every origin.
  c->isSettingsChanged.set(true);

  c->saveSettings(SaveOrigin(origin));
  QVERIFY(!c->isSettingsChanged.get());
  // The settings are written whatever the origin; only the command to the player depends on it.
  QCOMPARE(onDisk(*c)["appsettings"]["aniType"].get<std::string>(), std::string("Bubble"));
  if (command.isEmpty()) {
    QCOMPARE(commands.count(), 0);
  } else {
    QCOMPARE(commands.count(), 1);
    QCOMPARE(commands.first().first().toString(), command);
  }
}

void TestStorageController::refusedAdminKeyResetsAllButTheWebPort() {
  Fixture f;
  auto c = f.controller();
  QVERIFY(c);
  QSignalSpy commands(c.get(), &MyStorageController::commandForPlayer);
  Settings& s = c->settings.edit();
  s.tvmodePort = "6000";  // from the connection PIN
  s.adminKey = "271828";
  s.aniType = "Bubble";
  s.excludedList.clear();
  c->settings.refresh();
  // Saved first, so that the reset has changed values on disk to replace and not only in memory.
  c->saveSettings(SaveOrigin::ConnectionPin);

  // A refusal puts the defaults back and saves them, except for the web port, which must survive
  // in memory and in the file.
  c->applyAdminCheck(false);
  const Settings& after = c->settings.get();
  QCOMPARE(after.tvmodePort, QStringLiteral("6000"));
  QCOMPARE(after.adminKey, Settings::kDefaultAdminKey);
  // The text field has its own copy of the key and must follow the reset, or it would go on
  // showing the refused one.
  QCOMPARE(c->adminKeyController.get(), Settings::kDefaultAdminKey);
  QCOMPARE(after.aniType, QStringLiteral("Default"));
  QCOMPARE(after.excludedList.size(), 6);
  QVERIFY(!after.isAdminUser);
  Json stored = onDisk(*c)["appsettings"];
  QCOMPARE(stored["tvmodeport"].get<std::string>(), std::string("6000"));
  QCOMPARE(stored["aniType"].get<std::string>(), std::string("Default"));

  c->applyAdminCheck(true);
  QVERIFY(c->settings.get().isAdminUser);
  stored = onDisk(*c)["appsettings"];
  // The accepted check changes memory only: the map on disk keeps its 46 keys and gains none for
  // the flag.
  QVERIFY(!stored.contains("isAdminUser"));
  QCOMPARE(stored.size(), size_t(46));
  // Neither the save from the connection PIN nor the two admin checks may send a command.
  QCOMPARE(commands.count(), 0);
}

void TestStorageController::secretsStayOutOfTheStoreWithAWorkingCredentialStore() {
  Fixture f;
  {
    auto c = f.controller();
    QVERIFY(c);
    // The spy has to exist before the save, because the secrets are written later and the signal
    // reports the outcome.
    QSignalSpy saved(&c->secretStore(), &SecretStore::saved);
    Settings& s = c->settings.edit();
    s.adminKey = "555111";
    s.userKey = "999333";
    s.tvmodePassword = "abcdefghij";
    c->settings.refresh();
    c->saveSettings(SaveOrigin::SettingsScreen);
    QVERIFY(saved.wait(2000));
    QCOMPARE(saved.first().first().toBool(), true);
    QCOMPARE(c->secretStore().mode(), SecretStore::Mode::CredentialStore);
  }
  // The block above has destroyed the controller, so these are the bytes it left behind.
  const QByteArray bytes = readAll(f.storePath());
  for (const char* secret : {"555111", "999333", "abcdefghij"}) QVERIFY2(!bytes.contains(secret), secret);
  const Json stored = fileJson(f.storePath())["appsettings"];
  // The keys stay in the map with empty text, which keeps the stored layout complete without
  // revealing a value.
  for (const char* key : {"adminkey", "userkey", "tvmodepassword"})
    QCOMPARE(stored[key].get<std::string>(), std::string());
  QVERIFY(!QFile::exists(f.secretsPath()));
  // The three secrets share one entry, so saving them together takes a single write.
  QCOMPARE(f.keychain->writes, 1);

  auto reloaded = f.controller();
  QVERIFY(reloaded);
  QCOMPARE(reloaded->settings.get().adminKey, QStringLiteral("555111"));
  QCOMPARE(reloaded->userKeyController.get(), QStringLiteral("999333"));
  QCOMPARE(reloaded->settings.get().tvmodePassword, QStringLiteral("abcdefghij"));
  reloaded->saveSettings(SaveOrigin::AdminCheck);  // unchanged secrets are not written again
  // Gives a write that should not happen the time to show up before the count is checked.
  QTest::qWait(20);
  QCOMPARE(f.keychain->writes, 1);
}

void TestStorageController::secretsInClearAreMovedToTheCredentialStore() {
  Fixture f;
  Json settingsMap = Settings().toMap();
  // Stands for a store file that still contains a key in clear text.
  settingsMap["adminkey"] = "246810";
  writeFile(f.storePath(), QByteArray::fromStdString(Json{{"appsettings", settingsMap}}.dump()));
  auto c = f.controller();
  QVERIFY(c);
  QCOMPARE(c->settings.get().adminKey, QStringLiteral("246810"));
  // The test never calls saveSettings: the start alone must take the key out of the file and hand
  // it to the credential store.
  QVERIFY(c->storage().flush());
  QVERIFY(!readAll(f.storePath()).contains("246810"));
  // The credential store answers later, so the count is polled instead of read once.
  QTRY_COMPARE(f.keychain->writes, 1);
  QVERIFY(f.keychain->entries.begin().value().contains("246810"));
}

void TestStorageController::secretsFallBackToAnOwnerOnlyFile() {
  // A headless machine: no session bus, so no credential store answers.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  Fixture f;
  auto capture = std::make_unique<korvane::test::LogCapture>();
  // A function and not an object, because each controller takes ownership of its backend and this
  // test makes two controllers.
  const auto realBackend = [] {
    return std::make_unique<KeychainSecretBackend>(QStringLiteral("korvane_remote_test"));
  };
  {
    auto c = f.controller(realBackend());
    QVERIFY(c);
    QSignalSpy saved(&c->secretStore(), &SecretStore::saved);
    // Two rounds show that a later save replaces the key in the file, and that the warning about
    // the absent credential store is not repeated.
    for (const char* key : {"555111", "555222"}) {
      Settings& s = c->settings.edit();
      s.adminKey = key;
      s.tvmodePassword = "abcdefghij";
      c->settings.refresh();
      // Logs the key that is just being saved. The captured line must show *** in its place.
      qCWarning(lcTest) << "saving with the key" << key;
      c->saveSettings(SaveOrigin::SettingsScreen);
      QVERIFY(saved.wait(5000));
      QCOMPARE(saved.last().first().toBool(), true);
    }
    QCOMPARE(c->secretStore().mode(), SecretStore::Mode::OwnerOnlyFile);
  }
  // Copied before the capture ends, since the lines are checked afterwards.
  const QStringList lines = capture->lines;
  capture.reset();

  struct stat info {};
  QCOMPARE(::stat(QFile::encodeName(f.secretsPath()).constData(), &info), 0);
  // The mask removes the file type bits; 0600 leaves reading and writing to the owner and nothing
  // to others.
  QCOMPARE(int(info.st_mode & 0777), 0600);
  QVERIFY(readAll(f.secretsPath()).contains("555222"));
  const QByteArray bytes = readAll(f.storePath());
  QVERIFY(!bytes.contains("555222") && !bytes.contains("abcdefghij"));
  QCOMPARE(lines.filter("no credential store available").size(), 1);
  QVERIFY(lines.filter("saving with the key ***").size() == 2);
  // The prefix 555 covers both admin keys, so one search per line is enough.
  for (const QString& line : lines)
    QVERIFY2(!line.contains("555") && !line.contains("abcdefghij"), qPrintable(line));

  // A file someone opened up is closed again; the values come back from it.
  QFile::setPermissions(f.secretsPath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  auto reloaded = f.controller(realBackend());
  QVERIFY(reloaded);
  QCOMPARE(reloaded->settings.get().adminKey, QStringLiteral("555222"));
  QCOMPARE(reloaded->tvmodePasswordController.get(), QStringLiteral("abcdefghij"));
  // Checked again because loading alone has to restore the permissions; nothing was saved since
  // they were widened.
  QCOMPARE(::stat(QFile::encodeName(f.secretsPath()).constData(), &info), 0);
  QCOMPARE(int(info.st_mode & 0777), 0600);
}

void TestStorageController::runWithoutTheCredentialStoreWritesNoDefaultOverItsEntry() {
  Fixture f;
  const Json entry = {{"adminkey", "555111"}, {"userkey", "999333"}, {"tvmodepassword", "abcdefghij"}};
  // The entry exists from the beginning but cannot be reached during the first run.
  f.keychain->entries.insert("settings-secrets", QString::fromStdString(entry.dump()));
  f.keychain->available = false;  // missing for one run
  {
    auto c = f.controller();
    QVERIFY(c);
    // Loading also counts as finished when the credential store answers that it is unavailable.
    QTRY_VERIFY(c->secretsLoaded());
    QCOMPARE(c->settings.get().adminKey, Settings::kDefaultAdminKey);
    c->applyAdminCheck(false);  // the player refused the built-in key: the defaults are saved
    QVERIFY(c->storage().flush());
    QTest::qWait(20);
    // Writing the defaults to the file would do harm later: the file wins over the entry at the
    // next start, so the real keys would be replaced.
    QVERIFY(!QFile::exists(f.secretsPath()));
    c->settings.edit().tvmodePassword = "qwertyuiop";
    c->settings.refresh();
    c->saveSettings(SaveOrigin::ConnectionPin);
    QTRY_VERIFY(QFile::exists(f.secretsPath()));
    // The file gets only the value that the user changed. The two keys left at their defaults are
    // omitted, so they cannot hide the stored ones.
    QCOMPARE(fileJson(f.secretsPath()), Json({{"tvmodepassword", "qwertyuiop"}}));
  }
  f.keychain->available = true;
  auto c = f.controller();
  QVERIFY(c);
  QTRY_VERIFY(c->secretsLoaded());
  QCOMPARE(c->settings.get().adminKey, QStringLiteral("555111"));
  QCOMPARE(c->settings.get().userKey, QStringLiteral("999333"));
  // The password comes from the file and the other two values from the entry: the two sources are
  // merged key by key, and the file has precedence.
  QCOMPARE(c->settings.get().tvmodePassword, QStringLiteral("qwertyuiop"));
  // The file goes away once its content has moved. The entry is compared right after that, so the
  // merged value must already be in it by then.
  QTRY_VERIFY(!QFile::exists(f.secretsPath()));
  Json merged = entry;
  merged["tvmodepassword"] = "qwertyuiop";
  QCOMPARE(*parseJson(f.keychain->entries.value("settings-secrets").toStdString()), merged);
}

// The written column lists only real values. With nothing stored, that is the user key alone and
// none of the defaults.
void TestStorageController::slowCredentialStoreIsWaitedForAndNotOverwritten_data() {
  QTest::addColumn<QString>("entry");  // what the credential store holds; empty: nothing
  QTest::addColumn<bool>("available");
  QTest::addColumn<QString>("written");  // the secrets written afterwards, wherever they went
  QTest::newRow("stored keys arrive late")
      << R"({"adminkey":"555111","userkey":"999333","tvmodepassword":"abcdefghij"})" << true
      << R"({"adminkey":"555111","userkey":"777000","tvmodepassword":"abcdefghij"})";
  QTest::newRow("nothing stored, said late") << "" << true << R"({"userkey":"777000"})";
  QTest::newRow("credential store gives up late") << "" << false << R"({"userkey":"777000"})";
}

void TestStorageController::slowCredentialStoreIsWaitedForAndNotOverwritten() {
  QFETCH(QString, entry);
  QFETCH(bool, available);
  QFETCH(QString, written);
  Fixture f;
  f.secretTimeoutMs = 50;
  if (!entry.isEmpty()) f.keychain->entries.insert("settings-secrets", entry);
  f.keychain->available = available;
  // The fake keeps its answer back until answerHeldReads() is called, so the order of events does
  // not depend on timing.
  f.keychain->holdReads = true;
  auto c = f.controller();  // ready once the credential store is overdue
  QVERIFY(c);
  // Ready without secrets: the controller went on after 50 ms, and the read is still open.
  QVERIFY(!c->secretsLoaded());
  int waiting = 0;
  QObject link;
  // The callback must wait for the answer, not run at registration, and it must run exactly once.
  // The local object ties it to a receiver.
  c->whenSecretsLoaded(&link, [&waiting] { ++waiting; });

  // Saves before the answer: one with the defaults still in memory, one with a user key typed in.
  c->saveSettings(SaveOrigin::ConnectionPin);
  c->settings.edit().userKey = "777000";
  c->settings.refresh();
  c->saveSettings(SaveOrigin::SettingsScreen);
  // While the answer is open, neither save may put secrets in the file, since it is not yet known
  // what they would replace.
  QVERIFY(!QFile::exists(f.secretsPath()));
  QCOMPARE(waiting, 0);

  f.keychain->answerHeldReads();
  QTRY_VERIFY(c->secretsLoaded());
  QCOMPARE(waiting, 1);
  const Settings& s = c->settings.get();
  const Json stored = entry.isEmpty() ? Json::object() : *parseJson(entry.toStdString());
  // The expected key is the stored one, or the built-in default if the entry has none.
  const QString admin =
      QString::fromStdString(stored.value("adminkey", Settings::kDefaultAdminKey.toStdString()));
  QCOMPARE(s.adminKey, admin);
  QCOMPARE(c->adminKeyController.get(), admin);
  // The user key typed during the wait wins over the stored 999333, whereas values the user did
  // not touch are taken from the entry.
  QCOMPARE(s.userKey, QStringLiteral("777000"));
  QCOMPARE(s.tvmodePassword, QString::fromStdString(stored.value(
                                 "tvmodepassword", Settings::kDefaultTvmodePassword.toStdString())));

  // One write, after the answer, with what was read and what the user changed; no default over anything.
  const Json expected = *parseJson(written.toStdString());
  if (available) {
    // Both early saves end in one write, made after the answer and holding the merged values.
    QTRY_COMPARE(f.keychain->writes, 1);
    QCOMPARE(*parseJson(f.keychain->entries.value("settings-secrets").toStdString()), expected);
    QVERIFY(!QFile::exists(f.secretsPath()));
  } else {
    QTRY_VERIFY(QFile::exists(f.secretsPath()));
    QCOMPARE(fileJson(f.secretsPath()), expected);
    // The unavailable credential store is not tried for writing; the file takes its place.
    QCOMPARE(f.keychain->writes, 0);
  }
  // The comma operator flushes first and reads second, so the bytes include the latest write.
  const QByteArray store = (c->storage().flush(), readAll(f.storePath()));
  QVERIFY(!store.contains("777000") && !store.contains("555111"));
}

void TestStorageController::pickBackgroundImage_data() {
  QTest::addColumn<QString>("file");  // "png", "text", "missing" or "" (cancelled)
  QTest::addColumn<QString>("notice");
  QTest::newRow("image") << "png"
                         << "Wallpaper Updated";
  QTest::newRow("not an image") << "text"
                                << "Wallpaper Not Supported";
  QTest::newRow("unreadable") << "missing"
                              << "";
  QTest::newRow("cancelled") << ""
                             << "";
}

void TestStorageController::pickBackgroundImage() {
  QFETCH(QString, file);
  QFETCH(QString, notice);
  Fixture f;
  auto c = f.controller();
  QVERIFY(c);
  QString path;
  if (file == "png") {
    path = f.dir.filePath("wall.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    // A real image is written through Qt, so that the controller has something it can decode.
    QVERIFY(image.save(path));
  } else if (file == "text") {
    // The name contains .png, but the content is plain text and must be refused.
    path = f.dir.filePath("wall.png.txt");
    writeFile(path, "not a picture");
  } else if (file == "missing") {
    // This path is never created, which gives a choice that cannot be read.
    path = f.dir.filePath("gone.png");
  }
  *f.pickedPath = path;
  // Both spies are in place before the call, so a notice or change sent during it is counted too.
  QSignalSpy notices(c.get(), &MyStorageController::noticeRequested);
  QSignalSpy settingsChanged(c->settings.notifier(), &ObservableNotifier::changed);
  c->pickBackgroundImage();
  // Leaves time for an answer that comes through the event loop, and for a second notice that
  // should not come.
  QTest::qWait(30);

  const bool updated = notice == "Wallpaper Updated";
  // A cancelled choice and an unreadable file both pass without a notice; only a file that is no
  // image reports an error.
  QCOMPARE(notices.count(), notice.isEmpty() ? 0 : 1);
  if (!notice.isEmpty()) {
    QCOMPARE(notices.first().at(0).toString(), notice);
    // The third argument of the signal is the kind of notice.
    QCOMPARE(notices.first().at(2).value<MyStorageController::NoticeKind>(),
             updated ? MyStorageController::NoticeKind::Success : MyStorageController::NoticeKind::Error);
  }
  QCOMPARE(c->isSettingsChanged.get(), updated);
  QCOMPARE(settingsChanged.count(), updated ? 1 : 0);
  QCOMPARE(c->settings.get().backgroundimagedata.has_value(), updated);
  // The wallpaper is the Base64 text of the file's own bytes, not of a picture encoded again.
  if (updated) QCOMPARE(c->settings.get().backgroundimagedata->toLatin1(), readAll(path).toBase64());
  QVERIFY(!onDisk(*c).contains("appsettings"));  // stored only with the next save
}

QTEST_MAIN(TestStorageController)
#include "tst_storage_controller.moc"
