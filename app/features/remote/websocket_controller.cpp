#include "features/remote/websocket_controller.h"

#include "core/commands/link_commands.h"
#include "core/constants/channels.h"
#include "core/helpers/address.h"
#include "core/helpers/log.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/artists/artists_controller.h"
#include "features/library/library_detail_controller.h"
#include "features/remote/connection_failed_dialog.h"
#include "features/remote/message_dispatcher.h"
#include "features/remote/mic_stream.h"
#include "features/remote/reachability_probe.h"
#include "features/tvshow/tevlora_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_reminder_card.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>

Q_LOGGING_CATEGORY(lcLink, "korvane.link")

namespace korvane {

namespace {

constexpr int kBackoffMinSeconds = 2;
constexpr int kBackoffMaxSeconds = 30;
const QString kTimeoutError = QStringLiteral("Future not completed or Server Unreachable");

QString yesNo(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

struct WebsocketController::AttemptSeries {
  bool silent = false;
  int attempt = 1;
  std::function<void(ConnectOutcome, ConnectError)> done;
};

std::shared_ptr<ServerItem> WebsocketController::blankServer() { return std::make_shared<ServerItem>(); }

WebsocketController::WebsocketController() : currentServer(blankServer()) {
  Registry& registry = Registry::instance();
  m_storage = registry.get<MyStorageController>();
  m_tablet = registry.get<TabletMainController>();
  m_serverData = registry.get<ServerDataController>();
  m_artists = registry.get<ArtistsController>();
  m_library = registry.get<LibraryDetailController>();
  m_tevlora = registry.get<TevloraController>();
  m_dispatcher = std::make_unique<MessageDispatcher>(*this);
  m_mic = std::make_unique<MicStream>(*this);
  m_probe = new ReachabilityProbe(this);

  m_reconnectTimer = new QTimer(this);
  m_reconnectTimer->setSingleShot(true);
  connect(m_reconnectTimer, &QTimer::timeout, this, &WebsocketController::backgroundReconnect);
  m_pingTimer = new QTimer(this);
  connect(m_pingTimer, &QTimer::timeout, this, &WebsocketController::pingTick);
  m_downloadPollTimer = new QTimer(this);
  connect(m_downloadPollTimer, &QTimer::timeout, this, [this] {
    if (m_tablet && m_tablet->selectedMenuIndex() == 81) {
      sendCommandToPlayer(cmd::downloadList(adminKey()));
    } else {
      m_downloadPollTimer->stop();
    }
  });

  // The settings screen's save sends the player its online-video settings through the link.
  if (m_storage) {
    connect(m_storage, &MyStorageController::commandForPlayer, this, &WebsocketController::sendCommandToPlayer);
  }
}

WebsocketController::~WebsocketController() = default;

QString WebsocketController::adminKey() const { return m_storage ? m_storage->settings().adminKey : QString(); }

bool WebsocketController::hasStoredPlayers() const {
  return m_storage && !m_storage->serverList().servers.isEmpty();
}

bool WebsocketController::isReconnectScheduled() const { return m_reconnectTimer->isActive(); }

// ---- connect workflow ----------------------------------------------------------------------------------

void WebsocketController::onCheckAndConnect(bool silent, std::function<void()> done) {
  if (isConnecting() || isConnected()) {
    qCInfo(lcLink).noquote() << QString::fromUtf8(
        "တားဆီးခြင်း - ချိတ်ဆက်နေဆဲ (သို့မဟုတ်) ချိတ်ဆက်ပြီးသားဖြစ်၍ ထပ်မံမခေါ်ဆိုတော့ပါ။");
    if (done) done();
    return;
  }
  onConnectAfterCheck(silent, std::move(done));
}

void WebsocketController::onConnectAfterCheck(bool silent, std::function<void()> done) {
  if (isConnecting()) {
    if (done) done();
    return;
  }
  isConnecting.set(true);
  const QString ip = currentServer()->serverIP;
  const QString webPort = m_storage ? m_storage->settings().tvmodePort : QString();
  QPointer<WebsocketController> self(this);
  auto afterProbe = [this, self, silent, done = std::move(done)]() mutable {
    if (!self) return;
    cleanupSocket();
    isConnecting.set(false);
    wsConnect(silent, [this, silent, done = std::move(done)](ConnectOutcome outcome, ConnectError error) {
      isConnecting.set(false);
      if (outcome == ConnectOutcome::Failed || (outcome != ConnectOutcome::Aborted && !isConnected())) {
        if (error.message.isEmpty()) error = {kTimeoutError, true};
        if (!silent) {
          qCWarning(lcLink).noquote() << "🚨 WS Connection Failed definitively. Showing Error Dialog...";
          showErrorDialog(error);
        }
        // However the connect was started, a link that is not torn down keeps trying in the background.
        ensureReconnectScheduled();
      }
      if (done) done();
    });
  };
  m_probe->start(ip, webPort, [this, self, afterProbe = std::move(afterProbe)](bool reached) mutable {
    if (!self) return;
    if (reached) {
      afterProbe();
      return;
    }
    qCInfo(lcLink).noquote() << "⚠️ Network route not verified yet. Waiting 1 second...";
    QTimer::singleShot(Timings::current().probeFailedWaitMs, this, std::move(afterProbe));
  });
}

void WebsocketController::wsConnect(bool silent, std::function<void(ConnectOutcome, ConnectError)> done) {
  qCInfo(lcLink).noquote() << "wsConnect => connecting:" + yesNo(isConnecting()) + " connected:" + yesNo(isConnected());
  if (isConnecting() || isConnected()) {
    done(isConnected() ? ConnectOutcome::Connected : ConnectOutcome::Aborted, {});
    return;
  }
  m_isTornDown = false;
  isConnecting.set(true);
  isConnected.set(false);
  m_reconnectTimer->stop();  // a manual connect replaces a pending reconnect
  auto series = std::make_shared<AttemptSeries>();
  series->silent = silent;
  series->done = std::move(done);
  runAttempt(series);
}

void WebsocketController::runAttempt(std::shared_ptr<AttemptSeries> series) {
  if (m_isTornDown) {
    isConnecting.set(false);
    QTimer::singleShot(Timings::current().tornDownCooldownResetMs, this, [this] { m_lastAutoConnectAt.reset(); });
    series->done(ConnectOutcome::Aborted, {});
    return;
  }
  const int generation = m_connectGeneration;
  auto attempt = [this, series, generation] {
    if (series->attempt > 1 && (m_connectGeneration != generation || m_isTornDown)) {
      qCInfo(lcLink).noquote() << "WS retry aborted: connection torn down while waiting.";
      isConnecting.set(false);
      series->done(ConnectOutcome::Aborted, {});
      return;
    }
    const std::shared_ptr<ServerItem> server = currentServer();
    if (server->serverIP.isEmpty()) {
      isConnecting.set(false);
      series->done(ConnectOutcome::Failed, {kTimeoutError, true});
      return;
    }
    const auto url = address::webSocketUrl(server->serverIP, server->serverPort);
    if (!url) {
      // Retrying cannot make an invalid address valid: the series ends here.
      const QString message = QStringLiteral("The player address \"%1:%2\" is not an IPv4 address and a port "
                                             "from 1 to 65535.")
                                  .arg(server->serverIP, server->serverPort);
      qCWarning(lcLink).noquote() << "WS Attempt " + QString::number(series->attempt) + " failed: " + message;
      if (!series->silent) Overlay::instance().showSnackBar("Connection", message, NoticeStyle::Error);
      isConnecting.set(false);
      isConnected.set(false);
      series->done(ConnectOutcome::Failed, {message, false});
      return;
    }
    qCInfo(lcLink).noquote() << "Connecting WS Fast Mode (Attempt " + QString::number(series->attempt) +
                                    ") => " + url->toString();
    cleanupSocket();
    const int cleanGeneration = m_connectGeneration;
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket->setMaxAllowedIncomingFrameSize(64 * 1024 * 1024);
    socket->setMaxAllowedIncomingMessageSize(64 * 1024 * 1024);
    m_pending = socket;
    auto* timeout = new QTimer(socket);
    timeout->setSingleShot(true);
    auto finished = std::make_shared<bool>(false);
    auto fail = [this, series, socket, finished](ConnectError error) {
      if (*finished) return;
      *finished = true;
      socket->disconnect(this);
      socket->abort();
      socket->deleteLater();
      attemptFailed(series, error);
    };
    connect(timeout, &QTimer::timeout, this, [fail] {
      fail({QStringLiteral("TimeoutException after 0:00:02.000000: Future not completed"), true});
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [fail, socket](QAbstractSocket::SocketError) {
      fail({socket->errorString(), false});
    });
    connect(socket, &QWebSocket::disconnected, this, [fail] {
      fail({QStringLiteral("WebSocket closed before it was ready"), false});
    });
    connect(socket, &QWebSocket::connected, this, [this, series, socket, finished, cleanGeneration] {
      if (*finished) return;
      *finished = true;
      socket->disconnect(this);
      if (m_connectGeneration != cleanGeneration || m_isTornDown) {
        socket->close();
        socket->deleteLater();
        qCInfo(lcLink).noquote() << "WS connect aborted: connection torn down while awaiting ready.";
        isConnecting.set(false);
        series->done(ConnectOutcome::Aborted, {});
        return;
      }
      connected(socket);
      series->done(isConnected() ? ConnectOutcome::Connected : ConnectOutcome::Aborted, {});
    });
    timeout->start(Timings::current().connectReadyTimeoutMs);
    socket->open(*url);
  };
  if (series->attempt > 1) {
    qCInfo(lcLink).noquote() << "WS Retry: " + QString::number(series->attempt - 1) + ". Fast recovery mode active...";
    QTimer::singleShot(Timings::current().connectRetryGapMs, this, attempt);
  } else {
    attempt();
  }
}

void WebsocketController::attemptFailed(std::shared_ptr<AttemptSeries> series, const ConnectError& error) {
  qCWarning(lcLink).noquote() << "WS Attempt " + QString::number(series->attempt) + " failed: " + error.message;
  cleanupSocket();
  isConnected.set(false);
  if (series->attempt >= Timings::current().connectAttempts) {
    isConnecting.set(false);
    isConnected.set(false);
    if (!series->silent) showErrorDialog(error);
    series->done(ConnectOutcome::Failed, error);
    return;
  }
  ++series->attempt;
  runAttempt(series);
}

void WebsocketController::connected(QWebSocket* socket) {
  m_channel = socket;
  m_pending = nullptr;
  const int sinkGeneration = ++m_sinkGeneration;
  // The outgoing-side guard: a write failure of this very channel, while it is still the link, is a lost link.
  connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket, sinkGeneration](QAbstractSocket::SocketError) {
    if (m_sinkGeneration != sinkGeneration || m_isTornDown || m_channel != socket) return;
    qCWarning(lcLink).noquote() << "🚨 TCP Write Pipe Broken detected: " + socket->errorString();
    wsConnectionLost();
  });
  isConnected.set(true);
  isConnecting.set(false);
  m_lastInboundAt.emplace();
  m_lastInboundAt->start();
  m_backoffSeconds = kBackoffMinSeconds;
  messageListen();
  const int connectGeneration = m_connectGeneration;
  if (m_storage) m_storage->saveDefaultServer(*currentServer());
  // The save may have let other work run: go on only while this very link is still up.
  if (!isConnected() || m_channel != socket || m_connectGeneration != connectGeneration) return;
  startPing();
  if (m_tablet) {
    const int last = m_tablet->lastMenuIndex();
    m_tablet->setSelectedMenuIndex(last == 1102 ? 0 : last);
  }
  QTimer::singleShot(0, this, [this] {
    if (isConnected()) getInitialData();
  });
  m_lastAutoConnectAt.reset();
  emit linkUp();
}

void WebsocketController::messageListen() {
  for (const auto& c : m_frameSubscription) disconnect(c);
  m_frameSubscription.clear();
  QWebSocket* socket = m_channel;
  if (!socket) return;
  m_frameSubscription << connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
    if (socket != m_channel) return;  // a frame of an earlier channel
    handleTextFrame(text);
  });
  // Binary frames from the player carry nothing for the remote: they are dropped.
  m_frameSubscription << connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket](QAbstractSocket::SocketError) {
    if (socket != m_channel) return;
    qCWarning(lcLink).noquote() << "WS onError => " + socket->errorString();
    for (const auto& c : m_frameSubscription) disconnect(c);
    m_frameSubscription.clear();
    if (!m_isTornDown) wsConnectionLost();
  });
  m_frameSubscription << connect(socket, &QWebSocket::disconnected, this, [this, socket] {
    if (socket != m_channel) return;
    qCInfo(lcLink).noquote() << "WS onDone";
    if (!m_isTornDown) wsConnectionLost();
  });
}

