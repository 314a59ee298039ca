#include "features/remote/outbox.h"

#include <QLoggingCategory>
#include <QWebSocket>

Q_LOGGING_CATEGORY(lcOutbox, "korvane.link")

namespace korvane {

Outbox::Outbox(QObject* parent) : QObject(parent) {}

void Outbox::attach(QWebSocket* channel) {
  m_channel = channel;
  m_written = 0;
  m_pending.clear();
  if (!channel) return;
  QPointer<QWebSocket> guard(channel);
  connect(channel, &QWebSocket::bytesWritten, this, [this, guard](qint64 bytes) {
    if (guard && guard == m_channel) onBytesWritten(bytes);
  });
}

qint64 Outbox::writeText(const QString& text, Kind kind) {
  if (!m_channel) return 0;
  const qint64 sent = m_channel->sendTextMessage(text);
  if (sent > 0) track(kind == Kind::Command ? &text : nullptr);
  return sent;
}

qint64 Outbox::writeBinary(const QByteArray& bytes) {
  if (!m_channel) return 0;
  const qint64 sent = m_channel->sendBinaryMessage(bytes);
  if (sent > 0) track(nullptr);
  return sent;
}

void Outbox::track(const QString* command) {
  QPointer<QWebSocket> channel = m_channel;
  // The socket's buffer is one queue: the frame has left it once everything queued up to its end has.
  if (command) {
    const qint64 queued = channel->bytesToWrite();
    if (queued > 0) m_pending.push_back({*command, m_written + queued});
  }
  // Hand the frame to the system now rather than at the next turn of the event loop: a channel that the
  // player ends in between would drop the buffer with the frame in it. A failing write may end the
  // channel right here (through its error signal), which detaches it.
  channel->flush();
  if (channel && channel == m_channel && channel->bytesToWrite() == 0) m_pending.clear();
}

void Outbox::onBytesWritten(qint64 bytes) {
  m_written += bytes;
  while (!m_pending.empty() && m_pending.front().endAt <= m_written) m_pending.pop_front();
}

int Outbox::detach(const QString& playerKey) {
  const int unwritten = int(m_pending.size());
  if (unwritten > 0) {
    if (!m_kept.isEmpty() && m_keptFor != playerKey) dropKept();
    for (const Pending& pending : m_pending) m_kept << pending.text;
    m_keptFor = playerKey;
    qCInfo(lcOutbox).noquote() << QStringLiteral(
                                      "%1 command(s) had not left the ended channel; kept for the next link")
                                      .arg(unwritten);
  }
  m_pending.clear();
  m_channel = nullptr;
  m_written = 0;
  return unwritten;
}

QStringList Outbox::takeKept(const QString& playerKey) {
  if (m_kept.isEmpty()) return {};
  if (m_keptFor != playerKey) {
    dropKept();
    return {};
  }
  QStringList kept;
  kept.swap(m_kept);
  m_keptFor.clear();
  qCInfo(lcOutbox).noquote() << QStringLiteral("sending %1 kept command(s) again").arg(kept.size());
  return kept;
}

void Outbox::keepUnsent(const QStringList& commands, const QString& playerKey) {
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
