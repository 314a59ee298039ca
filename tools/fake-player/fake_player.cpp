#include "fake_player.h"

#include "fake_catalog.h"
#include "fake_playback.h"
#include "fake_vidlane.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

Q_LOGGING_CATEGORY(lcFake, "korvane.fakeplayer")

using fake::intOf;
using fake::Json;
using fake::textOf;
using Status = QHttpServerResponder::StatusCode;

namespace {

// Microphone frames are small; anything far beyond this is a misbehaving client.
constexpr qint64 kMaxIncomingBytes = 16 * 1024 * 1024;

// The keys that "get" accepts and initialAnswerKeys() lists. A key added here also needs a branch
// in initialAnswer(), which otherwise answers null for it.
const QStringList kInitialKeys = {QStringLiteral("chkadmin"),
                                  QStringLiteral("sessioninfo"),
                                  QStringLiteral("gas"),
                                  QStringLiteral("kb"),
                                  QStringLiteral("getlibraries"),
                                  QStringLiteral("getplaylistcollection"),
                                  QStringLiteral("getplaylistitems"),
                                  QStringLiteral("getfavoriteitems"),
                                  QStringLiteral("geteq"),
                                  QStringLiteral("getemojimsg"),
                                  QStringLiteral("getuserfiles"),
                                  QStringLiteral("getnetworkfiles"),
                                  QStringLiteral("gettvshowfilev3"),
                                  QStringLiteral("flytxt")};

QString methodName(QHttpServerRequest::Method method) {
  switch (method) {
    case QHttpServerRequest::Method::Get:
      return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put:
      return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete:
      return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post:
      return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head:
      return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options:
      return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch:
      return QStringLiteral("PATCH");
    default:
      return QStringLiteral("OTHER");
  }
}

// HTTP header names ignore case. The first match counts, and a missing header gives an empty
// value.
QByteArray headerOf(const QHttpServerRequest& request, const QByteArray& name) {
  for (const auto& header : request.headers())
    if (header.first.compare(name, Qt::CaseInsensitive) == 0) return header.second;
  return {};
}

QHttpServerResponse jsonResponse(const Json& body, Status status = Status::Ok) {
  return QHttpServerResponse(QByteArrayLiteral("application/json"), QByteArray::fromStdString(body.dump()),
                             status);
}

// Reads one parameter of a header value such as: form-data; name="file"; filename="a.mp4". Each
// piece has to start with the name and '=', so asking for "name" does not find "filename". It
// serves the boundary of the content type as well, and gives an empty value when the parameter is
// absent.
QByteArray dispositionParam(const QByteArray& disposition, const QByteArray& name) {
  for (QByteArray part : disposition.split(';')) {
    part = part.trimmed();
    if (part.startsWith(name + '=')) {
      QByteArray value = part.mid(name.size() + 1).trimmed();
      if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
      return value;
    }
  }
  return {};
}

// multipart/form-data (RFC 7578): the parts between the boundary lines, each with its own headers.
QList<FakePlayer::Upload> parseMultipart(const QByteArray& contentType, const QByteArray& body) {
  QList<FakePlayer::Upload> parts;
  QByteArray boundary = dispositionParam(contentType, "boundary");
  // Without a boundary, as with a body that is not multipart, there is nothing to split and the
  // list stays empty.
  if (boundary.isEmpty()) return parts;
  const QByteArray delimiter = "--" + boundary;
  qsizetype pos = body.indexOf(delimiter);
  while (pos >= 0) {
    qsizetype start = pos + delimiter.size();
    if (body.mid(start, 2) == "--") break;  // closing delimiter
    if (body.mid(start, 2) == "\r\n") start += 2;
    // The line break before a delimiter belongs to the delimiter, not to the content, so it is
    // searched for together with it. A body cut off before the next delimiter ends the loop, and
    // the parts completed until then are kept.
    const qsizetype next = body.indexOf("\r\n" + delimiter, start);
    if (next < 0) break;
    const qsizetype headerEnd = body.indexOf("\r\n\r\n", start);
    // The blank line that ends the headers must lie inside this part; one found further on belongs
    // to a later part.
    if (headerEnd < 0 || headerEnd > next) break;
    const QByteArray headers = body.mid(start, headerEnd - start);
    const qsizetype contentStart = headerEnd + 4;
    QByteArray disposition;
    for (const QByteArray& line : headers.split('\n')) {
      const QByteArray trimmed = line.trimmed();
      // sizeof counts the terminating zero of the literal, so 1 is taken off to get the text
      // length.
      if (trimmed.toLower().startsWith("content-disposition:"))
        disposition = trimmed.mid(int(sizeof("content-disposition:")) - 1);
    }
    FakePlayer::Upload part;
    part.fieldName = QString::fromUtf8(dispositionParam(disposition, "name"));
    part.fileName = QString::fromUtf8(dispositionParam(disposition, "filename"));
    part.size = next - contentStart;
    // The view hashes the content in place, without copying a possibly large upload. It relies on
    // part.size being set just before.
    part.sha256 = QCryptographicHash::hash(QByteArrayView(body.constData() + contentStart, part.size),
                                           QCryptographicHash::Sha256)
                      .toHex();
    // A part without a file name is a plain form field, whose value is kept up to 4096 bytes. Of a
    // file just the size and the hash are kept.
    if (part.fileName.isEmpty())
      part.value = QString::fromUtf8(body.mid(contentStart, qMin<qsizetype>(part.size, 4096)));
    parts.append(part);
    // Skips the line break found with the delimiter, so pos again points at the "--" of the next
    // delimiter, as at the start of the loop.
    pos = next + 2;
  }
  return parts;
}

}  // namespace

