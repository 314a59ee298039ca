// Saving on a really full file system: a small tmpfs over the data folder, filled to its last byte.
#include "app_fixture.h"
#include "core/helpers/log.h"
#include "core/helpers/overlay.h"
#include "dark_screenshot.h"
#include "shell/main.h"
#include "storage_fakes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

using namespace korvane;
using korvane::test::FakeSecretBackend;

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A tmpfs of its own over a folder (the tests run as root). Where mounting is not allowed (a container
// without the right), a file-size limit of this process stands in for the full disk: a write past it fails
// with EFBIG (SIGXFSZ ignored) instead of ENOSPC, at the same step.
class FullFileSystem final {
 public:
  explicit FullFileSystem(const QString& folder)
      : m_folder(QFile::encodeName(folder)), m_filler(QFile::encodeName(folder + "/filler")) {
    m_mounted =
        ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k,mode=0700") == 0;
    if (!m_mounted) {
      qWarning("cannot mount a tmpfs (%s): a file-size limit stands in for the full disk",
               std::strerror(errno));
    }
  }
  ~FullFileSystem() {
    makeRoom();
    if (m_mounted) ::umount2(m_folder.constData(), MNT_DETACH);
  }
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  // The words a write on the full file system fails with.
  [[nodiscard]] QString reason() const {
    return QString::fromLocal8Bit(std::strerror(m_mounted ? ENOSPC : EFBIG));
  }

  // Takes every free byte.
  void fill() {
    if (!m_mounted) {
      getrlimit(RLIMIT_FSIZE, &m_saved);
      m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
      rlimit cap = m_saved;
      cap.rlim_cur = 16;
      setrlimit(RLIMIT_FSIZE, &cap);
      m_capped = true;
      return;
    }
    const int fd = ::open(m_filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    QVERIFY(fd >= 0);
    static const char chunk[65536] = {};
    for (const ssize_t size : {ssize_t(65536), ssize_t(4096), ssize_t(1)}) {
      while (::write(fd, chunk, size_t(size)) == size) {
      }
    }
    QCOMPARE(errno, ENOSPC);
    ::close(fd);
  }

  // Gives the space back.
  void makeRoom() {
    if (m_capped) {
      setrlimit(RLIMIT_FSIZE, &m_saved);
      std::signal(SIGXFSZ, m_oldHandler);
      m_capped = false;
    }
    ::unlink(m_filler.constData());
  }

 private:
  QByteArray m_folder;
  QByteArray m_filler;
  bool m_mounted = false;
  bool m_capped = false;
  rlimit m_saved{};
  void (*m_oldHandler)(int) = nullptr;
};

}  // namespace

class TestFullDisk : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { log::install(); }
  void failedSaveKeepsTheGoodFilesAndTellsTheUserOnce();
};

void TestFullDisk::failedSaveKeepsTheGoodFilesAndTellsTheUserOnce() {
  testing::AppFixture::resetApp(0.05);
  testing::FakeConnectivity connectivity;  // no device address: the connection page scans nothing
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  FullFileSystem disk(dir.path());
  const QString data = dir.filePath("data");

  // No credential store on this machine: the secrets go to the owner-only file beside the store.
  auto keychain = std::make_shared<FakeSecretBackend::State>();
  keychain->available = false;
  StorageSetup setup;
  setup.directory = data;
  setup.secretBackend = std::make_unique<FakeSecretBackend>(keychain);
  setup.imagePicker = std::make_unique<korvane::test::FakeImageFilePicker>(std::make_shared<QString>());
  setup.secretTimeoutMs = 200;
  MyStorageController* storage = testing::startAppServices(std::move(setup));
  QVERIFY(storage->isReady());
  QTRY_VERIFY(storage->secretsLoaded());
  QSignalSpy secretsSaved(&storage->secretStore(), &SecretStore::saved);
  const auto saveUserKey = [&](const char* key) {
    storage->settings.edit().userKey = key;
    storage->settings.refresh();
    storage->saveSettings(SaveOrigin::ConnectionPin);
    return storage->storage().flush();
  };

  auto player = std::make_shared<ServerItem>();
  player->serverID = ServerItem::newId();
  player->serverName = "Lounge";
  player->serverIP = "127.0.0.1";
  storage->serverList.edit().servers.append(player);
  storage->storeServerList();
  QVERIFY(saveUserKey("777000"));
  QTRY_COMPARE(secretsSaved.count(), 1);
  const QString storeFile = storage->storage().filePath();
  const QString secretsFile = storage->secretStore().fallbackPath();
  const QByteArray goodStore = readAll(storeFile);
  const QByteArray goodSecrets = readAll(secretsFile);
  QVERIFY(goodStore.contains("Lounge"));
  QVERIFY(goodSecrets.contains("777000"));

  auto screen = std::make_unique<TabletMainScreen>();
  screen->resize(1280, 800);
  Overlay::instance().setHost(screen.get());
  Overlay::instance().clearNotices();
  screen->show();
  QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
  const auto notices = [] {
    QList<Notice> out;
    for (const Notice& n : Overlay::instance().notices()) {
      if (n.title == "settings could not be saved") out << n;
    }
    return out;
  };
  QSignalSpy failed(storage, &MyStorageController::saveFailed);
  korvane::test::LogCapture log;

  disk.fill();
  QVERIFY(!saveUserKey("777111"));
  QTRY_COMPARE(secretsSaved.count(), 2);
  QCOMPARE(secretsSaved.last().first().toBool(), false);
  QTRY_COMPARE(notices().size(), 1);
  QCOMPARE(notices().first().message, disk.reason());
  QCOMPARE(notices().first().style, NoticeStyle::Error);
  QCOMPARE(failed.count(), 1);
  QCOMPARE(readAll(storeFile), goodStore);
  QCOMPARE(readAll(secretsFile), goodSecrets);
  QCOMPARE(QDir(data).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary file left behind
  QCOMPARE(log.lines.filter("writing the store failed").size(), 1);
  QCOMPARE(log.lines.filter("cannot write the secrets file").size(), 1);

  // Still full: the user has been told already.
  storage->toggleWatchedList("C:\\songs\\a.mp3");
  QVERIFY(!saveUserKey("777222"));
  QTRY_COMPARE(secretsSaved.count(), 3);
  QCoreApplication::processEvents();
  QCOMPARE(notices().size(), 1);
  QCOMPARE(readAll(storeFile), goodStore);
  QCOMPARE(readAll(secretsFile), goodSecrets);

  // Room again: what waited in memory goes out whole.
  disk.makeRoom();
  QVERIFY(testing::saveScreenshot(screen.get(), "full-disk-notice.png"));  // the notice still shows
  QVERIFY(saveUserKey("777333"));
  QTRY_COMPARE(secretsSaved.count(), 4);
  QCOMPARE(secretsSaved.last().first().toBool(), true);
  QVERIFY(!storage->isSaveFailing());
  QVERIFY(readAll(storeFile).contains("C:/songs/a.mp3"));
  QVERIFY(readAll(secretsFile).contains("777333"));

  // Full once more after that success: told again.
  disk.fill();
  QVERIFY(!saveUserKey("777444"));
  QTRY_COMPARE(notices().size(), 2);
  QCOMPARE(failed.count(), 2);
  QVERIFY(readAll(storeFile).contains("Lounge"));
  QVERIFY(readAll(secretsFile).contains("777333"));
  disk.makeRoom();

  screen.reset();
  Overlay::instance().setHost(nullptr);
  Overlay::instance().clearNotices();
  Registry::instance().reset();
  QCoreApplication::processEvents();
}

QTEST_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
