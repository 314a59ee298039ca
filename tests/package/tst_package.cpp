// The install: `cmake --install` with DESTDIR into a temporary folder gives the layout the host expects,
// binaries that find their neighbours from wherever they are installed, a valid desktop entry and the
// icons; the installed program, started through its symlink with fresh data folders, connects to a fake
// player and asks it the 14 initial requests, and no plug-in answers "unimplemented" to what it calls.
#include "prerequisite.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include <unistd.h>

namespace {

const QString kRoot = QStringLiteral("/usr/lib/korvane-remote");

const QStringList kLibraries = {
    "libkorvane_engine.so",         "libconnectivity_plugin.so", "libweb_view_plugin.so",
    "libvideo_libraries_plugin.so", "libvideo_output_plugin.so", "libpermissions_plugin.so",
    "libaudio_recorder_plugin.so",  "liburl_opener_plugin.so",   "libsystem_volume_plugin.so",
    "libweb_view_engine.so",        "libkorvane_media.so"};

// What the fake player's command log names for each of the initial requests.
const QStringList kInitialRequests = {"chkadmin",
                                      "sessioninfo",
                                      "get:gas",
                                      "get:kb",
                                      "get:getlibraries",
                                      "get:getplaylistcollection",
                                      "get:getplaylistitems",
                                      "get:getfavoriteitems",
                                      "get:geteq",
                                      "get:getemojimsg",
                                      "getuserfiles",
                                      "getnetworkfiles",
                                      "get:gettvshowfilev3",
                                      "flytxt"};

QString run(const QString& program, const QStringList& args, const QProcessEnvironment& env, int* exitCode) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    *exitCode = -1;
  } else {
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }
  return QString::fromUtf8(process.readAll());
}

QMap<QString, QString> desktopEntry(const QString& path) {
  QMap<QString, QString> keys;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return keys;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    const qsizetype at = line.indexOf('=');
    if (at > 0 && !line.startsWith('#')) keys.insert(line.left(at), line.mid(at + 1));
  }
  return keys;
}

// An owner-only folder tree for one run of the program: its own home and data folders.
QProcessEnvironment freshEnvironment(const QString& base) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const QString path = base + "/" + QString::fromLatin1(name).toLower();
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(name, path);
  }
  // The installed program finds everything by itself: nothing may lead it to the build.
  env.remove("LD_LIBRARY_PATH");
  env.remove("KR_ASSETS_PATH");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  if (geteuid() == 0) env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
  return env;
}

}  // namespace

class TestPackage : public QObject {
  Q_OBJECT
  QTemporaryDir m_dir;
  QString m_destdir;  // empty: the system's own /usr

  [[nodiscard]] QString installed(const QString& path) const { return m_destdir + path; }

