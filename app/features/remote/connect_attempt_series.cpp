/*
 * Drives one connect attempt at a time with a single timer and a single pending socket. wait()
 * stores what is waited on and the step to run, and open() uses it as the readiness limit.
 * Whichever of connection, error, close or time-out comes first shuts off the others, so they can
 * no longer report. That depends on the socket's signals being connected with this object as
 * receiver.
 */
#include "features/remote/connect_attempt_series.h"

#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace korvane {

namespace {
// The largest frame and message the link takes from a player; anything larger closes the channel.
constexpr qint64 kMaxIncomingBytes = 64 * 1024 * 1024;
}  // namespace

ConnectAttemptSeries::ConnectAttemptSeries(bool silent, int generation, std::function<void()> done,
                                           QObject* parent)
    : QObject(parent),
      m_silent(silent),
      m_generation(generation),
      m_done(std::move(done)),
      m_timer(new QTimer(this)) {
  m_timer->setSingleShot(true);
  connect(m_timer, &QTimer::timeout, this, [this] {
    m_waiting = Waiting::Nothing;
    // The step is moved out before it runs, because it may call wait() and store a new one.
    if (auto step = std::exchange(m_step, {})) step();
  });
}

ConnectAttemptSeries::~ConnectAttemptSeries() { dropSocket(); }

void ConnectAttemptSeries::wait(Waiting what, int ms, std::function<void()> step) {
  m_waiting = what;
  m_step = std::move(step);
  m_timer->start(ms);
}

void ConnectAttemptSeries::open(const QUrl& url, int readyTimeoutMs, std::function<void()> ready,
                                std::function<void(const ConnectError&)> failed) {
  dropSocket();
  auto* socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  socket->setMaxAllowedIncomingFrameSize(kMaxIncomingBytes);
  socket->setMaxAllowedIncomingMessageSize(kMaxIncomingBytes);
  m_socket = socket;
  // Everything is cleared before failed runs, so failed may start the next wait() or open() at
  // once.
  auto fail = [this, failed = std::move(failed)](const ConnectError& error) {
    m_timer->stop();
    m_step = {};
    m_waiting = Waiting::Nothing;
    dropSocket();
    failed(error);
  };
  wait(Waiting::Readiness, readyTimeoutMs, [fail] {
    fail({QStringLiteral("TimeoutException after 0:00:02.000000: Future not completed"), true});
  });
  connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
          [fail, socket](QAbstractSocket::SocketError) {
            fail({socket->errorString(), false});
          });
  connect(socket, &QWebSocket::disconnected, this, [fail] {
    fail({QStringLiteral("WebSocket closed before it was ready"), false});
  });
  connect(socket, &QWebSocket::connected, this, [this, socket, ready = std::move(ready)] {
    m_timer->stop();
    m_step = {};
    m_waiting = Waiting::Nothing;
    // From here on a late error or close must not reach fail.
    socket->disconnect(this);
    ready();
  });
  socket->open(url);
}

QWebSocket* ConnectAttemptSeries::takeSocket(QObject* newParent) {
  QWebSocket* socket = m_socket;
  m_socket = nullptr;
  if (socket) {
    socket->disconnect(this);
    socket->setParent(newParent);
  }
  return socket;
}

ConnectAttemptSeries::Waiting ConnectAttemptSeries::abandon() {
  const Waiting was = m_waiting;
  m_waiting = Waiting::Nothing;
  m_timer->stop();
  m_step = {};
  dropSocket();
  m_done = {};
  return was;
}

void ConnectAttemptSeries::dropSocket() {
  QWebSocket* socket = m_socket;
  m_socket = nullptr;
  if (!socket) return;
  // Disconnecting comes first, since abort() can emit disconnected and so re-enter fail. The
  // deletion is deferred because this may run inside one of the socket's own signals.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

}  // namespace korvane
