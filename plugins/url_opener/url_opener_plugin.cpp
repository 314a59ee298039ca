/*
 * Opens web addresses on request and can tell beforehand whether an address would be accepted.
 * Both channel methods pass their argument through launchableUrl, so they apply the same rules,
 * and only an address that passes reaches m_opener.
 */
#include "url_opener_plugin.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

#include "url_opener/url_opener_plugin.h"

Q_LOGGING_CATEGORY(lcUrlOpener, "korvane.plugins.url_opener")

UrlOpenerPlugin::UrlOpenerPlugin(engine::Messenger& messenger, Opener opener, QObject* parent)
    : QObject(parent), m_opener(opener ? std::move(opener) : Opener(&QDesktopServices::openUrl)) {
  // The messenger keeps the handler, so it holds a guarded pointer that turns null once the
  // plug-in is deleted.
  QPointer<UrlOpenerPlugin> self(this);
  messenger.setMethodHandler(
      QString::fromLatin1(kChannel),
      [self](const QString& method, const QVariant& arguments, const engine::MethodReply& reply) {
        if (!self) return reply.notImplemented();
        self->handleMethod(method, arguments, reply);
      });
}

QUrl UrlOpenerPlugin::launchableUrl(const QVariant& argument) {
  QVariant value = argument;
  // The address may come as a plain string or under "url" in a map. A map without that key gives
  // an invalid value, which the type check below rejects.
  if (value.typeId() == QMetaType::QVariantMap) value = value.toMap().value(QStringLiteral("url"));
  if (value.typeId() != QMetaType::QString) return {};
  const QString text = value.toString().trimmed();
  if (text.isEmpty()) return {};
  // Strict mode rejects malformed text that the default mode would try to repair.
  const QUrl url(text, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // A bare host name fails for lack of a scheme, and a mailto address for having another one. The
  // host is tested separately because a URL can be valid without one.
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      url.host().isEmpty())
    return {};
  return url;
}

void UrlOpenerPlugin::handleMethod(const QString& method, const QVariant& arguments,
                                   const engine::MethodReply& reply) {
  if (method == QLatin1String("canLaunch")) {
    // This judges the form of the address only; a later launch can still fail if the system does
    // not open it.
    reply.success(launchableUrl(arguments).isValid());
  } else if (method == QLatin1String("launch")) {
    const QUrl url = launchableUrl(arguments);
    if (!url.isValid()) {
      qCWarning(lcUrlOpener) << "refused to open an address that is not an http or https URL";
      reply.error(QStringLiteral("invalid_url"),
                  QStringLiteral("only http and https addresses can be opened"));
      return;
    }
    if (!m_opener(url)) {
      // Only the host is logged, which keeps the path and query out of the log.
      qCWarning(lcUrlOpener) << "the system did not open" << url.host();
      reply.error(QStringLiteral("launch_failed"), QStringLiteral("the system could not open the address"));
      return;
    }
    reply.success(true);
  } else {
    reply.notImplemented();
  }
}

extern "C" void UrlOpenerPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  engine::adoptPlugin(registrar, new UrlOpenerPlugin(engine::messengerFor(registrar)));
}
