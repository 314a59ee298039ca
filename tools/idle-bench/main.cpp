// korvane-idle-bench [--seconds N] [--settle N] [--repeat N] [--types "None,Default,..."] [--screenshots DIR]
//                    [--memory-detail] [--verbose]
//
// What the remote costs while it does nothing. For each background animation it starts the real host
// (korvane_remote beside this program) with a fresh home whose store holds one player, the fake player
// this bench serves on 127.0.0.1, in a private Xvfb; once the link is up and the window has settled it
// measures the process's own CPU time (utime + stime of all threads, from /proc) over N seconds, its
// resident memory, and which heavy libraries it maps. A minimal Qt Widgets window of the same size in the
// same X server gives the yardstick. Nothing here talks to any address outside 127.0.0.0/8.
#include "fake_player.h"
#include "process_probe.h"
#include "x_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The remote's out-of-the-box admin key: the fake player accepts it, so the stored settings stay as the
// bench wrote them (a refused key would reset them to the defaults).
constexpr auto kRemoteAdminKey = "482916";

// The result of one run. A non-empty error makes main drop the whole row, so the other fields may
// then still hold their defaults or values from half a run.
struct Sample {
  QString what;
  // Negative means not measured: cpuPercentOver gives -1 when the process's times could not be
  // read.
  double cpuPercent = -1;
  probe::Memory memory;
  // Runs parallel to probe::watchedLibraries(): entry i tells whether library i is mapped, and
  // printRow looks up the label by the same index.
  QList<bool> mapped;
  // Stays negative for the minimal window, which has no link to wait for; printRow then shows a
  // dash.
  double connectSeconds = -1;
  QString error;
};

// Runs the event loop (the fake player answers meanwhile) until done() holds or the time is up.
bool spinUntil(const std::function<bool()>& done, int timeoutMs) {
  // The condition is tested before the deadline, so one that already holds succeeds even with a
  // timeout of 0.
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    // A short nested loop per round: sockets and process events are handled for about 20 ms, then
    // done() is asked again. A plain sleep would hold up the very events that done() waits for.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

// Waits in an event loop because the fake player lives in this process and must go on answering
// while the app settles and is measured.
void spinFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// CPU time used during the window divided by the wall time that really passed. With 12.00 s
// before, 12.30 s after and 10.0 s elapsed the result is 3.0. The scale is one core, so a process
// with two busy threads can reach 200.
double cpuPercentOver(qint64 pid, int seconds) {
  const double before = probe::cpuSeconds(pid);
  QElapsedTimer wall;
  wall.start();
  spinFor(seconds * 1000);
  const double after = probe::cpuSeconds(pid);
  // The elapsed time is measured, not assumed to be the requested seconds, since the event loop
  // may return late.
  const double elapsed = double(wall.nsecsElapsed()) / 1e9;
  // cpuSeconds is negative for a process that has gone; subtracting such a value would give a
  // meaningless percentage.
  if (before < 0 || after < 0 || elapsed <= 0) return -1;
  return (after - before) / elapsed * 100.0;
}

// Asks politely first and kills after 5 s, so it can block for about 8 s. Does nothing when the
// process has already ended, so the error paths may call it at any stage.
void stopProcess(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

// A home of its own: HOME, the XDG folders and the store with one player (the fake one) as the default.
QProcessEnvironment freshHome(const QTemporaryDir& dir, const QString& display) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Settings inherited from the caller's session could move the window off the private X server,
  // change how it is rendered or alter its logging, and so make runs differ between machines.
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                           "QTWEBENGINE_CHROMIUM_FLAGS", "LIBGL_ALWAYS_SOFTWARE", "QT_LOGGING_RULES"}) {
    env.remove(QString::fromLatin1(name));
  }
  env.insert(QStringLiteral("DISPLAY"), display);
  // Creates a folder inside the temporary directory and points the variable at it. The directory
  // belongs to the caller and has to outlive the process that gets this environment.
  const auto folder = [&](const char* variable, const QString& name) {
    const QString path = dir.filePath(name);
    QDir().mkpath(path);
    env.insert(QString::fromLatin1(variable), path);
    return path;
  };
  folder("HOME", QStringLiteral("home"));
  folder("XDG_CONFIG_HOME", QStringLiteral("config"));
  folder("XDG_CACHE_HOME", QStringLiteral("cache"));
  const QString runtime = folder("XDG_RUNTIME_DIR", QStringLiteral("run"));
  // The XDG rules ask for a runtime folder that its owner alone can access.
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  folder("XDG_DATA_HOME", QStringLiteral("data"));
  // Chromium refuses to run as root with its sandbox on, so a bench started as root, as in many
  // containers, needs this for Qt WebEngine to start.
  if (::geteuid() == 0) env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
  return env;
}

