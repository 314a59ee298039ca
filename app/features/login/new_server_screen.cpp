#include "features/login/new_server_screen.h"

#include "core/helpers/overlay.h"
#include "data/my_storage_controller.h"
#include "features/login/login_glyphs.h"
#include "features/login/player_editor_page.h"
#include "features/login/player_form_field.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shell/tabletmain_controller.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace korvane {

Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)

NewServerScreen::NewServerScreen(WebsocketController* link, MyStorageController* storage,
                                 TabletMainController* tablet, QWidget* parent)
    : QWidget(parent), m_link(link), m_storage(storage), m_tablet(tablet) {
  setObjectName("new_server_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (!m_tablet || !m_storage) {
    qCWarning(lcDiscovery) << "new-player page without its controllers";
    return;
  }
  m_tablet->newServerNameField.set(
      QStringLiteral("Local Player %1").arg(m_storage->serverList().servers.size() + 1));
  m_tablet->newServerPortField.set(QString::fromLatin1(ServerItem::kDefaultPort));
  const QList<PlayerFormField*> fields{
      new PlayerFormField(login_glyphs::kLabel, QStringLiteral("Local Player Name"),
                          QStringLiteral("e.g. Home WiFi"), m_tablet->newServerNameField,
                          PlayerFormField::Kind::Text),
      new PlayerFormField(login_glyphs::kLan, QStringLiteral("IP Address"), QStringLiteral("192.168.100.5"),
                          m_tablet->newServerIpField, PlayerFormField::Kind::Address),
      new PlayerFormField(login_glyphs::kNumbers, QStringLiteral("Port Number"), QStringLiteral("8091"),
                          m_tablet->newServerPortField, PlayerFormField::Kind::Port)};
  m_page = new PlayerEditorPage(
      QStringLiteral("Add New Local Player"), fields, login_glyphs::kLink, QStringLiteral("Connect Player"),
      theme::accentColour(), [this] { handleSave(); },
      [this] { m_tablet->setSelectedMenuIndex(PageId::Connection); }, this);
  layout->addWidget(m_page);
}

void NewServerScreen::handleSave() {
  if (!m_tablet || !m_storage) return;
  const QString name = m_tablet->newServerNameField().trimmed();
  const QString ip = m_tablet->newServerIpField().trimmed();
  QString port = m_tablet->newServerPortField().trimmed();
  if (port.isEmpty()) port = QString::fromLatin1(ServerItem::kDefaultPort);
  if (name.isEmpty() || ip.isEmpty()) {
    Overlay::instance().showSnackBar(QStringLiteral("Missing Info"),
                                     QStringLiteral("Please fill Local Player Name and IP Address"),
                                     NoticeStyle::Error);
    return;
  }
  if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused)) focused->clearFocus();

  ServerItemPtr record;
  for (const ServerItemPtr& item : m_storage->serverList().servers) {
    if (item && item->serverIP == ip && item->serverPort == port) {
      record = item;
      break;
    }
  }
  if (!record) {
    record = std::make_shared<ServerItem>();
    record->serverID = ServerItem::newId();
    record->serverName = name;
    record->serverIP = ip;
    record->serverPort = port;
    m_storage->serverList.edit().servers.append(record);
  }
  m_storage->storeServerList();
  m_storage->serverList.refresh();

  if (m_link) {
    // Another player while connected (or connecting): end that session first.
    if ((m_link->isConnected() || m_link->isConnecting()) && m_link->currentServer().get() != record.get()) {
      m_link->wsLogout();
    }
    if (!m_link->currentServer.set(record)) m_link->currentServer.refresh();
  }
  m_tablet->newServerNameField.set(QString());
  m_tablet->newServerIpField.set(QString());
  m_tablet->newServerPortField.set(port);
  m_tablet->setSelectedMenuIndex(PageId::Connection);
  Overlay::instance().showSnackBar(QStringLiteral("Player Saved"),
                                   QStringLiteral("Connecting to %1...").arg(record->serverName),
                                   NoticeStyle::Success, 2000);
  if (m_link) m_link->onCheckAndConnect(false);
}

}  // namespace korvane
