#include "features/remote/frame_reader.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThread>

#include <memory>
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
  m_thread->quit();
  m_thread->wait();
  delete m_thread;
}

void FrameReader::read(const QString& text, Ready ready) {
  QMetaObject::invokeMethod(
      m_worker,
      [this, text, ready = std::move(ready)]() mutable {
        auto frame = std::make_shared<const MessageDispatcher::Prepared>(m_dispatcher.prepare(text));
        // A frame that is no JSON object, or nested too deep, ends here.
        if (!frame->error.isEmpty()) return MessageDispatcher::logDropped(*frame);
        // Handed back by a queued call to this object: delivered in order, and never once it is gone.
        QMetaObject::invokeMethod(
            this, [frame = std::move(frame), ready = std::move(ready)] { ready(*frame); },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void FrameReader::drain() {
  // The reader takes its work in order: once it reaches this, every frame before is read and handed back.
  QSemaphore reached;
  QMetaObject::invokeMethod(m_worker, [&reached] { reached.release(); }, Qt::QueuedConnection);
  reached.acquire();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

}  // namespace korvane
