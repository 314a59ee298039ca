/*
 * Shows web content in a widget that the engine steers over a method channel and follows over an
 * event channel, both named after the view's id. Main-frame navigation is held to a list of
 * origins given at creation, checked by GuardedWebPage for each request. Page signals are turned
 * into event maps and sent to the current listener, while load, reload, evaluate and zoom calls
 * arrive in handle. An address given at creation takes the same path as a later load call.
 */
#include "web_engine_view.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

Q_LOGGING_CATEGORY(lcWebEngine, "korvane.plugins.web_view")

namespace {

// One profile for every view, kept in memory only: no cookies, cache or history reach the disk.
QWebEngineProfile* offTheRecordProfile() {
  // The application owns the profile; the guarded pointer turns null when it goes, so a stale one
  // is not handed out.
  static QPointer<QWebEngineProfile> profile;
  if (!profile) {
    // A profile made without a storage name is off the record in Qt WebEngine; the two settings
    // below state the same for cache and cookies.
    profile = new QWebEngineProfile(QCoreApplication::instance());
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  }
  return profile;
}

}  // namespace

// Maps Chromium's network errors to the codes the channel reports. Both kinds of timeout, -7 and
// -118, become -8; a code not listed gives 0, the same value the view sends for failures outside
// the connection domain.
int reportedErrorCode(int chromiumError) {
  switch (chromiumError) {
    case -7:    // ERR_TIMED_OUT
    case -118:  // ERR_CONNECTION_TIMED_OUT
      return -8;
    case -106:  // ERR_INTERNET_DISCONNECTED
      return -2;
    case -102:  // ERR_CONNECTION_REFUSED
      return -10;
    default:
      return 0;
  }
}

GuardedWebPage::GuardedWebPage(QWebEngineProfile* profile, QSet<QString> origins, QObject* parent)
    : QWebEnginePage(profile, parent), m_origins(std::move(origins)) {}

// Brings a URL to scheme, host and port in one spelling, so origins compare as plain strings: an
// https address without a port and one that names 443 give the same result. Another scheme without
// a port gets -1. Path and query are dropped.
QString GuardedWebPage::originOf(const QUrl& url) {
  const int port = url.port(url.scheme() == QLatin1String("https")  ? 443
                            : url.scheme() == QLatin1String("http") ? 80
                                                                    : -1);
  return QStringLiteral("%1://%2:%3").arg(url.scheme().toLower(), url.host().toLower()).arg(port);
}

// Decides by scheme and frame. The origin list binds the main frame only; embedded frames may load
// any http or https address, as well as about and data content. A refusal is logged and signalled,
// so the caller can react to it.
bool GuardedWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
  const QString scheme = url.scheme().toLower();
  bool accepted = false;
  // Tested before the frame kind, so local files are refused in embedded frames too.
  if (scheme == QLatin1String("file")) {
    accepted = false;
  } else if (!isMainFrame) {
    accepted = scheme == QLatin1String("https") || scheme == QLatin1String("http") ||
               scheme == QLatin1String("about") || scheme == QLatin1String("data");
  } else if (scheme == QLatin1String("data") || url == QUrl(QStringLiteral("about:blank"))) {
    accepted = m_inlineAllowed;  // the app's own inline page
  } else {
    // With an empty origin list no http or https page can open in the main frame.
    accepted = (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
               m_origins.contains(originOf(url));
  }
  if (!accepted) {
    // Logs the scheme and host only, since a path or query may carry private values.
    qCInfo(lcWebEngine) << "navigation refused:" << url.scheme() << url.host();
    // The flag is true only for a redirect of the main frame; a refused redirect in an embedded
    // frame reports false.
    emit navigationRefused(url, isMainFrame && type == NavigationTypeRedirect);
  }
  return accepted;
}

QWebEnginePage* GuardedWebPage::createWindow(WebWindowType) { return nullptr; }  // no pop-ups, no new tabs

