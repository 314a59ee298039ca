#include "connectivity_plugin.h"

#include <QLoggingCategory>
#include <QPointer>

#include "connectivity/connectivity_plugin.h"

Q_LOGGING_CATEGORY(lcConnectivity, "korvane.plugins.connectivity")

ConnectivityPlugin::ConnectivityPlugin(engine::Messenger& messenger, connectivity::InterfaceSource source,
                                       QObject* parent)
    : QObject(parent), m_messenger(messenger), m_source(std::move(source)) {
  m_pollTimer.setInterval(kDefaultPollInterval);
  connect(&m_pollTimer, &QTimer::timeout, this, &ConnectivityPlugin::poll);

  // The handlers stay in the messenger; once the plug-in is gone they answer like an unserved channel.
  QPointer<ConnectivityPlugin> self(this);
  m_messenger.setMethodHandler(
      QString::fromLatin1(kMethodChannel),
      [self](const QString& method, const QVariant&, const engine::MethodReply& reply) {
        if (!self) return reply.notImplemented();
        self->handleMethod(method, reply);
      });
  engine::StreamHandler stream;
  stream.onListen = [self](const QVariant&, const engine::EventSink& sink) {
    if (!self) return sink.error(QStringLiteral("unimplemented"), QStringLiteral("connectivity is gone"));
    self->addListener(sink);
  };
  stream.onCancel = [self](const QVariant&) {
    if (self) self->dropInactiveListeners();
  };
  m_messenger.setStreamHandler(QString::fromLatin1(kChangesChannel), std::move(stream));
}

ConnectivityPlugin::~ConnectivityPlugin() {
  for (const engine::EventSink& sink : std::as_const(m_listeners)) sink.endOfStream();
}

void ConnectivityPlugin::setPollInterval(std::chrono::milliseconds interval) {
  m_pollTimer.setInterval(interval);
}

QStringList ConnectivityPlugin::currentKinds() const {
  // Without a source the answer is the same as for a machine on which no interface counts.
  return m_source ? connectivity::connectionKinds(m_source()) : QStringList{QStringLiteral("none")};
}

void ConnectivityPlugin::handleMethod(const QString& method, const engine::MethodReply& reply) {
  if (method == QLatin1String("checkConnectivity")) {
    reply.success(currentKinds());
  } else if (method == QLatin1String("wifiIPv4")) {
    reply.success(m_source ? connectivity::wifiIPv4(m_source()) : QVariant());
  } else {
    reply.notImplemented();
  }
}

void ConnectivityPlugin::addListener(const engine::EventSink& sink) {
  // Sinks that have ended go first, so that the broadcast below reaches only active ones.
  dropInactiveListeners();
  const QStringList kinds = currentKinds();
  // Listeners already there hear of a change that happened since the last poll before the newcomer's
  // first event, so that every listener sees the same sequence.
  if (kinds != m_lastKinds) {
    for (const engine::EventSink& listener : std::as_const(m_listeners)) listener.success(kinds);
  }
  // Also replaces a value left from before a pause in polling; otherwise the next poll would
  // report an old change as new.
  m_lastKinds = kinds;
  // The newcomer gets the current kinds at once, changed or not. It joins the list only after the
  // broadcast above, so it does not hear them twice.
  sink.success(kinds);
  m_listeners.append(sink);
  if (!m_pollTimer.isActive()) {
    qCDebug(lcConnectivity) << "watching connection kinds, now" << kinds;
    m_pollTimer.start();
  }
}

void ConnectivityPlugin::dropInactiveListeners() {
  m_listeners.removeIf([](const engine::EventSink& sink) { return !sink.isActive(); });
  if (m_listeners.isEmpty() && m_pollTimer.isActive()) {
    qCDebug(lcConnectivity) << "no listener left; stop watching";
    m_pollTimer.stop();
  }
}

void ConnectivityPlugin::poll() {
  // A listener that became inactive without a cancel is removed here, at the latest on the next
  // tick, and with the last one the timer stops.
  dropInactiveListeners();
  if (m_listeners.isEmpty()) return;
  const QStringList kinds = currentKinds();
  // Kinds are compared as whole lists, which works because connectionKinds() returns them in a
  // fixed order. A change that comes and goes between two polls is not seen.
  if (kinds == m_lastKinds) return;
  qCInfo(lcConnectivity) << "connection kinds changed:" << m_lastKinds << "->" << kinds;
  m_lastKinds = kinds;
  for (const engine::EventSink& sink : std::as_const(m_listeners)) sink.success(kinds);
}

extern "C" void ConnectivityPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new ConnectivityPlugin(engine::messengerFor(registrar)));
}
