#include "qt_audio_capture.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcAudioRecorder)

namespace {

QString errorCodeOf(QAudio::Error error) {
  switch (error) {
    case QAudio::OpenError:
      return QStringLiteral("open_failed");
    case QAudio::IOError:
      return QStringLiteral("io_error");
    default:
      return QStringLiteral("audio_error");
  }
}

QString describe(QAudio::Error error) {
  switch (error) {
    case QAudio::OpenError:
      return QStringLiteral("the audio input could not be opened");
    case QAudio::IOError:
      return QStringLiteral("reading from the audio input failed");
    case QAudio::UnderrunError:
      return QStringLiteral("the audio input stopped delivering samples");
    case QAudio::FatalError:
      return QStringLiteral("the audio input failed");
    default:
      return QStringLiteral("audio error");
  }
}

}  // namespace

QtAudioCapture::QtAudioCapture(QObject* parent) : AudioCapture(parent), m_stallTimer(new QTimer(this)) {
  // A sixth of 3000 ms is 500 ms, so a stall is noticed roughly 3 to 3.5 seconds after the last
  // samples.
  m_stallTimer->setInterval(kStallTimeout / 6);
  connect(m_stallTimer, &QTimer::timeout, this, &QtAudioCapture::checkStall);
}

QtAudioCapture::~QtAudioCapture() { release(); }

void QtAudioCapture::watchDevices() {
  // Set up once and kept across captures. The settling time therefore counts from the first start,
  // and a much later start without a device fails at once instead of waiting.
  if (m_devices) return;
  m_devices = new QMediaDevices(this);
  m_watchingSince.start();
  connect(m_devices, &QMediaDevices::audioInputsChanged, this, &QtAudioCapture::inputsChanged);
  m_settleTimer = new QTimer(this);
  m_settleTimer->setSingleShot(true);
  connect(m_settleTimer, &QTimer::timeout, this, [this] { tryOpen(true); });
}

void QtAudioCapture::start(const CaptureFormat& format, Started started) {
  release();
  watchDevices();
  m_format = format;
  m_started = std::move(started);
  tryOpen(false);
}

void QtAudioCapture::tryOpen(bool lastTry) {
  const QAudioDevice device = QMediaDevices::defaultAudioInput();
  if (!device.isNull()) {
    m_waitingForDevice = false;
    m_settleTimer->stop();
    open(device);
    return;
  }
  const auto waited = std::chrono::milliseconds(m_watchingSince.elapsed());
  if (lastTry || waited >= kDeviceSettleTime) {
    m_waitingForDevice = false;
    finishStart(QStringLiteral("no_input_device"), QStringLiteral("no audio input device is available"));
    return;
  }
  // Wait for the device list to arrive; inputsChanged tries again as soon as it changes.
  m_waitingForDevice = true;
  // The wait ends at a fixed moment: a start 400 ms after watching began sets the timer to 1100
  // ms, and a list change in between leaves the running timer alone.
  if (!m_settleTimer->isActive()) m_settleTimer->start(kDeviceSettleTime - waited);
}

void QtAudioCapture::open(const QAudioDevice& device) {
  QAudioFormat format;
  format.setSampleRate(m_format.sampleRate);
  format.setChannelCount(m_format.channelCount);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) {
    finishStart(QStringLiteral("unsupported_format"),
                QStringLiteral("the audio input \"%1\" cannot capture 16-bit samples at %2 Hz, %3 channel(s)")
                    .arg(device.description())
                    .arg(m_format.sampleRate)
                    .arg(m_format.channelCount));
    return;
  }
  m_device = device;
  m_source = new QAudioSource(device, format, this);
  connect(m_source, &QAudioSource::stateChanged, this, &QtAudioCapture::sourceStateChanged);
  const qint32 wantedBuffer = format.bytesForDuration(std::chrono::microseconds(kMaxBufferTime).count());
  m_source->setBufferSize(wantedBuffer);
  m_io = m_source->start();
  if (!m_io || m_source->error() != QAudio::NoError) {
    const QAudio::Error error = m_source->error();
    release();
    finishStart(errorCodeOf(error == QAudio::NoError ? QAudio::OpenError : error),
                describe(error == QAudio::NoError ? QAudio::OpenError : error));
    return;
  }
  connect(m_io, &QIODevice::readyRead, this, &QtAudioCapture::readAvailable);
  m_sinceData.start();
  m_stallTimer->start();
  qCInfo(lcAudioRecorder) << "capturing from" << device.description() << m_format.sampleRate << "Hz,"
                          << m_format.channelCount << "channel(s); buffer asked" << wantedBuffer
                          << "bytes, backend says" << m_source->bufferSize() << "bytes";
  m_reads = 0;
  m_largestRead = 0;
  finishStart({}, {});
}

