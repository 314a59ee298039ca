#include "features/login/login_screen.h"

#include "core/helpers/overlay.h"
#include "data/my_storage_controller.h"
#include "features/login/delete_player_dialog.h"
#include "features/login/filled_button.h"
#include "features/login/guide_card.h"
#include "features/login/login_glyphs.h"
#include "features/login/scan_pin_dialog.h"
#include "features/login/server_discovery_controller.h"
#include "features/login/server_tile.h"
#include "features/login/version_alert_dialog.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/mobile/mobile_login_appbar.h"
#include "shell/tabletmain_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

Q_DECLARE_LOGGING_CATEGORY(lcDiscovery)

namespace {
constexpr int kTileSpacing = 16;
constexpr int kScanButtonHeight = 50;
const QString kDashes = QString(50, u'-');
}  // namespace

LoginScreen::LoginScreen(WebsocketController* link, MyStorageController* storage,
                         TabletMainController* tablet, ServerDiscoveryController* discovery, QWidget* parent)
    : QWidget(parent),
      m_link(link),
      m_storage(storage),
      m_tablet(tablet),
      m_discovery(discovery),
      m_stack(new QStackedWidget(this)),
      m_grid(new QWidget),
      m_scroll(new QScrollArea(this)) {
  setObjectName("login_screen");

  const auto go = [this](PageId page) {
    return [this, page] {
      if (m_tablet) m_tablet->setSelectedMenuIndex(page);
    };
  };
  // The app bar: add and QR pairing, home while connected; it takes no room while no player is saved.
  MobileLoginAppbarSource bar;
  if (m_storage) bar.serverList = m_storage->serverList;
  if (m_link) bar.isConnected = m_link->isConnected;
  bar.openPage = [go](PageId page) { go(page)(); };
  m_appbar = new MobileLoginAppbar(std::move(bar), this);

  // tiles
  m_grid->setObjectName("login_tile_grid");
  m_grid->setAttribute(Qt::WA_TranslucentBackground);
  m_scroll->setWidget(m_grid);
  m_scroll->setWidgetResizable(false);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroll->setStyleSheet(
      theme::css::rule(QStringLiteral("QScrollArea"), QStringLiteral("background: transparent;")));
  m_scroll->viewport()->setAutoFillBackground(false);
  m_grid->setAutoFillBackground(false);

  // empty state
  auto* empty = new QWidget;
  empty->setObjectName("login_empty_state");
  auto* heading = new QLabel(QStringLiteral("No Local Players Found"), empty);
  heading->setAlignment(Qt::AlignCenter);
  heading->setStyleSheet(theme::css::text({theme::colour(theme::kText), 20, 700}));
  m_guides << new GuideCard(login_glyphs::kQrScanner, QStringLiteral("Quick Connect via QR"), accent(),
                            go(PageId::QrScan), empty)
           << new GuideCard(login_glyphs::kLink, QStringLiteral("Add Local Player Manually"), accent(),
                            go(PageId::NewPlayer), empty);
  auto* emptyLayout = new QVBoxLayout(empty);
  emptyLayout->addStretch(1);
  emptyLayout->addWidget(heading);
  emptyLayout->addSpacing(12);
  // Up to 460 wide and centred; in a phone-sized window as wide as the page allows.
  for (GuideCard* card : m_guides) {
    card->setMaximumWidth(460);
    emptyLayout->addWidget(card);
  }
  emptyLayout->addStretch(2);

  m_stack->addWidget(m_scroll);
  m_stack->addWidget(empty);

  // scan button
  m_scanButton = new FilledButton(
      login_glyphs::kSync, QStringLiteral("Scan Network"), accent(), [this] { showScanPortDialog(); }, this);
  m_scanButton->setObjectName("scan_button");
  m_scanButton->setFixedHeight(kScanButtonHeight);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  outer->addWidget(m_appbar);
  auto* layout = new QVBoxLayout;
  layout->setContentsMargins(24, 20, 24, 20);
  layout->setSpacing(16);
  layout->addWidget(m_stack, 1);
  layout->addWidget(m_scanButton, 0, Qt::AlignHCenter);
  outer->addLayout(layout, 1);

  // bindings
  if (m_storage) {
    m_storage->serverList.observe(this, [this](const ServerList&) { buildTiles(); });
    m_storage->settings.onChange(this, [this](const Settings&) {
      m_scanButton->setColour(accent());
      for (GuideCard* card : m_guides) card->setAccent(accent());
      buildTiles();
    });
  } else {
    buildTiles();
  }
  if (m_discovery) {
    m_discovery->isScanning.observe(this, [this](bool scanning) {
      m_scanButton->setBusy(scanning, QStringLiteral("Scanning Network..."));
    });
  }
  m_scroll->viewport()->installEventFilter(this);
}

