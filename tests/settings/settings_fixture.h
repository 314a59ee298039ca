#pragma once

// The settings page over the real controllers, linked to a fake player on 127.0.0.1: a credential store
// and a file picker of the test's own, short timers, a store in a temporary folder, and ways to find the
// page's rows and controls the way a user (or a screen reader) finds them.
#include "../data/storage_fakes.h"
#include "../link/link_fixture.h"
#include "../support/dark_screenshot.h"

#include "core/commands/link_commands.h"
#include "core/helpers/overlay.h"
#include "data/server_data_controller.h"
#include "features/setting/highlight_label.h"
#include "features/setting/settings_catalog.h"
#include "features/setting/settings_row.h"
#include "features/setting/settings_screen.h"
#include "shell/page_table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace korvane::testing {

struct SettingsFixture : AppFixture {
  std::unique_ptr<FakeConnectivity> connectivity;
  std::unique_ptr<FakePlayer> player;
  std::shared_ptr<test::FakeSecretBackend::State> keychain;
  std::shared_ptr<QString> pickedPath;
  std::unique_ptr<QWidget> host;  // the window: dark, as the main screen is

  // The app's services and the fake player (not yet connected), whose admin key is playerKey.
  void setUp(const QString& playerKey = Settings::kDefaultAdminKey) {
    tearDown();
    resetApp(0.05);
    connectivity = std::make_unique<FakeConnectivity>();
    player = std::make_unique<FakePlayer>();
    player->setHost("127.0.0.1");
    player->setWsPort(0);
    player->setWebPort(0);
    player->setAdminKey(playerKey);
    QVERIFY(player->start());
    keychain = std::make_shared<test::FakeSecretBackend::State>();
    pickedPath = std::make_shared<QString>();
    storeDir = std::make_unique<QTemporaryDir>();
    StorageSetup setup;
    setup.directory = storeDir->path();
    setup.secretBackend = std::make_unique<test::FakeSecretBackend>(keychain);
    setup.imagePicker = std::make_unique<test::FakeImageFilePicker>(pickedPath);
    storage = startAppServices(std::move(setup));
    tablet = Registry::instance().find<TabletMainController>();
    storage->settings.edit().tvmodePort = QString::number(player->webPort());
    storage->settings.refresh();
  }

  void tearDown() {
    host.reset();
    stopApp();
    if (player) player->stop();
    player.reset();
    connectivity.reset();
  }

  WebsocketController* link() { return Registry::instance().find<WebsocketController>(); }
  ServerDataController* data() { return Registry::instance().find<ServerDataController>(); }

  // Connected, the answers to the connect-time requests applied and everything sent until then at the player.
  bool connect() {
    auto item = addRecord("Test Player", "127.0.0.1", QString::number(player->wsPort()));
    auto* admin = Registry::instance().find<AdminController>();
    QObject context;
    bool settled = false;
    admin->flyingText.onChange(&context, [&](const FlyingTextData&) { settled = true; });
    link()->currentServer.set(item);
    link()->onCheckAndConnect();
    if (!QTest::qWaitFor([&] { return link()->isConnected() && settled; }, 5000)) return false;
    if (!flush()) return false;
    player->clearRecords();
    return true;
  }

  // Every frame the remote sent before is at the player once this marker is.
  bool flush() {
    static int serial = 0;
    const QString marker = QStringLiteral("{\"flush\":%1}").arg(++serial);
    link()->sendData(marker);
    return QTest::qWaitFor([&] { return player->receivedTextFrames().contains(marker); }, 5000);
  }

  [[nodiscard]] QStringList frames() const {
    QStringList texts = player->receivedTextFrames();
    texts.removeAll(cmd::ping());
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const QString& t) { return t.startsWith("{\"flush\""); }),
                texts.end());
    return texts;
  }

  // The page as the main screen builds it for its page index, in a window of the given size.
  SettingsScreen* open(QSize size = {1000, 1000}) {
    host = std::make_unique<QWidget>();
    host->setObjectName("testWindow");
    host->setAttribute(Qt::WA_StyledBackground);
    host->setStyleSheet(QStringLiteral("#testWindow { background: #0b0f14; }"));
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* page = pageEntryFor(toIndex(PageId::Settings)).build(host.get());
    auto* screen = qobject_cast<SettingsScreen*>(page);
    if (!screen) return nullptr;
    layout->addWidget(page);
    host->resize(size);
    host->show();
    Overlay::instance().setHost(host.get());
    return screen;
  }

  SettingsScreen* screen() const { return host ? host->findChild<SettingsScreen*>() : nullptr; }
  void resize(QSize size) { host->resize(size); }

  // The stored map of a key once the store's last write reached the disk.
  Json onDisk(const char* key) {
    if (!storage->storage().flush()) return Json();
    QFile file(storage->storage().filePath());
    if (!file.open(QIODevice::ReadOnly)) return Json();
    const Json all = parseJson(file.readAll().toStdString()).value_or(Json());
    return all.is_object() && all.contains(key) ? all[key] : Json();
  }

  // What the credential store holds now ({"adminkey": ..., ...}); its writes land on the next turns of the
  // event loop, so callers wait for the value they expect (QTRY_*).
  Json credentials() {
    const QString text = keychain->entries.value(QStringLiteral("settings-secrets"));
    return parseJson(text.toStdString()).value_or(Json::object());
  }
};

// ---- finding things on the page ---------------------------------------------------------------------

inline SettingsRow* rowNamed(const SettingsScreen* screen, const QString& label) {
  if (!screen->catalog()) return nullptr;
  for (SettingsRow* row : screen->catalog()->allRows()) {
    if (row->label() == label) return row;
  }
  return nullptr;
}

inline int sectionNamed(const SettingsScreen* screen, const QString& title) {
  if (!screen->catalog()) return -1;
  const auto& sections = screen->catalog()->sections;
  for (int i = 0; i < sections.size(); ++i) {
    if (sections.at(i).title == title) return i;
  }
  return -1;
}

template <typename T>
T* controlOf(const SettingsRow* row) {
  return row ? row->findChild<T*>() : nullptr;
}

template <typename T>
T* namedIn(const QWidget* root, const QString& name) {
  for (T* w : root->findChildren<T*>()) {
    if (w->accessibleName() == name) return w;
  }
  return nullptr;
}

inline QStringList keptTitles(const SettingsScreen* screen) {
  QStringList titles;
  for (int i : screen->keptSections()) titles << screen->catalog()->sections.at(i).title;
  return titles;
}

// A small real image file.
inline QString writeImage(const QString& folder, const QString& name, qint64 padTo = 0) {
  QImage image(8, 8, QImage::Format_ARGB32);
  image.fill(QColor(40, 120, 200));
  const QString path = QDir(folder).filePath(name);
  if (!image.save(path, "PNG")) return {};
  if (padTo > 0) {
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.resize(padTo)) return {};
  }
  return path;
}

}  // namespace korvane::testing
