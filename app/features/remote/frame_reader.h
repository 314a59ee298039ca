#pragma once

#include "features/remote/message_dispatcher.h"

#include <QObject>
#include <QString>

#include <functional>

class QThread;

namespace korvane {

// Reads the player's text frames on a thread of its own: the JSON parse and the parse of every key's value
// (MessageDispatcher::prepare) happen there, one frame after the other in the order they came, and each
// prepared frame is handed back on this object's thread in that same order; a frame that is dropped whole
// (no JSON object, nested too deep) is logged there and never handed back.
class FrameReader final : public QObject {
  Q_OBJECT
 public:
  using Ready = std::function<void(const MessageDispatcher::Prepared& frame)>;

  // dispatcher must outlive this reader; only its prepare() runs on the reader thread.
  FrameReader(MessageDispatcher& dispatcher, QObject* parent = nullptr);
  ~FrameReader() override;

  // Reads text; ready runs on this object's thread with the prepared frame, after every frame and marker
  // handed in before.
  void read(const QString& text, Ready ready);
  // Waits until every frame handed in before is read and delivers the prepared ones now, in order (their
  // ready calls run inside). For a channel that ends: what it brought before is applied first.
  void drain();

 private:
  MessageDispatcher& m_dispatcher;
  QThread* m_thread;
  QObject* m_worker;  // lives on m_thread; the queue of what waits to be read
};

}  // namespace korvane
