#include "features/player/mpv_playback_engine.h"

#include "core/constants/channels.h"
#include "features/player/mpv_client.h"

#include <engine/channels.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

#include <atomic>
#include <thread>
#include <vector>

Q_LOGGING_CATEGORY(lcPlayback, "korvane.player.engine")

namespace korvane {

namespace {

enum Property : quint64 { kTimePos = 1, kDuration, kPause, kPausedForCache };

}  // namespace

// What mpv's event thread holds: it only posts to the UI thread, never touches the engine.
struct MpvPlaybackEngine::Wake {
  QPointer<MpvPlaybackEngine> engine;
  std::atomic<bool> pending{false};
  std::weak_ptr<Wake> self;
  static void onWakeup(void* context) {
    auto* wake = static_cast<Wake*>(context);
    if (wake->pending.exchange(true)) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak = wake->self] {
          auto w = weak.lock();
          if (!w) return;
          w->pending = false;
          if (w->engine) w->engine->drainEvents();
        },
        Qt::QueuedConnection);
  }
};

bool isPlayableAddress(const QString& address) {
  static const QStringList kSchemes = {"http", "https", "rtsp", "rtmp", "rtmps", "udp", "rtp"};
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  return url.isValid() && kSchemes.contains(url.scheme().toLower()) && !url.host().isEmpty();
}

PlaybackEngineOptions& PlaybackEngineOptions::current() {
  static PlaybackEngineOptions options;
  return options;
}

namespace {

PlaybackEngines::Factory& factory() {
  static PlaybackEngines::Factory f;
  return f;
}

}  // namespace

void PlaybackEngines::create(Made made) {
  if (factory())
    factory()(std::move(made));
  else
    MpvPlaybackEngine::create(std::move(made));
}

void PlaybackEngines::setFactory(Factory f) { factory() = std::move(f); }

MpvPlaybackEngine::MpvPlaybackEngine(const MpvClient* mpv, mpv_handle* handle, QString library)
    : m_mpv(mpv), m_handle(handle), m_library(std::move(library)), m_wake(std::make_shared<Wake>()) {
  m_wake->self = m_wake;
  m_wake->engine = this;
  m_mpv->setWakeupCallback(m_handle, &Wake::onWakeup, m_wake.get());
  m_mpv->observeProperty(m_handle, kTimePos, "time-pos", MPV_FORMAT_DOUBLE);
  m_mpv->observeProperty(m_handle, kDuration, "duration", MPV_FORMAT_DOUBLE);
  m_mpv->observeProperty(m_handle, kPause, "pause", MPV_FORMAT_FLAG);
  m_mpv->observeProperty(m_handle, kPausedForCache, "paused-for-cache", MPV_FORMAT_FLAG);
}

MpvPlaybackEngine::~MpvPlaybackEngine() { destroyHandle(); }

