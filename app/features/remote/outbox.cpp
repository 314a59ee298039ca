#include "features/remote/outbox.h"

#include "core/helpers/timings.h"

#include <QLoggingCategory>
#include <QTimer>
#include <QWebSocket>

Q_LOGGING_CATEGORY(lcOutbox, "korvane.link")

namespace korvane {

Outbox::Outbox(QObject* parent) : QObject(parent), m_stallTimer(new QTimer(this)) {
  m_stallTimer->setSingleShot(true);
  connect(m_stallTimer, &QTimer::timeout, this, [this] {
    if (m_channel && m_channel->bytesToWrite() > kStalledBytes) emit stalled(m_channel->bytesToWrite());
  });
}

void Outbox::attach(QWebSocket* channel) {
  m_channel = channel;
  m_written = 0;
  m_pending.clear();
  m_stallTimer->stop();
  if (!channel) return;
  QPointer<QWebSocket> guard(channel);
  connect(channel, &QWebSocket::bytesWritten, this, [this, guard](qint64 bytes) {
    if (guard && guard == m_channel) onBytesWritten(bytes);
  });
}

qint64 Outbox::writeText(const QString& text, Kind kind, Clock::time_point sentAt) {
  if (!m_channel) return 0;
  const qint64 sent = m_channel->sendTextMessage(text);
  if (sent > 0) track(kind == Kind::Command ? &text : nullptr, sentAt);
  return sent;
}

qint64 Outbox::writeBinary(const QByteArray& bytes) {
  if (!m_channel) return 0;
  const qint64 sent = m_channel->sendBinaryMessage(bytes);
  if (sent > 0) track(nullptr, Clock::now());
  return sent;
}

void Outbox::track(const QString* command, Clock::time_point sentAt) {
  QPointer<QWebSocket> channel = m_channel;
  // The socket's buffer is one queue: the frame has left it once everything queued up to its end has.
  if (command) {
    const qint64 queued = channel->bytesToWrite();
    if (queued > 0) m_pending.push_back({*command, m_written + queued, sentAt});
  }
  // Hand the frame to the system now rather than at the next turn of the event loop: a channel that the
  // player ends in between would drop the buffer with the frame in it. A failing write may end the
  // channel right here (through its error signal), which detaches it.
  channel->flush();
  if (!channel || channel != m_channel) return;
  if (channel->bytesToWrite() == 0) m_pending.clear();
  watchBuffer();
}

void Outbox::onBytesWritten(qint64 bytes) {
  m_written += bytes;
  while (!m_pending.empty() && m_pending.front().endAt <= m_written) m_pending.pop_front();
  watchBuffer();
}

// The stall period runs while the buffer stays above the bound; any drain below it starts it again.
void Outbox::watchBuffer() {
  if (m_channel && m_channel->bytesToWrite() > kStalledBytes) {
    if (!m_stallTimer->isActive()) m_stallTimer->start(Timings::current().unsentStallMs);
  } else {
    m_stallTimer->stop();
  }
}

int Outbox::detach(const QString& playerKey) {
  const int unwritten = int(m_pending.size());
  if (unwritten > 0) {
    if (!m_kept.isEmpty() && m_keptFor != playerKey) dropKept();
    for (const Pending& pending : m_pending) m_kept.append({pending.text, pending.sentAt});
    m_keptFor = playerKey;
    qCInfo(lcOutbox).noquote() << QStringLiteral(
                                      "%1 command(s) had not left the ended channel; kept for the next link")
                                      .arg(unwritten);
    dropOld();
  }
  m_pending.clear();
  m_channel = nullptr;
  m_written = 0;
  m_stallTimer->stop();
  return unwritten;
}

// A command is worth sending late only shortly after the user gave it: a "next" or "play now" that fires
// many seconds later surprises the room.
void Outbox::dropOld() {
  const auto oldest = Clock::now() - std::chrono::milliseconds(Timings::current().keptCommandMaxAgeMs);
  const qsizetype before = m_kept.size();
  m_kept.removeIf([oldest](const Kept& kept) { return kept.sentAt < oldest; });
  const qsizetype dropped = before - m_kept.size();
  if (dropped > 0) {
    qCInfo(lcOutbox).noquote() << QStringLiteral("%1 kept command(s) dropped: older than %2 ms")
                                      .arg(dropped)
                                      .arg(Timings::current().keptCommandMaxAgeMs);
  }
  if (m_kept.isEmpty()) m_keptFor.clear();
}

QList<Outbox::Kept> Outbox::takeKept(const QString& playerKey) {
  if (m_kept.isEmpty()) return {};
  if (m_keptFor != playerKey) {
    dropKept();
    return {};
  }
  dropOld();
  QList<Kept> kept;
  kept.swap(m_kept);
  m_keptFor.clear();
  if (!kept.isEmpty()) {
    qCInfo(lcOutbox).noquote() << QStringLiteral("sending %1 kept command(s) again").arg(kept.size());
  }
  return kept;
}

void Outbox::keepUnsent(const QList<Kept>& commands, const QString& playerKey) {
  if (commands.isEmpty()) return;
  if (!m_kept.isEmpty() && m_keptFor != playerKey) dropKept();
  m_kept << commands;
  m_keptFor = playerKey;
}

int Outbox::dropKept() {
  const int count = int(m_kept.size());
  if (count > 0) {
    qCInfo(lcOutbox).noquote()
        << QStringLiteral("%1 kept command(s) dropped: the session with that player ended").arg(count);
  }
  m_kept.clear();
  m_keptFor.clear();
  return count;
}

}  // namespace korvane