// Needs a player that has already started, because its port numbers go into the file, and the
// environment from freshHome, because the folder is derived from its XDG_DATA_HOME.
bool writeStore(const QProcessEnvironment& env, const FakePlayer& player, const QString& aniType) {
  const QJsonObject server{{"serverID", "5f0c3a52-8f8e-4d5e-9d55-3c1f8f3b6a01"},
                           {"serverName", "Idle Bench Player"},
                           {"serverIP", "127.0.0.1"},
                           {"serverPort", QString::number(player.wsPort())},
                           {"isMatched", true},
                           {"versionNo", QJsonValue::Null},
                           {"versionCode", QJsonValue::Null},
                           {"hasVersionWarning", false}};
  // The same server object is stored twice, as the only list entry (index 0) and as the default
  // server.
  const QJsonObject store{
      {"appsettings", QJsonObject{{"aniType", aniType}, {"tvmodeport", QString::number(player.webPort())}}},
      {"serverlist", QJsonObject{{"currentServerIndex", 0}, {"servers", QJsonArray{server}}}},
      {"defaultserver", server}};
  const QString folder =
      env.value(QStringLiteral("XDG_DATA_HOME")) + QStringLiteral("/korvane/korvane_remote");
  QDir().mkpath(folder);
  QFile file(folder + QStringLiteral("/store.json"));
  return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(store).toJson()) > 0;
}

// Returns at most the last 1500 bytes, or nothing if the file cannot be opened. The callers copy
// this into the error text because the log is deleted together with the run's temporary directory.
QString tail(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll();
  return QString::fromUtf8(text.right(1500));
}

// The picture is taken by the minimal program in its --grab mode, since this program is a
// QCoreApplication without access to a screen. A failure is only reported on stderr; the
// measurement goes on.
void grabScreen(const QString& minimal, const QString& display, const QString& file) {
  QProcess grab;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("DISPLAY"), display);
  grab.setProcessEnvironment(env);
  grab.start(minimal, {QStringLiteral("--grab"), file});
  if (!grab.waitForFinished(20000) || grab.exitCode() != 0)
    std::fprintf(stderr, "screenshot %s failed\n", qPrintable(file));
}

struct Options {
  int seconds = 10;
  // In milliseconds, while --settle is given in seconds; main converts.
  int settleMs = 3000;
  QString appBinary;
  QString minimalBinary;
  QString display;
  QString screenshots;
  bool memoryDetail = false;
  bool verbose = false;
};

