/*
 * Ties one mpv player handle to a software render context for pictures and a weak client for state
 * and commands. mpv calls back on its own threads; those callbacks set flags in a shared Wake and
 * post to the UI thread, where frameAvailable is emitted or the event queue is drained into the
 * cached position, duration, pause and video state. The view answers frameAvailable by asking
 * takeFrameUpdate and then renderFrame, which draws into a buffer the controller owns. Commands go
 * out asynchronously, and their effect comes back as property changes.
 */
#include "video_output_controller.h"

#include "mpv_functions.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcVideoOutput)

namespace {

// Tags given to observeProperty; mpv returns them in reply_userdata, where drainEvents picks the
// field to update. They start at 1 because commands use 0.
enum Reply : uint64_t { kPosition = 1, kDuration, kPause, kVideoParams };

constexpr qsizetype kAlign = 64;  // mpv's software renderer is fastest with 64-byte rows

}  // namespace

// What mpv's threads hold: they only set flags and post to the UI thread, never touch the controller.
struct VideoOutputController::Wake {
  QPointer<VideoOutputController> controller;  // read on the UI thread only
  std::atomic<bool> framePending{false};
  std::atomic<bool> eventsPending{false};
  std::atomic<bool> frameDirty{false};
  // Weak, so the structure does not keep itself alive; posted calls lock it and do nothing once
  // the controller has released it.
  std::weak_ptr<Wake> self;

  static void onRenderUpdate(void* context) {
    auto* wake = static_cast<Wake*>(context);
    // Set before the pending test, so a callback that returns early still leaves its mark for
    // takeFrameUpdate.
    wake->frameDirty = true;
    // Only the first callback since the last delivery posts: three updates before the UI thread
    // runs give one frameAvailable.
    if (wake->framePending.exchange(true)) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak = wake->self] {
          auto w = weak.lock();
          if (!w) return;
          // Cleared before the signal, so an update that arrives while the frame is being drawn
          // posts a new call instead of being lost.
          w->framePending = false;
          if (w->controller) emit w->controller->frameAvailable();
        },
        Qt::QueuedConnection);
  }
  static void onEvents(void* context) {
    auto* wake = static_cast<Wake*>(context);
    if (wake->eventsPending.exchange(true)) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak = wake->self] {
          auto w = weak.lock();
          if (!w) return;
          // Cleared before draining for the same reason: an event queued just after the last
          // waitEvent must be able to post again.
          w->eventsPending = false;
          if (w->controller) w->controller->drainEvents();
        },
        Qt::QueuedConnection);
  }
};

VideoOutputController::VideoOutputController(const MpvFunctions* mpv, QObject* parent)
    : QObject(parent), m_mpv(mpv), m_wake(std::make_shared<Wake>()) {
  m_wake->self = m_wake;
  m_wake->controller = this;
}

