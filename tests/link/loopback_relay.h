#pragma once

// A TCP relay on 127.0.0.1 in front of the fake player: it passes bytes both ways; stall() stops reading
// what the remote sends, so that the remote's writes pile up in its own socket; drop() ends every
// connection at once without a close frame, as a player that vanishes does; resume() reads again.
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace korvane::testing {

class LoopbackRelay final : public QObject {
 public:
  explicit LoopbackRelay(quint16 targetPort) : m_targetPort(targetPort) {
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* remote = m_server.nextPendingConnection()) adopt(remote);
    });
  }

  bool listen() { return m_server.listen(QHostAddress::LocalHost, 0); }
  [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

  void stall() {
    m_stalled = true;
    for (const Pair& pair : std::as_const(m_pairs)) {
      // Nothing more is taken into the socket's buffer; the system's buffers fill and then the remote's.
      if (pair.remote) pair.remote->setReadBufferSize(1);
    }
  }

  // Reading goes on: what the remote's socket kept flows to the player again.
  void resume() {
    m_stalled = false;
    for (const Pair& pair : std::as_const(m_pairs)) {
      if (!pair.remote || !pair.player) continue;
      pair.remote->setReadBufferSize(0);
      pair.player->write(pair.remote->readAll());
    }
  }

  void drop() {
    m_stalled = false;
    const auto pairs = m_pairs;
    m_pairs.clear();
    for (const Pair& pair : pairs) {
      for (QTcpSocket* socket : {pair.remote.data(), pair.player.data()}) {
        if (!socket) continue;
        socket->abort();
        socket->deleteLater();
      }
    }
  }

 private:
  struct Pair {
    QPointer<QTcpSocket> remote;
    QPointer<QTcpSocket> player;
  };

  void adopt(QTcpSocket* remote) {
    auto* player = new QTcpSocket(this);
    remote->setParent(this);
    m_pairs.append(Pair{remote, player});
    connect(remote, &QTcpSocket::readyRead, this, [this, remote, player] {
      if (!m_stalled) player->write(remote->readAll());
    });
    connect(player, &QTcpSocket::readyRead, this, [remote, player] { remote->write(player->readAll()); });
    for (QTcpSocket* side : {remote, player}) {
      connect(side, &QTcpSocket::disconnected, this, [remote, player] {
        remote->disconnectFromHost();
        player->disconnectFromHost();
      });
    }
    player->connectToHost(QHostAddress::LocalHost, m_targetPort);
  }

  quint16 m_targetPort;
  QTcpServer m_server;
  QList<Pair> m_pairs;
  bool m_stalled = false;
};

}  // namespace korvane::testing
