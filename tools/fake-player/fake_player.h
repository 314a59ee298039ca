#pragma once

#include "command_text.h"
#include "fake_media_routes.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWebSocketProtocol>

#include <functional>
#include <memory>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class FakeCatalog;
class FakePlayback;
class FakeVidlane;

// A stand-in player program on a loopback address: the WebSocket peer of the remote's link and the web
// port it probes. It answers the remote's requests with plausible state, simulates playback, records
// every frame and HTTP request, and can be told to misbehave. Everything runs on the caller's thread.
class FakePlayer final : public QObject {
  Q_OBJECT

 public:
  using Json = fake::Json;
  // Sees every parsed command first (parsed is null for unparsable text); true means "handled".
  using CommandHook = std::function<bool(const QString& text, const Json* parsed)>;

  struct Frame {
    qint64 atMs = 0;  // milliseconds since the epoch
    int client = 0;   // 1, 2, ... in connect order
    bool binary = false;
    bool parsed = false;  // text that read as a command object
    QString text;
    QByteArray data;
  };

  struct HttpRecord {
    qint64 atMs = 0;
    QString method;
    QString path;
    QString query;
    QList<QPair<QByteArray, QByteArray>> headers;
    qint64 bodySize = 0;
    int status = 0;
  };

  // One "dbremovefiles" command: the item keys it named and its delete_physical value.
  struct Removal {
    QStringList keys;
    int deletePhysical = -1;
  };

  struct Upload {
    QString fieldName;
    QString fileName;  // empty for a plain text field
    QString value;     // the text of a plain text field
    qint64 size = 0;
    QByteArray sha256;  // of the part's bytes, in hex
  };

  // How "/upload" answers: 200 after recording the parts, 500 after recording them, or never (the
  // request is read whole and held unanswered).
  enum class UploadAnswer { Normal, Status500, Never };

  explicit FakePlayer(QObject* parent = nullptr);
  ~FakePlayer() override;

  // Address and ports; a port of 0 picks a free one at start(). Only loopback hosts are accepted.
  bool setHost(const QString& host);
  [[nodiscard]] QHostAddress host() const { return m_host; }
  void setWsPort(quint16 port) { m_wsPort = port; }
  void setWebPort(quint16 port) { m_webPort = port; }
  [[nodiscard]] quint16 wsPort() const;
  [[nodiscard]] quint16 webPort() const;
  [[nodiscard]] QString baseUrl() const;  // "http://<host>:<web port>"
  [[nodiscard]] QString wsUrl() const;    // "ws://<host>:<ws port>"

  bool start();
  void stop();
  [[nodiscard]] bool isRunning() const { return m_wsTcp != nullptr; }
  [[nodiscard]] QString errorString() const { return m_error; }

  // Identity and secrets.
  void setName(const QString& name) { m_name = name; }
  [[nodiscard]] QString name() const { return m_name; }
  void setVersion(int number, const QString& code);
  void setLegacy(bool legacy) { m_legacy = legacy; }
  void setAdminKey(const QString& key) { m_adminKey = key; }
  void setTvPassword(const QString& password) { m_tvPassword = password; }