// One complete run with its own home, player and app process, so nothing stored by one animation
// reaches the next. The order matters: the player starts, its ports go into the store, and only
// then the app starts and reads them.
Sample measureApp(const Options& options, const QString& aniType) {
  Sample sample;
  sample.what = QStringLiteral("app, \"%1\"").arg(aniType);
  // The directory and the player are declared before the process, so they are destroyed after it
  // and stay available as long as the app may use them.
  QTemporaryDir dir;
  FakePlayer player;
  player.setHost(QStringLiteral("127.0.0.1"));
  // Both ports are set to 0 here; writeStore asks the started player for the numbers to store.
  player.setWsPort(0);
  player.setWebPort(0);
  player.setAdminKey(QString::fromLatin1(kRemoteAdminKey));
  if (!dir.isValid() || !player.start()) {
    sample.error = QStringLiteral("fake player did not start: ") + player.errorString();
    return sample;
  }
  const QProcessEnvironment env = freshHome(dir, options.display);
  if (!writeStore(env, player, aniType)) {
    sample.error = QStringLiteral("could not write the store");
    return sample;
  }
  QProcess app;
  app.setProcessEnvironment(env);
  app.setWorkingDirectory(dir.path());
  const QString log = dir.filePath(QStringLiteral("app.log"));
  app.setStandardOutputFile(log);
  // Both streams go to one log; the append mode keeps stderr from truncating what stdout has
  // written.
  app.setStandardErrorFile(log, QIODevice::Append);
  QElapsedTimer sinceStart;
  sinceStart.start();
  app.start(options.appBinary, {});
  if (!app.waitForStarted(10000)) {
    sample.error = QStringLiteral("the app did not start: ") + app.errorString();
    return sample;
  }
  // Connected: the link is up and the remote has asked for the player's feature map (one of the
  // connect-time requests, after the admin check).
  const auto connected = [&] {
    if (player.clientCount() < 1) return false;
    const QStringList frames = player.receivedTextFrames();
    return std::any_of(frames.begin(), frames.end(),
                       [](const QString& f) { return f.contains(QLatin1String("'gas'")); });
  };
  // The wait also ends when the app exits, so a crash is reported at once and not after 60 s. As
  // spinUntil then returns true too, connected() is asked once more to tell the two outcomes
  // apart.
  if (!spinUntil([&] { return connected() || app.state() == QProcess::NotRunning; }, 60000) || !connected()) {
    sample.error = QStringLiteral("the app did not connect; its log ends:\n") + tail(log);
    stopProcess(app);
    return sample;
  }
  // Counted from just before the launch, so it covers program start, loading and connecting, plus
  // up to one polling step.
  sample.connectSeconds = double(sinceStart.elapsed()) / 1000.0;
  const qint64 pid = app.processId();
  if (options.verbose) {
    std::fprintf(stderr, "app \"%s\": pid %lld, connected after %.1f s, log %s\n", qPrintable(aniType),
                 static_cast<long long>(pid), sample.connectSeconds, qPrintable(log));
  }
  // Start-up work has to die down first, or it would be counted as idle cost.
  spinFor(options.settleMs);
  // Memory and mappings are read at the end of settling, before the screenshot and the CPU window.
  sample.memory = probe::memory(pid);
  sample.mapped = probe::mappedLibraries(pid);
  if (options.memoryDetail) {
    std::printf("  largest resident mappings of the app with \"%s\":\n", qPrintable(aniType));
    for (const auto& [path, mb] : probe::largestMappings(pid, 15))
      std::printf("    %7.1f MB  %s\n", mb, qPrintable(path));
  }
  // Taken before the CPU window opens; grabScreen waits for its helper, so drawing and saving the
  // picture do not fall into the measured time.
  if (!options.screenshots.isEmpty()) {
    QString name = aniType;
    // "Hearts Up" becomes Hearts-Up.png.
    name.replace(' ', '-');
    grabScreen(options.minimalBinary, options.display,
               QDir(options.screenshots).filePath(name + QStringLiteral(".png")));
  }
  sample.cpuPercent = cpuPercentOver(pid, options.seconds);
  // A remote that exited or dropped its link was not idling in the normal state, so its numbers
  // are rejected even if a percentage came out.
  if (app.state() == QProcess::NotRunning || player.clientCount() < 1) {
    sample.error =
        QStringLiteral("the app ended or lost the link while measured; its log ends:\n") + tail(log);
  }
  stopProcess(app);
  return sample;
}

