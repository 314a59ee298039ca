#pragma once

#include <engine/channels.h>

#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace korvane {

// The embedded web view of the web-view plug-in, as the pages use it: it loads an address or inline HTML,
// runs scripts and reports page events. Its main frame goes only to the origins given here. Without the
// plug-in it shows a short text instead.
class EmbeddedWebView final : public QWidget {
  Q_OBJECT
 public:
  struct Options {
    QStringList origins;    // the main frame's allowed origins ("scheme://host[:port]")
    bool autoplay = false;  // media may play without a user gesture
    QString accessibleName = QStringLiteral("Web page");
  };
  explicit EmbeddedWebView(const Options& options, QWidget* parent = nullptr);

  [[nodiscard]] bool hasView() const { return m_view != nullptr; }
  [[nodiscard]] QWidget* view() const { return m_view; }

  void load(const QUrl& url);
  void loadHtml(const QString& html, const QUrl& baseUrl);
  void reload();
  void setZoom(double factor);
  // Runs a script; done gets its result (an invalid value on failure) and whether it ran.
  void evaluate(const QString& script, std::function<void(const QVariant& result, bool ok)> done = {});

 signals:
  // A page load began / ended (ok false: it failed).
  void loadStarted(const QUrl& url);
  void loadFinished(bool ok, const QUrl& url);
  void loadError(const QString& message);
  // The main frame's load failed: code is -8 (timed out), -2 (no internet), -10 (connection refused) or
  // 0, description the engine's error name ("net::ERR_CONNECTION_REFUSED").
  void loadFailed(int code, const QString& description);
  // The main frame's answer was an HTTP error (status 400 and up); description is "HTTP Error <status>".
  void httpError(int status, const QString& description);
  // Load progress of the main frame, 0 to 100.
  void progressChanged(int percent);
  void titleChanged(const QString& title);
  // The view refused to go to an address.
  void navigationRefused(const QUrl& url);
  // The main frame's load was redirected to an address the view may not go to: the load ends with
  // nothing shown (navigationRefused comes too).
  void redirectRefused(const QUrl& url);

 private:
  void call(const QString& method, const QVariantMap& arguments,
            std::function<void(const engine::MethodResult&)> done = {});

  QWidget* m_view = nullptr;
  QString m_channel;
  engine::Subscription m_events;
};

}  // namespace korvane