void MpvPlaybackEngine::create(PlaybackEngines::Made made) {
  engine::messenger().invokeMethod(
      channels::kVideoLibraries, QStringLiteral("locate"), {}, [made](const engine::MethodResult& located) {
        if (!located.ok) {
          made(nullptr, located.errorMessage.isEmpty()
                            ? QStringLiteral("The playback library could not be found")
                            : located.errorMessage);
          return;
        }
        const QString library = located.value.toString();
        QString error;
        const MpvClient* mpv = MpvClient::load(library, &error);
        mpv_handle* handle = mpv ? mpv->create() : nullptr;
        if (!handle) {
          made(nullptr, error.isEmpty() ? QStringLiteral("The playback engine could not be created") : error);
          return;
        }
        // Outside addresses must not make the engine run scripts, read config files or call a downloader.
        // A playlist's own entries (the segments of an HLS stream) are opened; local files stay out: the
        // address check refuses them, and the demuxers open nested addresses only over network protocols.
        const QList<std::pair<const char*, QByteArray>> options = {{"vo", "libmpv"},
                                                                   {"keep-open", "yes"},
                                                                   {"idle", "yes"},
                                                                   {"ytdl", "no"},
                                                                   {"load-scripts", "no"},
                                                                   {"config", "no"},
                                                                   {"input-default-bindings", "no"},
                                                                   {"input-vo-keyboard", "no"},
                                                                   {"osc", "no"},
                                                                   {"terminal", "no"},
                                                                   {"demuxer-max-bytes", "16MiB"},
                                                                   {"demuxer-max-back-bytes", "4MiB"},
                                                                   {"sub-font-size", "32"},
                                                                   {"sub-color", "#FFFFFFFF"},
                                                                   {"sub-back-color", "#AA000000"},
                                                                   {"sub-margin-x", "16"},
                                                                   {"sub-margin-y", "24"},
                                                                   {"sw-fast", "yes"}};
        for (const auto& [name, value] : options) mpv->setOptionString(handle, name, value.constData());
        const QByteArray ao = PlaybackEngineOptions::current().audioOutput.toUtf8();
        if (!ao.isEmpty()) mpv->setOptionString(handle, "ao", ao.constData());
        if (const int rc = mpv->initialize(handle); rc < 0) {
          const QString reason = QString::fromUtf8(mpv->errorString(rc));
          mpv->terminateDestroy(handle);
          made(nullptr, reason);
          return;
        }
        auto* player = new MpvPlaybackEngine(mpv, handle, library);
        // The video output must exist before anything is loaded: vo=libmpv drops the video otherwise.
        QPointer<MpvPlaybackEngine> guard(player);
        engine::messenger().invokeMethod(
            channels::kVideoOutput, QStringLiteral("create"),
            QVariantMap{{"handle", QVariant::fromValue(quintptr(handle))}, {"library", library}},
            [guard, made](const engine::MethodResult& output) {
              if (!guard) return;
              if (!output.ok) {
                const QString reason = output.errorMessage;
                guard->dispose();
                made(nullptr, QStringLiteral("The video output could not be created: %1").arg(reason));
                return;
              }
              guard->m_videoOutputId = output.value.toInt();
              made(guard.data(), {});
            });
      });
}

void MpvPlaybackEngine::command(std::initializer_list<const char*> args, quint64 reply) {
  if (!m_handle || m_disposed) return;
  std::vector<const char*> argv(args);
  argv.push_back(nullptr);
  m_mpv->commandAsync(m_handle, reply, argv.data());
}

void MpvPlaybackEngine::open(const QString& address, Done done) {
  if (m_disposed) {
    if (done) done(QStringLiteral("The player was closed"));
    return;
  }
  if (!isPlayableAddress(address)) {
    qCInfo(lcPlayback) << "refused address of scheme" << QUrl(address).scheme();
    if (done) done(QStringLiteral("Unsupported address"));
    return;
  }
  if (m_openDone) finishOpen(QStringLiteral("Superseded by another address"));
  m_openDone = std::move(done);
  m_openReply = (m_openReply + 1) | (quint64(1) << 40);
  m_loading = true;
  m_opened = true;
  setBuffering(true);
  const QByteArray url = QUrl(address.trimmed()).toEncoded();
  command({"loadfile", url.constData(), "replace"}, m_openReply);
  m_paused = false;
  const int no = 0;
  m_mpv->setPropertyAsync(m_handle, 0, "pause", MPV_FORMAT_FLAG, const_cast<int*>(&no));
}

void MpvPlaybackEngine::finishOpen(const QString& error) {
  Done done = std::move(m_openDone);
  m_openDone = nullptr;
  m_loading = false;
  setBuffering(m_pausedForCache);
  if (done) done(error);
}

void MpvPlaybackEngine::setBuffering(bool buffering) {
  if (buffering == m_buffering) return;
  m_buffering = buffering;
  emit bufferingChanged(buffering);
}