FakePlayer::FakePlayer(QObject* parent)
    : QObject(parent),
      m_catalog(std::make_unique<FakeCatalog>()),
      m_media(std::make_unique<FakeMediaRoutes>()),
      m_vidlane(std::make_unique<FakeVidlane>()) {
  // Each state change of the playback comes back through this callback and goes out to all
  // clients, subject to the silence and delay settings in replyText().
  m_playback = new FakePlayback(
      *m_catalog, [this](const Json& frame) { broadcast(frame); }, this);
  Json bands = Json::array();
  for (int i = 0; i < 18; ++i) bands.push_back(1.1);
  // The shape that "geteq" reports and "seteq" replaces: a list of 18 band levels followed by two
  // further numbers.
  m_equalizer = Json::array({bands, 12.0, 12.0});
  // The session end is kept in seconds since the epoch and starts one hour from now. answerAdmin()
  // changes this object in place and sends it back whole.
  m_session = Json{{"onoff", false},
                   {"sessionofftime", QDateTime::currentSecsSinceEpoch() + 3600},
                   {"showhide", false},
                   {"sessionend", false}};
  m_flyingText = Json{
      {"isShow", false},
      {"animation", true},
      {"random_color", false},
      {"templates",
       Json::array({Json{{"name", "Welcome"}, {"text", "Welcome!"}, {"isShow", true}},
                    Json{{"name", "Happy hour"}, {"text", "Happy hour until 9 pm"}, {"isShow", false}},
                    Json{{"name", "Last call"}, {"text", "Last songs of the night"}, {"isShow", false}}})}};
  // The flags are switched on one by one in a single object, which initialAnswer() hands out for
  // "gas".
  m_featureMap = Json::object();
  for (const char* flag : {"ar", "va", "del", "ns", "ms", "ts", "fs", "tv", "km", "se", "cs"})
    m_featureMap[flag] = true;
  // The online-video values as a player keeps them: texts, changed by "update_yt".
  m_featureMap["rs"] = "1080p";
  m_featureMap["ys"] = "true";
  m_featureMap["sl"] = "en";
  m_featureMap["du"] =
      Json::array({Json{{"drive", "C:"}, {"percentage", 42.5}, {"used", "101 GB"}, {"total", "238 GB"}},
                   Json{{"drive", "D:"}, {"percentage", 91}, {"used", "1.7 TB"}, {"total", "1.8 TB"}}});
}

// Goes through initialAnswer(), so a map set with setInitialAnswer() is returned in place of the
// built-in one.
Json FakePlayer::featureMap() const { return initialAnswer(QStringLiteral("gas")); }

// stop() has to run while the members are intact, as it uses the playback, the client lists and
// both servers.
FakePlayer::~FakePlayer() { stop(); }

bool FakePlayer::setHost(const QString& host) {
  QHostAddress address;
  if (!address.setAddress(host.trimmed()) || !address.isLoopback()) {
    m_error = QStringLiteral(
                  "refusing to listen on %1: the fake player binds to loopback addresses only "
                  "(127.0.0.0/8 or ::1)")
                  .arg(host);
    return false;
  }
  m_host = address;
  return true;
}

// The port really bound while listening, otherwise the configured one, where 0 stands for a port
// still to be chosen.
quint16 FakePlayer::wsPort() const { return m_wsTcp ? m_wsTcp->serverPort() : m_wsPort; }

quint16 FakePlayer::webPort() const { return m_httpServer ? m_boundWebPort : m_webPort; }

QString FakePlayer::baseUrl() const {
  return QStringLiteral("http://%1:%2").arg(m_host.toString()).arg(webPort());
}

QString FakePlayer::wsUrl() const {
  return QStringLiteral("ws://%1:%2").arg(m_host.toString()).arg(wsPort());
}

// The web answer announces the WebSocket port as three base-36 characters, so a free port is only
// taken where that token can carry it (up to "zzz", 46655); the kernel's own pick may lie above.
bool FakePlayer::listenWs() {
  // A configured port is tried once and its failure reported; just port 0 leads to the search
  // below.
  if (m_wsPort != 0) return m_wsTcp->listen(m_host, m_wsPort);
  constexpr int kLowest = 20000;
  constexpr int kHighest = 46655;
  for (int attempt = 0; attempt < 200; ++attempt) {
    // The upper bound of bounded() is exclusive, hence the + 1. 46655 is 36 * 36 * 36 - 1, the
    // largest value of three base-36 digits. A port in use simply costs one of the 200 attempts.
    const auto port = quint16(QRandomGenerator::global()->bounded(kLowest, kHighest + 1));
    if (m_wsTcp->listen(m_host, port)) return true;
  }
  return false;
}

// Opens the WebSocket port first and the web port second. A failure of either one closes what was
// opened and leaves the reason in m_error, so the caller can try again. Calling it on a running
// player changes nothing and returns true.
bool FakePlayer::start() {
  if (isRunning()) return true;
  if (!m_host.isLoopback()) {
    m_error = QStringLiteral("refusing to listen on a non-loopback address");
    return false;
  }
  // A plain TCP server does the listening, and the WebSocket server below gets its sockets by hand
  // from adoptSocket(). That gap before the handshake is what makes it possible to refuse, delay
  // or hold a connection.
  m_wsTcp = new QTcpServer(this);
  if (!listenWs()) {
    m_error = QStringLiteral("WebSocket port %1 on %2: %3")
                  .arg(m_wsPort)
                  .arg(m_host.toString(), m_wsTcp->errorString());
    // At this point the TCP server is the one thing created, so deleting it restores the stopped
    // state without a call to stop().
    delete m_wsTcp;
    m_wsTcp = nullptr;
    return false;
  }
  connect(m_wsTcp, &QTcpServer::newConnection, this, &FakePlayer::onTcpConnection);
  m_wsServer = new QWebSocketServer(m_name, QWebSocketServer::NonSecureMode, this);
  connect(m_wsServer, &QWebSocketServer::newConnection, this, &FakePlayer::onWebSocket);

  m_httpServer = std::make_unique<QHttpServer>();
  // No routes are registered, so the handler for missing routes receives each request and
  // handleHttp() sees them all.
  m_httpServer->setMissingHandler(
      [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        handleHttp(request, std::move(responder));
      });
  m_boundWebPort = m_httpServer->listen(m_host, m_webPort);
  // QHttpServer reports a failed listen as port 0. stop() leaves m_error alone, so the message set
  // here outlives the clean-up.
  if (m_boundWebPort == 0) {
    m_error = QStringLiteral("web port %1 on %2 could not be bound").arg(m_webPort).arg(m_host.toString());
    stop();
    return false;
  }
  m_error.clear();
  qCInfo(lcFake).noquote() << "player" << m_name << "on" << wsUrl() << "and" << baseUrl()
                           << (m_legacy ? "(legacy)" : "");
  return true;
}

// Takes down all connections and both servers, and may be called on a player that is not running.
// Playback stops first, which halts its timer and with it the position messages.
void FakePlayer::stop() {
  m_playback->stopAll();
  for (QWebSocket* client : std::as_const(m_clients)) {
    // Cutting our own connections first keeps the disconnected handler from running during
    // abort(), where it would remove entries from the list this loop is walking.
    client->disconnect(this);
    client->abort();
    client->deleteLater();
  }
  m_clients.clear();
  m_clientIds.clear();
  for (QTcpSocket* socket : std::as_const(m_held)) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
  m_held.clear();
  // The pointers are set to null after deletion because wsPort(), adoptSocket() and the accept
  // loops test them.
  delete m_wsServer;
  m_wsServer = nullptr;
  delete m_wsTcp;
  m_wsTcp = nullptr;
  m_httpServer.reset();
  // With the server gone, webPort() falls back to the configured port.
  m_boundWebPort = 0;
}