VideoOutputController* VideoOutputController::create(const MpvFunctions* mpv, mpv_handle* handle,
                                                     QString* error, QObject* parent) {
  auto* c = new VideoOutputController(mpv, parent);
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  // On failure the half-made controller is deleted with both mpv pointers null, so its destructor
  // makes no mpv call.
  const int rc = mpv->renderCreate(&c->m_render, handle, params);
  if (rc < 0) {
    if (error) *error = QString::fromUtf8(mpv->errorString(rc));
    c->m_render = nullptr;
    delete c;
    return nullptr;
  }
  mpv->setUpdateCallback(c->m_render, &Wake::onRenderUpdate, c->m_wake.get());

  c->m_client = mpv->createWeakClient(handle, "korvane-video-output");
  // Without a client the output still draws, but the playback state keeps its defaults and
  // commands do nothing.
  if (c->m_client) {
    // Installed before the properties are observed, so the first values mpv reports already wake
    // the UI thread.
    mpv->setWakeupCallback(c->m_client, &Wake::onEvents, c->m_wake.get());
    mpv->observeProperty(c->m_client, kPosition, "time-pos", MPV_FORMAT_DOUBLE);
    mpv->observeProperty(c->m_client, kDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv->observeProperty(c->m_client, kPause, "pause", MPV_FORMAT_FLAG);
    mpv->observeProperty(c->m_client, kVideoParams, "video-params/w", MPV_FORMAT_INT64);
  }
  return c;
}

VideoOutputController::~VideoOutputController() {
  // Order matters: the render context goes before the player handle, and no callback may reach a freed
  // wake structure, so both mpv ends are closed before it goes.
  if (m_render) {
    m_mpv->setUpdateCallback(m_render, nullptr, nullptr);
    m_mpv->renderFree(m_render);
  }
  if (m_client) {
    m_mpv->setWakeupCallback(m_client, nullptr, nullptr);
    m_mpv->destroy(m_client);
  }
  m_wake->controller = nullptr;
}

bool VideoOutputController::takeFrameUpdate() {
  if (!m_render) return false;
  const uint64_t flags = m_mpv->renderUpdate(m_render);
  // Read apart from mpv's flags, not inside the return expression, where short-circuiting could
  // leave the mark set and cause a second render of the same frame.
  const bool dirty = m_wake->frameDirty.exchange(false);
  return (flags & MPV_RENDER_UPDATE_FRAME) || dirty;
}

const QImage& VideoOutputController::renderFrame(QSize size) {
  if (!m_render || size.isEmpty()) return m_frame;
  if (size != m_bufferSize) {
    // Four bytes a pixel, rounded up to the next multiple of 64: a width of 100 needs 400 bytes
    // and gets 448, while 1920 needs 7680 and keeps it. This also makes the total a multiple of
    // the alignment, as aligned_alloc requires.
    const qsizetype stride = (size.width() * 4 + kAlign - 1) / kAlign * kAlign;
    void* memory = std::aligned_alloc(kAlign, size_t(stride) * size.height());
    if (!memory) return m_frame;
    std::memset(memory, 0, size_t(stride) * size.height());
    // The image only wraps the buffer, so it is dropped before the memory is freed. Copies a
    // caller took point into the old buffer too and must be replaced by the returned image.
    m_frame = QImage();
    m_buffer = std::unique_ptr<uchar, void (*)(void*)>(static_cast<uchar*>(memory), &std::free);
    m_frame = QImage(m_buffer.get(), size.width(), size.height(), stride, QImage::Format_RGB32);
    m_bufferSize = size;
  }
  int target[2] = {size.width(), size.height()};
  size_t stride = size_t(m_frame.bytesPerLine());
  // The format bgr0 has the byte order of Format_RGB32 on little-endian machines, so the picture
  // needs no conversion.
  mpv_render_param params[] = {
      {MPV_RENDER_PARAM_SW_SIZE, target},    {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0")},
      {MPV_RENDER_PARAM_SW_STRIDE, &stride}, {MPV_RENDER_PARAM_SW_POINTER, m_buffer.get()},
      {MPV_RENDER_PARAM_INVALID, nullptr},
  };
  // A failed render is not counted, and the caller gets the buffer as it stands.
  if (m_mpv->render(m_render, params) >= 0) ++m_framesRendered;
  return m_frame;
}

void VideoOutputController::drainEvents() {
  if (!m_client) return;
  bool changed = false;
  for (;;) {
    // Timeout 0 returns at once, so the UI thread does not block; the event belongs to mpv and
    // holds only until the next waitEvent.
    mpv_event* event = m_mpv->waitEvent(m_client, 0);
    if (!event || event->event_id == MPV_EVENT_NONE) break;
    if (event->event_id == MPV_EVENT_SHUTDOWN) {
      // The player is going: a weak client must let go of it at once.
      m_mpv->setWakeupCallback(m_client, nullptr, nullptr);
      m_mpv->destroy(m_client);
      // From here commands and later drains return early, and the destructor does not destroy the
      // client twice.
      m_client = nullptr;
      break;
    }
    if (event->event_id != MPV_EVENT_PROPERTY_CHANGE) continue;
    auto* property = static_cast<mpv_event_property*>(event->data);
    // An observed property can become unavailable, for instance when no file is loaded; it then
    // has no data and the field falls back to 0 or false.
    const bool has = property->format != MPV_FORMAT_NONE && property->data;
    switch (event->reply_userdata) {
      case kPosition:
        m_position = has ? *static_cast<double*>(property->data) : 0;
        break;
      case kDuration:
        m_duration = has ? *static_cast<double*>(property->data) : 0;
        break;
      case kPause:
        m_paused = has && *static_cast<int*>(property->data);
        break;
      case kVideoParams:
        m_hasVideo = has && *static_cast<int64_t*>(property->data) > 0;
        break;
      default:
        // Continues the event loop, so an unknown tag does not count as a change.
        continue;
    }
    changed = true;
  }
  // One signal for the whole batch, however many properties changed.
  if (changed) emit playbackChanged();
}

void VideoOutputController::command(std::initializer_list<const char*> args) {
  if (!m_client) return;
  std::vector<const char*> argv(args);
  // mpv finds the end of the argument list by a null pointer.
  argv.push_back(nullptr);
  m_mpv->commandAsync(m_client, 0, argv.data());
}

void VideoOutputController::togglePause() { command({"cycle", "pause"}); }

void VideoOutputController::seekTo(double seconds) {
  // Fixed notation with three decimals, independent of the locale: 12.3456 becomes 12.346, and a
  // negative time becomes 0.000. The array must live until command returns, as only its pointer is
  // passed on.
  const QByteArray target = QByteArray::number(std::max(0.0, seconds), 'f', 3);
  command({"seek", target.constData(), "absolute"});
}

// Counts from the last position mpv reported; at 4 seconds, a step of -10 is clamped to the start.
void VideoOutputController::seekBy(double seconds) { seekTo(m_position + seconds); }

void VideoOutputController::seekToEnd() { command({"seek", "100", "absolute-percent"}); }
