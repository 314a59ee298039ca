#include "core/helpers/log.h"
#include "data/storage/key_value_store.h"
#include "storage_fakes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <csignal>

using namespace korvane;

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Caps the size of every file this process writes, so a write past it fails half way like a full disk.
class FileSizeCap final {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &m_saved);
    // The default action of SIGXFSZ ends the process; ignored, the oversized write returns an
    // error instead. This has to come before the limit drops.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cap = m_saved;
    // Lowers the soft limit alone; the hard one stays, so the destructor may raise it again.
    cap.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &cap);
  }
  ~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_oldHandler);
  }

 private:
  rlimit m_saved{};
  void (*m_oldHandler)(int) = nullptr;
};

}  // namespace

class TestKeyValueStore : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { log::install(); }
  void valuesSurviveReopening();
  void defaultDirectoryIsTheApplicationsDataFolder();
  void unreadableFileIsKeptAside_data();
  void unreadableFileIsKeptAside();
  void unreadableFileThatCannotBeMovedAsideIsNeverOverwritten();
  void quickWritesEndInTheLastSnapshot();
  void lastSnapshotIsWrittenOnQuit();
  void failedWriteIsReportedOnceAndLeavesTheOldFile();
  void keepAsideWritesItsOwnFile();
};

void TestKeyValueStore::valuesSurviveReopening() {
  QTemporaryDir dir;
  {
    KeyValueStore store(dir.path());
    QVERIFY(store.open());
    QVERIFY(!QFile::exists(store.filePath()));  // nothing is written before the first change
    QVERIFY(store.write("watchedstring", "Seen"));
    QVERIFY(store.write("appsettings", Json{{"z", 1}, {"a", 12.0}}));
    QVERIFY(store.write("watchedstring", "Done"));
    QCOMPARE(store.value("watchedstring")->get<std::string>(), std::string("Done"));
  }  // the last snapshot is written when the store goes
  KeyValueStore store(dir.path());
  QVERIFY(store.open());
  QCOMPARE(store.value("watchedstring")->get<std::string>(), std::string("Done"));
  QCOMPARE(store.value("appsettings")->dump(), std::string(R"({"z":1,"a":12.0})"));
  QVERIFY(!store.value("serverlist"));
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"store.json"});
}

void TestKeyValueStore::defaultDirectoryIsTheApplicationsDataFolder() {
  const QString expected = qEnvironmentVariable("XDG_DATA_HOME") + "/korvane/korvane_remote";
  if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME")) QSKIP("needs the test environment's XDG_DATA_HOME");
  QCOMPARE(KeyValueStore::defaultDirectory(), expected);
  QCOMPARE(KeyValueStore().filePath(), expected + "/store.json");
}

void TestKeyValueStore::unreadableFileIsKeptAside_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("cut off") << QByteArray(R"({"appsettings":{"adminkey":)");
  QTest::newRow("a list") << QByteArray("[1,2]");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
  QTest::newRow("nested past the limit")
      << QByteArray(R"({"appsettings":)") + QByteArray(60000, '[') + QByteArray(60000, ']') + "}";
}

void TestKeyValueStore::unreadableFileIsKeptAside() {
  QFETCH(QByteArray, content);
  QTemporaryDir dir;
  const QString path = dir.filePath("store.json");
  writeFile(path, content);

  KeyValueStore store(dir.path());
  QVERIFY(!store.open());
  QVERIFY(!store.value("appsettings"));
  QVERIFY(!QFile::exists(path));
  const QStringList aside = QDir(dir.path()).entryList({"store.json.bad-*"}, QDir::Files);
  QCOMPARE(aside.size(), 1);
  QCOMPARE(readAll(dir.filePath(aside.first())), content);

  QVERIFY(store.write("watchedstring", "Watched"));
  QVERIFY(store.flush());
  QCOMPARE(readAll(dir.filePath(aside.first())), content);
  KeyValueStore reopened(dir.path());
  QVERIFY(reopened.open());
  QVERIFY(reopened.value("watchedstring"));
}

void TestKeyValueStore::unreadableFileThatCannotBeMovedAsideIsNeverOverwritten() {
  QTemporaryDir dir;
  const QString path = dir.filePath("store.json");
  const QByteArray content = R"({"serverlist":{"servers":[)";
  writeFile(path, content);
  {
    int moves = 0;
    KeyValueStore store(dir.path(), [&moves](const QString&, const QString&) { return ++moves, false; });
    QVERIFY(!store.open());
    QCOMPARE(moves, 1);
    QVERIFY(!store.isWritable());
    QVERIFY(!store.write("watchedstring", "Seen"));
    QCOMPARE(store.value("watchedstring")->get<std::string>(), std::string("Seen"));  // kept in memory
    QVERIFY(!store.write("serverlist", Json::object()));
    QVERIFY(!store.flush());
  }
  QCOMPARE(readAll(path), content);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"store.json"});
}