void FakePlayer::setVersion(int number, const QString& code) {
  m_versionNo = number;
  m_versionCode = code;
}

// Lifting the pause hands over the waiting sockets at once, without the accept delay. Sockets that
// are not in the connected state are passed over.
void FakePlayer::setAcceptPaused(bool paused) {
  m_acceptPaused = paused;
  if (paused) return;
  // adoptSocket() removes each socket from m_held, so the loop has to walk a copy.
  const auto held = m_held;
  for (QTcpSocket* socket : held)
    if (socket->state() == QAbstractSocket::ConnectedState) adoptSocket(socket);
}

void FakePlayer::setPositionIntervalMs(int ms) { m_playback->setPositionIntervalMs(ms); }

// A key has either a JSON override or a raw one, never both: each setter removes the other kind,
// so the latest call decides.
void FakePlayer::setInitialAnswer(const QString& key, const Json& value) {
  m_rawOverrides.remove(key);
  m_answerOverrides.insert(key, value);
}

// The raw frame is sent as it stands, so it need not be valid JSON. An empty frame means that the
// request gets no answer at all.
void FakePlayer::setInitialAnswerRaw(const QString& key, const QString& frame) {
  m_answerOverrides.remove(key);
  m_rawOverrides.insert(key, frame);
}

void FakePlayer::clearInitialAnswers() {
  m_answerOverrides.clear();
  m_rawOverrides.clear();
}

QStringList FakePlayer::initialAnswerKeys() { return kInitialKeys; }

// Builds the answer to a state request from the live state, after looking for a JSON override. Raw
// overrides are not seen here, as answerInitial() deals with them earlier. An unknown key gives
// null.
Json FakePlayer::initialAnswer(const QString& key) const {
  if (const auto it = m_answerOverrides.constFind(key); it != m_answerOverrides.constEnd()) return *it;
  if (key == QLatin1String("chkadmin"))
    return false;  // the real answer compares the request's key, see answerInitial
  if (key == QLatin1String("sessioninfo")) return m_session;
  if (key == QLatin1String("gas")) return m_featureMap;
  if (key == QLatin1String("kb"))
    return Json::array(
        {Json{{"name", "ABC"},
              {"keys", Json::array({Json::array({"A", "B", "C", "D", "E", "F", "G", "H", "I"}),
                                    Json::array({"J", "K", "L", "M", "N", "O", "P", "Q", "R"}),
                                    Json::array({"S", "T", "U", "V", "W", "X", "Y", "Z", " "})})}},
         Json{{"name", "123"},
              {"keys", Json::array({Json::array({"1", "2", "3", "4", "5"}),
                                    Json::array({"6", "7", "8", "9", "0"})})}}});
  if (key == QLatin1String("getlibraries")) return m_catalog->librariesAnswer();
  if (key == QLatin1String("getplaylistcollection")) return m_catalog->collectionsAnswer();
  if (key == QLatin1String("getplaylistitems")) return m_playback->queueAnswer();
  if (key == QLatin1String("getfavoriteitems")) return m_catalog->favouritesAnswer();
  if (key == QLatin1String("geteq")) return m_equalizer;
  if (key == QLatin1String("getemojimsg"))
    // Each emoji [id, name, PNG as Base64] (16 by 16, one colour each); each message [id, text].
    return Json{
        {"emoji", Json::array({Json::array({1, "Sun",
                                            "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAIAAACQkWg2AAAAFklEQVR42mP4f4KB"
                                            "JMQwqmFUw/DVAADi58cQT0Tw3AAAAABJRU5ErkJggg=="}),
                               Json::array({2, "Heart",
                                            "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAIAAACQkWg2AAAAFklEQVR42mN4JhdA"
                                            "EmIY1TCqYfhqAABXl1QQh8U4VAAAAABJRU5ErkJggg=="}),
                               Json::array({3, "Wave",
                                            "iVBORw0KGgoAAAANSUhEUgAAABAAAAAQCAIAAACQkWg2AAAAFklEQVR42mPQ2PKf"
                                            "JMQwqmFUw/DVAACumtsQu++IBQAAAABJRU5ErkJggg=="})})},
        {"message", Json::array({Json::array({1, "Happy birthday!"}), Json::array({2, "Next song please"}),
                                 Json::array({3, "Welcome to the room"})})}};
  // ",," is the same text that dispatch() treats as the initial request for files.
  if (key == QLatin1String("getuserfiles")) return m_catalog->userFiles(QStringLiteral(",,"));
  if (key == QLatin1String("getnetworkfiles")) return m_catalog->networkFiles(QStringLiteral(",,"));
  if (key == QLatin1String("gettvshowfilev3")) return m_catalog->tvFilesAnswer();
  if (key == QLatin1String("flytxt")) return m_flyingText;
  return nullptr;
}

// Writes straight to the clients, past the silence and delay checks of replyText(), so a test can
// still send frames while the answers are switched off.
void FakePlayer::sendText(const QString& text) {
  for (QWebSocket* client : std::as_const(m_clients)) client->sendTextMessage(text);
}

void FakePlayer::sendJson(const Json& message) { sendText(QString::fromStdString(message.dump())); }

void FakePlayer::sendBinary(const QByteArray& data) {
  for (QWebSocket* client : std::as_const(m_clients)) client->sendBinaryMessage(data);
}

void FakePlayer::sendServerOff() { sendJson(Json{{"servermessage", "serveroff"}}); }

void FakePlayer::ensurePlaying() {
  // "play" toggles, so sending it to a player that is already playing would pause it. From "pause"
  // it resumes, and from "stop" it starts the current entry; with an empty queue the player
  // remains stopped.
  if (m_playback->playState() != QLatin1String("play")) m_playback->command(QStringLiteral("play"), Json());
}

void FakePlayer::closeClients(QWebSocketProtocol::CloseCode code, const QString& reason) {
  // Walks a copy, as the disconnected handler takes the client out of m_clients.
  const auto clients = m_clients;
  for (QWebSocket* client : clients) client->close(code, reason);
}

// abort() cuts the connection without a close frame, unlike closeClients(), which goes through the
// closing handshake. The copy is needed here for the same reason.
void FakePlayer::dropClients() {
  const auto clients = m_clients;
  for (QWebSocket* client : clients) client->abort();
}

