// Benchmark of the store (not a test).
//   korvane-store-bench [--saves N] [--kills N]
// 1. With an 8 MB wallpaper in the stored settings, times on the UI thread N saves of the default player
//    and N/10 saves of the whole settings, and prints median, p95 and max.
// 2. Starts itself N times as a child that saves without pause, kills it with SIGKILL at a random moment
//    and checks that the store file still parses, holds the wallpaper and leaves no stray file behind.
#include "core/helpers/json.h"
#include "data/my_storage_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace korvane;

namespace {

constexpr int kWallpaperBytes = 8 * 1024 * 1024;

// A credential store in memory that answers on the next turn, as a real one does later.
class MemorySecretBackend final : public SecretBackend {
 public:
  void read(const QString& key, QObject* context,
            std::function<void(Status, const QString&, const QString&)> done) override {
    QTimer::singleShot(0, context, [this, key, done] {
      if (!m_entries.contains(key)) return done(Status::NotFound, QString(), QString());
      done(Status::Ok, m_entries.value(key), QString());
    });
  }
  void write(const QString& key, const QString& value, QObject* context,
             std::function<void(Status, const QString&)> done) override {
    m_entries.insert(key, value);
    QTimer::singleShot(0, context, [done] { done(Status::Ok, QString()); });
  }

