#include "audio_recorder_plugin.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

#include <chrono>
#include <climits>
#include <optional>
#include <utility>

#include "audio_recorder/audio_recorder_plugin.h"
#include "deferred_audio_capture.h"

Q_LOGGING_CATEGORY(lcAudioRecorder, "korvane.plugins.audio_recorder")

namespace {

// Used for a value of the wrong type or an unusable chunk size; kUnsupportedFormat is for a
// well-formed request naming an encoder, rate or channel count outside what is offered.
const QString kBadArguments = QStringLiteral("bad_arguments");
const QString kUnsupportedFormat = QStringLiteral("unsupported_format");

// A whole number from the map: the fallback when the key is absent, nothing when it holds something else.
std::optional<int> wholeNumber(const QVariantMap& map, const char* key, int fallback) {
  const auto it = map.constFind(QLatin1String(key));
  if (it == map.constEnd()) return fallback;
  switch (it->typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
      bool ok = false;
      const double value = it->toDouble(&ok);
      if (!ok || value != static_cast<double>(static_cast<long long>(value)) || value < INT_MIN ||
          value > INT_MAX)
        return std::nullopt;
      return static_cast<int>(value);
    }
    default:
      return std::nullopt;
  }
}

// Absent counts as false; an empty result means the key holds something other than a boolean.
// Callers must test the optional before its value.
std::optional<bool> flag(const QVariantMap& map, const char* key) {
  const auto it = map.constFind(QLatin1String(key));
  if (it == map.constEnd()) return false;
  if (it->typeId() != QMetaType::Bool) return std::nullopt;
  return it->toBool();
}

struct StartRequest {
  CaptureFormat format;
  int streamBufferSize = 512;
};

// Reads the "start" settings; on failure fills in the error to answer with.
std::optional<StartRequest> readStartRequest(const QVariant& arguments, engine::MethodResult& error) {
  StartRequest request;
  if (arguments.isValid() && arguments.typeId() != QMetaType::QVariantMap) {
    error = engine::MethodResult::error(kBadArguments, QStringLiteral("the settings must be a map"));
    return std::nullopt;
  }
  const QVariantMap map = arguments.toMap();
  const QVariant encoder = map.value(QStringLiteral("encoder"), QStringLiteral("pcm16bits"));
  if (encoder.typeId() != QMetaType::QString) {
    error = engine::MethodResult::error(kBadArguments, QStringLiteral("\"encoder\" must be a text"));
    return std::nullopt;
  }
  if (encoder.toString() != QLatin1String("pcm16bits")) {
    error = engine::MethodResult::error(
        kUnsupportedFormat,
        QStringLiteral("only the encoder \"pcm16bits\" is available, not \"%1\"").arg(encoder.toString()));
    return std::nullopt;
  }
  const auto sampleRate = wholeNumber(map, "sampleRate", 16000);
  const auto channels = wholeNumber(map, "numChannels", 1);
  const auto bitRate = wholeNumber(map, "bitRate", 128000);
  const auto bufferSize = wholeNumber(map, "streamBufferSize", 512);
  if (!sampleRate || !channels || !bitRate || !bufferSize) {
    error = engine::MethodResult::error(
        kBadArguments,
        QStringLiteral(
            "\"sampleRate\", \"numChannels\", \"bitRate\" and \"streamBufferSize\" must be whole numbers"));
    return std::nullopt;
  }
  for (const char* key : {"autoGain", "echoCancel", "noiseSuppress"}) {
    const auto value = flag(map, key);
    if (!value) {
      error =
          engine::MethodResult::error(kBadArguments, QStringLiteral("\"%1\" must be true or false").arg(key));
      return std::nullopt;
    }
    // QtMultimedia has no such processing; the raw input is what the caller gets.
    if (*value) qCInfo(lcAudioRecorder) << key << "is not available here; capturing without it";
  }
  if (*sampleRate < 8000 || *sampleRate > 48000 || *channels < 1 || *channels > 2) {
    error = engine::MethodResult::error(
        kUnsupportedFormat,
        QStringLiteral("%1 Hz with %2 channel(s) is not supported").arg(*sampleRate).arg(*channels));
    return std::nullopt;
  }
  // A chunk holds whole sample frames, so that no sample is ever split between two chunks.
  const int frameBytes = 2 * *channels;
  if (*bufferSize < frameBytes || *bufferSize > AudioRecorderPlugin::kMaxStreamBufferSize ||
      *bufferSize % frameBytes != 0) {
    error = engine::MethodResult::error(
        kBadArguments, QStringLiteral("\"streamBufferSize\" must be a multiple of %1 bytes up to %2, not %3")
                           .arg(frameBytes)
                           .arg(AudioRecorderPlugin::kMaxStreamBufferSize)
                           .arg(*bufferSize));
    return std::nullopt;
  }
  request.format.sampleRate = *sampleRate;
  request.format.channelCount = *channels;
  request.streamBufferSize = *bufferSize;
  return request;
}

