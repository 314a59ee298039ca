#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <deque>

class QTimer;
class QWebSocket;

namespace korvane {

// What the link writes into its channel, followed until the socket has passed it on to the system. A
// command still in the socket's own buffer when the channel ends has certainly not reached the player:
// it is kept for a short time, and handed back for the next channel to the same player. What the system
// took is never kept, so nothing is sent twice. It also watches the socket's buffer: a player that reads
// nothing while more than kStalledBytes wait for it is reported as stalled.
class Outbox final : public QObject {
  Q_OBJECT
 public:
  using Clock = std::chrono::steady_clock;
  // Command: kept should its channel end before it left the buffer. Unkept: never sent on a later link
  // (a ping, data, an admin command, "poweroff").
  enum class Kind { Command, Unkept };
  // Unsent bytes past which a player that goes on reading nothing is taken for gone.
  static constexpr qint64 kStalledBytes = 4 * 1024 * 1024;

  // A command kept from an ended channel, with the moment it was first sent.
  struct Kept {
    QString text;
    Clock::time_point sentAt;
  };

  explicit Outbox(QObject* parent = nullptr);

  // Follows a new channel; commands kept from an earlier one stay kept.
  void attach(QWebSocket* channel);
  // Writes one text frame into the channel and hands it to the system at once, as far as the system takes
  // it. sentAt is when the command was first sent (now, unless it is a kept one sent again). Returns what
  // the socket's send returned.
  qint64 writeText(const QString& text, Kind kind, Clock::time_point sentAt = Clock::now());
  qint64 writeBinary(const QByteArray& bytes);
  // The channel ends: the commands it did not pass on are kept for the player `playerKey`. Returns how
  // many that were; the caller must not let the socket send them any more (abort, not close).
  int detach(const QString& playerKey);

  // The kept commands for `playerKey` that are still recent enough, in the order they were sent, taken
  // out; older ones, and kept commands of another player, are dropped (with a log line).
  [[nodiscard]] QList<Kept> takeKept(const QString& playerKey);
  // Keeps commands taken out and not sent after all (the link ended on the way), behind those kept since.
  void keepUnsent(const QList<Kept>& commands, const QString& playerKey);
  // Drops the kept commands (the session ended); returns how many there were.
  int dropKept();
  [[nodiscard]] int keptCount() const { return int(m_kept.size()); }

 signals:
  // More than kStalledBytes have waited in the channel's buffer for the whole stall period.
  void stalled(qint64 unsentBytes);

 private:
  struct Pending {
    QString text;
    qint64 endAt = 0;  // the count of bytes written at which the frame has left the buffer
    Clock::time_point sentAt;
  };
  void track(const QString* command, Clock::time_point sentAt);
  void onBytesWritten(qint64 bytes);
  void watchBuffer();
  void dropOld();

  QPointer<QWebSocket> m_channel;
  qint64 m_written = 0;
  std::deque<Pending> m_pending;
  QList<Kept> m_kept;
  QString m_keptFor;
  QTimer* m_stallTimer;
};

}  // namespace korvane
