/*
 * Answers whether a microphone or camera is present, waiting for the device list to settle before
 * saying no. The first check starts the watch, and open questions stay in m_pending until a device
 * change or the settle timer answers them.
 */
#include "media_device_presence.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QTimer>

MediaDevicePresence::MediaDevicePresence(QObject* parent) : QObject(parent) {}

MediaDevicePresence::~MediaDevicePresence() {
  // The list is emptied before the callbacks run, so none of them is answered twice.
  const QList<Pending> pending = std::exchange(m_pending, {});
  for (const Pending& entry : pending) entry.done(false);
}

bool MediaDevicePresence::presentNow(Kind kind) {
  return kind == Kind::Microphone ? !QMediaDevices::audioInputs().isEmpty()
                                  : !QMediaDevices::videoInputs().isEmpty();
}

void MediaDevicePresence::check(Kind kind, Done done) {
  if (!m_devices) {
    m_devices = new QMediaDevices(this);
    m_watchingSince.start();
    connect(m_devices, &QMediaDevices::audioInputsChanged, this, [this] { answerPending(false); });
    connect(m_devices, &QMediaDevices::videoInputsChanged, this, [this] { answerPending(false); });
    m_settleTimer = new QTimer(this);
    m_settleTimer->setSingleShot(true);
    connect(m_settleTimer, &QTimer::timeout, this, [this] { answerPending(true); });
  }
  // The time counts from the first check, not from this one: a check 400 ms after it waits at most
  // 1100 ms, and one after 1500 ms is answered at once.
  const auto waited = std::chrono::milliseconds(m_watchingSince.elapsed());
  if (presentNow(kind) || waited >= kSettleTime) return done(presentNow(kind));
  m_pending.append({kind, std::move(done)});
  // One timer serves all who wait, since they share the same deadline.
  if (!m_settleTimer->isActive()) m_settleTimer->start(kSettleTime - waited);
}

// Answers those whose device has appeared; with final set, all of them.
void MediaDevicePresence::answerPending(bool final) {
  // The callbacks run only after m_pending is up to date, because a callback may call check again
  // and append to the list.
  QList<Pending> answered;
  m_pending.removeIf([&](const Pending& entry) {
    if (!final && !presentNow(entry.kind)) return false;
    answered.append(entry);
    return true;
  });
  if (m_pending.isEmpty()) m_settleTimer->stop();
  for (const Pending& entry : answered) entry.done(presentNow(entry.kind));
}
