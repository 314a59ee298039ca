#include "fake_upload_peer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

// One request after another on a connection that stays open (as a player's web server keeps it), so a
// client may send its next request on it.
struct FakeUploadPeer::Connection {
  QByteArray head;
  qint64 left = -1;  // body bytes still to come; -1 while the head is read
  qint64 readTotal = 0;
  int request = -1;      // index into m_requests
  bool waiting = false;  // a slice was read; the next one waits for the gap
  bool done = false;     // answered or reset: nothing more is read for this request
};

FakeUploadPeer::FakeUploadPeer(QObject* parent) : QObject(parent) {}

FakeUploadPeer::~FakeUploadPeer() = default;

bool FakeUploadPeer::start() {
  if (m_server) return true;
  m_server = new QTcpServer(this);
  if (!m_server->listen(QHostAddress(QHostAddress::LocalHost), 0)) return false;
  connect(m_server, &QTcpServer::newConnection, this, &FakeUploadPeer::onConnection);
  return true;
}

quint16 FakeUploadPeer::port() const { return m_server ? m_server->serverPort() : 0; }

void FakeUploadPeer::onConnection() {
  while (QTcpSocket* socket = m_server->nextPendingConnection()) {
    socket->setParent(this);
    auto connection = std::make_shared<Connection>();
    if (m_behaviour.readSliceBytes > 0) {
      // Neither the kernel nor the socket's own buffer holds much more than a slice, so the sender waits
      // for every read.
      socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption,
                              int(m_behaviour.readSliceBytes));
      socket->setReadBufferSize(m_behaviour.readSliceBytes);
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
      if (!connection->waiting) readSome(socket, connection);
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void FakeUploadPeer::readSome(QTcpSocket* socket, const std::shared_ptr<Connection>& connection) {
  const qint64 slice = m_behaviour.readSliceBytes > 0 ? m_behaviour.readSliceBytes : qint64(1) << 40;
  qint64 budget = slice;
  while (budget > 0 && socket->bytesAvailable() > 0 && !connection->done) {
    if (connection->left < 0) {
      connection->head += socket->read(qMin<qint64>(budget, 4096));
      budget -= 4096;
      const qsizetype end = connection->head.indexOf("\r\n\r\n");
      if (end < 0) continue;
      Request request;
      request.head = connection->head.left(end);
      for (const QByteArray& line : request.head.split('\n'))
        if (line.toLower().startsWith("content-length:"))
          request.contentLength = line.mid(15).trimmed().toLongLong();
      const qint64 early = connection->head.size() - (end + 4);
      request.bodyRead = early;
      connection->readTotal += connection->head.size();
      connection->head.clear();
      connection->left = qMax<qint64>(0, request.contentLength) - early;
      connection->request = int(m_requests.size());
      m_requests.append(request);
      emit requestSeen();
    } else {
      const qint64 got = socket->skip(qMin(budget, qMin(connection->left, socket->bytesAvailable())));
      if (got <= 0) break;
      budget -= got;
      connection->left -= got;
      connection->readTotal += got;
      m_requests[connection->request].bodyRead += got;
    }
    if (m_behaviour.resetAfterBytes >= 0 && connection->readTotal >= m_behaviour.resetAfterBytes) {
      connection->done = true;
      resetSocket(socket);
      return;
    }
    if (connection->left == 0) {
      connection->done = true;
      QPointer<QTcpSocket> guard(socket);
      QTimer::singleShot(m_behaviour.answerDelayMs, this, [this, guard, connection] {
        if (guard) answer(guard, connection);
      });
      return;
    }
  }
  // After a slice, the gap; with nothing read, the next bytes to come wake it.
  if (m_behaviour.readGapMs > 0 && budget < slice && !connection->done) {
    connection->waiting = true;
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(m_behaviour.readGapMs, this, [this, guard, connection] {
      if (!guard) return;
      connection->waiting = false;
      readSome(guard, connection);
    });
  }
}

void FakeUploadPeer::answer(QTcpSocket* socket, const std::shared_ptr<Connection>& connection) {
  const int status = m_behaviour.status;
  if (status == 0) return resetSocket(socket);
  const QByteArray body = status == 200 ? QByteArrayLiteral("{\"status\":\"success\"}")
                                        : QByteArrayLiteral("{\"status\":\"error\"}");
  socket->write("HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") +
                "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\n\r\n" + body);
  m_requests[connection->request].answered = true;
  // Ready for the next request on the same connection.
  connection->left = -1;
  connection->readTotal = 0;
  connection->done = false;
  emit answered(status);
  if (socket->bytesAvailable() > 0) readSome(socket, connection);
}

void FakeUploadPeer::resetSocket(QTcpSocket* socket) {
  // A zero linger time makes the close a reset.
  const linger hard{1, 0};
  ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  socket->abort();
  socket->deleteLater();
  emit reset();
}