void WebsocketController::handleTextFrame(const QString& text) {
  if (!m_lastInboundAt) m_lastInboundAt.emplace();
  m_lastInboundAt->start();
  m_dispatcher->dispatch(text);
}

// ---- lost link and reconnect -----------------------------------------------------------------------------

void WebsocketController::wsConnectionLost() {
  if (m_reconnectLock) {
    qCInfo(lcLink).noquote() << "⚠️ Reconnect lock is active, ignoring duplicate connection lost event.";
    return;
  }
  m_reconnectLock = true;
  qCWarning(lcLink).noquote() << "🚨 Connection lost triggered. Isolating old connection...";
  cleanupSocket();
  isConnected.set(false);
  isConnecting.set(false);
  setAdminUser(false);
  if (m_tablet) m_tablet->setSelectedMenuIndex(10);
  resetArtists();
  if (m_serverData) m_serverData->resetForLostLink();
  QTimer::singleShot(Timings::current().reconnectLockMs, this, [this] {
    m_reconnectLock = false;
    qCInfo(lcLink).noquote() << "🔓 Reconnect lock released. Ready for new connections.";
  });
  emit linkLost();
  scheduleReconnect();
}

void WebsocketController::scheduleReconnect() {
  if (m_isTornDown) return;
  m_reconnectTimer->stop();
  const int d = m_backoffSeconds;
  qCInfo(lcLink).noquote() << "🔄 Scheduling background reconnect in " + QString::number(d) + "s (backoff " +
                                  QString::number(d) + "s)";
  m_reconnectTimer->start(d * Timings::current().backoffSecondMs);
  m_backoffSeconds = std::clamp(2 * m_backoffSeconds, kBackoffMinSeconds, kBackoffMaxSeconds);
}

