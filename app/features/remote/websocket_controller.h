#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "features/remote/connect_attempt_series.h"
#include "features/remote/outbox.h"

#include <engine/channels.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWebSocket>

#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace korvane {

class LibraryDetailController;
class FrameReader;
class MessageDispatcher;
class MicStream;
class MyStorageController;
class ReachabilityProbe;
class ReconnectPolicy;
class ServerDataController;
class ServerItem;
class TabletMainController;
class TevloraController;

// The one link to the player: probe, connect attempts, ping and silence guard, lost-link handling with a
// silent back-off reconnect, automatic connect when the network comes back, logout, sending commands and
// data, the initial requests, the download-list poll and the microphone stream.
class WebsocketController final : public Controller {
  Q_OBJECT
 public:
  WebsocketController();
  ~WebsocketController() override;

  // The blank player: the link's initial and logged-out state.
  [[nodiscard]] static std::shared_ptr<ServerItem> blankServer();

  Observable<bool> isConnected{false};
  Observable<bool> isConnecting{false};
  Observable<std::shared_ptr<ServerItem>> currentServer;
  Observable<bool> isMicOn{false};
  Observable<double> micGain{0.3};
  Observable<double> micAmplitude{0.0};
  [[nodiscard]] double currentAmplitude() const { return micAmplitude(); }

  // Connect workflow for currentServer (the caller sets it first). Silent: no failure report.
  // done runs when the workflow is over, connected or not; one overtaken by a logout, a lost link or a
  // disposal ends without it.
  void onCheckAndConnect(bool silent = false, std::function<void()> done = {});
  // Ends the session by the user's or the player's choice; no reconnect follows.
  void wsLogout();
  // The user chose the current player and its connect waits for their answer (the version alert): no
  // silent or automatic connect runs, and no reconnect of an earlier link, until a connect that is not
  // silent starts, or a logout.
  void awaitUserConnect();

  // Sends one text command; while the link is down drops it and shows the connection page. True when the
  // frame was handed to the socket: should the channel end before the socket passed it on, a next link to
  // the same player within a short time sends it then (never an admin command or "poweroff").
  bool sendCommandToPlayer(const QString& command);
  // The same for a command of the admin page: never sent on a later link.
  bool sendAdminCommand(const QString& command);
  // Sends a text frame or (for bytes) a binary frame; while the link is down only drops it. True when sent.
  bool sendData(const QString& text);
  bool sendData(const QByteArray& bytes);

  void getInitialData();
  void onResetSettingsForNoAdmin();
  void showGlassReminder(const QString& minutes);
  void startYTDownloadTimer();

  // Microphone stream: true when the capture started. Stopping never fails; done runs once the recorder
  // has stopped.
  void startMicStream(std::function<void(bool started)> done = {});
  void stopMicStream(std::function<void()> done = {});
  [[nodiscard]] static QByteArray applyGain(const QByteArray& bytes, double gain);

  // Observability for tests and diagnostics.
  [[nodiscard]] int backoffSeconds() const;
  [[nodiscard]] bool isReconnectScheduled() const;
  [[nodiscard]] bool isTornDown() const { return m_isTornDown; }
  [[nodiscard]] QWebSocket* channel() const { return m_channel; }

  void onInit() override;
  void onClose() override;

  // A frame of the current channel, read and applied at once (public for the dispatcher's tests and the
  // fuzz target).
  void handleTextFrame(const QString& text);
  // A frame of the current channel as the socket hands it over: read on the frame reader's thread and
  // applied on this one, in order (public for the dispatch benchmark).
  void receiveTextFrame(const QString& text);

 signals:
  // The link went up on a new channel.
  void linkUp();
  // A lost-link handling is under way: the link is down and the connection page shown; what belongs to
  // the link resets on it, and a silent reconnect follows.
  void linkLost();
  // A logout ended the session; no reconnect follows.
  void loggedOut();
  // A connect that was not silent failed for good: the title and the text to show the user.
  void connectionFailed(const QString& title, const QString& message);

 private:
  enum class ConnectOutcome { Connected, Failed, Aborted };

  void onConnectAfterCheck(bool silent, std::function<void()> done);
  void afterProbe(ConnectAttemptSeries* series);
  void wsConnect(ConnectAttemptSeries* series);
  void runAttempt(ConnectAttemptSeries* series);
  void attempt(ConnectAttemptSeries* series);
  void attemptFailed(ConnectAttemptSeries* series, const ConnectError& error);
  void connected(ConnectAttemptSeries* series);
  void finishSeries(ConnectAttemptSeries* series, ConnectOutcome outcome, ConnectError error);
  [[nodiscard]] bool overtaken(const ConnectAttemptSeries* series) const;
  void purgeFor(ConnectAttemptSeries* series);
  bool abandonSeries();
  void messageListen();
  void wsConnectionLost();
  void scheduleReconnect();
  void ensureReconnectScheduled();
  [[nodiscard]] bool reconnectsLostLink() const;
  [[nodiscard]] bool silentConnectsHeld() const;
  void backgroundReconnect();
  void cleanupSocket();
  void purgeChannel();
  void sendKeptCommands();
  bool sendCommand(const QString& command, Outbox::Kind kind, Outbox::Clock::time_point sentAt);
  [[nodiscard]] Outbox::Kind keepKindOf(const QString& command) const;
  [[nodiscard]] QString playerKey() const;
  void startPing();
  void pingTick();
  void handleConnectivity(const QStringList& kinds);
  void triggerAutoConnect();
  void showErrorDialog(const ConnectError& error);
  [[nodiscard]] bool hasStoredPlayers() const;
  [[nodiscard]] QString adminKey() const;
  void setAdminUser(bool admin);

  MyStorageController* m_storage = nullptr;
  TabletMainController* m_tablet = nullptr;
  ServerDataController* m_serverData = nullptr;
  LibraryDetailController* m_library = nullptr;
  TevloraController* m_tevlora = nullptr;
  std::unique_ptr<MessageDispatcher> m_dispatcher;
  std::unique_ptr<FrameReader> m_reader;  // after m_dispatcher: its thread stops before the dispatcher goes
  std::unique_ptr<MicStream> m_mic;
  Outbox* m_outbox = nullptr;

  QPointer<QWebSocket> m_channel;
  QList<QMetaObject::Connection> m_frameSubscription;
  int m_sinkGeneration = 0;
  int m_connectGeneration = 0;
  bool m_isTornDown = false;
  bool m_applyingFrame = false;
  bool m_awaitingUser = false;  // see awaitUserConnect()
  // The player whose link was up when it was lost: the only one the background reconnects go to.
  std::shared_ptr<ServerItem> m_reconnectTarget;
  std::optional<QElapsedTimer> m_lastInboundAt;
  QTimer* m_pingTimer = nullptr;
  QTimer* m_downloadPollTimer = nullptr;
  ReconnectPolicy* m_policy = nullptr;
  ReachabilityProbe* m_probe = nullptr;
  QPointer<ConnectAttemptSeries> m_series;  // the one connect workflow under way
  engine::Subscription m_connectivitySubscription;
};

}  // namespace korvane