// The yardstick run: same display, settling time and CPU window as the app, but with the caller's
// own home and no player.
Sample measureMinimal(const Options& options) {
  Sample sample;
  sample.what = QStringLiteral("minimal Qt Widgets window");
  QProcess minimal;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  env.insert(QStringLiteral("DISPLAY"), options.display);
  minimal.setProcessEnvironment(env);
  minimal.start(options.minimalBinary, {});
  // The window prints "shown" at its first paint, so this waits until it has really been drawn. If
  // the program ends without a line, readLine() returns nothing and the run counts as failed.
  if (!minimal.waitForStarted(10000) ||
      !spinUntil([&] { return minimal.canReadLine() || minimal.state() == QProcess::NotRunning; }, 30000) ||
      !minimal.readLine().startsWith("shown")) {
    sample.error = QStringLiteral("the minimal window did not show");
    stopProcess(minimal);
    return sample;
  }
  spinFor(options.settleMs);
  const qint64 pid = minimal.processId();
  sample.memory = probe::memory(pid);
  sample.mapped = probe::mappedLibraries(pid);
  sample.cpuPercent = cpuPercentOver(pid, options.seconds);
  stopProcess(minimal);
  return sample;
}

// Takes its own copy to sort. An odd count gives the middle value; an even count gives the upper
// of the two middle ones, so 1, 2, 3, 4 yields 3. An empty list yields -1.
double median(QList<double> values) {
  std::sort(values.begin(), values.end());
  return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// Expects at least one run, all of the same subject. CPU and memory are medians over the runs,
// while the name, link time and mapped libraries come from the first run.
void printRow(const QList<Sample>& runs) {
  QList<double> cpu;
  QList<double> rss;
  QList<double> anon;
  for (const Sample& s : runs) {
    cpu << s.cpuPercent;
    rss << s.memory.rssMb;
    anon << s.memory.anonMb;
  }
  // These are iterators into cpu, so the list must not change before they are read below; median()
  // sorts a copy and leaves them valid.
  const auto [low, high] = std::minmax_element(cpu.begin(), cpu.end());
  QString cpuText = QString::number(median(cpu), 'f', 1);
  // With several runs the spread follows the median, for example 2.1 (1.9-2.6).
  if (runs.size() > 1) cpuText += QStringLiteral(" (%1-%2)").arg(*low, 0, 'f', 1).arg(*high, 0, 'f', 1);
  QStringList mapped;
  const QList<bool>& flags = runs.first().mapped;
  for (qsizetype i = 0; i < flags.size(); ++i) {
    if (flags.at(i)) mapped << QString::fromLatin1(probe::watchedLibraries().at(i).label);
  }
  const QString connect =
      runs.first().connectSeconds >= 0 ? QString::number(runs.first().connectSeconds, 'f', 1) : "-";
  std::printf("%-28s %16s %9.1f %9.1f %8s  %s\n", qPrintable(runs.first().what), qPrintable(cpuText),
              median(rss), median(anon), qPrintable(connect),
              mapped.isEmpty() ? "-" : qPrintable(mapped.join(' ')));
  // Shows each finished row at once even when stdout is a pipe or a file, as a full bench can take
  // minutes.
  std::fflush(stdout);
}

}  // namespace