  // Behaviour.
  void setAnswering(bool on) { m_answering = on; }
  void setAnswerPings(bool on) { m_answerPings = on; }
  void setRefuseUpgrade(bool on) { m_refuseUpgrade = on; }
  void setAcceptPaused(bool paused);
  void setAcceptDelayMs(int ms) { m_acceptDelayMs = ms; }
  void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }
  void setPositionIntervalMs(int ms);
  void setCommandHook(CommandHook hook) { m_hook = std::move(hook); }
  // The admin page's player computer: the network the Wi-Fi scan reports as connected (empty: the scan
  // names none), a join that fails with this message (empty: joins succeed), and "action" requests left
  // unanswered, by action name ("scan", "connect", "get_audio_devices", ...).
  void setWifiConnectedSsid(const QString& ssid) { m_wifiConnected = ssid; }
  void setWifiJoinFailure(const QString& message) { m_wifiJoinFailure = message; }
  void setSilentActions(const QStringList& actions) { m_silentActions = actions; }
  // The room session and flying text as the player keeps them (what "sessioninfo" and "flytxt" report).
  [[nodiscard]] Json session() const { return m_session; }
  [[nodiscard]] Json flyingText() const { return m_flyingText; }
  void setFlyingText(const Json& flyingText) { m_flyingText = flyingText; }
  // How many items and artists (at most 99) each library of the catalogue holds (default 25 and 6).
  void setCatalogSize(int itemsPerLibrary, int artistsPerLibrary = 6);
  void setUploadAnswer(UploadAnswer answer) { m_uploadAnswer = answer; }

  // The answers to the connect-time requests, by answer key ("gas", "geteq", ...).
  void setInitialAnswer(const QString& key, const Json& value);
  void setInitialAnswerRaw(const QString& key, const QString& frame);  // sent verbatim; empty: no answer
  void clearInitialAnswers();
  [[nodiscard]] Json initialAnswer(const QString& key) const;
  // The feature map "gas" is answered with now, "update_yt" applied ("rs" "1080p", "ys" "true" and
  // "sl" "en" until then; setInitialAnswer("gas", ...) gives a test its own map).
  [[nodiscard]] Json featureMap() const;
  [[nodiscard]] static QStringList initialAnswerKeys();

  // Pushing to every connected client.
  void sendText(const QString& text);
  void sendJson(const Json& message);
  void sendBinary(const QByteArray& data);
  void sendServerOff();
  // Starts the queue playing unless it plays already (position reports then follow).
  void ensurePlaying();
  void closeClients(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeNormal,
                    const QString& reason = {});
  void dropClients();  // the TCP connections end without a close frame
  // The player hangs: it stops reading what its connected clients send, and the system's receive buffers
  // of those connections are made small, so what a client sends piles up on the client's side. Only a
  // new connection is read again.
  void stopReading();

  // Records.
  [[nodiscard]] const QList<Frame>& frames() const { return m_frames; }
  [[nodiscard]] QStringList receivedTextFrames() const;
  [[nodiscard]] QList<QByteArray> receivedBinaryFrames() const;
  [[nodiscard]] const QList<HttpRecord>& httpRequests() const { return m_http; }
  [[nodiscard]] const QList<Upload>& uploads() const { return m_uploads; }
  [[nodiscard]] const QList<Removal>& removals() const { return m_removals; }
  [[nodiscard]] int clientCount() const { return static_cast<int>(m_clients.size()); }
  [[nodiscard]] int pendingConnectionCount() const { return static_cast<int>(m_held.size()); }
  void clearRecords();

  [[nodiscard]] const FakePlayback& playback() const { return *m_playback; }
  // Media files, the TV channels' stream, the embed page and the failure modes of "/play_video".
  [[nodiscard]] FakeMediaRoutes& media() { return *m_media; }
  // Online-video results and the download queue.
  [[nodiscard]] FakeVidlane& vidlane() { return *m_vidlane; }

 signals:
  void textFrameReceived(const QString& text);                   // a text frame arrived (already recorded)
  void binaryFrameReceived(const QByteArray& data);              // a binary frame arrived (already recorded)
  void clientConnected();                                        // a WebSocket handshake completed
  void clientDisconnected();                                     // a connected client went away
  void httpRequest(const QString& method, const QString& path);  // an HTTP request was answered

 private:
  bool listenWs();
  void onTcpConnection();
  void adoptSocket(QTcpSocket* socket);
  void onWebSocket();
  void onText(QWebSocket* client, const QString& text);
  void dispatch(QWebSocket* client, const QString& key, const Json& value, const Json& whole);
  void addAddressedItems(const QString& key, const fake::Json& value);
  void answerAction(QWebSocket* client, const Json& request);
  // The session and flying-text commands; false for any other key.
  bool answerAdmin(QWebSocket* client, const QString& key, const Json& value, const Json& whole);
  void reply(QWebSocket* client, const Json& message);
  void replyText(QWebSocket* client, const QString& text);
  void answerInitial(QWebSocket* client, const QString& key, const Json& request);
  void broadcast(const Json& message);
  void handleHttp(const QHttpServerRequest& request, QHttpServerResponder&& responder);
  int clientId(const QWebSocket* client) const;

  QHostAddress m_host{QHostAddress::LocalHost};
  quint16 m_wsPort = 8091;
  quint16 m_webPort = 5000;
  QString m_error;
  QString m_name = QStringLiteral("Fake Player");
  int m_versionNo = 20260916;
  QString m_versionCode = QStringLiteral("2.8.0");
  bool m_legacy = false;
  QString m_adminKey = QStringLiteral("123456");
  QString m_tvPassword = QStringLiteral("tvpassword");

  bool m_answering = true;
  bool m_answerPings = true;
  bool m_refuseUpgrade = false;
  bool m_acceptPaused = false;
  int m_acceptDelayMs = 0;
  int m_answerDelayMs = 0;
  CommandHook m_hook;
  int m_addressedItems = 0;
  QHash<QString, Json> m_answerOverrides;
  QHash<QString, QString> m_rawOverrides;
  Json m_equalizer;
  Json m_featureMap;
  QString m_audioDevice = QStringLiteral("auto");
  QString m_wifiConnected = QStringLiteral("RoomNet");
  QString m_wifiJoinFailure;
  QStringList m_silentActions;
  Json m_session;
  Json m_flyingText;

  QTcpServer* m_wsTcp = nullptr;
  QWebSocketServer* m_wsServer = nullptr;
  std::unique_ptr<QHttpServer> m_httpServer;
  quint16 m_boundWebPort = 0;
  QList<QTcpSocket*> m_held;
  QList<QPointer<QTcpSocket>> m_upgraded;  // the connections handed to the WebSocket server
  QList<QWebSocket*> m_clients;
  QHash<const QWebSocket*, int> m_clientIds;
  int m_nextClientId = 1;

  std::unique_ptr<FakeCatalog> m_catalog;
  std::unique_ptr<FakeMediaRoutes> m_media;
  std::unique_ptr<FakeVidlane> m_vidlane;
  FakePlayback* m_playback = nullptr;

  QList<Frame> m_frames;
  QList<HttpRecord> m_http;
  QList<Upload> m_uploads;
  UploadAnswer m_uploadAnswer = UploadAnswer::Normal;
  QList<Removal> m_removals;
};
