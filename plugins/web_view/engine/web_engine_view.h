// The embedded web view behind "korvane/web_view": a QWebEngineView on an off-the-record profile that
// shows no error page, opens no new window, never loads a file URL and lets its main frame go only to the
// origins given at creation. Each view serves "korvane/web_view/<id>" (load, reload, evaluate, zoom) and
// reports page events on "korvane/web_view/<id>/events".
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <engine/channels.h>

class GuardedWebPage final : public QWebEnginePage {
  Q_OBJECT
 public:
  GuardedWebPage(QWebEngineProfile* profile, QSet<QString> origins, QObject* parent);

  // The origin form ("scheme://host:port") of an address.
  [[nodiscard]] static QString originOf(const QUrl& url);
  void allowInlineContent(bool allow) { m_inlineAllowed = allow; }

 signals:
  // A navigation was refused. The page stays where it is, except after a refused redirect of the main
  // frame (redirect true): that load ends with nothing shown.
  void navigationRefused(const QUrl& url, bool redirect);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  QSet<QString> m_origins;
  bool m_inlineAllowed = false;
};

// The code a failed main-frame load reports: -8 for a time-out, -2 without internet, -10 for a refused
// connection, 0 for anything else (the error's name tells the rest).
[[nodiscard]] int reportedErrorCode(int chromiumError);

class WebEngineView final : public QWebEngineView {
  Q_OBJECT
 public:
  WebEngineView(int viewId, const QVariantMap& arguments, QWidget* parent);
  ~WebEngineView() override;

 private:
  void handle(const QString& method, const QVariant& arguments, const engine::MethodReply& reply);
  void emitEvent(const QVariantMap& event);

  QString m_channel;
  GuardedWebPage* m_page = nullptr;
  engine::EventSink m_sink;
  QList<engine::MethodReply> m_pending;  // script results still to come
};