// Exit codes: 0 when every row was measured, 1 when the X server or a row failed, 2 for a bad
// number in an option.
int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  // The fake player logs every command it hears; here that is noise.
  QLoggingCategory::setFilterRules(QStringLiteral("korvane.fakeplayer*=false"));
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Idle CPU and memory of the remote, per background animation."));
  parser.addHelpOption();
  const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                         QStringLiteral("Measuring window per run."),
                                         QStringLiteral("seconds"), QStringLiteral("10"));
  const QCommandLineOption settleOption(QStringLiteral("settle"),
                                        QStringLiteral("Wait after connect before measuring."),
                                        QStringLiteral("seconds"), QStringLiteral("3"));
  const QCommandLineOption repeatOption(QStringLiteral("repeat"),
                                        QStringLiteral("Runs per row (the median is shown)."),
                                        QStringLiteral("count"), QStringLiteral("1"));
  const QCommandLineOption typesOption(
      QStringLiteral("types"), QStringLiteral("Background animations, comma-separated."),
      QStringLiteral("list"), QStringLiteral("None,Default,Hearts Up,Stars Up,Bubble"));
  const QCommandLineOption shotsOption(
      QStringLiteral("screenshots"),
      QStringLiteral("Save a screenshot of each run's screen into this folder."), QStringLiteral("folder"));
  const QCommandLineOption detailOption(QStringLiteral("memory-detail"),
                                        QStringLiteral("Also list the app's largest resident mappings."));
  const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                         QStringLiteral("Tell each app's process id once it is connected."));
  parser.addOptions(
      {secondsOption, settleOption, repeatOption, typesOption, shotsOption, detailOption, verboseOption});
  // Handles --help and unknown options by ending the program itself, so the code below sees only
  // options that parsed.
  parser.process(application);

  Options options;
  bool ok = true;
  options.seconds = parser.value(secondsOption).toInt(&ok);
  // The comma operator discards fprintf's result and returns 2.
  if (!ok || options.seconds < 1)
    return std::fprintf(stderr, "--seconds must be a whole number from 1 on\n"), 2;
  // Text that is not a number converts to 0, which is a valid settling time, so ok has to be
  // checked as well as the range.
  options.settleMs = parser.value(settleOption).toInt(&ok) * 1000;
  if (!ok || options.settleMs < 0)
    return std::fprintf(stderr, "--settle must be a whole number from 0 on\n"), 2;
  // At least one run is required because printRow reads the first entry of its list.
  const int repeat = parser.value(repeatOption).toInt(&ok);
  if (!ok || repeat < 1) return std::fprintf(stderr, "--repeat must be a whole number from 1 on\n"), 2;
  // Empty entries are dropped, so "None,,Bubble" gives two rows; blanks around a name are trimmed
  // later, and those inside, as in "Hearts Up", are kept.
  const QStringList types = parser.value(typesOption).split(',', Qt::SkipEmptyParts);
  // Both programs are looked up beside this one, whatever the current folder is.
  const QDir here(QCoreApplication::applicationDirPath());
  options.appBinary = here.filePath(QStringLiteral("korvane_remote"));
  options.minimalBinary = here.filePath(QStringLiteral("korvane-idle-minimal"));
  options.screenshots = parser.value(shotsOption);
  options.memoryDetail = parser.isSet(detailOption);
  options.verbose = parser.isSet(verboseOption);
  if (!options.screenshots.isEmpty()) QDir().mkpath(options.screenshots);

  // Lives until main returns, so the one server is shared by all rows and stopped after the last.
  XServer x;
  // Leaves a 10-pixel border around the minimal window, which is 1280x720 at 10,10: 10 + 1280 + 10
  // = 1300 and 10 + 720 + 10 = 740.
  if (!x.start(QStringLiteral("1300x740x24")))
    return std::fprintf(stderr, "%s\n", qPrintable(x.errorString())), 1;
  options.display = x.display();
  std::printf(
      "X server %s, window 1280x720; CPU %% of one core over %d s after %d s settling, %d run(s) per row\n\n",
      qPrintable(options.display), options.seconds, options.settleMs / 1000, repeat);
  std::printf("%-28s %16s %9s %9s %8s  %s\n", "what", "CPU %", "RSS MB", "anon MB", "link s", "mapped");

  int failures = 0;
  // Runs one subject the requested number of times and prints its row. The first failing run gives
  // up that row without printing it and counts as one failure; the following rows are still
  // measured.
  const auto row = [&](const std::function<Sample()>& measure) {
    QList<Sample> runs;
    for (int i = 0; i < repeat; ++i) {
      Sample s = measure();
      if (!s.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(s.what), qPrintable(s.error));
        ++failures;
        return;
      }
      runs << s;
    }
    printRow(runs);
  };
  // The yardstick comes first, so the app's rows can be read against it.
  row([&] { return measureMinimal(options); });
  for (const QString& type : types) row([&] { return measureApp(options, type.trimmed()); });
  return failures ? 1 : 0;
}