void WebsocketController::ensureReconnectScheduled() {
  if (m_isTornDown || isConnected() || m_reconnectTimer->isActive() || !hasStoredPlayers()) return;
  scheduleReconnect();
}

void WebsocketController::backgroundReconnect() {
  if (m_isTornDown || isConnected() || isConnecting() || !hasStoredPlayers()) return;
  qCInfo(lcLink).noquote() << "🔄 Background reconnect attempt...";
  QPointer<WebsocketController> self(this);
  onCheckAndConnect(true, [self] {
    if (self) self->ensureReconnectScheduled();
  });
}

void WebsocketController::cleanupSocket() {
  qCInfo(lcLink).noquote() << "🧹 _cleanupSocket called. Purging connection states...";
  ++m_sinkGeneration;
  ++m_connectGeneration;
  m_pingTimer->stop();
  for (const auto& c : m_frameSubscription) disconnect(c);
  m_frameSubscription.clear();
  if (QWebSocket* old = m_channel) {
    m_channel = nullptr;
    old->disconnect(this);
    old->close();
    old->deleteLater();
  }
}

void WebsocketController::resetArtists() {
  if (!m_artists) return;
  m_artists->resetArtists();
}

// ---- ping and silence guard ------------------------------------------------------------------------------

void WebsocketController::startPing() {
  m_pingTimer->stop();
  m_pingTimer->start(Timings::current().pingMs);
}