// Simulates a player that hangs with its connections open. Once the small buffers are full, TCP
// stops accepting data and the client's writes pile up on its own side.
void FakePlayer::stopReading() {
  for (const QPointer<QTcpSocket>& socket : std::as_const(m_upgraded)) {
    if (!socket || socket->state() != QAbstractSocket::ConnectedState) continue;
    // Nobody takes the bytes out of the socket any more, and the socket takes only a few from the system.
    QObject::disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
    socket->setReadBufferSize(4096);
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
  }
  qCInfo(lcFake) << "stopped reading" << m_upgraded.size() << "connection(s)";
}

QStringList FakePlayer::receivedTextFrames() const {
  QStringList texts;
  for (const Frame& frame : m_frames)
    if (!frame.binary) texts.append(frame.text);
  return texts;
}

QList<QByteArray> FakePlayer::receivedBinaryFrames() const {
  QList<QByteArray> data;
  for (const Frame& frame : m_frames)
    if (frame.binary) data.append(frame.data);
  return data;
}

// Empties the frames, web requests and uploads; the list of removals is left as it is.
void FakePlayer::clearRecords() {
  m_frames.clear();
  m_http.clear();
  m_uploads.clear();
}

// 0 stands for a client that is not in the list, for example one that has already left.
int FakePlayer::clientId(const QWebSocket* client) const { return m_clientIds.value(client, 0); }

// Decides what happens to a new socket before its handshake: refuse it, hold it while accepting is
// paused, adopt it after a delay, or adopt it at once.
void FakePlayer::onTcpConnection() {
  while (m_wsTcp && m_wsTcp->hasPendingConnections()) {
    QTcpSocket* socket = m_wsTcp->nextPendingConnection();
    if (m_refuseUpgrade) {
      // Refused at once: the client's handshake fails without waiting for a time-out.
      socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      // Closes after the pending bytes have been written, so the 403 still reaches the client;
      // abort() would discard it.
      socket->disconnectFromHost();
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      continue;
    }
    // The socket is listed as held before anything else, and the handler below removes and frees
    // it if the client gives up while waiting.
    m_held.append(socket);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      m_held.removeAll(socket);
      socket->deleteLater();
    });
    if (m_acceptPaused) continue;  // the handshake is never answered: the client runs into its own time-out
    if (m_acceptDelayMs > 0) {
      // The socket is the context of the timer, so the call is dropped if the socket is deleted
      // first. The two conditions are checked again on firing: a pause may have begun in the
      // meantime, or setAcceptPaused() may already have adopted the socket.
      QTimer::singleShot(m_acceptDelayMs, socket, [this, socket] {
        if (m_held.contains(socket) && !m_acceptPaused) adoptSocket(socket);
      });
      continue;
    }
    adoptSocket(socket);
  }
}

// Hands a held socket to the WebSocket server, which takes ownership and performs the handshake; a
// finished one arrives in onWebSocket().
void FakePlayer::adoptSocket(QTcpSocket* socket) {
  m_held.removeAll(socket);
  // Our disconnected handler must go first, or it would also free a socket that now belongs to the
  // WebSocket server.
  socket->disconnect(this);
  // The entries are guarded pointers that turn null when their socket is deleted, so dead ones are
  // cleared out before a new one is added.
  m_upgraded.removeAll(nullptr);
  m_upgraded.append(socket);
  if (m_wsServer) m_wsServer->handleConnection(socket);
}

void FakePlayer::onWebSocket() {
  while (m_wsServer && m_wsServer->hasPendingConnections()) {
    QWebSocket* client = m_wsServer->nextPendingConnection();
    // A pending connection starts out owned by the server. As a child of the player its lifetime
    // no longer hangs on m_wsServer.
    client->setParent(this);
    // A frame or message above the limit of 16777216 bytes makes the socket close the connection
    // instead of collecting it in memory.
    client->setMaxAllowedIncomingMessageSize(kMaxIncomingBytes);
    client->setMaxAllowedIncomingFrameSize(kMaxIncomingBytes);
    // Ids count upwards and are not given out again, so the recorded frames of a client that
    // reconnects can be told apart.
    const int id = m_nextClientId++;
    m_clients.append(client);
    m_clientIds.insert(client, id);
    connect(client, &QWebSocket::textMessageReceived, this,
            [this, client](const QString& text) { onText(client, text); });
    connect(client, &QWebSocket::binaryMessageReceived, this, [this, client](const QByteArray& data) {
      // The first flag marks the frame as binary and the second as parsed, which does not apply to
      // raw data.
      m_frames.append(Frame{QDateTime::currentMSecsSinceEpoch(), clientId(client), true, false, {}, data});
      emit binaryFrameReceived(data);
    });
    connect(client, &QWebSocket::disconnected, this, [this, client] {
      // Whoever removes the client from the list does the clean-up; a repeated signal finds
      // nothing and returns.
      if (!m_clients.removeOne(client)) return;
      m_clientIds.remove(client);
      client->deleteLater();
      qCInfo(lcFake) << "client left," << m_clients.size() << "connected";
      // Emitted after the lists are updated, so a listener that asks for the clients no longer
      // sees this one.
      emit clientDisconnected();
    });
    qCInfo(lcFake) << "client" << id << "connected from" << client->peerAddress().toString();
    emit clientConnected();
  }
}

// Takes a text frame through its stages: record it, announce it, offer it to the hook, then carry
// out its commands. The record comes first, so frames that are unreadable, swallowed by the hook
// or received while the player is silent are in the list too.
void FakePlayer::onText(QWebSocket* client, const QString& text) {
  const std::optional<Json> parsed = fake::parseCommandText(text);
  m_frames.append(
      Frame{QDateTime::currentMSecsSinceEpoch(), clientId(client), false, parsed.has_value(), text, {}});
  emit textFrameReceived(text);
  // The hook gets a null pointer for text that could not be parsed. Returning true means it dealt
  // with the frame, and nothing more happens.
  if (m_hook && m_hook(text, parsed ? &*parsed : nullptr)) return;
  if (!parsed) {
    qCWarning(lcFake) << "unreadable frame of" << text.size() << "characters kept as raw text";
    return;
  }
  // The signal or the hook may have dropped this client, so its place in the list is checked
  // before anything is answered.
  if (!m_answering || !m_clients.contains(client)) return;
  QStringList keys;
  for (const auto& [key, value] : parsed->items()) {
    // A "get" names the state asked for, which is no secret: "get:gas".
    if (key == "get" && value.is_string())
      keys.append(QStringLiteral("get:") + textOf(value));
    else
      keys.append(QString::fromStdString(key));
  }
  // Only the command words: values may carry the admin key or a password.
  qCDebug(lcFake).noquote() << "command" << keys.join(QLatin1Char(','));
  // One message may carry several commands as keys. The exception is caught for each key, so a
  // value of the wrong type spoils one command and the remaining ones still run.
  for (const auto& [key, value] : parsed->items()) {
    try {
      dispatch(client, QString::fromStdString(key), value, *parsed);
    } catch (const std::exception& e) {
      qCWarning(lcFake) << "command" << QString::fromStdString(key) << "not handled:" << e.what();
    }
  }
}