qint64 steadyClockNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

AudioRecorderPlugin::AudioRecorderPlugin(engine::Messenger& messenger, std::unique_ptr<AudioCapture> capture,
                                         QObject* parent)
    : QObject(parent), m_messenger(messenger), m_capture(std::move(capture)) {
  if (!m_capture) m_capture = std::make_unique<DeferredAudioCapture>();
  connect(m_capture.get(), &AudioCapture::bytesCaptured, this, &AudioRecorderPlugin::deliver);
  connect(m_capture.get(), &AudioCapture::failed, this, &AudioRecorderPlugin::captureFailed);
  connect(m_capture.get(), &AudioCapture::ended, this, [this] {
    if (m_state == State::Idle) return;
    qCInfo(lcAudioRecorder) << "capture ended";
    m_state = State::Idle;
    answerPendingStarts(engine::MethodResult::error(QStringLiteral("no_input_device"),
                                                    QStringLiteral("the audio input went away")));
    endStream();
  });

  // The handlers stay in the messenger; once the plug-in is gone they answer like an unserved channel.
  QPointer<AudioRecorderPlugin> self(this);
  m_messenger.setMethodHandler(
      QString::fromLatin1(kChannel),
      [self](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
        if (!self) return reply.notImplemented();
        self->handleMethod(method, arguments, reply);
      });
  engine::StreamHandler stream;
  stream.onListen = [self](const QVariant&, const engine::EventSink& sink) {
    if (!self)
      return sink.error(QStringLiteral("unimplemented"), QStringLiteral("the audio recorder is gone"));
    self->dropInactiveListeners();
    self->m_listeners.append(sink);
  };
  stream.onCancel = [self](const QVariant&) {
    if (self) self->dropInactiveListeners();
  };
  m_messenger.setStreamHandler(QString::fromLatin1(kStreamChannel), std::move(stream));
}

AudioRecorderPlugin::~AudioRecorderPlugin() {
  // The capture goes first, while everything it might call back into is still there: closing a device
  // can run queued work (a listener's cancel among it).
  m_capture->disconnect(this);
  m_capture.reset();
  m_state = State::Idle;
  answerPendingStarts(
      engine::MethodResult::error(QStringLiteral("cancelled"), QStringLiteral("the audio recorder is gone")));
  for (const engine::EventSink& sink : std::as_const(m_listeners)) sink.endOfStream();
}

void AudioRecorderPlugin::handleMethod(const QString& method, const QVariant& arguments,
                                       const engine::MethodReply& reply) {
  if (method == QLatin1String("start")) {
    start(arguments, reply);
  } else if (method == QLatin1String("stop")) {
    // Answers true even when nothing was running.
    stop();
    reply.success(true);
  } else if (method == QLatin1String("isRecording")) {
    reply.success(isRecording());
  } else {
    reply.notImplemented();
  }
}