void WebsocketController::pingTick() {
  if (!isConnected()) return;
  sendData(cmd::ping());
  if (!m_lastInboundAt || !m_serverData) return;
  const bool playing = m_serverData->playState() == QLatin1String("play") && m_serverData->duration() > 0 &&
                       m_serverData->position() < m_serverData->duration();
  if (playing && m_lastInboundAt->elapsed() > Timings::current().silenceGuardMs) {
    qCWarning(lcLink).noquote() << "🚨 [Heartbeat] No inbound traffic for 30 s while playing — assuming dead socket.";
    wsConnectionLost();
  }
}

// ---- network changes ---------------------------------------------------------------------------------------

void WebsocketController::onInit() {
  engine::StreamListener listener;
  listener.onEvent = [this](const QVariant& event) { handleConnectivity(event.toStringList()); };
  listener.onError = [](const QString& code, const QString& message) {
    qCInfo(lcLink) << "connectivity changes unavailable:" << code << message;
  };
  m_connectivitySubscription = engine::messenger().listen(channels::kConnectivityChanges, {}, std::move(listener));
}

void WebsocketController::handleConnectivity(const QStringList& kinds) {
  const bool up = kinds.contains("wifi") || kinds.contains("ethernet") || kinds.contains("mobile");
  if (!up) {
    qCWarning(lcLink).noquote() << "📡 [Network Alert] Network Disconnected or Lost.";
    if (isConnected() || isConnecting()) {
      wsConnectionLost();
    } else {
      isConnected.set(false);
      isConnecting.set(false);
    }
    return;
  }
  qCInfo(lcLink).noquote() << "📡 [Network Alert] Network Detected!";
  if (!isConnected() && !isConnecting()) {
    QTimer::singleShot(Timings::current().networkEventDelayMs, this, &WebsocketController::triggerAutoConnect);
  }
}