// Answers one state request. A raw override wins, then a JSON override, then the live state.
void FakePlayer::answerInitial(QWebSocket* client, const QString& key, const Json& request) {
  if (const auto it = m_rawOverrides.constFind(key); it != m_rawOverrides.constEnd()) {
    if (!it->isEmpty()) replyText(client, *it);
    return;
  }
  Json value = initialAnswer(key);
  // The built-in answer says whether the request's value equals the admin key. An answer set by a
  // test is left alone, so a test can force either result.
  if (key == QLatin1String("chkadmin") && !m_answerOverrides.contains(key))
    value = request.is_string() && QString::fromStdString(request.get<std::string>()) == m_adminKey;
  reply(client, Json{{key.toStdString(), value}});
}

// Carries out one key of a message. "whole" is passed along because some commands have their
// arguments in neighbouring keys, such as "q", "index" or "adminkey". Commands that change the
// queue need no reply here: the playback pushes its own messages.
void FakePlayer::dispatch(QWebSocket* client, const QString& key, const Json& value, const Json& whole) {
  const QString text = textOf(value);
  if (key == QLatin1String("ping")) {
    if (m_answerPings) reply(client, Json{{"ping", "pong"}});
  } else if (key == QLatin1String("chkadmin") || key == QLatin1String("sessioninfo") ||
             key == QLatin1String("flytxt")) {
    answerInitial(client, key, value);
  } else if (key == QLatin1String("get")) {
    // Here the value names the state, so {"get": "gas"} is answered under the key "gas".
    if (kInitialKeys.contains(text))
      answerInitial(client, text, value);
    else
      qCDebug(lcFake) << "nothing to answer for get" << text;
  } else if (key == QLatin1String("getuserfiles") || key == QLatin1String("getnetworkfiles")) {
    // The plain ",," request takes the path that honours overrides; any other text goes directly
    // to the catalogue as a filter.
    if (text == QLatin1String(",,"))
      answerInitial(client, key, value);
    else if (key == QLatin1String("getuserfiles"))
      reply(client, Json{{"getuserfiles", m_catalog->userFiles(text)}});
    else
      reply(client, Json{{"getnetworkfiles", m_catalog->networkFiles(text)}});
  } else if (key == QLatin1String("send")) {
    if (value.is_object() && value.contains("cmd")) {
      const QString cmd = textOf(value["cmd"]);
      if (!m_playback->command(cmd, value.value("opt", Json())))
        qCDebug(lcFake) << "unknown player command" << cmd;
    }
  } else if (key == QLatin1String("addtoandplay") || key == QLatin1String("addtolist") ||
             key == QLatin1String("addtonext")) {
    // A key that the catalogue does not know is ignored without an answer.
    if (const auto* item = m_catalog->findItemByKey(text)) {
      if (key == QLatin1String("addtoandplay"))
        m_playback->playItem(*item);
      else
        m_playback->addToQueue(*item, key == QLatin1String("addtonext"));
    }
  } else if (key == QLatin1String("maddtlist")) {
    if (value.is_array())
      for (const Json& itemKey : value)
        if (const auto* item = m_catalog->findItemByKey(textOf(itemKey)))
          m_playback->addToQueue(*item, false);
  } else if (key == QLatin1String("addtolistbyartist")) {
    if (value.is_object() && value.contains("artists") && value["artists"].is_array()) {
      std::vector<int> ids;
      // An entry that cannot be read as a number becomes -1 and keeps its place in the list.
      for (const Json& id : value["artists"]) ids.push_back(intOf(id, -1));
      for (const auto& item : m_catalog->itemsOfArtists(textOf(value.value("tablename", Json(""))), ids))
        m_playback->addToQueue(item, false);
    }
  } else if (key == QLatin1String("pcplaynow") || key == QLatin1String("pcaddtolist") ||
             key == QLatin1String("pcaddtonext") || key == QLatin1String("collectionsaddtolist")) {
    addAddressedItems(key, value);
  } else if (key == QLatin1String("playlistplaynow")) {
    // An unreadable row becomes -1, which playRow() ignores.
    m_playback->playRow(intOf(value, -1));
  } else if (key == QLatin1String("removefromplaylist")) {
    // The row is the second field between underscores: "x_3" removes row 3. What stands before it
    // is not looked at.
    m_playback->removeRow(text.section(QLatin1Char('_'), 1, 1).toInt());
  } else if (key == QLatin1String("reorderplaylist")) {
    // The second field is the old row and the third the new one: "x_4_1" moves row 4 to row 1.
    m_playback->moveRow(text.section(QLatin1Char('_'), 1, 1).toInt(),
                        text.section(QLatin1Char('_'), 2, 2).toInt());
  } else if (key == QLatin1String("togglefavorite")) {
    bool ok = false;
    // The id comes first and the wanted state last: "1002_1" marks item 1002 as a favourite and
    // any other ending unmarks it. The new list goes to all clients, not just to the one that
    // asked.
    const int id = text.section(QLatin1Char('_'), 0, 0).toInt(&ok);
    if (ok && m_catalog->setFavourite(id, text.section(QLatin1Char('_'), -1) == QLatin1String("1")))
      broadcast(Json{{"getfavoriteitems", m_catalog->favouritesAnswer()}});
  } else if (key == QLatin1String("dbremovefiles")) {
    // The player drops the items from its database and answers nothing; the next page shows it.
    Removal removal;
    if (value.is_object() && value.contains("data") && value["data"].is_array()) {
      for (const Json& itemKey : value["data"]) {
        removal.keys.append(textOf(itemKey));
        m_catalog->removeItem(textOf(itemKey));
      }
    }
    if (value.is_object() && value.contains("delete_physical"))
      removal.deletePhysical = intOf(value["delete_physical"], -1);
    // The removal is recorded even if the request held no usable list of keys, so a test can see
    // that it arrived.
    m_removals.append(removal);
  } else if (key == QLatin1String("getlibraryitemsv207")) {
    reply(client,
          Json{{"getlibraryitemsv207", m_catalog->itemsPage(text, whole.value("q", Json::object()))}});
  } else if (key == QLatin1String("artists")) {
    reply(client, Json{{"artists", m_catalog->artistsPage(value)}});
  } else if (key == QLatin1String("getcollectionitems")) {
    reply(client, Json{{"getcollectionitems", m_catalog->collectionItems(text)}});
  } else if (key == QLatin1String("gettvshowitemsv3")) {
    // Anything but an array counts as no arguments, and each missing argument is passed on as an
    // empty text.
    const Json args = value.is_array() ? value : Json::array();
    reply(client, Json{{"gettvshowitemsv3",
                        m_catalog->tvChannels(args.size() > 0 ? textOf(args[0]) : QString(),
                                              args.size() > 1 ? textOf(args[1]) : QString(),
                                              args.size() > 2 ? textOf(args[2]) : QString(), baseUrl())}});
  } else if (key == QLatin1String("gettvshowfiles")) {
    reply(client, Json{{"gettvshowfilev3", m_catalog->tvFilesAnswer()}});
  } else if (FakeVidlane::handles(key)) {
    // A single command can yield several messages, each with its own delay. The last argument
    // tells whether the value is the admin key.
    for (const FakeVidlane::Answer& a : m_vidlane->answer(key, value, baseUrl(), text == m_adminKey)) {
      if (a.delayMs <= 0) {
        reply(client, a.message);
        continue;
      }
      // The client may leave before the timer fires. The guarded pointer covers deletion, and the
      // list check covers a client that has disconnected but is not deleted yet.
      QPointer<QWebSocket> target(client);
      QTimer::singleShot(a.delayMs, this, [this, target, message = a.message] {
        if (target && m_clients.contains(target.data())) reply(target, message);
      });
    }
  } else if (key == QLatin1String("seteq")) {
    // A full set of values is stored without a reply, while the two presets are answered with the
    // resulting levels.
    if (value.is_array() && value.size() >= 3) {
      m_equalizer = value;
    } else if (value == "seteqkaraoke" || value == "seteqreset") {
      // A preset: the player's own band levels, reported back like a "geteq" answer.
      const bool karaoke = value == "seteqkaraoke";
      Json bands = Json::array();
      // The karaoke preset gives bands 0 to 5 the level 14, bands 6 to 11 the level 8 and bands 12
      // to 17 the level 12; the reset gives all of them 10.
      for (int i = 0; i < 18; ++i) bands.push_back(karaoke ? double(i < 6 ? 14 : i < 12 ? 8 : 12) : 10.0);
      m_equalizer = Json::array({bands, 12.0, 12.0});
      reply(client, Json{{"geteq", m_equalizer}});
    }
  } else if (key == QLatin1String("action")) {
    answerAction(client, whole);
  } else if (answerAdmin(client, key, value, whole)) {
  } else if (kInitialKeys.contains(key) || key == QLatin1String("q")) {
    // "q" rides along with "get" and "getlibraryitemsv207".
  } else {
    qCDebug(lcFake) << "recorded only:" << key;
  }
}

