#include "web_view_plugin.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QWidget>

#if !defined(_WIN32)
#include <dlfcn.h>
#include <unistd.h>
#endif

#include "web_view/web_view_plugin.h"

Q_LOGGING_CATEGORY(lcWebView, "korvane.plugins.web_view")

namespace {

using CreateView = QWidget* (*)(int viewId, const QVariant* arguments, QWidget* parent);

CreateView g_create = nullptr;

// The engine module lies beside this plug-in's own library.
QString moduleDirectory() {
#if !defined(_WIN32)
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&moduleDirectory), &info) && info.dli_fname)
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
  return QCoreApplication::applicationDirPath();
}

CreateView loadEngine() {
  if (g_create) return g_create;
  // The context the web engine shares must exist before its library is loaded.
  WebViewPlugin::prepareWebEngine();
  QLibrary module(QDir(moduleDirectory()).filePath(QStringLiteral("libweb_view_engine.so")));
  if (!module.load()) {
    qCWarning(lcWebView) << "web engine module:" << module.errorString();
    return nullptr;
  }
  g_create = reinterpret_cast<CreateView>(module.resolve("kr_web_view_create"));
  if (!g_create) qCWarning(lcWebView) << "web engine module has no view entry";
  return g_create;
}

}  // namespace

WebViewPlugin::WebViewPlugin(engine::Messenger& messenger, QObject* parent)
    : QObject(parent), m_messenger(messenger) {
  m_messenger.setMethodHandler(
      QString::fromLatin1(kChannel),
      [](const QString&, const QVariant&, const engine::MethodReply& reply) { reply.notImplemented(); });
  m_messenger.registerViewFactory(QString::fromLatin1(kViewType),
                                  [](int viewId, const QVariant& arguments, QWidget* parent) -> QWidget* {
                                    CreateView create = loadEngine();
                                    return create ? create(viewId, &arguments, parent) : nullptr;
                                  });
}

WebViewPlugin::~WebViewPlugin() {
  m_messenger.setMethodHandler(QString::fromLatin1(kChannel), {});
  m_messenger.registerViewFactory(QString::fromLatin1(kViewType), {});
}

bool WebViewPlugin::isEngineLoaded() { return g_create != nullptr; }

void WebViewPlugin::prepareEnvironment(bool effectiveUserIsRoot, const QString& platformName) {
  if (effectiveUserIsRoot && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qCInfo(lcWebView) << "running as root: the web engine starts without its sandbox";
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  if (platformName == QLatin1String("offscreen") &&
      !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
  }
}

// Qt's own hook for the context that every GL context shares with: QGuiApplication sets it at start when
// asked to share GL contexts, and the web engine reads it when it starts.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

bool WebViewPlugin::prepareWebEngine() {
  if (QOpenGLContext* shared = QOpenGLContext::globalShareContext()) return shared->isValid();
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  auto* context = new QOpenGLContext;
  context->setFormat(QSurfaceFormat::defaultFormat());
  // Where no GL context can be made (the offscreen platform) the context is shared all the same, as
  // QGuiApplication does it: the web engine reads the shared context without checking for none, and draws
  // without GL when the one it finds is not valid.
  const bool created = context->create();
  // Qt::AA_ShareOpenGLContexts stays unset: it only tells QGuiApplication to make this context at start
  // (too late now, and Qt warns), while the web engine looks for the context itself.
  qt_gl_set_global_share_context(context);
  // Gone before the application is: nothing may find a deleted context there.
  qAddPostRoutine([] {
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete shared;
  });
  if (!created) {
    qCInfo(lcWebView) << "no OpenGL context for the web engine to share; it draws without GL";
    return false;
  }
  qCInfo(lcWebView) << "shared OpenGL context made for the web engine";
  return true;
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