void QtAudioCapture::readAvailable() {
  if (!m_io) return;
  const QByteArray bytes = m_io->readAll();
  if (bytes.isEmpty()) return;
  m_sinceData.start();
  // What the backend really grants shows in the reads; the first may hold what piled up while opening.
  if (m_reads < kReadsToJudge) {
    if (++m_reads > 1) m_largestRead = std::max(m_largestRead, bytes.size());
    if (m_reads == kReadsToJudge)
      qCInfo(lcAudioRecorder) << "the input hands over up to" << m_largestRead << "bytes ("
                              << m_largestRead * 1000 / (2 * m_format.channelCount * m_format.sampleRate)
                              << "ms) at a time";
  }
  emit bytesCaptured(bytes);
}

void QtAudioCapture::checkStall() {
  if (!m_source || m_sinceData.elapsed() < kStallTimeout.count()) return;
  // Looked up before release(), which clears m_device. An input that is silent but still listed is
  // a failure; one that left the list is an ordinary end.
  const bool listed = deviceListed();
  qCWarning(lcAudioRecorder) << "no samples from" << m_device.description() << "for" << m_sinceData.elapsed()
                             << "ms;" << (listed ? "giving up" : "the input went away");
  release();
  if (listed)
    emit failed(QStringLiteral("io_error"), QStringLiteral("the audio input has stopped delivering samples"));
  else
    emit ended();
}

bool QtAudioCapture::deviceListed() const {
  for (const QAudioDevice& input : QMediaDevices::audioInputs()) {
    if (input.id() == m_device.id()) return true;
  }
  return false;
}

void QtAudioCapture::sourceStateChanged() {
  if (!m_source || m_started) return;  // still opening: open() looks at the error itself
  const QAudio::Error error = m_source->error();
  // Only a stop that comes with an error is reported from here.
  if (m_source->state() != QAudio::StoppedState || error == QAudio::NoError) return;
  qCWarning(lcAudioRecorder) << "capture failed:" << describe(error);
  release();
  emit failed(errorCodeOf(error), describe(error));
}

void QtAudioCapture::inputsChanged() {
  // While a start is waiting, a list change means another try. During a capture it matters only if
  // the device in use is gone.
  if (m_waitingForDevice) {
    tryOpen(false);
    return;
  }
  if (!m_source || deviceListed()) return;
  qCInfo(lcAudioRecorder) << "the audio input" << m_device.description() << "went away";
  release();
  emit ended();
}

void QtAudioCapture::finishStart(const QString& errorCode, const QString& message) {
  // The callback is moved out and m_started cleared before the call, so the callback can call
  // start() or stop() itself. A set m_started also marks the capture as still opening for
  // sourceStateChanged().
  Started started = std::move(m_started);
  m_started = nullptr;
  if (started) started(errorCode, message);
}

qint64 QtAudioCapture::processedUSecs() const { return m_source ? m_source->processedUSecs() : -1; }

void QtAudioCapture::stop() {
  // Drops the callback of a start that still waits for a device, without calling it.
  m_started = nullptr;
  release();
}

void QtAudioCapture::release() {
  m_waitingForDevice = false;
  // The settle timer does not exist before the first start, but release() also runs then and from
  // the destructor.
  if (m_settleTimer) m_settleTimer->stop();
  m_stallTimer->stop();
  if (!m_source) return;
  // The members are cleared and the signals cut before the source is stopped, so stopping it
  // cannot lead back into the slots here. Deletion is deferred because release() can run inside
  // one of the source's own signals.
  QAudioSource* source = m_source;
  m_source = nullptr;
  m_io = nullptr;
  source->disconnect(this);
  source->stop();
  source->deleteLater();
  m_device = {};
}