void AudioRecorderPlugin::start(const QVariant& arguments, const engine::MethodReply& reply) {
  engine::MethodResult error;
  // Checked before the state, so bad settings are refused even while recording. Good ones that
  // differ from the running capture's are not applied.
  const auto request = readStartRequest(arguments, error);
  if (!request) {
    qCWarning(lcAudioRecorder) << "start refused:" << error.errorCode << error.errorMessage;
    return reply.finish(error);
  }
  // Never two captures: a start while one runs, or is opening, shares its outcome.
  if (m_state == State::Recording) return reply.success(true);
  m_pendingStarts.append(reply);
  if (m_state == State::Starting) return;
  // The state and the waiting reply must be in place before the capture starts, because it may
  // answer inside that call, and captureStarted ignores answers in any other state.
  m_state = State::Starting;
  m_chunker.reset(request->streamBufferSize);
  QPointer<AudioRecorderPlugin> self(this);
  m_capture->start(request->format, [self](const QString& errorCode, const QString& message) {
    if (self) self->captureStarted(errorCode, message);
  });
}

void AudioRecorderPlugin::captureStarted(const QString& errorCode, const QString& message) {
  // An answer arriving after a stop or a failure is dropped; the callers waiting for it have been
  // answered already.
  if (m_state != State::Starting) return;
  if (errorCode.isEmpty()) {
    m_state = State::Recording;
    qCInfo(lcAudioRecorder) << "recording, chunks of" << m_chunker.chunkSize() << "bytes";
    answerPendingStarts(engine::MethodResult::success(true));
  } else {
    m_state = State::Idle;
    qCWarning(lcAudioRecorder) << "capture did not start:" << errorCode << message;
    answerPendingStarts(engine::MethodResult::error(errorCode, message));
  }
}

void AudioRecorderPlugin::stop() {
  if (m_state == State::Idle) return;
  m_capture->stop();
  // The waiting list is filled only while the device opens, so stopping a running recording
  // cancels no start call.
  m_state = State::Idle;
  answerPendingStarts(engine::MethodResult::error(QStringLiteral("cancelled"),
                                                  QStringLiteral("stopped before the capture began")));
  qCInfo(lcAudioRecorder) << "recording stopped";
  endStream();
}

void AudioRecorderPlugin::deliver(const QByteArray& bytes) {
  if (m_state != State::Recording) return;
  emit captureRead(steadyClockNs(), m_capture->processedUSecs(), static_cast<int>(bytes.size()));
  const QList<QByteArray> chunks = m_chunker.push(bytes);
  if (chunks.isEmpty()) return;
  dropInactiveListeners();
  for (const QByteArray& chunk : chunks) {
    emit chunkEmitted(steadyClockNs(), static_cast<int>(chunk.size()));
    const QVariant event(chunk);
    for (const engine::EventSink& sink : std::as_const(m_listeners)) sink.success(event);
  }
}

void AudioRecorderPlugin::captureFailed(const QString& errorCode, const QString& message) {
  if (m_state == State::Idle) return;
  qCWarning(lcAudioRecorder) << "capture failed:" << errorCode << message;
  const bool wasRecording = m_state == State::Recording;
  m_state = State::Idle;
  answerPendingStarts(engine::MethodResult::error(errorCode, message));
  // If the device never opened, only the callers of start get the error. The listeners stay
  // attached and can be served by a later start.
  if (!wasRecording) return;
  dropInactiveListeners();
  // The listeners hear of the error, then that the stream is over.
  for (const engine::EventSink& sink : std::as_const(m_listeners)) sink.error(errorCode, message);
  endStream();
}

// Bytes too few to fill a chunk are not sent. The list is emptied as well, so a listener must
// listen again to hear the next recording.
void AudioRecorderPlugin::endStream() {
  m_chunker.reset(m_chunker.chunkSize());
  const QList<engine::EventSink> listeners = std::exchange(m_listeners, {});
  for (const engine::EventSink& sink : listeners) sink.endOfStream();
}

void AudioRecorderPlugin::answerPendingStarts(const engine::MethodResult& result) {
  // Taken out first, because a callback may call start again and append to the member. That new
  // request then waits for its own outcome instead of getting this one.
  const QList<engine::MethodReply> replies = std::exchange(m_pendingStarts, {});
  for (const engine::MethodReply& reply : replies) reply.finish(result);
}

void AudioRecorderPlugin::dropInactiveListeners() {
  m_listeners.removeIf([](const engine::EventSink& sink) { return !sink.isActive(); });
}

// The plug-in is created without a parent; adoptPlugin settles who deletes it.
extern "C" void AudioRecorderPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new AudioRecorderPlugin(engine::messengerFor(registrar)));
}