 private:
  QHash<QString, QString> m_entries;
};

class NoPicker final : public ImageFilePicker {
 public:
  void pickImage(QObject*, std::function<void(const QString&)> done) override { done(QString()); }
};

std::unique_ptr<MyStorageController> openStore(const QString& folder) {
  StorageSetup setup;
  setup.directory = folder;
  setup.secretBackend = std::make_unique<MemorySecretBackend>();
  setup.imagePicker = std::make_unique<NoPicker>();
  auto store = std::make_unique<MyStorageController>(std::move(setup));
  bool ready = false;
  store->initStorage([&ready] { ready = true; });
  while (!ready) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return store;
}

QString wallpaper() {
  QByteArray bytes(kWallpaperBytes, Qt::Uninitialized);
  auto* words = reinterpret_cast<quint32*>(bytes.data());
  QRandomGenerator::global()->fillRange(words, bytes.size() / qsizetype(sizeof(quint32)));
  return QString::fromLatin1(bytes.toBase64());
}

ServerItem player(int n) {
  ServerItem item;
  item.serverID =
      QStringLiteral("5b0c6a53-5d0e-4f63-9c7c-0a2d4c6e8f%1").arg(n % 100, 2, 10, QLatin1Char('0'));
  item.serverName = QStringLiteral("Room %1").arg(n);
  item.serverIP = QStringLiteral("127.0.0.%1").arg(1 + n % 250);
  return item;
}

void printTimes(const char* what, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
  std::printf("%-44s %5zu saves  median %8.3f ms  p95 %8.3f ms  max %8.3f ms\n", what, ms.size(), at(0.5),
              at(0.95), ms.back());
}

// Part 1: what a save costs the UI thread.
void timeSaves(int saves) {
  QTemporaryDir dir;
  auto store = openStore(dir.path());
  store->settings.edit().backgroundimagedata = wallpaper();
  store->settings.refresh();
  store->saveSettings(SaveOrigin::ConnectionPin);

  std::vector<double> defaultServer;
  std::vector<double> settings;
  QElapsedTimer timer;
  for (int i = 0; i < saves; ++i) {
    const ServerItem item = player(i);
    timer.start();
    store->saveDefaultServer(item);
    defaultServer.push_back(double(timer.nsecsElapsed()) / 1e6);
    QCoreApplication::processEvents();
    QThread::msleep(2);  // saves come from user actions, not in one burst
  }
  for (int i = 0; i < std::max(1, saves / 10); ++i) {
    store->settings.edit().aniType = i % 2 ? QStringLiteral("Bubble") : QStringLiteral("Default");
    store->settings.refresh();
    timer.start();
    store->saveSettings(SaveOrigin::ConnectionPin);
    settings.push_back(double(timer.nsecsElapsed()) / 1e6);
    QCoreApplication::processEvents();
    QThread::msleep(2);
  }
  printTimes("\"defaultserver\" save, 8 MB wallpaper stored", defaultServer);
  printTimes("\"appsettings\" save with the 8 MB wallpaper", settings);
  timer.start();
  store.reset();
  std::printf("%-44s %8.3f ms\n", "closing the store (last snapshot to disk)",
              double(timer.nsecsElapsed()) / 1e6);
}

// The child of part 2: saves without pause until it is killed.
int childWriter(const QString& folder) {
  auto store = openStore(folder);
  for (int i = 0;; ++i) {
    store->saveDefaultServer(player(i));
    if (i % 7 == 0) {
      store->settings.edit().aniType = QStringLiteral("Run %1").arg(i);
      store->settings.refresh();
      store->saveSettings(SaveOrigin::ConnectionPin);
    }
    QCoreApplication::processEvents();
  }
}

// What a kill may leave: a store that parses, with the wallpaper whole. Returns the reason when not, and
// the stored settings' animation text in *state (it changes with every settings save of the child).
QString checkStore(const QString& folder, qsizetype wallpaperLength, std::string* state) {
  QFile file(QDir(folder).filePath(QStringLiteral("store.json")));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("no store file");
  const QByteArray bytes = file.readAll();
  QString error;
  const std::optional<Json> parsed =
      parseJson(std::string_view(bytes.constData(), size_t(bytes.size())), &error);
  if (!parsed || !parsed->is_object()) return QStringLiteral("does not parse: ") + error;
  const Json& settings = (*parsed)["appsettings"];
  if (!settings.is_object() || !settings["backgroundimagedata"].is_string() ||
      qsizetype(settings["backgroundimagedata"].get_ref<const std::string&>().size()) != wallpaperLength) {
    return QStringLiteral("the wallpaper is not whole");
  }
  if (!(*parsed)["defaultserver"].is_object()) return QStringLiteral("no default player");
  *state = settings.value("aniType", std::string());
  return QString();
}

// Part 2: SIGKILL in the middle of a series of saves.
int killWriters(int kills) {
  QTemporaryDir dir;
  const QString wall = wallpaper();
  {
    auto seed = openStore(dir.path());
    seed->settings.edit().backgroundimagedata = wall;
    seed->settings.refresh();
    seed->saveSettings(SaveOrigin::ConnectionPin);
    seed->saveDefaultServer(player(0));
  }
  int broken = 0;
  int changed = 0;
  std::string lastState;
  for (int i = 0; i < kills; ++i) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-writer"), dir.path()});
    if (!child.waitForStarted(5000)) {
      std::printf("the child writer did not start\n");
      return 1;
    }
    QThread::msleep(300 + QRandomGenerator::global()->bounded(1200));
    child.kill();  // SIGKILL
    child.waitForFinished(5000);
    std::string state;
    const QString problem = checkStore(dir.path(), wall.size(), &state);
    if (state != lastState) ++changed;
    lastState = state;
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    if (!problem.isEmpty()) {
      ++broken;
      std::printf("kill %d: %s\n", i + 1, qPrintable(problem));
    } else if (files != QStringList{QStringLiteral("store.json")}) {
      ++broken;
      std::printf("kill %d: stray files %s\n", i + 1, qPrintable(files.join(u' ')));
    }
  }
  std::printf("%-44s %5d kills  %d left a broken store  (%d found the child's newer writes)\n",
              "SIGKILL during a series of saves", kills, broken, changed);
  return broken == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_LOGGING_RULES", "korvane.*.info=false;korvane.*.debug=false");
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 3 && args.at(1) == QLatin1String("--child-writer")) return childWriter(args.at(2));
  const auto option = [&args](const char* name, int fallback) {
    const qsizetype i = args.indexOf(QString::fromLatin1(name));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
  };
  const int saves = option("--saves", 200);
  const int kills = option("--kills", 20);
  if (saves > 0) timeSaves(saves);
  return kills > 0 ? killWriters(kills) : 0;
}