// Items named by their path and title rather than by a library key: a device player's "pcplaynow" [path,
// title], "pcaddtolist" / "pcaddtonext" [[path, title]], and a collection's rows [title, path, ...] under
// "collectionsaddtolist" (clear mode 1 replaces the queue and plays it). Each answers with the new queue.
void FakePlayer::addAddressedItems(const QString& key, const Json& value) {
  const auto item = [this](const Json& path, const Json& title) {
    FakeCatalog::Item made;
    // Such items have no library id, so they are numbered from 90001 upwards by a counter that
    // also runs across calls. Their real length is unknown, and a fixed 180 seconds lets tick()
    // play them through.
    made.id = ++m_addressedItems + 90000;
    made.title = textOf(title);
    made.path = textOf(path);
    made.lengthSeconds = 180;
    return made;
  };
  if (key == QLatin1String("pcplaynow")) {
    // This command has path and title side by side in one array; anything shorter is ignored.
    if (value.is_array() && value.size() >= 2) m_playback->playItem(item(value[0], value[1]));
  } else if (key == QLatin1String("collectionsaddtolist")) {
    if (!value.is_object() || !value.contains("items") || !value["items"].is_array()) return;
    std::vector<FakeCatalog::Item> items;
    for (const Json& row : value["items"])
      if (row.is_array() && row.size() >= 2) items.push_back(item(row[1], row[0]));
    // The rows carry the title first, which is why the two arguments were swapped above. Passing
    // them as one list means a single queue message, and in clear mode 1 a single start of
    // playback.
    m_playback->addItems(items, intOf(value.value("clearmode", Json(0)), 0) == 1);
  } else if (value.is_array()) {
    for (const Json& entry : value)
      if (entry.is_array() && entry.size() >= 2)
        m_playback->addToQueue(item(entry[0], entry[1]), key == QLatin1String("pcaddtonext"));
  }
}

void FakePlayer::setCatalogSize(int itemsPerLibrary, int artistsPerLibrary) {
  m_catalog->setSize(itemsPerLibrary, artistsPerLibrary);
}