void TestKeyValueStore::quickWritesEndInTheLastSnapshot() {
  QTemporaryDir dir;
  KeyValueStore store(dir.path());
  QVERIFY(store.open());
  QVERIFY(store.write("appsettings", Json{{"backgroundimagedata", std::string(4 << 20, 'A')}}));
  for (int i = 0; i < 300; ++i) {
    QVERIFY(store.write("defaultserver", Json{{"serverName", "Room " + std::to_string(i)}}));
    QCOMPARE(store.value("defaultserver")->at("serverName").get<std::string>(), "Room " + std::to_string(i));
  }
  QVERIFY(store.write("watchedstring", "Seen"));
  QVERIFY(store.remove("watchedstring"));
  QVERIFY(!store.contains("watchedstring"));

  // No flush: the writer alone brings the file to the last state, keys in the order they were first set.
  const auto fileState = [&store] {
    const std::optional<Json> parsed = parseJson(readAll(store.filePath()).toStdString());
    if (!parsed || !parsed->is_object()) return std::string();
    std::string state;
    for (auto it = parsed->begin(); it != parsed->end(); ++it) state += it.key() + ";";
    if (parsed->contains("defaultserver"))
      state += parsed->at("defaultserver").at("serverName").get<std::string>();
    return state;
  };
  QTRY_COMPARE(fileState(), std::string("appsettings;defaultserver;Room 299"));
  QVERIFY(!store.isFailing());
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"store.json"});
}

void TestKeyValueStore::lastSnapshotIsWrittenOnQuit() {
  QTemporaryDir dir;
  KeyValueStore store(dir.path());
  QVERIFY(store.open());
  // Big enough that the writer is still busy with it when the event loop ends.
  const std::string wallpaper(32 << 20, 'B');
  std::string atQuit;
  QObject receiver;
  connect(qApp, &QCoreApplication::aboutToQuit, &receiver, [&] {
    const std::optional<Json> parsed = parseJson(readAll(store.filePath()).toStdString());
    atQuit =
        parsed && parsed->contains("watchedstring") ? parsed->at("watchedstring").get<std::string>() : "";
  });
  QTimer::singleShot(0, &receiver, [&] {
    store.write("appsettings", Json{{"backgroundimagedata", wallpaper}});
    store.write("watchedstring", "Last");
    QCoreApplication::quit();
  });
  QCoreApplication::exec();
  QCOMPARE(atQuit, std::string("Last"));
}

void TestKeyValueStore::failedWriteIsReportedOnceAndLeavesTheOldFile() {
  QTemporaryDir dir;
  KeyValueStore store(dir.path());
  QVERIFY(store.open());
  QVERIFY(store.write("watchedlist", Json::array({"C:/a.mp3"})));
  QVERIFY(store.flush());
  const QByteArray before = readAll(store.filePath());
  QSignalSpy failures(&store, &KeyValueStore::writeFailed);
  korvane::test::LogCapture log;

  {
    FileSizeCap cap(4096);
    for (int i = 0; i < 5; ++i) {
      QVERIFY(store.write("appsettings", std::string(200000 + i, 'x')));  // taken in memory
      QTest::qWait(5);
    }
    QVERIFY(!store.flush());
    QVERIFY(store.write("watchedstring", "Seen"));
    QVERIFY(!store.flush());
  }
  QCoreApplication::processEvents();  // the writer's own reports arrive late
  QCOMPARE(failures.count(), 1);
  QCOMPARE(log.lines.filter("writing the store failed").size(), 1);
  QVERIFY(store.isFailing());
  QCOMPARE(readAll(store.filePath()), before);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"store.json"});

  // The values stayed in memory and go out with the next write that succeeds.
  QCOMPARE(store.value("appsettings")->get<std::string>().size(), size_t(200004));
  QVERIFY(store.write("watchedstring", "Done"));
  QVERIFY(store.flush());
  QVERIFY(!store.isFailing());
  KeyValueStore reopened(dir.path());
  QVERIFY(reopened.open());
  QCOMPARE(reopened.value("appsettings")->get<std::string>().size(), size_t(200004));
  QCOMPARE(reopened.value("watchedstring")->get<std::string>(), std::string("Done"));

  // A new failure after a success is reported again.
  {
    FileSizeCap cap(4096);
    store.write("watchedstring", "Again");
    QVERIFY(!store.flush());
  }
  QCOMPARE(failures.count(), 2);
}

void TestKeyValueStore::keepAsideWritesItsOwnFile() {
  QTemporaryDir dir;
  KeyValueStore store(dir.path());
  store.open();
  const Json bad = *parseJson(R"({"servers":[{"serverPort":8091}]})");
  const QString path = store.keepAside("serverlist", bad);
  QVERIFY(path.startsWith(dir.filePath("serverlist.bad-")));
  QCOMPARE(parseJson(readAll(path).toStdString()).value(), bad);
}

QTEST_MAIN(TestKeyValueStore)
#include "tst_key_value_store.moc"