WebEngineView::WebEngineView(int viewId, const QVariantMap& arguments, QWidget* parent)
    : QWebEngineView(parent), m_channel(QStringLiteral("korvane/web_view/%1").arg(viewId)) {
  setProperty("korvane.viewId", viewId);
  setAccessibleName(arguments.value(QStringLiteral("accessibleName"), QStringLiteral("Web page")).toString());
  QSet<QString> origins;
  // Entries pass through the same normalisation as the URLs they are compared with, so case and
  // default ports do not matter.
  for (const QVariant& o : arguments.value(QStringLiteral("origins")).toList())
    origins.insert(GuardedWebPage::originOf(QUrl(o.toString())));
  m_page = new GuardedWebPage(offTheRecordProfile(), origins, this);
  QWebEngineSettings* s = m_page->settings();
  // A failed load shows no built-in error page; the caller learns of it through the events below.
  s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
  // The setting is the reverse of the argument: without "autoplay", media waits for a user
  // gesture.
  s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture,
                  !arguments.value(QStringLiteral("autoplay"), false).toBool());
  setPage(m_page);
  setContextMenuPolicy(Qt::NoContextMenu);

  connect(m_page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    const QString url = info.url().toString();
    switch (info.status()) {
      case QWebEngineLoadingInfo::LoadStartedStatus:
        emitEvent({{"event", "loadStarted"}, {"url", url}});
        break;
      case QWebEngineLoadingInfo::LoadSucceededStatus:
        emitEvent({{"event", "loadFinished"}, {"ok", true}, {"url", url}});
        break;
      case QWebEngineLoadingInfo::LoadFailedStatus:
        // HTTP answers carry their status (the engine has no reason phrase to give); every other failure
        // its engine error name, which holds no address.
        if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
          // A 404 sends httpError with status 404 and then loadFinished with ok false; a failed
          // HTTP load with a status below 400 sends only the latter.
          if (info.errorCode() >= 400)
            emitEvent({{"event", "httpError"},
                       {"status", info.errorCode()},
                       {"description", QStringLiteral("HTTP Error %1").arg(info.errorCode())}});
        } else {
          emitEvent({{"event", "loadError"},
                     {"url", url},
                     {"code", info.errorDomain() == QWebEngineLoadingInfo::ConnectionErrorDomain
                                  ? reportedErrorCode(info.errorCode())
                                  : 0},
                     {"description", info.errorString()},
                     {"message", info.errorString()}});
        }
        // Sent after either kind of error, so a listener can treat loadFinished as the end of a
        // load whether it worked or failed.
        emitEvent({{"event", "loadFinished"}, {"ok", false}, {"url", url}});
        break;
      // A stopped load sends no event of its own.
      case QWebEngineLoadingInfo::LoadStoppedStatus:
        break;
    }
  });
  connect(m_page, &QWebEnginePage::loadProgress, this, [this](int percent) {
    emitEvent({{"event", "progress"}, {"percent", percent}});
  });
  connect(m_page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
    emitEvent({{"event", "titleChanged"}, {"title", title}});
  });
  connect(m_page, &GuardedWebPage::navigationRefused, this, [this](const QUrl& url, bool redirect) {
    emitEvent({{"event", "navigationRefused"}, {"url", url.toString()}, {"redirect", redirect}});
  });

  // The handlers capture this, so the destructor has to remove them again.
  auto& m = engine::messenger();
  m.setMethodHandler(m_channel, [this](const QString& method, const QVariant& args,
                                       const engine::MethodReply& reply) { handle(method, args, reply); });
  engine::StreamHandler events;
  // Holds one sink: a new listener replaces the one before, and cancelling puts back an empty
  // sink.
  events.onListen = [this](const QVariant&, const engine::EventSink& sink) { m_sink = sink; };
  events.onCancel = [this](const QVariant&) { m_sink = {}; };
  m.setStreamHandler(m_channel + QStringLiteral("/events"), events);

  // Comes last, when signals and handlers are connected, so no event of this first load is missed
  // by them. Inline HTML is not read here; it needs a load call.
  if (arguments.contains(QStringLiteral("url"))) {
    handle(QStringLiteral("load"), QVariantMap{{"url", arguments.value(QStringLiteral("url"))}},
           engine::MethodReply({}));
  }
}

WebEngineView::~WebEngineView() {
  // A script whose page goes away still gets its answer (a later one is ignored).
  for (const engine::MethodReply& reply : std::as_const(m_pending))
    reply.error(QStringLiteral("view_gone"), QStringLiteral("the web view was closed"));
  auto& m = engine::messenger();
  m.setMethodHandler(m_channel, {});
  m.setStreamHandler(m_channel + QStringLiteral("/events"), {});
}

void WebEngineView::emitEvent(const QVariantMap& event) { m_sink.success(event); }

void WebEngineView::handle(const QString& method, const QVariant& arguments,
                           const engine::MethodReply& reply) {
  const QVariantMap args = arguments.toMap();
  if (method == QLatin1String("load")) {
    // HTML wins when a call carries both "html" and "url".
    if (args.contains(QStringLiteral("html"))) {
      // Must come before setHtml, which reaches acceptNavigationRequest as a data: navigation and
      // would be refused otherwise.
      m_page->allowInlineContent(true);
      m_page->setHtml(args.value(QStringLiteral("html")).toString(),
                      QUrl(args.value(QStringLiteral("baseUrl")).toString()));
      reply.success();
      return;
    }
    // Strict parsing rejects a malformed address instead of repairing it, so what is checked is
    // what was sent.
    const QUrl url(args.value(QStringLiteral("url")).toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
      reply.error(QStringLiteral("bad_url"), QStringLiteral("Unsupported address"));
      return;
    }
    // Withdraws the permission of an earlier inline page, so the new page cannot move the main
    // frame to data: content.
    m_page->allowInlineContent(false);
    m_page->load(url);
    // Answers that the load was started; its outcome, or a refusal by the origin list, arrives as
    // events.
    reply.success();
  } else if (method == QLatin1String("reload")) {
    m_page->triggerAction(QWebEnginePage::Reload);
    reply.success();
  } else if (method == QLatin1String("evaluate")) {
    // A copy is kept so the destructor can answer if the page goes before the script's result
    // comes.
    m_pending.append(reply);
    m_page->runJavaScript(args.value(QStringLiteral("script")).toString(),
                          [reply](const QVariant& result) { reply.success(result); });
  } else if (method == QLatin1String("zoom")) {
    // Clamped to the range Qt accepts: 8 becomes 5 and a missing factor becomes 1. The reply
    // carries the factor in force, not the one asked for.
    setZoomFactor(qBound(0.25, args.value(QStringLiteral("factor"), 1.0).toDouble(), 5.0));
    reply.success(zoomFactor());
  } else {
    reply.notImplemented();
  }
}

// Exported under a plain C name so it can be found by symbol lookup. Null arguments count as an
// empty map, which gives a view with no allowed origins and no first load; the parent, when given,
// owns the widget.
extern "C" __attribute__((visibility("default"))) QWidget* kr_web_view_create(int viewId,
                                                                              const QVariant* arguments,
                                                                              QWidget* parent) {
  return new WebEngineView(viewId, arguments ? arguments->toMap() : QVariantMap(), parent);
}
