// Serves the embedded web view: the view "korvane/web_view" (see engine/web_engine_view.h for what each view
// serves). The web engine itself is a module of its own, loaded when the first view is made, so the app's
// start never loads it.
#pragma once

#include <QObject>
#include <QString>

#include <engine/channels.h>

class WebViewPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/web_view";
  static constexpr auto kViewType = "korvane/web_view";

  explicit WebViewPlugin(engine::Messenger& messenger, QObject* parent = nullptr);
  ~WebViewPlugin() override;

  // The web engine runs as root only without its sandbox, and on the offscreen platform only without the
  // GPU. Sets QTWEBENGINE_DISABLE_SANDBOX and QTWEBENGINE_CHROMIUM_FLAGS for those cases, each only when
  // the environment does not name it already. Must run before the web engine starts.
  static void prepareEnvironment(bool effectiveUserIsRoot, const QString& platformName);

  // Makes the OpenGL context through which the web engine shares its resources with the window, once,
  // unless there is one already. The application does not make it at start: that would map the GL driver
  // (with software GL its compiler too) while no page draws with GL. Must run before the web engine
  // library is loaded and its first object made (the web view loads it on first use). False when no GL
  // context can be made; the web engine then draws without.
  static bool prepareWebEngine();

  // Whether the web engine module has been loaded in this process.
  [[nodiscard]] static bool isEngineLoaded();

 private:
  engine::Messenger& m_messenger;
};