void WebsocketController::triggerAutoConnect() {
  if (m_lastAutoConnectAt && m_lastAutoConnectAt->elapsed() < Timings::current().autoConnectCooldownMs) {
    qCInfo(lcLink).noquote() << "Reconnect cooldown active...";
    return;
  }
  m_lastAutoConnectAt.emplace();
  m_lastAutoConnectAt->start();
  qCInfo(lcLink).noquote() << "--- WS Auto Connect Triggered by: Network Detected Alert ---";
  if (!hasStoredPlayers()) {
    qCInfo(lcLink).noquote() << "Conditions NOT met: Server list is empty.";
    return;
  }
  const ServerItem& stored = m_storage->defaultServer;
  std::shared_ptr<ServerItem> candidate;
  if (stored.serverIP.isEmpty()) {
    candidate = m_storage->serverList().servers.front();
  } else {
    // Connect to the very record of the list when the default player is one of them.
    for (const auto& server : m_storage->serverList().servers) {
      if (!server->serverID.isEmpty() && server->serverID == stored.serverID) candidate = server;
    }
    if (!candidate) candidate = std::make_shared<ServerItem>(stored);
  }
  if (m_tablet && m_tablet->selectedMenuIndex() == 103) {
    qCInfo(lcLink).noquote() << "Skipping wsConnect: QR Scan Screen is active.";
    return;
  }
  if (!isConnected() && !isConnecting()) {
    currentServer.set(candidate);
    onCheckAndConnect(false);
  } else {
    qCInfo(lcLink).noquote() << "Skipping: Already connected or connecting.";
  }
}

// ---- logout and disposal ---------------------------------------------------------------------------------

void WebsocketController::wsLogout() {
  m_isTornDown = true;
  m_reconnectTimer->stop();
  m_probe->cancel();
  cleanupSocket();
  stopMicStream();
  isMicOn.set(false);
  isConnected.set(false);
  isConnecting.set(false);
  m_reconnectLock = false;
  currentServer.set(blankServer());
  setAdminUser(false);
  if (m_tablet) m_tablet->setSelectedMenuIndex(10);
  resetArtists();
  if (m_serverData) m_serverData->resetForLogout();
  qCInfo(lcLink).noquote() << "🚪 User logged out successfully.";
}