 private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    // KR_TEST_INSTALLED=1: check the program the Debian package installed in /usr instead of installing.
    if (qEnvironmentVariable("KR_TEST_INSTALLED") == QLatin1String("1")) {
      m_destdir.clear();
      QVERIFY2(QFileInfo::exists(installed(kRoot + "/korvane_remote")), "korvane-remote is not installed");
      return;
    }
    m_destdir = m_dir.filePath("destdir");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DESTDIR", m_destdir);
    int code = 0;
    const QString output = run(KR_CMAKE, {"--install", KR_BUILD_DIR, "--prefix", "/usr"}, env, &code);
    QVERIFY2(code == 0, qPrintable(output));
  }

  void layout_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("executable");
    QTest::newRow("host") << kRoot + "/korvane_remote" << true;
    QTest::newRow("app") << kRoot + "/data/app.so" << false;
    QTest::newRow("icu data") << kRoot + "/data/icudtl.dat" << false;
    QTest::newRow("icon font") << kRoot + "/data/korvane_assets/fonts/MaterialIcons-Regular.ttf" << false;
    for (const QString& library : kLibraries)
      QTest::newRow(qPrintable(library)) << kRoot + "/lib/" + library << false;
    QTest::newRow("desktop entry") << "/usr/share/applications/korvane-remote.desktop" << false;
    QTest::newRow("copyright") << "/usr/share/doc/korvane-remote/copyright" << false;
    QTest::newRow("changelog") << "/usr/share/doc/korvane-remote/changelog.gz" << false;
    QTest::newRow("manual page") << "/usr/share/man/man1/korvane-remote.1.gz" << false;
  }
  void layout() {
    QFETCH(QString, path);
    QFETCH(bool, executable);
    const QFileInfo info(installed(path));
    QVERIFY2(info.isFile() && !info.isSymLink(), qPrintable(path));
    QVERIFY(info.size() > 0 || path.endsWith("icudtl.dat"));
    QCOMPARE(info.isExecutable(), executable);  // shared libraries carry no execute bit on Debian
  }

  // A relative link, so that it holds wherever the tree is unpacked; the engine then finds data/ beside
  // the real program, not beside the link.
  void commandIsARelativeSymlinkToTheHost() {
    const QString link = installed("/usr/bin/korvane-remote");
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QString::fromStdString(std::filesystem::read_symlink(link.toStdString()).string()),
             QString("../lib/korvane-remote/korvane_remote"));
    QCOMPARE(QFileInfo(link).canonicalFilePath(),
             QFileInfo(installed(kRoot + "/korvane_remote")).canonicalFilePath());
  }

  // Every asset the build put into data/ is installed, byte for byte the same size.
  void everyAssetIsInstalled() {
    const QString built = QString(KR_BUILD_DIR) + "/out/data/korvane_assets";
    QDirIterator it(built, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (it.hasNext()) {
      const QString file = it.next();
      const QString relative = QDir(built).relativeFilePath(file);
      const QFileInfo copy(installed(kRoot + "/data/korvane_assets/" + relative));
      QVERIFY2(copy.isFile(), qPrintable(relative));
      QCOMPARE(copy.size(), QFileInfo(file).size());
      ++count;
    }
    QVERIFY(count >= 2);  // the images and the icon font at least
  }

  // Every library the build puts beside the plug-ins is installed: the plug-ins load some of them only at
  // first use, so a missing one shows only when the user opens a web page or the microphone.
  void everyBuiltLibraryIsInstalled() {
    const QDir built(QString(KR_BUILD_DIR) + "/out/lib");
    const QStringList libraries = built.entryList({"*.so"}, QDir::Files);
    QVERIFY(!libraries.isEmpty());
    for (const QString& library : libraries)
      QVERIFY2(QFileInfo(installed(kRoot + "/lib/" + library)).isFile(), qPrintable(library));
  }

  // The installed binaries look for their neighbours relative to themselves, never in the build.
  void binariesFindTheirNeighboursRelatively() {
    QStringList binaries{kRoot + "/korvane_remote", kRoot + "/data/app.so"};
    for (const QString& library : kLibraries) binaries << kRoot + "/lib/" + library;
    for (const QString& binary : binaries) {
      QFile file(installed(binary));
      QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(binary));
      const QByteArray bytes = file.readAll();
      QVERIFY2(!bytes.contains(QByteArray(KR_BUILD_DIR) + "/out"),
               qPrintable(binary + " names the build folder"));
      QVERIFY2(bytes.contains("$ORIGIN"), qPrintable(binary + " has no $ORIGIN search path"));
    }
  }

  void desktopEntryIsValid() {
    const QString path = installed("/usr/share/applications/korvane-remote.desktop");
    const QMap<QString, QString> keys = desktopEntry(path);
    QCOMPARE(keys.value("Type"), QString("Application"));
    QCOMPARE(keys.value("Name"), QString("korvane remote"));
    QCOMPARE(keys.value("Exec"), QString("korvane-remote"));
    QCOMPARE(keys.value("Icon"), QString("korvane-remote"));
    QCOMPARE(keys.value("Terminal"), QString("false"));
    QCOMPARE(keys.value("Categories"), QString("AudioVideo;Audio;Network;"));
    // Both parts of the window's WM_CLASS under X11 (Qt takes them from the engine's program name).
    QCOMPARE(keys.value("StartupWMClass"), QString("korvane_remote"));
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    KR_REQUIRE(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is not installed");
    int code = 0;
    const QString output = run(validator, {path}, QProcessEnvironment::systemEnvironment(), &code);
    QVERIFY2(code == 0 && !output.contains("error:"), qPrintable(output));
  }

  void icons_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("48") << 48;
    QTest::newRow("128") << 128;
    QTest::newRow("256") << 256;
  }
  void icons() {
    QFETCH(int, size);
    const QString path =
        installed(QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/korvane-remote.png").arg(size));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QFile scalable(installed("/usr/share/icons/hicolor/scalable/apps/korvane-remote.svg"));
    QFile logo(QString(KR_SOURCE_DIR) + "/assets/images/logo.svg");
    QVERIFY(scalable.open(QIODevice::ReadOnly) && logo.open(QIODevice::ReadOnly));
    QCOMPARE(scalable.readAll(), logo.readAll());
  }

  // Started as a user starts it: through the command's symlink, with fresh data folders whose store holds
  // only one player, the fake player on loopback with the player's usual ports (the test runs in a network
  // of its own, so they are free).
  void installedProgramConnectsToAFakePlayer() {
    QTemporaryDir runDir;
    QVERIFY(runDir.isValid());

    QProcess player;
    QProcessEnvironment playerEnv = QProcessEnvironment::systemEnvironment();
    playerEnv.insert("QT_LOGGING_RULES", "korvane.fakeplayer.debug=true");
    player.setProcessEnvironment(playerEnv);
    player.start(KR_FAKE_PLAYER, {"--host", "127.0.0.1", "--ws-port", "8091", "--web-port", "5000"});
    QVERIFY(player.waitForStarted());
    QString playerOut;
    QString playerLog;
    static const QRegularExpression address(
        "ws://127\\.0\\.0\\.1:(\\d+)\\s+web\\s+http://127\\.0\\.0\\.1:(\\d+)");
    QRegularExpressionMatch ports;
    const bool listening = QTest::qWaitFor(
        [&] {
          playerOut += QString::fromUtf8(player.readAllStandardOutput());
          return (ports = address.match(playerOut)).hasMatch() || player.state() != QProcess::Running;
        },
        10000);
    QVERIFY2(listening && ports.hasMatch(),
             qPrintable("the fake player did not start: " + player.readAllStandardError()));

    const QProcessEnvironment env = freshEnvironment(runDir.path());
    const QString storeDir = env.value("XDG_DATA_HOME") + "/korvane/korvane_remote";
    QVERIFY(QDir().mkpath(storeDir));
    QFile store(storeDir + "/store.json");
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.write(QStringLiteral(R"({"serverlist": {"currentServerIndex": -1, "servers": [
  {"serverID": "5b0f1f64-7d3b-4c55-9d0e-2b8e2f4b7a10", "serverName": "Fake Player", "serverIP": "127.0.0.1",
   "serverPort": "%1", "isMatched": true}]}})")
                    .arg(ports.captured(1))
                    .toUtf8());
    store.close();

    QProcess app;
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(installed("/usr/bin/korvane-remote"), {});
    QVERIFY(app.waitForStarted());
    QString appLog;
    QStringList seen;
    const auto poll = [&] {
      appLog += QString::fromUtf8(app.readAll());
      playerLog += QString::fromUtf8(player.readAllStandardError());
      for (const QString& request : kInitialRequests) {
        if (!seen.contains(request) && playerLog.contains(QRegularExpression(
                                           "command " + QRegularExpression::escape(request) + "(,|\\n|$)")))
          seen << request;
      }
      return seen.size() == kInitialRequests.size();
    };
    const bool allArrived = QTest::qWaitFor(poll, 30000);
    const bool stillRunning = app.state() == QProcess::Running;
    // Ended by its process id, whatever happens below.
    app.terminate();
    if (!app.waitForFinished(10000)) {
      app.kill();
      app.waitForFinished(5000);
    }
    appLog += QString::fromUtf8(app.readAll());
    player.terminate();
    player.waitForFinished(5000);

    QStringList missing = kInitialRequests;
    for (const QString& request : seen) missing.removeAll(request);
    QVERIFY2(allArrived, qPrintable("initial requests that never arrived: " + missing.join(", ") +
                                    "\n--- program output ---\n" + appLog.right(6000)));
    QVERIFY2(stillRunning, qPrintable("the program ended by itself\n" + appLog.right(6000)));
    QVERIFY2(!appLog.contains("Failed to create view controller"), qPrintable(appLog.right(6000)));
    QStringList unimplemented;
    for (const QString& line : appLog.split('\n'))
      if (line.contains("unimplemented:")) unimplemented << line;
    QVERIFY2(unimplemented.isEmpty(),
             qPrintable("plug-ins answered \"unimplemented\":\n" + unimplemented.join('\n')));
  }
};

QTEST_MAIN(TestPackage)
#include "tst_package.moc"