// Handles the session timer and flying text commands. It returns true for each key of these two
// groups, even when the request is refused, so dispatch() does not try it further; false means the
// key belongs elsewhere.
bool FakePlayer::answerAdmin(QWebSocket* client, const QString& key, const Json& value, const Json& whole) {
  static const QStringList sessionKeys{"sessiontimeronoff", "showhidesessiontime", "sessiononend",
                                       "sessionplus", "sessionset"};
  static const QStringList flyKeys{"flytxtrcolor", "flytxtanimation", "flytxtislive", "flytxtchecked",
                                   "flytxtsave"};
  if (!sessionKeys.contains(key) && !flyKeys.contains(key)) return false;
  // The key sits inside the value ("sessiontimeronoff", "sessionplus", ...), beside the command word
  // ("flytxtrcolor", ...) or is the value itself ("flytxtsave"); "sessiononend" carries none.
  QString adminKey;
  if (value.is_object() && value.contains("adminkey"))
    adminKey = textOf(value["adminkey"]);
  else if (whole.contains("adminkey"))
    adminKey = textOf(whole["adminkey"]);
  else if (key == QLatin1String("flytxtsave"))
    adminKey = textOf(value);
  // A wrong or missing key is met with silence: the state stays as it was and the client gets no
  // error message.
  if (key != QLatin1String("sessiononend") && adminKey != m_adminKey) {
    qCDebug(lcFake) << "refused without the admin key:" << key;
    return true;
  }
  // Turns [hours, minutes] into minutes: [1, 30] gives 90. Any other shape counts as 0.
  const auto minutesOf = [](const Json& time) -> qint64 {
    if (!time.is_array() || time.size() != 2) return 0;
    return qint64(intOf(time[0], 0)) * 60 + intOf(time[1], 0);
  };
  if (key == QLatin1String("sessiontimeronoff")) {
    // value() throws if the command's value is not an object; onText() catches that and logs it.
    m_session["onoff"] = textOf(value.value("onoff", Json(""))) == QLatin1String("true");
  } else if (key == QLatin1String("showhidesessiontime")) {
    m_session["showhide"] = textOf(value.value("showhide", Json(""))) == QLatin1String("true");
  } else if (key == QLatin1String("sessiononend")) {
    m_session["sessionend"] = textOf(value) == QLatin1String("end");
  } else if (key == QLatin1String("sessionplus")) {
    // Extends the present end by the given time, so [0, 30] adds 1800 seconds, whereas
    // "sessionset" below counts from now and also clears the ended mark.
    m_session["sessionofftime"] =
        m_session["sessionofftime"].get<qint64>() + 60 * minutesOf(value.value("time", Json()));
  } else if (key == QLatin1String("sessionset")) {
    m_session["sessionofftime"] =
        QDateTime::currentSecsSinceEpoch() + 60 * minutesOf(value.value("time", Json()));
    m_session["sessionend"] = false;
  } else if (key == QLatin1String("flytxtrcolor")) {
    m_flyingText["random_color"] = textOf(value) == QLatin1String("1");
  } else if (key == QLatin1String("flytxtanimation")) {
    m_flyingText["animation"] = textOf(value) == QLatin1String("1");
  } else if (key == QLatin1String("flytxtislive")) {
    m_flyingText["isShow"] = textOf(value) == QLatin1String("1");
  } else if (key == QLatin1String("flytxtchecked")) {
    // The position of the template comes from the neighbouring key "index". A missing one becomes
    // -1 and fails the range check, so no template is changed.
    const int index = intOf(whole.value("index", Json(-1)), -1);
    Json& templates = m_flyingText["templates"];
    if (templates.is_array() && index >= 0 && index < int(templates.size()) &&
        templates[size_t(index)].is_object())
      templates[size_t(index)]["isShow"] = textOf(value) == QLatin1String("1");
  }
  // The whole state goes back, not just the changed value, and just to the client that asked.
  // "flytxtsave" changes nothing above and simply gets the present state.
  if (sessionKeys.contains(key))
    reply(client, Json{{"sessioninfo", m_session}});
  else
    reply(client, Json{{"flytxt", m_flyingText}});
  return true;
}

// Handles messages of the form {"action": ...}, whose arguments are neighbouring keys in the same
// object. An action listed in m_silentActions is neither carried out nor answered, and an unknown
// one gets no reply.
void FakePlayer::answerAction(QWebSocket* client, const Json& request) {
  const QString action = textOf(request.value("action", Json("")));
  if (m_silentActions.contains(action)) {
    qCDebug(lcFake) << "left unanswered:" << action;
    return;
  }
  // The payload is built when the lambda is called, so after "set_audio_device" it already names
  // the new device.
  const auto devicesPayload = [this] {
    return Json{
        {"audio_devices_payload",
         Json{{"current_output_device", m_audioDevice.toStdString()},
              {"audio_output_devices", Json::array({Json{{"label", "Automatic"}, {"value", "auto"}},
                                                    Json{{"label", "Speakers"}, {"value", "speakers"}},
                                                    Json{{"label", "HDMI Output"}, {"value", "hdmi"}}})}}}};
  };
  if (action == QLatin1String("update_yt")) {
    // The map the player answers "gas" with from now on (a test's own map, when it set one).
    Json& map = m_answerOverrides.contains(QStringLiteral("gas")) ? m_answerOverrides[QStringLiteral("gas")]
                                                                  : m_featureMap;
    // Just these three values can be changed, and they are stored as text. The client gets no
    // reply and sees them with its next "gas" request.
    for (const char* key : {"rs", "ys", "sl"})
      if (request.contains(key) && map.is_object()) map[key] = textOf(request[key]).toStdString();
  } else if (action == QLatin1String("get_audio_devices")) {
    reply(client, devicesPayload());
  } else if (action == QLatin1String("set_audio_device")) {
    m_audioDevice = textOf(request.value("device_value", Json("auto")));
    reply(client, devicesPayload());
  } else if (action == QLatin1String("scan")) {
    Json scan{{"networks", Json::array({"RoomNet", "RoomNet-5G", "Guest"})}};
    // The field is left out until a network has been joined, instead of being sent empty.
    if (!m_wifiConnected.isEmpty()) scan["connected_ssid"] = m_wifiConnected.toStdString();
    reply(client, Json{{"wifi_scan", scan}});
  } else if (action == QLatin1String("connect")) {
    const std::string ssid = textOf(request.value("ssid", Json(""))).toStdString();
    // A failure text set in advance makes each attempt to join fail with it, and an earlier
    // connection stays recorded.
    if (!m_wifiJoinFailure.isEmpty()) {
      reply(client,
            Json{{"wifi_connect",
                  Json{{"status", "failed"}, {"ssid", ssid}, {"message", m_wifiJoinFailure.toStdString()}}}});
      return;
    }
    m_wifiConnected = QString::fromStdString(ssid);
    reply(client,
          Json{{"wifi_connect", Json{{"status", "success"}, {"ssid", ssid}, {"message", "Connected"}}}});
  }
}

