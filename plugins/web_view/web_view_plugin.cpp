/*
 * Adjusts the process environment for the web engine, then registers a plug-in that declines each
 * call.
 */
#include "web_view_plugin.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include "web_view/web_view_plugin.h"

Q_LOGGING_CATEGORY(lcWebView, "korvane.plugins.web_view")

WebViewPlugin::WebViewPlugin(engine::Messenger& messenger, QObject* parent) : QObject(parent) {
  messenger.setMethodHandler(QString::fromLatin1(kChannel),
                             [](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.notImplemented(); });
}

void WebViewPlugin::prepareEnvironment(bool effectiveUserIsRoot, const QString& platformName) {
  // A variable that is set, even to an empty value, counts as the user's choice and is kept.
  if (effectiveUserIsRoot && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qCInfo(lcWebView) << "running as root: the web engine starts without its sandbox";
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  if (platformName == QLatin1String("offscreen") && !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  }
}

namespace {

bool effectiveUserIsRoot() {
#if defined(_WIN32)
  return false;
#else
  // The effective user counts, so a program started by another user but running with root's rights
  // is included.
  return ::geteuid() == 0;
#endif
}

QString currentPlatformName() {
  // Without a QGuiApplication the platform name is not known yet, so the variable is read instead.
  // Options after the colon are cut off: "offscreen:option" gives "offscreen".
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QGuiApplication::platformName();
  return qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
}

}  // namespace

extern "C" void WebViewPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  WebViewPlugin::prepareEnvironment(effectiveUserIsRoot(), currentPlatformName());
  engine::adoptPlugin(registrar, new WebViewPlugin(engine::messengerFor(registrar)));
}
