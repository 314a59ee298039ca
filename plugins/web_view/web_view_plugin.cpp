#include "web_view_plugin.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QOpenGLContext>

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
  if (effectiveUserIsRoot && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qCInfo(lcWebView) << "running as root: the web engine starts without its sandbox";
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  if (platformName == QLatin1String("offscreen") && !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  }
}

// Qt's own hook for the context that every GL context shares with: QGuiApplication sets it at start when
// asked to share GL contexts, and the web engine reads it when it starts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

bool WebViewPlugin::prepareWebEngine() {
  if (QOpenGLContext::globalShareContext()) return true;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  auto* context = new QOpenGLContext;
  context->setFormat(QSurfaceFormat::defaultFormat());
  if (!context->create()) {
    qCWarning(lcWebView) << "no OpenGL context for the web engine to share; it draws without GL";
    delete context;
    return false;
  }
  // Qt::AA_ShareOpenGLContexts stays unset: it only tells QGuiApplication to make this context at start
  // (too late now, and Qt warns), while the web engine looks for the context itself.
  qt_gl_set_global_share_context(context);
  // Gone before the application is: nothing may find a deleted context there.
  qAddPostRoutine([] {
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete shared;
  });
  qCInfo(lcWebView) << "shared OpenGL context made for the web engine";
  return true;
}

namespace {

bool effectiveUserIsRoot() {
#if defined(_WIN32)
  return false;
#else
  return ::geteuid() == 0;
#endif
}

QString currentPlatformName() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QGuiApplication::platformName();
  return qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
}

}  // namespace

extern "C" void WebViewPluginRegisterWithRegistrar(KrPluginRegistrarRef registrar) {
  WebViewPlugin::prepareEnvironment(effectiveUserIsRoot(), currentPlatformName());
  engine::adoptPlugin(registrar, new WebViewPlugin(engine::messengerFor(registrar)));
}
