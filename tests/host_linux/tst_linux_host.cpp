// The Linux host program run as a user would: its arguments reach the application, the plug-ins are
// there before the entry point runs, the window shows at the first frame, and the exit codes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Installs the host program into a temporary directory with an application library beside it, runs
// it as a child process, and judges it by its exit code and by the lines the application wrote to
// a log. layout() prepares the directory and run() starts the program there, handing it the log's
// path in KR_TEST_APP_LOG. initTestCase() has to set m_log first, since run() both removes and
// reads the file at that path.
class TestLinuxHost : public QObject {
  Q_OBJECT
  QTemporaryDir m_dir;
  QString m_log;

  // A copy of the install layout whose data/app.so is the given library.
  QString layout(const QString& appLibrary) {
    // An empty appLibrary has an empty base name, so the root is then the temporary directory
    // itself, with a data directory but no app.so.
    const QString root = m_dir.filePath(QFileInfo(appLibrary).baseName());
    QDir().mkpath(root + "/data");
    // QFile::copy refuses to overwrite, and the rows of a data-driven test share one root, so the
    // old copy has to go first.
    QFile::remove(root + "/korvane_remote");
    QFile::copy(KR_HOST_BINARY, root + "/korvane_remote");
    QFile(root + "/korvane_remote").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(root + "/data/app.so");
    if (!appLibrary.isEmpty()) QFile::copy(appLibrary, root + "/data/app.so");
    return root;
  }

  int run(const QString& root, const QStringList& args, QStringList* lines) {
    // A log left by the run before would otherwise pass for this one's output.
    QFile::remove(m_log);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KR_TEST_APP_LOG", m_log);
    process.setProcessEnvironment(env);
    process.start(root + "/korvane_remote", args);
    // Also false when the program could not start, so -1 stands for that as well as for the
    // 30-second limit.
    if (!process.waitForFinished(30000)) {
      process.kill();
      return -1;
    }
    QFile file(m_log);
    if (lines && file.open(QIODevice::ReadOnly))
      *lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    return process.exitCode();
  }

 private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    m_log = m_dir.filePath("app.log");
  }

  void argumentsArriveInOrder_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("a b") << QStringList{"a", "b"} << "args=a|b|count=2";
    QTest::newRow("none") << QStringList{} << "args=|count=0";
    // The empty second argument still counts: it leaves nothing between the two bars, and count=2.
    QTest::newRow("utf-8 and blanks") << QStringList{"ä ö", ""} << "args=ä ö||count=2";
  }
  void argumentsArriveInOrder() {
    QFETCH(QStringList, args);
    QFETCH(QString, recorded);
    QStringList lines;
    QCOMPARE(run(layout(KR_TEST_APP), args, &lines), 0);
    QVERIFY2(lines.contains(recorded), qPrintable(lines.join("; ")));
  }

  void pluginsBeforeEntryAndWindowAtFirstFrame() {
    QStringList lines;
    QCOMPARE(run(layout(KR_TEST_APP), {}, &lines), 0);
    QVERIFY2(lines.contains("connectivity=ok"), qPrintable(lines.join("; ")));
    QVERIFY(lines.contains("visible-at-entry=0"));
    QVERIFY(lines.contains("visible-after-frame=1"));
    QVERIFY(lines.contains("title=vozuriravar Evaror"));
  }

  void missingApplicationLibraryExitsWithOne() { QCOMPARE(run(layout(QString()), {}, nullptr), 1); }
};

QTEST_MAIN(TestLinuxHost)
#include "tst_linux_host.moc"
