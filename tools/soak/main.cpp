// korvane-soak: a long run of the remote against a misbehaving fake player (not a test; see soak_run.h).
//   build/out/korvane-soak --minutes N [--seed S] [--log-dir FOLDER] [--warmup N] [--heap-slope MB]
#include "soak_run.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

#include <malloc.h>

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Moves the process (and the fake player it starts) into a network namespace of its own with only the
// loopback interface, so that nothing the run does can reach another machine. Needs root; runs before any
// thread starts.
enum class Network { Isolated, Shared, Broken };

Network isolateNetwork() {
  if (unshare(CLONE_NEWNET) != 0) return Network::Shared;
  const int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0) return Network::Broken;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  if (up) {
    request.ifr_flags = short(request.ifr_flags | IFF_UP | IFF_RUNNING);
    up = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  }
  close(fd);
  return up ? Network::Isolated : Network::Broken;
}

}  // namespace

int main(int argc, char** argv) {
  const Network network = isolateNetwork();
  if (network == Network::Broken) {
    std::fprintf(stderr, "soak: the network namespace has no working loopback\n");
    return 2;
  }
  // Headless, with data folders of its own: the run never touches the user's settings.
  static QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/korvane-soak.XXXXXX"));
  if (!scratch.isValid()) {
    std::fprintf(stderr, "soak: no temporary folder\n");
    return 2;
  }
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const QString path = scratch.filePath(QString::fromLatin1(name).toLower());
    QDir().mkpath(path);
    qputenv(name, path.toLocal8Bit());
  }
  QFile::setPermissions(scratch.filePath("xdg_runtime_dir"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

  bool logging = false;
  for (int i = 1; i < argc; ++i) logging = logging || QByteArray(argv[i]).startsWith("--log-dir");
  // Warnings always (the report counts them); info lines only into the log folder.
  if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
    qputenv("QT_LOGGING_RULES", logging ? "*.debug=false" : "*.debug=false;*.info=false");

#if defined(__GLIBC__)
  // The allocator set as the app's host sets it before its application starts: large buffers in mappings
  // of their own, given back when freed. Without it the run measures an allocator the app does not have
  // (its moving threshold keeps freed frames and pictures of some MB in the heap for good).
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Soak run of the remote against a fake player in chaos mode."));
  parser.addHelpOption();
  const QCommandLineOption minutesOption(QStringLiteral("minutes"), QStringLiteral("Length of the run."),
                                         QStringLiteral("N"), QStringLiteral("10"));
  const QCommandLineOption seedOption(QStringLiteral("seed"),
                                      QStringLiteral("Seed of the fake player's chaos."), QStringLiteral("S"),
                                      QStringLiteral("1"));
  const QCommandLineOption logOption(QStringLiteral("log-dir"),
                                     QStringLiteral("Write the remote's log (app.log) and the fake player's "
                                                    "(fake-player.log) into this folder."),
                                     QStringLiteral("folder"));
  const QCommandLineOption warmupOption(QStringLiteral("warmup"),
                                        QStringLiteral("Minutes before the memory samples count."),
                                        QStringLiteral("N"), QStringLiteral("5"));
  const QCommandLineOption heapOption(
      QStringLiteral("heap-slope"),
      QStringLiteral("The most the heap may grow after the warm-up, in MB per hour, before the run fails."),
      QStringLiteral("MB"), QString::number(korvane::SoakOptions{}.heapSlopeLimitMbPerHour));
  const QCommandLineOption reportOption(QStringLiteral("report-every"),
                                        QStringLiteral("Minutes between the memory lines after the warm-up."),
                                        QStringLiteral("N"), QStringLiteral("5"));
  parser.addOptions({minutesOption, seedOption, logOption, warmupOption, heapOption, reportOption});
  parser.process(app);

  korvane::SoakOptions options;
  bool ok = false;
  options.minutes = parser.value(minutesOption).toInt(&ok);
  if (!ok || options.minutes < 1) {
    std::fprintf(stderr, "soak: --minutes must be a whole number of at least 1\n");
    return 2;
  }
  options.seed = parser.value(seedOption).toUInt(&ok);
  if (!ok) {
    std::fprintf(stderr, "soak: --seed must be a whole number\n");
    return 2;
  }
  options.warmupMinutes = parser.value(warmupOption).toInt(&ok);
  if (!ok || options.warmupMinutes < 0) {
    std::fprintf(stderr, "soak: --warmup must be a whole number of minutes\n");
    return 2;
  }
  options.reportEveryMinutes = parser.value(reportOption).toInt(&ok);
  if (!ok || options.reportEveryMinutes < 1) {
    std::fprintf(stderr, "soak: --report-every must be a whole number of at least 1\n");
    return 2;
  }
  options.heapSlopeLimitMbPerHour = parser.value(heapOption).toDouble(&ok);
  if (!ok || options.heapSlopeLimitMbPerHour < 0) {
    std::fprintf(stderr, "soak: --heap-slope must be a number of MB per hour\n");
    return 2;
  }
  if (parser.isSet(logOption)) options.logDirectory = QDir(parser.value(logOption)).absolutePath();
  options.fakePlayerProgram =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("korvane-fake-player"));
  std::printf("soak: network %s\n", network == Network::Isolated
                                        ? "of its own (loopback only)"
                                        : "shared with the machine (no namespace without root); the run "
                                          "contacts 127.0.0.0/8 only");
  korvane::SoakRun run(options);
  return run.run();
}
