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
#include "features/remote/link_resets.h"
#include "features/remote/frame_reader.h"
#include "features/remote/message_dispatcher.h"
#include "features/remote/mic_stream.h"
#include "features/remote/outbox.h"
#include "features/remote/reachability_probe.h"
#include "features/remote/reconnect_policy.h"
#include "features/tvshow/tevlora_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_reminder_card.h"
#include "shell/page_table.h"
#include "shell/tabletmain_controller.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QWebSocket>

Q_LOGGING_CATEGORY(lcLink, "korvane.link")

namespace korvane {

namespace {

const QString kTimeoutError = QStringLiteral("Future not completed or Server Unreachable");

QString yesNo(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString failureTitle(bool timeout) {
  return timeout ? QString::fromUtf8("ချိတ်ဆက်မှု အချိန်လွန်သွားပါသည်") : QString::fromUtf8("ချိတ်ဆက်မှု မအောင်မြင်ပါ");
}

QString failureChecklist() {
  return QString::fromUtf8(
      "ကွန်ရက် (Network) ချိတ်ဆက်မှု အခြေအနေကို စစ်ဆေးပေးပါ -\n\n• korvane software "
      "မဖွင့်ထားတာမျိုးလည်း ဖြစ်နိုင်ပါတယ်။\n• ကျေးပြု၍ မိုဘိုင်းဒေတာ (Mobile Data), VPN ဖွင့်ထားပါက ပိတ်ပါ။\n• "
      "Player စက် (PC) နှင့် WiFi Network တူညီမှု ရှိ/မရှိ စစ်ဆေးပါ။\n• နောက်ဆုံး မရပါက Player စက် (PC) Network ကို "
      "ဖြုတ်၍ (Reconnect) ပြန်ချိတ်ပါ");
}

}  // namespace

// An empty record stands for "no player", so the connect code can read currentServer()->serverIP
// without a null check.
std::shared_ptr<ServerItem> WebsocketController::blankServer() { return std::make_shared<ServerItem>(); }

WebsocketController::WebsocketController() : currentServer(blankServer()) {
  Registry& registry = Registry::instance();
  m_storage = registry.get<MyStorageController>();
  m_tablet = registry.get<TabletMainController>();
  m_serverData = registry.get<ServerDataController>();
  m_library = registry.get<LibraryDetailController>();
  m_tevlora = registry.get<TevloraController>();
  m_dispatcher = std::make_unique<MessageDispatcher>(*this);
  m_reader = std::make_unique<FrameReader>(*m_dispatcher);
  m_mic = std::make_unique<MicStream>(*this);
  m_outbox = new Outbox(this);
  // A player that stops reading keeps the link up for ever while the buffer grows: past the bound, for
  // the whole stall period, the link counts as lost, as a browser would end it.
  connect(m_outbox, &Outbox::stalled, this, [this](qint64 unsent) {
    if (!isConnected()) return;
    qCWarning(lcLink).noquote() << QStringLiteral(
                                       "🚨 The player has not read %1 bytes for %2 ms — assuming a dead link.")
                                       .arg(unsent)
                                       .arg(Timings::current().unsentStallMs);
    wsConnectionLost();
  });
  m_probe = new ReachabilityProbe(this);
  m_policy = new ReconnectPolicy(this);
  connect(m_policy, &ReconnectPolicy::reconnectDue, this, &WebsocketController::backgroundReconnect);
  connectLinkResets(*this, registry.get<ArtistsController>(), m_serverData);

  m_pingTimer = new QTimer(this);
  connect(m_pingTimer, &QTimer::timeout, this, &WebsocketController::pingTick);
  m_downloadPollTimer = new QTimer(this);
  connect(m_downloadPollTimer, &QTimer::timeout, this, [this] {
    if (m_tablet && m_tablet->isShowing(PageId::VidlaneDownloads)) {
      sendCommandToPlayer(cmd::downloadList(adminKey()));
    } else {
      m_downloadPollTimer->stop();
    }
  });

  // The settings screen's save sends the player its online-video settings through the link.
  if (m_storage) {
    connect(m_storage, &MyStorageController::commandForPlayer, this,
            &WebsocketController::sendCommandToPlayer);
  }
}

// Defined here, where MessageDispatcher and MicStream are complete types, as deleting them
// requires.
WebsocketController::~WebsocketController() = default;

QString WebsocketController::adminKey() const {
  return m_storage ? m_storage->settings().adminKey : QString();
}

bool WebsocketController::hasStoredPlayers() const {
  return m_storage && !m_storage->serverList().servers.isEmpty();
}

int WebsocketController::backoffSeconds() const { return m_policy->backoffSeconds(); }

bool WebsocketController::isReconnectScheduled() const { return m_policy->isScheduled(); }

// ---- connect workflow ----------------------------------------------------------------------------------
//
// A workflow is one ConnectAttemptSeries: the probe, then up to three attempts. Every step first checks
// that the series still is the link's one and holds the current connect generation. A clean-up from
// outside the series (logout, lost link, disposal) abandons it on the spot: its wait is cancelled, its
// pending socket aborted, and it ends without a dialog, a clean-up or a reconnect of its own.

void WebsocketController::onCheckAndConnect(bool silent, std::function<void()> done) {
  if (m_storage && !m_storage->secretsLoaded()) {
    // The admin check right after connecting must carry the stored key, not a default held until then.
    qCInfo(lcLink) << "connecting waits for the credential store";
    m_storage->whenSecretsLoaded(this, [this, silent, done]() { onCheckAndConnect(silent, done); });
    return;
  }
  // The user's own connect (or the network's return) takes over from whatever waited for it.
  if (!silent) {
    m_awaitingUser = false;
    m_reconnectTarget.reset();
  }
  if (isConnecting() || isConnected()) {
    qCInfo(lcLink).noquote() << QString::fromUtf8(
        "တားဆီးခြင်း - ချိတ်ဆက်နေဆဲ (သို့မဟုတ်) ချိတ်ဆက်ပြီးသားဖြစ်၍ ထပ်မံမခေါ်ဆိုတော့ပါ။");
    if (done) done();
    return;
  }
  if (silent && silentConnectsHeld()) {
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
  abandonSeries();  // at most one series, ever
  auto* series = new ConnectAttemptSeries(silent, m_connectGeneration, std::move(done), this);
  m_series = series;
  const QString ip = currentServer()->serverIP;
  const QString webPort = m_storage ? m_storage->settings().tvmodePort : QString();
  QPointer<ConnectAttemptSeries> guard(series);
  m_probe->start(ip, webPort, [this, guard](bool reached) {
    if (overtaken(guard)) return;
    if (reached) {
      afterProbe(guard);
      return;
    }
    qCInfo(lcLink).noquote() << "⚠️ Network route not verified yet. Waiting 1 second...";
    guard->wait(ConnectAttemptSeries::Waiting::ProbeWait, Timings::current().probeFailedWaitMs,
                [this, guard] {
                  if (!overtaken(guard)) afterProbe(guard);
                });
  });
}

void WebsocketController::afterProbe(ConnectAttemptSeries* series) {
  purgeFor(series);
  isConnecting.set(false);  // so that wsConnect may start
  wsConnect(series);
}

void WebsocketController::wsConnect(ConnectAttemptSeries* series) {
  qCInfo(lcLink).noquote() << "wsConnect => connecting:" + yesNo(isConnecting()) +
                                  " connected:" + yesNo(isConnected());
  if (isConnecting() || isConnected()) {
    finishSeries(series, isConnected() ? ConnectOutcome::Connected : ConnectOutcome::Aborted, {});
    return;
  }
  m_isTornDown = false;
  isConnecting.set(true);
  isConnected.set(false);
  m_policy->cancel();  // a manual connect replaces a pending reconnect
  runAttempt(series);
}

void WebsocketController::runAttempt(ConnectAttemptSeries* series) {
  if (overtaken(series)) return;
  if (series->attempt() == 1) {
    attempt(series);
    return;
  }
  qCInfo(lcLink).noquote() << "WS Retry: " + QString::number(series->attempt() - 1) +
                                  ". Fast recovery mode active...";
  QPointer<ConnectAttemptSeries> guard(series);
  series->wait(ConnectAttemptSeries::Waiting::RetryGap, Timings::current().connectRetryGapMs, [this, guard] {
    if (!overtaken(guard)) attempt(guard);
  });
}

void WebsocketController::attempt(ConnectAttemptSeries* series) {
  const std::shared_ptr<ServerItem> server = currentServer();
  if (server->serverIP.isEmpty()) {
    isConnecting.set(false);
    finishSeries(series, ConnectOutcome::Failed, {kTimeoutError, true});
    return;
  }
  const auto url = address::webSocketUrl(server->serverIP, server->serverPort);
  if (!url) {
    // Retrying cannot make an invalid address valid: the series ends here.
    const QString message = QStringLiteral(
                                "The player address \"%1:%2\" is not an IPv4 address and a port "
                                "from 1 to 65535.")
                                .arg(server->serverIP, server->serverPort);
    qCWarning(lcLink).noquote() << "WS Attempt " + QString::number(series->attempt()) + " failed: " + message;
    if (!series->silent()) Overlay::instance().showSnackBar("Connection", message, NoticeStyle::Error);
    isConnecting.set(false);
    isConnected.set(false);
    finishSeries(series, ConnectOutcome::Failed, {message, false});
    return;
  }
  qCInfo(lcLink).noquote() << "Connecting WS Fast Mode (Attempt " + QString::number(series->attempt()) +
                                  ") => " + url->toString();
  purgeFor(series);
  QPointer<ConnectAttemptSeries> guard(series);
  series->open(
      *url, Timings::current().connectReadyTimeoutMs,
      [this, guard] {
        if (!overtaken(guard)) connected(guard);
      },
      [this, guard](const ConnectError& error) {
        if (!overtaken(guard)) attemptFailed(guard, error);
      });
}

void WebsocketController::attemptFailed(ConnectAttemptSeries* series, const ConnectError& error) {
  qCWarning(lcLink).noquote() << "WS Attempt " + QString::number(series->attempt()) +
                                     " failed: " + error.message;
  purgeFor(series);
  isConnected.set(false);
  if (series->attempt() >= Timings::current().connectAttempts) {
    isConnecting.set(false);
    finishSeries(series, ConnectOutcome::Failed, error);
    return;
  }
  series->nextAttempt();
  runAttempt(series);
}

void WebsocketController::connected(ConnectAttemptSeries* series) {
  QWebSocket* socket = series->takeSocket(this);
  m_channel = socket;
  m_outbox->attach(socket);
  const int sinkGeneration = ++m_sinkGeneration;
  // The outgoing-side guard: a write failure of this very channel, while it is still the link, is a lost
  // link.
  connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          [this, socket, sinkGeneration](QAbstractSocket::SocketError) {
            if (m_sinkGeneration != sinkGeneration || m_isTornDown || m_channel != socket) return;
            qCWarning(lcLink).noquote() << "🚨 TCP Write Pipe Broken detected: " + socket->errorString();
            wsConnectionLost();
          });
  isConnected.set(true);
  isConnecting.set(false);
  m_lastInboundAt.emplace();
  m_lastInboundAt->start();
  m_policy->resetBackoff();
  m_reconnectTarget.reset();
  messageListen();
  const int connectGeneration = m_connectGeneration;
  if (m_storage) m_storage->saveDefaultServer(*currentServer());
  // The save may have let other work run: go on only while this very link is still up.
  if (isConnected() && m_channel == socket && m_connectGeneration == connectGeneration) {
    startPing();
    if (m_tablet) {
      m_tablet->setSelectedMenuIndex(resumeIndexFor(m_tablet->lastMenuIndex()));
    }
    QTimer::singleShot(0, this, [this] {
      if (!isConnected()) return;
      getInitialData();
      sendKeptCommands();
    });
    m_policy->clearAutoConnect();
    emit linkUp();
  }
  if (!overtaken(series)) finishSeries(series, ConnectOutcome::Connected, {});
}

// The end of a workflow that was not overtaken: connected, failed for good, or refused at its start.
void WebsocketController::finishSeries(ConnectAttemptSeries* series, ConnectOutcome outcome,
                                       ConnectError error) {
  if (m_series == series) m_series = nullptr;
  series->deleteLater();
  std::function<void()> done = series->takeDone();
  isConnecting.set(false);
  if (outcome == ConnectOutcome::Failed || (outcome != ConnectOutcome::Aborted && !isConnected())) {
    if (error.message.isEmpty()) error = {kTimeoutError, true};
    if (!series->silent()) {
      // A connect that was not silent ends with its report; nothing retries it behind the user's back.
      qCWarning(lcLink).noquote() << "🚨 WS Connection Failed definitively. Showing Error Dialog...";
      showErrorDialog(error);
    } else {
      // A silent one (a return to the app) leaves a lost link's background reconnects going.
      ensureReconnectScheduled();
    }
  }
  if (done) done();
}

bool WebsocketController::overtaken(const ConnectAttemptSeries* series) const {
  return !series || series != m_series || series->generation() != m_connectGeneration;
}

// A clean-up that the series makes itself: the series takes the new generation and stays the link's one.
void WebsocketController::purgeFor(ConnectAttemptSeries* series) {
  purgeChannel();
  series->holdGeneration(m_connectGeneration);
}

// Ends the series under way, if any, on the spot; true when there was one.
bool WebsocketController::abandonSeries() {
  ConnectAttemptSeries* series = m_series;
  if (!series) return false;
  m_series = nullptr;
  m_probe->cancel();
  switch (series->abandon()) {
    case ConnectAttemptSeries::Waiting::RetryGap:
      qCInfo(lcLink).noquote() << "WS retry aborted: connection torn down while waiting.";
      break;
    case ConnectAttemptSeries::Waiting::Readiness:
      qCInfo(lcLink).noquote() << "WS connect aborted: connection torn down while awaiting ready.";
      break;
    case ConnectAttemptSeries::Waiting::ProbeWait:
    case ConnectAttemptSeries::Waiting::Nothing:
      qCInfo(lcLink).noquote() << "WS connect workflow aborted: connection torn down.";
      break;
  }
  series->deleteLater();
  return true;
}

void WebsocketController::messageListen() {
  for (const auto& c : m_frameSubscription) disconnect(c);
  m_frameSubscription.clear();
  QWebSocket* socket = m_channel;
  if (!socket) return;
  m_frameSubscription << connect(socket, &QWebSocket::textMessageReceived, this,
                                 [this, socket](const QString& text) {
                                   if (socket != m_channel) return;  // a frame of an earlier channel
                                   receiveTextFrame(text);
                                 });
  // Binary frames from the player carry nothing for the remote: they are dropped.
  m_frameSubscription << connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                                 [this, socket](QAbstractSocket::SocketError) {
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

void WebsocketController::receiveTextFrame(const QString& text) {
  if (!m_lastInboundAt) m_lastInboundAt.emplace();
  m_lastInboundAt->start();
  // Read beside the UI thread; applied here in the order the frames came, unless the channel they came
  // on has been replaced or closed meanwhile.
  m_reader->read(text, [this, channel = m_channel](const MessageDispatcher::Prepared& frame) {
    if (channel != m_channel) return;
    m_applyingFrame = true;
    m_dispatcher->apply(frame);
    m_applyingFrame = false;
  });
}

// Any text frame counts as a sign of life, whatever it contains, so the clock restarts before the
// frame is dispatched.
void WebsocketController::handleTextFrame(const QString& text) {
  if (!m_lastInboundAt) m_lastInboundAt.emplace();
  m_lastInboundAt->start();
  m_dispatcher->dispatch(text);
}

// ---- lost link and reconnect -----------------------------------------------------------------------------

void WebsocketController::wsConnectionLost() {
  if (!m_policy->tryLockLostLink()) {
    qCInfo(lcLink).noquote() << "⚠️ Reconnect lock is active, ignoring duplicate connection lost event.";
    return;
  }
  qCWarning(lcLink).noquote() << "🚨 Connection lost triggered. Isolating old connection...";
  // Only the player whose link was up is reconnected in the background.
  const std::shared_ptr<ServerItem> lostPlayer = currentServer();
  cleanupSocket();
  isConnected.set(false);
  isConnecting.set(false);
  setAdminUser(false);
  if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Connection);
  emit linkLost();
  if (!m_isTornDown && !m_awaitingUser && !lostPlayer->serverIP.isEmpty()) {
    m_reconnectTarget = lostPlayer;
    scheduleReconnect();
  }
}

void WebsocketController::scheduleReconnect() {
  if (m_isTornDown) return;
  const int d = m_policy->backoffSeconds();
  qCInfo(lcLink).noquote() << "🔄 Scheduling background reconnect in " + QString::number(d) + "s (backoff " +
                                  QString::number(d) + "s)";
  m_policy->schedule();
}

bool WebsocketController::reconnectsLostLink() const {
  return m_reconnectTarget && m_reconnectTarget == currentServer();
}

void WebsocketController::ensureReconnectScheduled() {
  if (m_isTornDown || isConnected() || isConnecting() || m_policy->isScheduled() || !hasStoredPlayers() ||
      !reconnectsLostLink()) {
    return;
  }
  scheduleReconnect();
}

// While the QR pairing page is shown its own connect is the only one; while a chosen player waits for the
// user (its version alert is open) only the user's answer connects it.
bool WebsocketController::silentConnectsHeld() const {
  if (m_awaitingUser) {
    qCInfo(lcLink).noquote() << "Skipping silent connect: the chosen player waits for the user.";
    return true;
  }
  if (m_tablet && m_tablet->isShowing(PageId::QrScan)) {
    qCInfo(lcLink).noquote() << "Skipping silent connect: QR Scan Screen is active.";
    return true;
  }
  return false;
}

void WebsocketController::awaitUserConnect() {
  m_awaitingUser = true;
  m_reconnectTarget.reset();
  m_policy->cancel();
}

void WebsocketController::backgroundReconnect() {
  if (m_isTornDown || isConnected() || isConnecting() || !hasStoredPlayers()) return;
  if (!reconnectsLostLink()) {
    // Another player was chosen since the link was lost: that one is the user's to connect.
    qCInfo(lcLink).noquote()
        << "Background reconnect given up: the lost player is no longer the current one.";
    m_reconnectTarget.reset();
    return;
  }
  qCInfo(lcLink).noquote() << "🔄 Background reconnect attempt...";
  QPointer<WebsocketController> self(this);
  onCheckAndConnect(true, [self] {
    if (self) self->ensureReconnectScheduled();
  });
}

// A clean-up from outside a connect workflow: the workflow under way is overtaken, and the channel ends.
void WebsocketController::cleanupSocket() {
  abandonSeries();
  purgeChannel();
}

void WebsocketController::purgeChannel() {
  // Whatever the channel brought before it ends is applied first, as it came: the frames still being
  // read beside the UI thread (a frame that itself ends the channel drops the ones after it).
  if (!m_applyingFrame) m_reader->drain();
  qCInfo(lcLink).noquote() << "🧹 _cleanupSocket called. Purging connection states...";
  ++m_sinkGeneration;
  ++m_connectGeneration;
  m_pingTimer->stop();
  for (const auto& c : m_frameSubscription) disconnect(c);
  m_frameSubscription.clear();
  if (QWebSocket* old = m_channel) {
    m_channel = nullptr;
    old->disconnect(this);
    const bool healthy = old->state() == QAbstractSocket::ConnectedState &&
                         old->error() == QAbstractSocket::UnknownSocketError;
    // What the system still takes now reaches the player; what it does not is kept for the next link, and
    // the socket must then never send it: it is aborted rather than closed.
    if (healthy) old->flush();
    const int kept = m_outbox->detach(playerKey());
    // A socket whose peer has gone (or that failed otherwise) cannot carry a close frame any more: writing
    // one would arm a notifier on a descriptor that is already closed.
    if (healthy && kept == 0 && old->state() == QAbstractSocket::ConnectedState) {
      old->close();
    } else {
      old->abort();
    }
    old->deleteLater();
  }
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
  const bool playing = m_serverData->playState() == PlayState::Play && m_serverData->duration() > 0 &&
                       m_serverData->position() < m_serverData->duration();
  if (playing && m_lastInboundAt->elapsed() > Timings::current().silenceGuardMs) {
    qCWarning(lcLink).noquote()
        << "🚨 [Heartbeat] No inbound traffic for 30 s while playing — assuming dead socket.";
    wsConnectionLost();
  }
}

// ---- network changes
// ---------------------------------------------------------------------------------------

void WebsocketController::onInit() {
  engine::StreamListener listener;
  listener.onEvent = [this](const QVariant& event) { handleConnectivity(event.toStringList()); };
  listener.onError = [](const QString& code, const QString& message) {
    qCInfo(lcLink) << "connectivity changes unavailable:" << code << message;
  };
  m_connectivitySubscription =
      engine::messenger().listen(channels::kConnectivityChanges, {}, std::move(listener));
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
    QTimer::singleShot(Timings::current().networkEventDelayMs, this,
                       &WebsocketController::triggerAutoConnect);
  }
}

void WebsocketController::triggerAutoConnect() {
  if (m_policy->isAutoConnectCoolingDown()) {
    qCInfo(lcLink).noquote() << "Reconnect cooldown active...";
    return;
  }
  m_policy->autoConnectStarted();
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
  if (m_tablet && m_tablet->isShowing(PageId::QrScan)) {
    qCInfo(lcLink).noquote() << "Skipping wsConnect: QR Scan Screen is active.";
    return;
  }
  if (m_awaitingUser) {
    qCInfo(lcLink).noquote() << "Skipping wsConnect: the chosen player waits for the user.";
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
  m_awaitingUser = false;
  m_reconnectTarget.reset();
  m_policy->cancel();
  m_probe->cancel();
  // A connect under way stops here; the automatic connect may run again a moment later.
  if (abandonSeries()) m_policy->clearAutoConnectLater();
  cleanupSocket();
  m_outbox->dropKept();
  stopMicStream();
  isMicOn.set(false);
  isConnected.set(false);
  isConnecting.set(false);
  m_policy->unlockLostLink();
  currentServer.set(blankServer());
  setAdminUser(false);
  if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Connection);
  emit loggedOut();
  qCInfo(lcLink).noquote() << "🚪 User logged out successfully.";
}

void WebsocketController::onClose() {
  m_downloadPollTimer->stop();
  m_pingTimer->stop();
  m_policy->cancel();
  stopMicStream();
  cleanupSocket();
  m_outbox->dropKept();
  m_connectivitySubscription.cancel();
  isConnected.set(false);
  isConnecting.set(false);
}

// ---- dialogs ---------------------------------------------------------------------------------------------

// The shell shows the report as the connection-failed dialog, unless another dialog is open.
void WebsocketController::showErrorDialog(const ConnectError& error) {
  emit connectionFailed(failureTitle(error.timeout), failureChecklist());
}

void WebsocketController::showGlassReminder(const QString& minutes) {
  Overlay& overlay = Overlay::instance();
  if (overlay.isDialogOpen()) return;
  const QString message =
      QString::fromUtf8("သင့်ရဲ့ Session သက်တမ်းကုန်ဆုံးဖို့ ") + minutes + QString::fromUtf8(" မိနစ်သာ လိုပါတော့တယ်။");
  overlay.openDialog(GlassReminderCard::dialog(message));
}

// ---- sending
// -----------------------------------------------------------------------------------------------

bool WebsocketController::sendCommandToPlayer(const QString& command) {
  return sendCommand(command, keepKindOf(command), Outbox::Clock::now());
}

bool WebsocketController::sendAdminCommand(const QString& command) {
  return sendCommand(command, Outbox::Kind::Unkept, Outbox::Clock::now());
}

// An admin command (one that carries the admin key) or "poweroff" never goes out on a later link: the
// moment it was meant for has passed.
Outbox::Kind WebsocketController::keepKindOf(const QString& command) const {
  const QString key = adminKey();
  if (command.contains(QLatin1String("poweroff")) || (!key.isEmpty() && command.contains(key))) {
    return Outbox::Kind::Unkept;
  }
  return Outbox::Kind::Command;
}

bool WebsocketController::sendCommand(const QString& command, Outbox::Kind kind,
                                      Outbox::Clock::time_point sentAt) {
  if (!isConnected()) {
    if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Connection);
    qCInfo(lcLink).noquote() << "couldn't send command";
    return false;
  }
  qCInfo(lcLink).noquote() << log::redact(command);  // never a key or a password
  if (!m_channel) return false;
  if (m_channel->state() != QAbstractSocket::ConnectedState) {
    qCWarning(lcLink).noquote() << "Send failed => " + m_channel->errorString();
    wsConnectionLost();
    return false;
  }
  return m_outbox->writeText(command, kind, sentAt) > 0 || command.isEmpty();
}

// A channel's commands that it ended before passing on go out on the next link to the same player, after
// the initial requests, when they are recent enough; another player never gets them.
void WebsocketController::sendKeptCommands() {
  QList<Outbox::Kept> kept = m_outbox->takeKept(playerKey());
  // Sending may end the link on the spot; what is left then waits for the next one.
  while (!kept.isEmpty() && isConnected()) {
    const Outbox::Kept command = kept.takeFirst();
    sendCommand(command.text, Outbox::Kind::Command, command.sentAt);
  }
  m_outbox->keepUnsent(kept, playerKey());
}

QString WebsocketController::playerKey() const {
  const std::shared_ptr<ServerItem> server = currentServer();
  return server->serverIP + QLatin1Char(':') + server->serverPort;
}

bool WebsocketController::sendData(const QString& text) {
  if (!isConnected() || !m_channel) {
    qCInfo(lcLink).noquote() << "couldn't send data";
    return false;
  }
  if (m_channel->state() != QAbstractSocket::ConnectedState) {
    qCWarning(lcLink).noquote() << "couldn't send data => " + m_channel->errorString();
    return false;
  }
  return m_outbox->writeText(text, Outbox::Kind::Unkept) > 0 || text.isEmpty();
}

bool WebsocketController::sendData(const QByteArray& bytes) {
  if (!isConnected() || !m_channel) {
    qCDebug(lcLink).noquote() << "couldn't send data";
    return false;
  }
  if (m_channel->state() != QAbstractSocket::ConnectedState) {
    qCWarning(lcLink).noquote() << "couldn't send data => " + m_channel->errorString();
    return false;
  }
  return m_outbox->writeBinary(bytes) > 0 || bytes.isEmpty();
}

void WebsocketController::getInitialData() {
  const QString tvSearch = m_tevlora ? m_tevlora->searchController() : QString();
  for (const QString& command : cmd::initialRequests(adminKey(), tvSearch)) sendCommandToPlayer(command);
  if (m_library) m_library->clearSelection();
}

void WebsocketController::onResetSettingsForNoAdmin() {
  if (m_storage) m_storage->applyAdminCheck(false);
}

// Returns early when the value already stands, so repeated losses and logouts do not refresh the
// settings for nothing.
void WebsocketController::setAdminUser(bool admin) {
  if (!m_storage || m_storage->settings().isAdminUser == admin) return;
  m_storage->settings.edit().isAdminUser = admin;
  m_storage->settings.refresh();
}

// Asks once immediately, so the list does not wait for the first interval, then starts the poll
// afresh. The timer's own handler ends it.
void WebsocketController::startYTDownloadTimer() {
  sendCommandToPlayer(cmd::downloadList(adminKey()));
  m_downloadPollTimer->stop();
  m_downloadPollTimer->start(Timings::current().downloadPollMs);
}

// ---- microphone -------------------------------------------------------------------------------------------

void WebsocketController::startMicStream(std::function<void(bool)> done) { m_mic->start(std::move(done)); }

void WebsocketController::stopMicStream(std::function<void()> done) { m_mic->stop(std::move(done)); }

QByteArray WebsocketController::applyGain(const QByteArray& bytes, double gain) {
  return MicStream::applyGain(bytes, gain);
}

}  // namespace korvane