// Only listens: the event is passed on to the base class, so the viewport still handles its own
// resize.
bool LoginScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) layoutTiles();
  return QWidget::eventFilter(watched, event);
}

QColor LoginScreen::accent() const { return theme::accentColour(); }

bool LoginScreen::isShowingEmptyState() const { return m_stack->currentIndex() == 1; }

// Starts one scan on the first show only; m_started keeps later returns to the page from scanning
// again. The timer has this page as its context, so it does not fire once the page is destroyed.
void LoginScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (m_started) return;
  m_started = true;
  // After the first frame: the page is on screen before the scan starts.
  QTimer::singleShot(0, this, [this] {
    if (m_discovery) m_discovery->checkAndUpdateNetworkRanges(ServerDiscoveryController::storedWebPort());
  });
}

void LoginScreen::buildTiles() {
  const QList<ServerItemPtr> servers = m_storage ? m_storage->serverList().servers : QList<ServerItemPtr>{};
  const int current = m_storage ? m_storage->serverList().currentServerIndex : -1;
  // Tiles are kept per record, so one that holds the focus survives a refresh of the list.
  QList<ServerTile*> kept;
  for (int i = 0; i < servers.size(); ++i) {
    const ServerItemPtr& record = servers.at(i);
    ServerTile* tile = nullptr;
    for (ServerTile* t : m_tiles) {
      if (t->record() == record) tile = t;
    }
    if (!tile) {
      ServerTile::Actions actions;
      actions.onTap = [this, record] { tapTile(int(m_storage->serverList().servers.indexOf(record))); };
      actions.onWarning = [this, record] {
        triggerVersionAlertForServer(
            record, [] { qCInfo(lcDiscovery).noquote() << "User viewed version warning via Info Icon."; });
      };
      actions.onEdit = [this, record] { editPlayer(int(m_storage->serverList().servers.indexOf(record))); };
      actions.onDelete = [this, record] {
        showDeleteConfirmDialog(int(m_storage->serverList().servers.indexOf(record)));
      };
      tile = new ServerTile(record, std::move(actions), m_grid);
      tile->show();
    }
    tile->refresh(i == current, accent());
    kept << tile;
  }
  for (ServerTile* t : m_tiles) {
    if (!kept.contains(t)) t->deleteLater();
  }
  m_tiles = kept;
  for (int i = 1; i < m_tiles.size(); ++i) setTabOrder(m_tiles.at(i - 1), m_tiles.at(i));
  m_stack->setCurrentIndex(m_tiles.isEmpty() ? 1 : 0);
  layoutTiles();
}

void LoginScreen::layoutTiles() {
  const int width = std::max(1, m_scroll->viewport()->width());
  const int columns =
      std::max(1, (width + kTileSpacing) / (ServerTile::kMaxWidth + kTileSpacing) +
                      ((width + kTileSpacing) % (ServerTile::kMaxWidth + kTileSpacing) ? 1 : 0));
  const int tileWidth = std::min(ServerTile::kMaxWidth, (width - kTileSpacing * (columns - 1)) / columns);
  const int tileHeight = int(tileWidth / ServerTile::kAspect);
  const int used = columns * tileWidth + (columns - 1) * kTileSpacing;
  const int left = std::max(0, (width - used) / 2);
  for (int i = 0; i < m_tiles.size(); ++i) {
    const int row = i / columns;
    const int column = i % columns;
    m_tiles.at(i)->setGeometry(left + column * (tileWidth + kTileSpacing), row * (tileHeight + kTileSpacing),
                               tileWidth, tileHeight);
  }
  const int rows = (int(m_tiles.size()) + columns - 1) / columns;
  m_grid->resize(width, std::max(0, rows * (tileHeight + kTileSpacing)));
}

void LoginScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Narrow pages give the button 60% of their width, so 400 becomes 240; above 500 it stays at
  // 280.
  m_scanButton->setFixedWidth(width() > 500 ? 280 : int(width() * 0.6));
  layoutTiles();
}

