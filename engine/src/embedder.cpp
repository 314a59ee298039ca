// The engine over Qt: one QApplication per process, one view controller that loads the application
// library and runs its entry point, plug-in registrars by name, frames and the Linux top-level window.
#include "engine/embedder.h"

#include "engine/channels.h"
#include "monitor_dpi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QLibrary>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <iostream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

// Every function here that touches widgets, the engine's lists or the globals below works without
// a lock, so all of them belong on the thread that created the application object.
Q_LOGGING_CATEGORY(lcEngine, "korvane.engine")

namespace {

QString fromWide(const wchar_t* text) { return text ? QString::fromWCharArray(text) : QString(); }

// Paths given relative are taken from the folder of the running program.
QString resolvePath(const QString& path) {
  // Empty stays empty instead of turning into the program folder, so assetsPath() can still tell
  // that nothing was set. With the program in /opt/app, the relative path data\fonts becomes
  // /opt/app/data/fonts.
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
  QString normalized = path;
  normalized.replace('\\', '/');
  return QDir(QCoreApplication::applicationDirPath()).filePath(normalized);
}

struct Callback {
  KrVoidCallback fn = nullptr;
  void* userData = nullptr;
};

QString g_assetsPath;
// A guarded pointer: it turns null by itself when the widget is deleted elsewhere, for instance
// together with its parent view.
QPointer<QWidget> g_rootWidget;
// Set once a view controller exists. Until then setRootWidget only stores the widget, and
// KrViewControllerCreate puts it into the view.
KrEngine* g_activeEngine = nullptr;

}  // namespace

struct KrPluginRegistrar {
  KrEngine* engine = nullptr;
  std::string name;
};

struct KrView {
  QPointer<QWidget> widget;
};

struct KrEngine {
  QString assetsPath;
  QString icuDataPath;
  QString appLibraryPath;
  std::string entryPoint;
  std::vector<std::string> arguments;
  // True once a view controller owns the engine. From then on KrEngineDestroy refuses and
  // KrViewControllerDestroy frees it, so just one of the two deletes it.
  bool takenOver = false;
  // Held by pointer, so that handles already given out stay valid when the vector grows.
  std::vector<std::unique_ptr<KrPluginRegistrar>> registrars;
  QSet<QString> pluginNames;
  std::vector<QPointer<QObject>> plugins;
  std::vector<Callback> frameCallbacks;
  KrViewController* controller = nullptr;
};

struct KrViewController {
  KrEngine* engine = nullptr;
  KrView view;
  std::unique_ptr<QLibrary> appLibrary;
  bool frameScheduled = false;
};

