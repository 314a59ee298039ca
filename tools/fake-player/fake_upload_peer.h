#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>

#include <memory>

class QTcpServer;
class QTcpSocket;

// The player's "/upload" as a player on a busy or failing computer serves it, over a plain socket so that
// the reading itself can be slow: it takes one HTTP request per connection, reads its body in slices with
// a gap between them (the kernel's receive window stays small, so the sender really waits), answers late,
// or resets the connection part-way. Listens on 127.0.0.1 only.
class FakeUploadPeer final : public QObject {
  Q_OBJECT
 public:
  struct Behaviour {
    // The answer's status; 0: the connection is reset instead.
    int status = 200;
    // After the whole body is read, the answer waits this long.
    int answerDelayMs = 0;
    // Reads at most this much, then waits readGapMs before reading on (0: reads as it comes).
    qint64 readSliceBytes = 0;
    int readGapMs = 0;
    // Resets the connection (RST, not a close) once this many bytes of the request are read (-1: never).
    qint64 resetAfterBytes = -1;
  };

  struct Request {
    QByteArray head;      // request line and headers
    qint64 bodyRead = 0;  // bytes of the body read before the answer or the reset
    qint64 contentLength = -1;
    bool answered = false;
  };

  explicit FakeUploadPeer(QObject* parent = nullptr);
  ~FakeUploadPeer() override;

  bool start();
  [[nodiscard]] quint16 port() const;
  void setBehaviour(const Behaviour& behaviour) { m_behaviour = behaviour; }

  // Every request head seen, in arrival order (a client that sends a request again shows twice).
  [[nodiscard]] const QList<Request>& requests() const { return m_requests; }

 signals:
  void requestSeen();
  void answered(int status);
  void reset();

 private:
  struct Connection;
  void onConnection();
  void readSome(QTcpSocket* socket, const std::shared_ptr<Connection>& connection);
  void answer(QTcpSocket* socket, const std::shared_ptr<Connection>& connection);
  void resetSocket(QTcpSocket* socket);

  QTcpServer* m_server = nullptr;
  Behaviour m_behaviour;
  QList<Request> m_requests;
};
