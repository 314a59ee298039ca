#include "engine/channels.h"

#include <QCoreApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QWidget>

Q_LOGGING_CATEGORY(lcChannels, "korvane.engine.channels")

namespace engine {

namespace {

// Runs fn on the UI thread, always later (never inside the caller's frame).
void post(std::function<void()> fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    qCWarning(lcChannels) << "no application object: channel call dropped";
    return;
  }
  QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

bool onUiThread() {
  QCoreApplication* app = QCoreApplication::instance();
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

// ---- MethodReply -------------------------------------------------------------------------------------

MethodReply::MethodReply(Callback callback) : m_callback(std::make_shared<Callback>(std::move(callback))) {}

// Copies of a reply share one callback, and the first answer takes it, so later answers through
// any copy do nothing. It is emptied before the call, which lets the callback touch the same reply
// again. On the UI thread the callback runs at once, inside this call.
void MethodReply::finish(const MethodResult& result) const {
  if (!m_callback || !*m_callback) return;
  Callback cb = std::move(*m_callback);
  *m_callback = nullptr;
  if (onUiThread()) {
    cb(result);
  } else {
    post([cb = std::move(cb), result] { cb(result); });
  }
}

void MethodReply::success(QVariant value) const { finish(MethodResult::success(std::move(value))); }
void MethodReply::error(const QString& code, const QString& message) const {
  finish(MethodResult::error(code, message));
}
void MethodReply::notImplemented() const {
  finish(MethodResult::error("unimplemented", "method not implemented"));
}

// ---- EventSink / Subscription ------------------------------------------------------------------------

struct EventSink::State {
  StreamListener listener;
  bool active = true;
};

// The lambda holds the shared state, so a queued event survives the sink that sent it. Whether the
// listener still wants it is decided on delivery, not here.
void EventSink::success(const QVariant& event) const {
  auto state = m_state;
  if (!state) return;
  post([state, event] {
    if (state->active && state->listener.onEvent) state->listener.onEvent(event);
  });
}

void EventSink::error(const QString& code, const QString& message) const {
  auto state = m_state;
  if (!state) return;
  post([state, code, message] {
    if (state->active && state->listener.onError) state->listener.onError(code, message);
  });
}

void EventSink::endOfStream() const {
  auto state = m_state;
  if (!state) return;
  post([state] {
    if (!state->active) return;
    // Cleared before onDone, so a second end or an event queued behind this one is ignored. Until
    // this runs, isActive() still answers true.
    state->active = false;
    if (state->listener.onDone) state->listener.onDone();
  });
}

bool EventSink::isActive() const { return m_state && m_state->active; }

struct Subscription::State {
  QString channel;
  QVariant arguments;
  std::shared_ptr<EventSink::State> sink;
  std::function<void(const QVariant&)> onCancel;  // the serving handler's, once it listened
  quint64 handlerGeneration = 0;                  // which handler that was
  bool listening = false;
  bool cancelled = false;
};

// Dropping the subscription cancels it, so the caller of listen() must keep the returned object
// for as long as it wants events.
Subscription::~Subscription() { cancel(); }
// The source is left empty, and its destructor then cancels nothing.
Subscription::Subscription(Subscription&& other) noexcept : m_state(std::move(other.m_state)) {}
Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    cancel();
    m_state = std::move(other.m_state);
  }
  return *this;
}

bool Subscription::isActive() const { return m_state && !m_state->cancelled && m_state->sink->active; }

// ---- Messenger ---------------------------------------------------------------------------------------

struct Messenger::Private {
  QHash<QString, MethodHandler> methods;
  QHash<QString, StreamHandler> streams;
  QHash<QString, ViewFactory> views;
  // The number changes whenever a channel's stream handler is set, replaced or removed. A listener
  // served under 1 does not cancel into the handler registered under 2. Numbering starts at 1, as
  // 0 stands for a channel never registered.
  QHash<QString, quint64> streamGenerations;
  quint64 nextGeneration = 1;
};

quint64 Messenger::streamGeneration(const QString& channel) const {
  return d->streamGenerations.value(channel);
}

Messenger::Messenger() : d(std::make_unique<Private>()) {}

Messenger& Messenger::instance() {
  static Messenger* messenger = new Messenger;  // lives for the process; plug-ins may outlive main()
  return *messenger;
}

Messenger& messenger() { return Messenger::instance(); }

// Edits the table directly, while queued calls read it on the UI thread without a lock, so
// handlers must be registered on that thread.
void Messenger::setMethodHandler(const QString& channel, MethodHandler handler) {
  if (handler) {
    d->methods.insert(channel, std::move(handler));
  } else {
    d->methods.remove(channel);
  }
}

bool Messenger::hasMethodHandler(const QString& channel) const { return d->methods.contains(channel); }

void Messenger::invokeMethod(const QString& channel, const QString& method, const QVariant& arguments,
                             std::function<void(const MethodResult&)> callback) {
  post([this, channel, method, arguments, callback = std::move(callback)]() mutable {
    // One line for every call that nobody serves, whether no plug-in holds the channel or the plug-in does
    // not know the method: the log shows what the app asks of a platform that cannot answer it.
    MethodReply reply([channel, method, callback = std::move(callback)](const MethodResult& result) {
      if (!result.ok && result.errorCode == QLatin1String("unimplemented"))
        qCWarning(lcChannels).noquote() << "unimplemented: method" << method << "on channel" << channel;
      if (callback) callback(result);
    });
    auto it = d->methods.constFind(channel);
    if (it == d->methods.constEnd()) {
      qCInfo(lcChannels) << "no handler on channel" << channel << "for" << method;
      reply.error("unimplemented", QStringLiteral("no handler on channel %1").arg(channel));
      return;
    }
    MethodHandler handler = it.value();  // a copy: the handler may replace itself
    handler(method, arguments, reply);
  });
}

void Messenger::setStreamHandler(const QString& channel, StreamHandler handler) {
  d->streamGenerations.insert(channel, d->nextGeneration++);
  if (handler.onListen) {
    d->streams.insert(channel, std::move(handler));
  } else {
    d->streams.remove(channel);
  }
}

bool Messenger::hasStreamHandler(const QString& channel) const { return d->streams.contains(channel); }

Subscription Messenger::listen(const QString& channel, const QVariant& arguments, StreamListener listener) {
  Subscription subscription;
  auto state = std::make_shared<Subscription::State>();
  state->channel = channel;
  state->arguments = arguments;
  state->sink = std::make_shared<EventSink::State>();
  state->sink->listener = std::move(listener);
  subscription.m_state = state;
  post([this, state] {
    if (state->cancelled) return;
    auto it = d->streams.constFind(state->channel);
    if (it == d->streams.constEnd()) {
      qCWarning(lcChannels).noquote() << "unimplemented: stream on channel" << state->channel;
      if (state->sink->active && state->sink->listener.onError)
        state->sink->listener.onError("unimplemented",
                                      QStringLiteral("no stream on channel %1").arg(state->channel));
      return;
    }
    state->listening = true;
    state->onCancel = it->onCancel;
    state->handlerGeneration = streamGeneration(state->channel);
    EventSink sink;
    sink.m_state = state->sink;
    StreamHandler handler = it.value();
    handler.onListen(state->arguments, sink);
  });
  return subscription;
}

void Subscription::cancel() {
  if (!m_state || m_state->cancelled) return;
  // A stream that has ended but was not cancelled still passes here, so its handler gets onCancel
  // when the subscription is dropped.
  m_state->cancelled = true;
  m_state->sink->active = false;
  if (m_state->listening && m_state->onCancel) {
    auto state = m_state;
    // A handler that was replaced or removed meanwhile is not called: its owner may be gone.
    post([state] {
      if (Messenger::instance().streamGeneration(state->channel) == state->handlerGeneration)
        state->onCancel(state->arguments);
    });
  }
}

void Messenger::registerViewFactory(const QString& viewType, ViewFactory factory) {
  if (factory) {
    d->views.insert(viewType, std::move(factory));
  } else {
    d->views.remove(viewType);
  }
}

bool Messenger::hasViewFactory(const QString& viewType) const { return d->views.contains(viewType); }

QWidget* Messenger::createView(const QString& viewType, const QVariant& arguments, QWidget* parent) {
  static int nextViewId = 1;
  auto it = d->views.constFind(viewType);
  if (it == d->views.constEnd()) {
    qCWarning(lcChannels) << "no view factory for" << viewType;
    return nullptr;
  }
  // Runs at once, unlike the channel calls. An id is used up only when a factory exists.
  return it.value()(nextViewId++, arguments, parent);
}

void Messenger::clear() {
  d->methods.clear();
  for (auto it = d->streamGenerations.begin(); it != d->streamGenerations.end(); ++it)
    it.value() = d->nextGeneration++;
  d->streams.clear();
  d->views.clear();
}

}  // namespace engine