void FakePlayer::reply(QWebSocket* client, const Json& message) {
  // Bytes that are not valid UTF-8 are replaced in the output; the default setting of dump() would
  // throw on them. The -1 keeps the message on one line.
  replyText(client, QString::fromStdString(message.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

// The common exit for replies and broadcasts, where the silence and delay settings apply.
void FakePlayer::replyText(QWebSocket* client, const QString& text) {
  if (!m_answering) return;
  if (m_answerDelayMs > 0) {
    QPointer<QWebSocket> target(client);
    QTimer::singleShot(m_answerDelayMs, this, [this, target, text] {
      // Silence is checked again when the delay is over, so an answer still waiting when the
      // player falls silent is not sent.
      if (target && m_answering && m_clients.contains(target.data())) target->sendTextMessage(text);
    });
    return;
  }
  client->sendTextMessage(text);
}

// The message is turned into text once for all clients. The loop walks a copy, so a client that
// leaves during the sending does not disturb it.
void FakePlayer::broadcast(const Json& message) {
  const QString text = QString::fromStdString(message.dump(-1, ' ', false, Json::error_handler_t::replace));
  const auto clients = m_clients;
  for (QWebSocket* client : clients) replyText(client, text);
}

// Answers and records one web request. The media routes are asked first, so their configured
// failures and redirects take effect before the normal answers below; a path that no branch takes
// keeps the initial 404.
void FakePlayer::handleHttp(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
  const QString method = methodName(request.method());
  const QString path = request.url().path();
  const QByteArray body = request.body();

  QHttpServerResponse response(Status::NotFound);
  bool hold = false;
  if (auto media = m_media->answer(request, &hold)) {
    response = std::move(*media);
  } else if (hold) {
    // The responder is moved away here, so the method has to return before the common write at its
    // end. The request is recorded all the same, without a status because no answer went out.
    m_media->hold(std::move(responder));
    HttpRecord held;
    held.atMs = QDateTime::currentMSecsSinceEpoch();
    held.method = method;
    held.path = path;
    held.bodySize = body.size();
    m_http.append(held);
    emit httpRequest(method, path);
    return;
  } else if (path.startsWith(QLatin1String("/ytthumb/"))) {
    if (const auto picture = FakeVidlane::thumbnail(path))
      response = QHttpServerResponse(QByteArrayLiteral("image/jpeg"), *picture);
  } else if (path == QLatin1String("/api/info") && method == QLatin1String("GET")) {
    // A legacy player keeps the 404 here, as if it did not have this address.
    if (!m_legacy) {
      response = jsonResponse(Json{{"product", "korvane"},
                                   {"name", m_name.toStdString()},
                                   {"versionNo", m_versionNo},
                                   {"versionCode", m_versionCode.toStdString()},
                                   {"wsPort", wsPort()}});
      // The port goes out twice, as a plain number in the body and as a short token in this
      // header.
      response.setHeader("X-WS-Port", fake::portToken(wsPort()).toUtf8());
      response.setHeader("X-Server-Version-No", QByteArray::number(m_versionNo));
      response.setHeader("X-Server-Version-Code", m_versionCode.toUtf8());
    }
  } else if (path == QLatin1String("/remoteapp") || path == QLatin1String("/remoteapp/")) {
    response = QHttpServerResponse(QByteArrayLiteral("text/html"),
                                   QByteArrayLiteral("<html><body>korvane remote app</body></html>"));
  } else if (path == QLatin1String("/play_video") && method == QLatin1String("POST")) {
    // Parsing without exceptions turns a broken body into a value that is not an object, so it
    // gets 400 like a missing path. The password is checked after that, and a wrong one gives 403.
    const Json payload = Json::parse(body.toStdString(), nullptr, false);
    if (!payload.is_object() || !payload.contains("file_path") || !payload["file_path"].is_string()) {
      response = jsonResponse(Json{{"status", "error"}, {"message", "Bad request"}}, Status::BadRequest);
    } else if (textOf(payload.value("password", Json(""))) != m_tvPassword) {
      response = jsonResponse(Json{{"status", "error"}, {"message", "Wrong password"}}, Status::Forbidden);
    } else {
      // The file name is what follows the last slash or backslash, percent-encoded: "C:\Music\a
      // b.mp4" leads to "/media/a%20b.mp4", which the media routes then serve.
      const QString file = textOf(payload["file_path"]);
      const QString url = baseUrl() + QStringLiteral("/media/") +
                          QString::fromUtf8(QUrl::toPercentEncoding(
                              file.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1)));
      response = jsonResponse(Json{{"status", "success"}, {"file_url", url.toStdString()}});
    }
  } else if (path == QLatin1String("/upload") && method == QLatin1String("POST")) {
    const QList<Upload> parts = parseMultipart(headerOf(request, "content-type"), body);
    bool hasFile = false;
    for (const Upload& part : parts) {
      // All parts are recorded, plain form fields included, whatever answer is configured. Just a
      // normal upload also adds its files to the catalogue.
      m_uploads.append(part);
      if (!part.fileName.isEmpty()) {
        hasFile = true;
        if (m_uploadAnswer == UploadAnswer::Normal) m_catalog->addUserFile(part.fileName);
      }
    }
    response = hasFile ? jsonResponse(Json{{"status", "success"}})
                       : jsonResponse(Json{{"status", "error"}, {"message", "No file"}}, Status::BadRequest);
    // The configured failure replaces the answer chosen above, with or without a file in the
    // request.
    if (m_uploadAnswer == UploadAnswer::Status500)
      response =
          jsonResponse(Json{{"status", "error"}, {"message", "Disk full"}}, Status::InternalServerError);
    // The parts are already recorded at this point, so a test can check what was sent although the
    // client never hears back.
    if (m_uploadAnswer == UploadAnswer::Never) {
      m_media->hold(std::move(responder));
      HttpRecord held;
      held.atMs = QDateTime::currentMSecsSinceEpoch();
      held.method = method;
      held.path = path;
      held.headers = request.headers();
      held.bodySize = body.size();
      m_http.append(held);
      emit httpRequest(method, path);
      return;
    }
  } else if (path == QLatin1String("/video_page") && method == QLatin1String("GET")) {
    // The password arrives percent-encoded in the address and has to be fully decoded before the
    // comparison.
    const QString password =
        QUrlQuery(request.url()).queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
    // The link in the page leads to another loopback address on the same port, so following it
    // leaves the player's host without leaving the machine.
    if (password == m_tvPassword)
      response = QHttpServerResponse(
          QByteArrayLiteral("text/html"),
          QStringLiteral("<html><head><title>%1 TV</title></head><body><h1>%1</h1>"
                         "<p>korvane TV mode</p><a id=\"away\" href=\"http://127.0.0.2:%2/"
                         "elsewhere\">elsewhere</a></body></html>")
              .arg(m_name.toHtmlEscaped())
              .arg(webPort())
              .toUtf8());
    else
      response =
          QHttpServerResponse(QByteArrayLiteral("text/html"),
                              QByteArrayLiteral("<html><body>Forbidden</body></html>"), Status::Forbidden);
  } else if (path.startsWith(QLatin1String("/media/")) && method == QLatin1String("GET")) {
    // A stand-in body: enough for a client to see the address answer, not a real video.
    response = QHttpServerResponse(QByteArrayLiteral("application/octet-stream"), QByteArray(1024, '\0'));
  }

  HttpRecord record;
  record.atMs = QDateTime::currentMSecsSinceEpoch();
  record.method = method;
  record.path = path;
  record.query = request.url().query();
  record.headers = request.headers();
  record.bodySize = body.size();
  // The status is read before write(), and the record is stored before the signal below, so a
  // listener finds the request it is told about at the end of the list.
  record.status = static_cast<int>(response.statusCode());
  m_http.append(record);
  response.write(std::move(responder));
  emit httpRequest(method, path);
}
