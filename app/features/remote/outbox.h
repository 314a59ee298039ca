#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>

class QWebSocket;

namespace korvane {

// What the link writes into its channel, followed until the socket has passed it on to the system. A
// command still in the socket's own buffer when the channel ends has certainly not reached the player:
// it is kept, and handed back for the next channel to the same player. What the system took is never kept,
// so nothing is sent twice.
class Outbox final : public QObject {
  Q_OBJECT
 public:
  enum class Kind { Command, Disposable };

  explicit Outbox(QObject* parent = nullptr);

  // Follows a new channel; commands kept from an earlier one stay kept.
  void attach(QWebSocket* channel);
  // Writes one text frame into the channel and hands it to the system at once, as far as the system takes
  // it. A command is kept should its channel end before it left the buffer; a disposable frame (a ping)
  // is not. Returns what the socket's send returned.
  qint64 writeText(const QString& text, Kind kind);
  qint64 writeBinary(const QByteArray& bytes);
  // The channel ends: the commands it did not pass on are kept for the player `playerKey`. Returns how
  // many that were; the caller must not let the socket send them any more (abort, not close).
  int detach(const QString& playerKey);

  // The kept commands for `playerKey`, in the order they were sent, taken out; kept commands of another
  // player are dropped (with a log line).
  [[nodiscard]] QStringList takeKept(const QString& playerKey);
  // Keeps commands taken out and not sent after all (the link ended on the way), behind those kept since.
  void keepUnsent(const QStringList& commands, const QString& playerKey);
  // Drops the kept commands (the session ended); returns how many there were.
  int dropKept();
  [[nodiscard]] int keptCount() const { return int(m_kept.size()); }

 private:
  struct Pending {
    QString text;
    qint64 endAt = 0;  // the count of bytes written at which the frame has left the buffer
  };
  void track(const QString* command);
  void onBytesWritten(qint64 bytes);

  QPointer<QWebSocket> m_channel;
  qint64 m_written = 0;
  std::deque<Pending> m_pending;
  QStringList m_kept;
  QString m_keptFor;
};

}  // namespace korvane