namespace {

// Draws one frame of the view, offscreen while the window is still hidden, then runs the callbacks that
// wait for it. Without application content there is no frame to draw yet.
void drawFrame(KrViewController* controller) {
  // Cleared first, so that a frame callback asking for another frame gets a new timer instead of
  // being swallowed.
  controller->frameScheduled = false;
  QWidget* view = controller->view.widget;
  // The callbacks stay queued on this path; setRootWidget schedules another frame once there is
  // content, and they run then.
  if (!view || !g_rootWidget) return;
  if (view->isVisible()) {
    view->repaint();
  } else {
    // A zero-sized image cannot be painted on, hence at least 1 x 1 pixel. The picture itself is
    // thrown away; rendering makes the hidden widgets lay out and paint, so the frame callbacks
    // can run before the window is shown.
    QImage image(view->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    view->render(&image);
  }
  KrEngine* engine = controller->engine;
  std::vector<Callback> callbacks;
  // Swapped out before the loop, because a callback may register the next one and so grow the
  // vector being walked. Such a callback waits for the next frame.
  callbacks.swap(engine->frameCallbacks);
  for (const Callback& cb : callbacks) cb.fn(cb.userData);
}

void scheduleFrame(KrViewController* controller) {
  if (!controller || controller->frameScheduled) return;
  controller->frameScheduled = true;
  // The view is the timer's context object: if it is deleted first, the pending frame is dropped
  // and the lambda never touches the freed controller.
  QTimer::singleShot(0, controller->view.widget, [controller] { drawFrame(controller); });
}

// QApplication keeps referring to argc and argv for its whole life, so both have static storage.
int& appArgc() {
  static int argc = 1;
  return argc;
}

char** appArgv() {
  static char name[] = "korvane_remote";
  static char* argv[] = {name, nullptr};
  return argv;
}

void ensureApplication() {
  if (QCoreApplication::instance()) return;
#if defined(__GLIBC__)
  // Images of a few megabytes come and go (wallpaper, grabs, decoded thumbnails). With the allocator's
  // moving threshold a freed one raises it, later ones are carved from the heap, and what they leave
  // behind is never given back: a fixed threshold keeps every large buffer in its own mapping.
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
  // No Qt::AA_ShareOpenGLContexts here: with it the application makes a GL context at once, which maps
  // the GL driver (with software GL its compiler too) though nothing draws with GL. The web view plug-in
  // sets up the shared context itself before the first web engine object is made.
  new QApplication(appArgc(), appArgv());
}

}  // namespace

extern "C" {

// Copies every setting, so the caller may free the properties afterwards. The application library
// is not opened yet; a wrong path shows only in KrViewControllerCreate.
KrEngineRef KrEngineCreate(const KrEngineProperties* properties) {
  if (!properties || !properties->app_library_path) {
    std::fprintf(stderr, "Engine start settings without an application library.\n");
    return nullptr;
  }
  if (properties->entry_argc < 0 || (properties->entry_argc > 0 && !properties->entry_argv)) {
    std::fprintf(stderr, "Engine start settings with an invalid argument list.\n");
    return nullptr;
  }
  ensureApplication();
  auto* engine = new KrEngine;
  engine->assetsPath = resolvePath(fromWide(properties->assets_path));
  engine->icuDataPath = resolvePath(fromWide(properties->icu_data_path));
  engine->appLibraryPath = resolvePath(fromWide(properties->app_library_path));
  if (properties->entry_point) engine->entryPoint = properties->entry_point;
  for (int i = 0; i < properties->entry_argc; ++i) {
    // A null entry becomes an empty argument, so that the later ones keep their positions.
    engine->arguments.emplace_back(properties->entry_argv[i] ? properties->entry_argv[i] : "");
  }
  return engine;
}

bool KrEngineDestroy(KrEngineRef engine) {
  if (!engine) return false;
  if (engine->takenOver) return false;
  for (auto& plugin : engine->plugins) delete plugin.data();
  delete engine;
  return true;
}

void KrEngineReloadSystemFonts(KrEngineRef engine) {
  if (!engine) return;
  const QDir fonts(engine->assetsPath + "/fonts");
  for (const QString& file : fonts.entryList({"*.ttf", "*.otf"}, QDir::Files)) {
    QFontDatabase::addApplicationFont(fonts.filePath(file));
  }
  // Lay every widget out again with the font set as it is now.
  QApplication::setFont(QApplication::font());
  qCInfo(lcEngine) << "system fonts reloaded";
}

// The name stays reserved for as long as the engine lives. The returned registrar belongs to the
// engine and must not be used after it.
KrPluginRegistrarRef KrEngineGetPluginRegistrar(KrEngineRef engine, const char* pluginName) {
  if (!engine || !pluginName) return nullptr;
  const QString name = QString::fromUtf8(pluginName);
  if (engine->pluginNames.contains(name)) {
    qCWarning(lcEngine) << "plug-in" << name << "is registered already; refusing the second registration";
    return nullptr;
  }
  engine->pluginNames.insert(name);
  auto registrar = std::make_unique<KrPluginRegistrar>();
  registrar->engine = engine;
  registrar->name = pluginName;
  engine->registrars.push_back(std::move(registrar));
  return engine->registrars.back().get();
}

void KrEngineSetNextFrameCallback(KrEngineRef engine, KrVoidCallback callback, void* userData) {
  if (!engine || !callback) return;
  engine->frameCallbacks.push_back({callback, userData});
  // Without a controller nothing is scheduled yet; the callback waits in the list until a frame is
  // drawn with content.
  scheduleFrame(engine->controller);
}

KrViewControllerRef KrViewControllerCreate(int width, int height, KrEngineRef engine) {
  if (!engine || engine->takenOver) {
    std::fprintf(stderr, "Failed to create view controller.\n");
    return nullptr;
  }
  auto library = std::make_unique<QLibrary>(engine->appLibraryPath);
  const QByteArray entryName = engine->entryPoint.empty() ? QByteArray(KR_APP_DEFAULT_ENTRY_POINT)
                                                          : QByteArray(engine->entryPoint.c_str());
  using Entry = int (*)(int, const char**);
  Entry entry = nullptr;
  if (library->load()) entry = reinterpret_cast<Entry>(library->resolve(entryName.constData()));
  if (!entry) {
    qCWarning(lcEngine) << "application library" << engine->appLibraryPath
                        << "unusable:" << library->errorString();
    std::fprintf(stderr, "Failed to create view controller.\n");
    return nullptr;
  }

  auto* controller = new KrViewController;
  controller->engine = engine;
  controller->appLibrary = std::move(library);
  engine->takenOver = true;
  engine->controller = controller;
  g_activeEngine = engine;
  g_assetsPath = engine->assetsPath;

  auto* view = new QWidget;
  view->setObjectName("engineView");
  auto* layout = new QVBoxLayout(view);
  layout->setContentsMargins(0, 0, 0, 0);
  const qreal ratio = qApp->devicePixelRatio() > 0 ? qApp->devicePixelRatio() : 1.0;
  view->resize(qMax(1, int(width / ratio)), qMax(1, int(height / ratio)));
  controller->view.widget = view;
  if (g_rootWidget) layout->addWidget(g_rootWidget);

  // The entry point runs at the first turn of the event loop, after the host has registered the
  // plug-ins, so that the application's first channel calls find them.
  std::vector<std::string> arguments = engine->arguments;
  QTimer::singleShot(0, view, [entry, arguments] {
    std::vector<const char*> argv;
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    const int rc = entry(int(argv.size()), argv.data());
    if (rc != 0) qCWarning(lcEngine) << "application entry point returned" << rc;
  });
  return controller;
}

// The widgets go first, while the plug-ins they may use still exist, then the plug-ins, then the
// engine. The engine handle and its registrars are invalid afterwards.
void KrViewControllerDestroy(KrViewControllerRef controller) {
  if (!controller) return;
  KrEngine* engine = controller->engine;
  delete controller->view.widget.data();  // takes the application's root widget with it
  g_rootWidget = nullptr;
  for (auto& plugin : engine->plugins) delete plugin.data();
  engine->plugins.clear();
  if (g_activeEngine == engine) g_activeEngine = nullptr;
  // The application library stays loaded: objects it created may still have queued work in Qt.
  controller->appLibrary.release();
  delete controller;
  delete engine;
}

KrEngineRef KrViewControllerGetEngine(KrViewControllerRef controller) {
  return controller ? controller->engine : nullptr;
}

KrViewRef KrViewControllerGetView(KrViewControllerRef controller) {
  return controller && controller->view.widget ? &controller->view : nullptr;
}

void KrViewControllerForceRedraw(KrViewControllerRef controller) {
  if (!controller) return;
  if (controller->view.widget) controller->view.widget->update();
  scheduleFrame(controller);
}

bool KrViewControllerHandleTopLevelWindowProc(KrViewControllerRef, KrNativeWindowHandle, uint32_t, uintptr_t,
                                              intptr_t, intptr_t*) {
  return false;  // Qt's own window system integration sees the messages it needs
}

KrNativeWindowHandle KrViewGetNativeWindow(KrViewRef view) {
  if (!view || !view->widget) return nullptr;
  // winId() gives the view a window of the platform's own: the HWND a Windows host parents into its window.
  return reinterpret_cast<KrNativeWindowHandle>(quintptr(view->widget->winId()));
}

unsigned int KrGetDpiForMonitor(KrMonitorHandle monitor) {
  ensureApplication();  // the screens are known once the application exists
  return monitorDpi(monitor);
}

void KrResyncOutputStreams(void) {
  std::ios::sync_with_stdio(true);
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // extern "C"

// ---- Linux top-level window -------------------------------------------------------------------------

namespace {

class HostWindow final : public QWidget {
 public:
  HostWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  Callback onClose;

 protected:
  // The host hears of the close before the window is hidden. Closing does not free the widget;
  // KrHostWindowDestroy does.
  void closeEvent(QCloseEvent* event) override {
    if (onClose.fn) onClose.fn(onClose.userData);
    event->accept();
  }
};

}  // namespace

struct KrHostWindow {
  QPointer<HostWindow> widget;
};

extern "C" {

KrHostWindowRef KrHostWindowCreate(const char* title, int x, int y, int width, int height) {
  ensureApplication();
  auto* window = new KrHostWindow;
  window->widget = new HostWindow;
  window->widget->setWindowTitle(QString::fromUtf8(title ? title : ""));
  window->widget->setGeometry(x, y, width, height);
  return window;
}

void KrHostWindowDestroy(KrHostWindowRef window) {
  if (!window) return;
  delete window->widget.data();
  delete window;
}

void KrHostWindowEmbed(KrHostWindowRef window, KrNativeWindowHandle nativeChild) {
  if (!window || !window->widget || !nativeChild) return;
  QWidget* child = QWidget::find(WId(reinterpret_cast<quintptr>(nativeChild)));
  if (!child) {
    qCWarning(lcEngine) << "no view has the native window" << Qt::hex
                        << reinterpret_cast<quintptr>(nativeChild);
    return;
  }
  // Inside the host window the view is painted as part of it and needs no window of its own any more.
  child->setAttribute(Qt::WA_NativeWindow, false);
  window->widget->layout()->addWidget(child);
  child->setFocus();
}

bool KrHostWindowShowNormal(KrHostWindowRef window) {
  if (!window || !window->widget) return false;
  const bool wasVisible = window->widget->isVisible();
  window->widget->showNormal();
  return wasVisible;
}

bool KrHostWindowIsVisible(KrHostWindowRef window) {
  return window && window->widget && window->widget->isVisible();
}

void KrHostWindowSetCloseCallback(KrHostWindowRef window, KrVoidCallback callback, void* userData) {
  if (!window || !window->widget) return;
  window->widget->onClose = {callback, userData};
}

int KrHostRunEventLoop(void) {
  ensureApplication();
  QApplication::setQuitOnLastWindowClosed(false);  // the host decides when the run ends
  // Blocks until KrHostQuit or exitApplication is called, and returns the exit code given there.
  return QApplication::exec();
}

void KrHostQuit(int exitCode) { QCoreApplication::exit(exitCode); }

}  // extern "C"

// ---- C++ side for the application and the plug-ins -----------------------------------------------------

namespace engine {

// Takes over the widget; null removes the present content. The frame scheduled at the end is what
// releases callbacks that were waiting for content.
void setRootWidget(QWidget* widget) {
  if (g_rootWidget == widget) return;
  QWidget* old = g_rootWidget;
  g_rootWidget = widget;
  KrViewController* controller = g_activeEngine ? g_activeEngine->controller : nullptr;
  if (controller && controller->view.widget && widget) {
    controller->view.widget->layout()->addWidget(widget);
    widget->show();
    widget->setFocus();
  }
  // Deleted later, because this call may come from one of the old widget's own event handlers.
  if (old && old != widget) old->deleteLater();
  if (controller) scheduleFrame(controller);
}

QWidget* rootWidget() { return g_rootWidget; }

QString assetsPath() {
  // The engine's own setting wins, then the environment, then a folder beside the program. The
  // last two serve code running without an engine, or with one that was given no assets path.
  if (!g_assetsPath.isEmpty()) return g_assetsPath;
  const QByteArray fromEnv = qgetenv("KR_ASSETS_PATH");
  if (!fromEnv.isEmpty()) return QString::fromLocal8Bit(fromEnv);
  return QDir(QCoreApplication::applicationDirPath()).filePath("data/korvane_assets");
}

void exitApplication(int exitCode) { QCoreApplication::exit(exitCode); }

// Every registrar gets the same messenger, so plug-ins share one set of channel names, and a
// second handler on a name replaces the first.
Messenger& messengerFor(KrPluginRegistrarRef) { return Messenger::instance(); }

// Hands ownership to the engine, which deletes the plug-in when it is destroyed itself. Without a
// registrar the application object becomes the parent instead.
void adoptPlugin(KrPluginRegistrarRef registrar, QObject* plugin) {
  if (!plugin) return;
  if (!registrar || !registrar->engine) {
    plugin->setParent(QCoreApplication::instance());
    return;
  }
  registrar->engine->plugins.emplace_back(plugin);
}

}  // namespace engine
