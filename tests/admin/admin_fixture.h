#pragma once

// The admin page over the real controllers, linked to a fake player on 127.0.0.1 whose admin key is the
// remote's: a window of desktop width, the overlay on it, and ways to find controls by the names a screen
// reader reads.
#include "../link/link_fixture.h"
#include "../support/dark_screenshot.h"

#include "core/commands/link_commands.h"
#include "core/helpers/overlay.h"
#include "core/routes/page_ids.h"
#include "data/server_data_controller.h"
#include "features/admin/admin_controller.h"
#include "features/admin/admin_screen.h"
#include "features/admin/audio_device_controller.h"
#include "features/admin/wifi_connect_controller.h"
#include "shell/page_table.h"

#include <QAbstractButton>
#include <QDir>
#include <QPainter>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace korvane::testing {

struct AdminFixture : LinkFixture {
  std::unique_ptr<QWidget> host;

  void tearDownAll() {
    Overlay::instance().closeAll();
    host.reset();
    tearDown();
  }

  ServerDataController* data() { return Registry::instance().find<ServerDataController>(); }
  AdminController* admin() { return Registry::instance().find<AdminController>(); }
  AudioDeviceController* audio() { return Registry::instance().find<AudioDeviceController>(); }
  WifiConnectController* wifi() { return Registry::instance().find<WifiConnectController>(); }
  QString key() const { return storage->settings().adminKey; }

  // Connected, admin accepted, the connect-time answers applied and nothing recorded at the player yet.
  bool connectAdmin() {
    if (!connectAndSettle(addPlayer())) return false;
    if (!QTest::qWaitFor([&] { return storage->settings().isAdminUser; }, 3000)) return false;
    player->clearRecords();
    return true;
  }

  // What the remote sent since the last clear, without pings and flush markers.
  QStringList frames() {
    if (link()->isConnected() && !flushToPlayer()) return {"(flush failed)"};
    QStringList texts = player->receivedTextFrames();
    texts.removeAll(cmd::ping());
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [](const QString& t) { return t.startsWith("{\"flush\""); }),
                texts.end());
    return texts;
  }

  // A page of the main screen as the page table builds it, in a window of desktop width.
  QWidget* openPage(PageId page, QSize size = {1280, 800}) {
    Overlay::instance().closeAll();
    host = std::make_unique<QWidget>();
    host->setObjectName("testWindow");
    host->setAttribute(Qt::WA_StyledBackground);
    host->setStyleSheet(QStringLiteral("#testWindow { background: #0b0f14; }"));
    auto* layout = new QVBoxLayout(host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* widget = pageEntryFor(toIndex(page)).build(host.get());
    layout->addWidget(widget);
    host->resize(size);
    host->show();
    Overlay::instance().setHost(host.get());
    host->activateWindow();
    (void)QTest::qWaitForWindowExposed(host.get());
    QCoreApplication::processEvents();
    return widget;
  }
  AdminScreen* openAdmin() { return qobject_cast<AdminScreen*>(openPage(PageId::Admin)); }
};

template <typename T = QWidget>
T* named(const QWidget* root, const QString& name) {
  for (T* w : root->findChildren<T*>())
    if (w->accessibleName() == name) return w;
  return nullptr;
}

inline QStringList noticeTexts() {
  QStringList out;
  for (const Notice& n : Overlay::instance().notices()) out << n.title + "|" + n.message;
  return out;
}

inline QString lastNotice() { return noticeTexts().value(noticeTexts().size() - 1); }

}  // namespace korvane::testing