void WebsocketController::onClose() {
  m_downloadPollTimer->stop();
  m_pingTimer->stop();
  m_reconnectTimer->stop();
  stopMicStream();
  cleanupSocket();
  m_connectivitySubscription.cancel();
  isConnected.set(false);
  isConnecting.set(false);
}

// ---- dialogs ---------------------------------------------------------------------------------------------

void WebsocketController::showErrorDialog(const ConnectError& error) {
  Overlay& overlay = Overlay::instance();
  if (overlay.isDialogOpen()) return;
  overlay.openDialog(new ConnectionFailedDialog(error.timeout, theme::accentColour()));
  if (m_tablet) m_tablet->setSelectedMenuIndex(10);
}

void WebsocketController::showGlassReminder(const QString& minutes) {
  Overlay& overlay = Overlay::instance();
  if (overlay.isDialogOpen()) return;
  const QString message = QString::fromUtf8("သင့်ရဲ့ Session သက်တမ်းကုန်ဆုံးဖို့ ") + minutes +
                          QString::fromUtf8(" မိနစ်သာ လိုပါတော့တယ်။");
  overlay.openDialog(GlassReminderCard::dialog(message));
}

// ---- sending -----------------------------------------------------------------------------------------------

void WebsocketController::sendCommandToPlayer(const QString& command) {
  if (!isConnected()) {
    if (m_tablet) m_tablet->setSelectedMenuIndex(10);
    qCInfo(lcLink).noquote() << "couldn't send command";
    return;
  }
  qCInfo(lcLink).noquote() << log::redact(command);  // never a key or a password
  if (!m_channel) return;
  if (m_channel->state() != QAbstractSocket::ConnectedState) {
    qCWarning(lcLink).noquote() << "Send failed => " + m_channel->errorString();
    wsConnectionLost();
    return;
  }
  m_channel->sendTextMessage(command);
}

void WebsocketController::sendData(const QString& text) {
  if (!isConnected() || !m_channel) {
    qCInfo(lcLink).noquote() << "couldn't send data";
    return;
  }
  if (m_channel->state() != QAbstractSocket::ConnectedState) {
    qCWarning(lcLink).noquote() << "couldn't send data => " + m_channel->errorString();
    return;
  }
  m_channel->sendTextMessage(text);
}

void WebsocketController::sendData(const QByteArray& bytes) {
  if (!isConnected() || !m_channel) {
    qCDebug(lcLink).noquote() << "couldn't send data";
    return;
  }
  if (m_channel->state() != QAbstractSocket::ConnectedState) {
    qCWarning(lcLink).noquote() << "couldn't send data => " + m_channel->errorString();
    return;
  }
  m_channel->sendBinaryMessage(bytes);
}

void WebsocketController::getInitialData() {
  const QString tvSearch = m_tevlora ? m_tevlora->searchController() : QString();
  for (const QString& command : cmd::initialRequests(adminKey(), tvSearch)) sendCommandToPlayer(command);
  if (m_library) m_library->clearSelection();
}

void WebsocketController::onResetSettingsForNoAdmin() {
  if (m_storage) m_storage->applyAdminCheck(false);
}

void WebsocketController::setAdminUser(bool admin) {
  if (!m_storage || m_storage->settings().isAdminUser == admin) return;
  m_storage->settings.edit().isAdminUser = admin;
  m_storage->settings.refresh();
}

void WebsocketController::startYTDownloadTimer() {
  sendCommandToPlayer(cmd::downloadList(adminKey()));
  m_downloadPollTimer->stop();
  m_downloadPollTimer->start(Timings::current().downloadPollMs);
}

// ---- microphone -------------------------------------------------------------------------------------------

void WebsocketController::startMicStream(std::function<void(bool)> done) { m_mic->start(std::move(done)); }

void WebsocketController::stopMicStream() { m_mic->stop(); }

QByteArray WebsocketController::applyGain(const QByteArray& bytes, double gain) {
  return MicStream::applyGain(bytes, gain);
}

}  // namespace korvane
