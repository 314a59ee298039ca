// Channels between the application code and the plug-ins: method channels with an asynchronous result,
// event channels (streams), and platform-view factories. Values are QVariant; everything runs on the UI
// thread. Plug-ins that work on other threads hop to the UI thread before they touch a channel.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

#include "engine/embedder.h"

class QWidget;

#if defined(KR_ENGINE_BUILDING)
#define KR_ENGINE_API __attribute__((visibility("default")))
#else
#define KR_ENGINE_API
#endif

namespace engine {

// The outcome of a method call: a value, or an error with a code and a message.
struct KR_ENGINE_API MethodResult {
  bool ok = true;
  QVariant value;
  QString errorCode;
  QString errorMessage;

  static MethodResult success(QVariant value = {}) { return {true, std::move(value), {}, {}}; }
  static MethodResult error(QString code, QString message) {
    return {false, {}, std::move(code), std::move(message)};
  }
};

// Hands a method's result back to the caller, exactly once; later calls are ignored.
class KR_ENGINE_API MethodReply {
 public:
  using Callback = std::function<void(const MethodResult&)>;
  explicit MethodReply(Callback callback);
  void success(QVariant value = {}) const;
  void error(const QString& code, const QString& message) const;
  void notImplemented() const;
  void finish(const MethodResult& result) const;

 private:
  std::shared_ptr<Callback> m_callback;
};

using MethodHandler =
    std::function<void(const QString& method, const QVariant& arguments, const MethodReply& reply)>;

// The listening end of a stream, given to the stream handler: events go out through it.
class KR_ENGINE_API EventSink {
 public:
  EventSink() = default;
  void success(const QVariant& event) const;
  void error(const QString& code, const QString& message) const;
  void endOfStream() const;
  [[nodiscard]] bool isActive() const;

 private:
  friend class Messenger;
  friend class Subscription;

 public:
  struct State;

 private:
  std::shared_ptr<State> m_state;
};

struct StreamHandler {
  // Called when a listener subscribes; the sink stays valid until onCancel.
  std::function<void(const QVariant& arguments, const EventSink& sink)> onListen;
  std::function<void(const QVariant& arguments)> onCancel;
};

struct StreamListener {
  std::function<void(const QVariant& event)> onEvent;
  std::function<void(const QString& code, const QString& message)> onError;
  std::function<void()> onDone;
};

// A running subscription to an event channel. Dropping it (or cancel()) ends the subscription.
class KR_ENGINE_API Subscription {
 public:
  Subscription() = default;
  ~Subscription();
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  void cancel();
  [[nodiscard]] bool isActive() const;

 private:
  friend class Messenger;
  struct State;
  std::shared_ptr<State> m_state;
};

// Builds a native view for the application: (view id, creation arguments, parent) -> widget.
using ViewFactory = std::function<QWidget*(int viewId, const QVariant& arguments, QWidget* parent)>;

// The process-wide switchboard of channels.
class KR_ENGINE_API Messenger final {
 public:
  static Messenger& instance();

  // Serves a method channel. A later handler replaces an earlier one (that is how tests put a fake in
  // place of a plug-in); an empty handler removes it.
  void setMethodHandler(const QString& channel, MethodHandler handler);
  [[nodiscard]] bool hasMethodHandler(const QString& channel) const;
  // Calls a method. The callback always runs later, on the UI thread, never inside this call: a channel
  // nobody serves answers with the error "unimplemented".
  void invokeMethod(const QString& channel, const QString& method, const QVariant& arguments,
                    std::function<void(const MethodResult&)> callback);

  // Serves an event channel; a later handler replaces an earlier one.
  void setStreamHandler(const QString& channel, StreamHandler handler);
  [[nodiscard]] bool hasStreamHandler(const QString& channel) const;
  // Subscribes to an event channel. Events are delivered on the UI thread. A channel nobody serves
  // reports the error "unimplemented" once, later.
  [[nodiscard]] Subscription listen(const QString& channel, const QVariant& arguments,
                                    StreamListener listener);

  // Platform views.
  void registerViewFactory(const QString& viewType, ViewFactory factory);
  [[nodiscard]] bool hasViewFactory(const QString& viewType) const;
  // Returns nullptr when no factory serves the type.
  QWidget* createView(const QString& viewType, const QVariant& arguments, QWidget* parent);

  // Removes every handler and factory (tests).
  void clear();

 private:
  friend class Subscription;
  Messenger();
  // Raised whenever a channel's stream handler is set, replaced or removed.
  [[nodiscard]] quint64 streamGeneration(const QString& channel) const;
  struct Private;
  std::unique_ptr<Private> d;
};

// Convenience: Messenger::instance().
KR_ENGINE_API Messenger& messenger();

// The window content the application shows. The application's entry point hands its root widget over;
// the engine places it in the view and draws the first frame.
KR_ENGINE_API void setRootWidget(QWidget* widget);
KR_ENGINE_API QWidget* rootWidget();
// Folder of the application's assets ("<program folder>/data/korvane_assets" when run by a host).
KR_ENGINE_API QString assetsPath();
// Ends the run with the exit code (the host's event loop returns it).
KR_ENGINE_API void exitApplication(int exitCode);

// Plug-in side: the messenger a plug-in attaches its channels to, and the hand-over of the plug-in object,
// which then lives as long as the engine.
KR_ENGINE_API Messenger& messengerFor(KrPluginRegistrarRef registrar);
KR_ENGINE_API void adoptPlugin(KrPluginRegistrarRef registrar, QObject* plugin);

}  // namespace engine