void LoginScreen::tapTile(int index) {
  qCDebug(lcDiscovery).noquote() << kDashes;
  qCDebug(lcDiscovery).noquote() << "🚀 [korvane Link] Tap Detected on Card!";
  qCDebug(lcDiscovery).noquote() << kDashes;
  WebsocketController* ws = m_link;
  if (!m_storage || !ws || index < 0 || index >= m_storage->serverList().servers.size()) {
    qCWarning(lcDiscovery).noquote() << "❌ [korvane Link Error] Connection Trigger Failed: no such player";
    return;
  }
  const ServerItemPtr record = m_storage->serverList().servers.at(index);
  m_storage->serverList.edit().currentServerIndex = index;
  m_storage->serverList.refresh();
  // Another player while connected (or connecting): end that session first.
  if ((ws->isConnected() || ws->isConnecting()) && ws->currentServer().get() != record.get()) ws->wsLogout();
  if (!ws->currentServer.set(record)) ws->currentServer.refresh();
  if (!record->hasVersionWarning) {
    connectTo(record);
    return;
  }
  qCDebug(lcDiscovery).noquote()
      << "⚠️ Version alert active. Presenting dialog to user before trying connection...";
  if (Overlay::instance().isDialogOpen()) return;  // the alert never stacks on another dialog
  // Until the alert's button is pressed nothing else may connect this player behind it.
  ws->awaitUserConnect();
  VersionAlertDialog::showVersionAlert(accent(), [record, link = QPointer<WebsocketController>(m_link)] {
    WebsocketController* ws = link.data();
    if (!ws) return;
    if (ws->currentServer().get() != record.get()) ws->currentServer.set(record);
    qCDebug(lcDiscovery).noquote() << "🚀 Triggering connection workflow to: ws://" + record->serverIP + ":" +
                                          record->serverPort;
    ws->onCheckAndConnect(false);
  });
}

void LoginScreen::connectTo(const ServerItemPtr& record) {
  qCDebug(lcDiscovery).noquote() << "🚀 Triggering connection workflow to: ws://" + record->serverIP + ":" +
                                        record->serverPort;
  if (m_link) m_link->onCheckAndConnect(false);
}

void LoginScreen::triggerVersionAlertForServer(const ServerItemPtr& record,
                                               std::function<void()> afterClose) {
  if (record && record->versionNo.value_or(0) < ServerDiscoveryController::kVersionThreshold) {
    VersionAlertDialog::showVersionAlert(accent(), std::move(afterClose));
  }
}

void LoginScreen::editPlayer(int index) {
  if (!m_storage || !m_tablet || index < 0 || index >= m_storage->serverList().servers.size()) return;
  const ServerItemPtr record = m_storage->serverList().servers.at(index);
  m_tablet->editServerIdField.set(record->serverID);
  m_tablet->editServerNameField.set(record->serverName);
  m_tablet->editServerIpField.set(record->serverIP);
  m_tablet->editServerPortField.set(record->serverPort);
  m_tablet->setSelectedMenuIndex(PageId::EditPlayer);
}

void LoginScreen::showDeleteConfirmDialog(int index) {
  if (!m_storage || index < 0 || index >= m_storage->serverList().servers.size()) return;
  const ServerItemPtr record = m_storage->serverList().servers.at(index);
  // The callback takes the storage pointer and the record, not this, so it does not depend on the
  // page still existing.
  MyStorageController* storage = m_storage;
  Overlay::instance().openDialog(new DeletePlayerDialog([storage, record] {
    ServerList& list = storage->serverList.edit();
    // By record, not by the index the dialog opened with: the list may have changed meanwhile.
    const int at = int(list.servers.indexOf(record));
    if (at < 0) return;
    list.servers.removeAt(at);
    // Keeps the current index on the same player. With current 3, removing 1 makes it 2, removing
    // 3 makes it -1 for none, and removing 4 leaves it alone.
    if (list.currentServerIndex == at) {
      list.currentServerIndex = -1;
    } else if (list.currentServerIndex > at) {
      --list.currentServerIndex;
    }
    storage->storeServerList();
    storage->serverList.refresh();
  }));
}

void LoginScreen::showScanPortDialog() {
  if (!m_discovery || m_discovery->isScanning()) return;
  const QString stored = m_storage ? m_storage->settings().tvmodePort : QString();
  QPointer<ServerDiscoveryController> discovery(m_discovery);
  Overlay::instance().openDialog(new ScanPinDialog(ScanPinDialog::tokenForStoredPort(stored), accent(),
                                                   m_storage, [discovery](const QString& port) {
                                                     if (discovery)
                                                       discovery->checkAndUpdateNetworkRanges(port);
                                                   }));
}

}  // namespace korvane