void MpvPlaybackEngine::drainEvents() {
  if (!m_handle) return;
  for (;;) {
    mpv_event* event = m_mpv->waitEvent(m_handle, 0);
    if (!event || event->event_id == MPV_EVENT_NONE) break;
    switch (event->event_id) {
      case MPV_EVENT_COMMAND_REPLY:
        if (event->reply_userdata == m_openReply && event->error < 0 && m_openDone)
          finishOpen(QString::fromUtf8(m_mpv->errorString(event->error)));
        break;
      case MPV_EVENT_FILE_LOADED:
        if (m_openDone) finishOpen({});
        emit playingChanged(!m_paused);
        break;
      case MPV_EVENT_END_FILE: {
        auto* end = static_cast<mpv_event_end_file*>(event->data);
        if (end && end->reason == MPV_END_FILE_REASON_ERROR && m_openDone)
          finishOpen(QString::fromUtf8(m_mpv->errorString(end->error)));
        break;
      }
      case MPV_EVENT_PROPERTY_CHANGE: {
        auto* p = static_cast<mpv_event_property*>(event->data);
        const bool has = p->format != MPV_FORMAT_NONE && p->data;
        switch (event->reply_userdata) {
          case kTimePos:
            m_position = has ? *static_cast<double*>(p->data) : 0;
            break;
          case kDuration:
            m_duration = has ? *static_cast<double*>(p->data) : 0;
            emit durationChanged(m_duration);
            break;
          case kPause: {
            const bool paused = has && *static_cast<int*>(p->data);
            if (paused != m_paused) {
              m_paused = paused;
              emit playingChanged(!paused);
            }
            break;
          }
          case kPausedForCache:
            m_pausedForCache = has && *static_cast<int*>(p->data);
            // The idle engine's first report is no news: it has had nothing to buffer yet.
            if (!m_loading && m_opened) setBuffering(m_pausedForCache);
            break;
          default:
            break;
        }
        break;
      }
      default:
        break;
    }
  }
}

void MpvPlaybackEngine::play() {
  const int no = 0;
  if (m_handle && !m_disposed)
    m_mpv->setPropertyAsync(m_handle, 0, "pause", MPV_FORMAT_FLAG, const_cast<int*>(&no));
}

void MpvPlaybackEngine::pause() {
  const int yes = 1;
  if (m_handle && !m_disposed)
    m_mpv->setPropertyAsync(m_handle, 0, "pause", MPV_FORMAT_FLAG, const_cast<int*>(&yes));
}

void MpvPlaybackEngine::playOrPause() { command({"cycle", "pause"}); }

void MpvPlaybackEngine::seekTo(double seconds) {
  // libmpv counts a negative absolute position from the end: a seek before the start goes to the start.
  const QByteArray target = QByteArray::number(std::max(0.0, seconds), 'f', 3);
  command({"seek", target.constData(), "absolute"});
}

void MpvPlaybackEngine::stop() { command({"stop"}); }

void MpvPlaybackEngine::dispose() {
  if (m_disposed) return;
  m_disposed = true;
  if (m_openDone) finishOpen(QStringLiteral("The player was closed"));
  if (!m_videoOutputId) {
    destroyHandle();
    deleteLater();
    return;
  }
  // The render context goes first: the plug-in frees it before it answers, then the handle may go.
  QPointer<MpvPlaybackEngine> self(this);
  engine::messenger().invokeMethod(channels::kVideoOutput, QStringLiteral("dispose"),
                                   QVariantMap{{"id", m_videoOutputId}}, [self](const engine::MethodResult&) {
                                     if (!self) return;
                                     self->m_videoOutputId = 0;
                                     self->destroyHandle();
                                     self->deleteLater();
                                   });
}

void MpvPlaybackEngine::destroyHandle() {
  if (!m_handle) return;
  m_mpv->setWakeupCallback(m_handle, nullptr, nullptr);
  mpv_handle* handle = m_handle;
  const MpvClient* mpv = m_mpv;
  m_handle = nullptr;
  m_wake->engine = nullptr;
  // Ending the core waits for its threads (a stalled network read among them): not on the UI thread.
  std::thread([mpv, handle] { mpv->terminateDestroy(handle); }).detach();
}

}  // namespace korvane
