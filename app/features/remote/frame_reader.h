#pragma once

#include "features/remote/message_dispatcher.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <deque>
#include <functional>

class QThread;

namespace korvane {

// Reads the player's text frames on a thread of its own: the JSON parse and the parse of every key's value
// (MessageDispatcher::prepare) happen there, one frame after the other in the order they came, and each
// prepared frame is handed back on this object's thread in that same order; a frame that is dropped whole
// (no JSON object, nested too deep) is logged there and never handed back. Frames that are read while the
// UI thread is busy are handed back together, in one turn of its event loop.
class FrameReader final : public QObject {
  Q_OBJECT
 public:
  using Ready = std::function<void(const MessageDispatcher::Prepared& frame)>;

  // dispatcher must outlive this reader; only its prepare() runs on the reader thread.
  explicit FrameReader(MessageDispatcher& dispatcher, QObject* parent = nullptr);
  ~FrameReader() override;

  // Reads text; ready runs on this object's thread with the prepared frame, after every frame handed in
  // before.
  void read(const QString& text, Ready ready);
  // Waits until every frame handed in before is read and hands the prepared ones over now, in order (their
  // ready calls run inside). For a channel that ends: what it brought before is applied first.
  void drain();

 private:
  struct Waiting {
    QString text;
    Ready ready;
  };
  struct Read {
    MessageDispatcher::Prepared frame;
    Ready ready;
  };

  void readWaiting();  // reader thread
  void handOver();     // this object's thread

  MessageDispatcher& m_dispatcher;
  QThread* m_thread;
  QObject* m_worker;  // lives on m_thread
  QMutex m_mutex;
  QWaitCondition m_idle;
  std::deque<Waiting> m_waiting;
  std::deque<Read> m_read;
  bool m_reading = false;      // the reader thread has been woken and not gone idle again
  bool m_handOverDue = false;  // a hand-over is posted to this object's thread
};

}  // namespace korvane
