#include "features/remote/frame_reader.h"

#include <QMutexLocker>
#include <QThread>

#include <utility>

namespace korvane {

FrameReader::FrameReader(MessageDispatcher& dispatcher, QObject* parent)
    : QObject(parent), m_dispatcher(dispatcher), m_thread(new QThread), m_worker(new QObject) {
  m_thread->setObjectName(QStringLiteral("frame reader"));
  m_worker->moveToThread(m_thread);
  connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
  m_thread->start();
}

FrameReader::~FrameReader() {
  // What still waits to be read is dropped: nothing would take it any more.
  {
    QMutexLocker lock(&m_mutex);
    m_waiting.clear();
  }
  m_thread->quit();
  m_thread->wait();
  delete m_thread;
}

void FrameReader::read(const QString& text, Ready ready) {
  QMutexLocker lock(&m_mutex);
  m_waiting.push_back({text, std::move(ready)});
  if (m_reading) return;
  m_reading = true;
  QMetaObject::invokeMethod(m_worker, [this] { readWaiting(); }, Qt::QueuedConnection);
}

void FrameReader::readWaiting() {
  QMutexLocker lock(&m_mutex);
  while (!m_waiting.empty()) {
    Waiting next = std::move(m_waiting.front());
    m_waiting.pop_front();
    lock.unlock();
    MessageDispatcher::Prepared frame = m_dispatcher.prepare(next.text);
    next.text = QString();
    const bool dropped = !frame.error.isEmpty();
    if (dropped) MessageDispatcher::logDropped(frame);
    lock.relock();
    if (dropped) continue;
    m_read.push_back({std::move(frame), std::move(next.ready)});
    if (!m_handOverDue) {
      m_handOverDue = true;
      // A queued call to this object: never run once it is gone.
      QMetaObject::invokeMethod(this, [this] { handOver(); }, Qt::QueuedConnection);
    }
  }
  m_reading = false;
  m_idle.wakeAll();
}

void FrameReader::handOver() {
  std::deque<Read> ready;
  {
    QMutexLocker lock(&m_mutex);
    ready.swap(m_read);
    m_handOverDue = false;
  }
  for (const Read& read : ready) read.ready(read.frame);
}

void FrameReader::drain() {
  {
    QMutexLocker lock(&m_mutex);
    while (m_reading) m_idle.wait(&m_mutex);
  }
  // The hand-over posted meanwhile finds nothing left when its turn comes.
  handOver();
}

}  // namespace korvane
