/*
 * Checks that a JSON key-value store keeps its data through reopening, damaged files and failed
 * writes. Apart from the default path check, the tests work in a temporary directory of their own,
 * and those about persistence open a second store on it so that they see what reached the disk,
 * not what the first instance held in memory. The rule behind them is that old bytes are not lost:
 * a bad file is moved aside and a failed write leaves the previous file as it was.
 */
#include "data/storage/key_value_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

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
  void valuesSurviveReopening();
  void defaultDirectoryIsTheApplicationsDataFolder();
  void unreadableFileIsKeptAside_data();
  void unreadableFileIsKeptAside();
  void failingWriteLeavesTheOldFile();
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
  }
  KeyValueStore store(dir.path());
  QVERIFY(store.open());
  QCOMPARE(store.value("watchedstring")->get<std::string>(), std::string("Done"));
  // Compared as text to pin two things: z stays before a, as inserted, and 12.0 is not shortened
  // to 12.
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
  // The explicit length keeps the leading zero byte; without it the array would end there and
  // repeat the empty row.
  QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4);
}

void TestKeyValueStore::unreadableFileIsKeptAside() {
  QFETCH(QByteArray, content);
  QTemporaryDir dir;
  const QString path = dir.filePath("store.json");
  writeFile(path, content);

  KeyValueStore store(dir.path());
  // False reports the damaged file, yet the store is usable: the write further down succeeds.
  QVERIFY(!store.open());
  QVERIFY(!store.value("appsettings"));
  QVERIFY(!QFile::exists(path));
  const QStringList aside = QDir(dir.path()).entryList({"store.json.bad-*"}, QDir::Files);
  QCOMPARE(aside.size(), 1);
  QCOMPARE(readAll(dir.filePath(aside.first())), content);

  QVERIFY(store.write("watchedstring", "Watched"));
  QCOMPARE(readAll(dir.filePath(aside.first())), content);
  KeyValueStore reopened(dir.path());
  QVERIFY(reopened.open());
  QVERIFY(reopened.value("watchedstring"));
}

void TestKeyValueStore::failingWriteLeavesTheOldFile() {
  QTemporaryDir dir;
  KeyValueStore store(dir.path());
  QVERIFY(store.open());
  QVERIFY(store.write("watchedlist", Json::array({"C:/a.mp3"})));
  const QByteArray before = readAll(store.filePath());

  bool written = true;
  {
    // 200000 characters against 4096 bytes, so the write breaks off part way. The cap ends before
    // the checks, which keeps it away from the test's own output.
    FileSizeCap cap(4096);
    written = store.write("appsettings", std::string(200000, 'x'));
  }
  QVERIFY(!written);
  QCOMPARE(readAll(store.filePath()), before);
  // Hidden files are listed too, so a leftover temporary file would show.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"store.json"});

  // The value stayed in memory and goes out with the next write that succeeds.
  QVERIFY(store.value("appsettings"));
  QVERIFY(store.write("watchedstring", "Seen"));
  KeyValueStore reopened(dir.path());
  QVERIFY(reopened.open());
  QCOMPARE(reopened.value("appsettings")->get<std::string>().size(), size_t(200000));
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
