/*
 * Routes a stream address either to an embed page in a web view or to a playback engine
 * controller, and publishes the load's progress through observables. initializePlayer numbers each
 * load in m_generation, tears down the previous player and then takes one of the two paths. Both
 * report through loadSucceeded or loadFailed, which ignore a number that is no longer current.
 * Callbacks from the engine, the page and the title timer compare numbers too, so a late answer
 * does not alter the current load's state. Load steps set their observables first and emit
 * stateChanged last.
 */
#include "features/player/video_controller.h"

#include "core/helpers/timings.h"
#include "features/player/desktop_playback_controller.h"
#include "features/player/online_video_hosts.h"
#include "features/player/playback_engine.h"
#include "shared/widgets/embedded_web_view.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

Q_LOGGING_CATEGORY(lcVideo, "korvane.player.video")

namespace korvane {

namespace {

const QString kEmbedQuery =
    QStringLiteral("autoplay=1&rel=0&modestbranding=1&playsinline=1&controls=1&fs=0&disablekb=1");

// Hides the service player's full-screen button, refuses element full screen and fits the body.
const QString kFullscreenPrevention = QStringLiteral(R"JS(
(function() {
  var style = document.createElement('style');
  style.textContent = '.ytp-fullscreen-button { display: none !important; }';
  (document.head || document.documentElement).appendChild(style);
  if (Element.prototype.requestFullscreen) {
    Element.prototype.requestFullscreen = function() { return Promise.reject(new Error('Fullscreen not allowed')); };
  }
  if (document.body) { document.body.style.margin = '0'; document.body.style.padding = '0'; document.body.style.overflow = 'hidden'; }
})();
)JS");

}  // namespace

VideoController::VideoController() = default;
// The teardown runs here so that the engine controller gets its onClose call before QObject
// deletes it as a child.
VideoController::~VideoController() { _disposeControllers(); }

QString VideoController::_cleanUrl(const QString& s) {
  if (s.isEmpty()) return s;
  QString out = s;
  out.remove(QLatin1Char('\\'));
  out.remove(QLatin1Char('"'));
  return out.trimmed();
}

// Swaps the first mobile host name found in the text for its desktop one and keeps the rest. At
// most one replacement is made, and the main domain is tried before the short one.
QString VideoController::_normalizeYouTubeUrl(const QString& s) {
  QString out = _cleanUrl(s);
  const OnlineVideoHosts& h = OnlineVideoHosts::current();
  if (int at = out.indexOf(h.mobileMain); at >= 0) return out.replace(at, h.mobileMain.size(), h.mainDomain);
  if (int at = out.indexOf(h.mobileShort); at >= 0)
    return out.replace(at, h.mobileShort.size(), h.shortDomain);
  return out;
}

bool VideoController::_isValidYouTubeUrl(const QString& s) {
  if (s.isEmpty()) return false;
  const QString text = _normalizeYouTubeUrl(s);
  // The host is read from the parsed address: a service name elsewhere in it (a path, a query, a
  // look-alike host that merely contains it) does not count.
  QUrl url(text, QUrl::TolerantMode);
  if (url.scheme().isEmpty()) url = QUrl(QStringLiteral("https://") + text, QUrl::TolerantMode);
  const QString host = url.host().toLower();
  if (host.isEmpty()) return false;
  const OnlineVideoHosts& h = OnlineVideoHosts::current();
  for (const QString& wrong : h.misspellings) {
    // The added dot limits the suffix test to real subdomains: for an entry "abc.com" it matches
    // "m.abc.com" but not "xabc.com".
    if (host == wrong || host.endsWith(QLatin1Char('.') + wrong)) return false;
  }
  return h.serviceHosts().contains(host);
}

// Picks the id by the shape of the address. The path is split without its query, so
// "/embed/ID?x=1" gives the segments "embed" and "ID". QStringList::value yields an empty string
// past the end, so a missing segment needs no check of its own and fails the final id test.
QString VideoController::_extractYouTubeVideoId(const QString& s) {
  const QString text = _normalizeYouTubeUrl(s);
  QUrl url(text, QUrl::TolerantMode);
  if (url.scheme().isEmpty()) url = QUrl(QStringLiteral("https://") + text, QUrl::TolerantMode);
  const OnlineVideoHosts& h = OnlineVideoHosts::current();
  const QString host = url.host().toLower();
  const QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString id;
  if (host == h.shortDomain || host == h.mobileShort) {
    id = segments.value(0);
  } else if (!segments.isEmpty() &&
             (segments[0] == QLatin1String("embed") || segments[0] == QLatin1String("v") ||
              segments[0] == QLatin1String("shorts"))) {
    id = segments.value(1);
  } else if (segments.size() >= 3 && segments[0] == QLatin1String("u")) {
    // The path "/u/1/ID" has three segments, and the id is the third.
    id = segments.value(2);
  } else if (!segments.isEmpty() && segments[0] == QLatin1String("watch")) {
    // The id is the "v" parameter wherever it stands ("watch?feature=share&v=<id>" included).
    id = QUrlQuery(url).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
  }
  return isVideoId(id) ? id : QString();
}

QString VideoController::_cleanYouTubeTitle(const QString& t) {
  QString out = t;
  // The suffix goes before the bare service name; the other way round, "Song - YouTube" would keep
  // a dangling dash.
  out.remove(QStringLiteral(" - YouTube"));
  out.remove(QStringLiteral("YouTube"));
  out.remove(QLatin1Char('|'));
  out.remove(QLatin1Char('\\'));
  out.remove(QLatin1Char('"'));
  out = out.trimmed();
  static const QRegularExpression space(QStringLiteral("\\s+"));
  // Removing a bar leaves the spaces on both sides of it: "A | B" becomes "A", two spaces, "B",
  // and is joined here to "A B".
  out.replace(space, QStringLiteral(" "));
  out = out.trimmed();
  return out.isEmpty() ? QStringLiteral("YouTube Video") : out;
}

// An empty title and the placeholder "Loading..." both count as no title yet, so a fixed name is
// shown instead.
QString VideoController::displayTitle() const {
  if (isYouTube()) {
    const QString t = youTubeTitle();
    if (!t.isEmpty() && t != QLatin1String("Loading...")) return _cleanUrl(t);
    return QStringLiteral("YouTube Video");
  }
  return title().isEmpty() ? QStringLiteral("Video") : title();
}

bool VideoController::isYouTubeReady() const {
  return isYouTube() && isYouTubeInitialized() && useInAppWebView();
}

// The embed page counts as ready once its web view is chosen and loading has ended; the engine
// must also be initialized. isYouTubeReady, by contrast, does not look at isLoading.
bool VideoController::isVideoReady() const {
  if (isYouTube()) return useInAppWebView() && !isLoading();
  return m_desktop && m_desktop->isInitialized() && !isLoading();
}

void VideoController::setWebViewController(EmbeddedWebView* view) { m_webView = view; }

// Ends whichever player is in use. videoUrl and isYouTube keep their values, which lets
// reloadVideo work after a failed load.
void VideoController::_disposeControllers() {
  isYouTubeInitialized.set(false);
  // Cut before onClose, so that signals raised while the engine closes no longer reach isPlaying
  // and isBuffering.
  disconnect(m_playingSubscription);
  disconnect(m_bufferingSubscription);
  if (m_desktop) {
    DesktopPlaybackController* old = m_desktop;
    // The member is cleared first, so code that runs during onClose already finds no current
    // controller. Deletion is deferred because loadFailed can bring us here from one of this
    // controller's own callbacks.
    m_desktop = nullptr;
    old->onClose();
    old->deleteLater();
  }
  // The web view is only forgotten here, not deleted: the stream page made it.
  m_webView = nullptr;
  useInAppWebView.set(false);
  embedUrl.set(QString());
}

void VideoController::initializePlayer(const QString& given) {
  // Raising the number before anything else makes the pending callbacks of earlier loads stale at
  // once.
  const int generation = ++m_generation;
  isLoading.set(true);
  errorMessage.set(QString());
  isPlaying.set(false);
  isBuffering.set(true);
  isToggling.set(false);
  isYouTubeInitialized.set(false);

  const QString address = _normalizeYouTubeUrl(given);
  videoUrl.set(address);
  isYouTube.set(_isValidYouTubeUrl(address));
  _disposeControllers();
  // Listeners see the loading state with the old player already gone, before either path begins.
  emit stateChanged();

  if (isYouTube()) {
    sourceLabel.set(QStringLiteral("[YouTube]"));
    QString failure;
    if (!_initializeYouTubeDesktop(address, &failure)) {
      loadFailed(generation, QStringLiteral("Exception: ") + failure);
      return;
    }
    // Page events carry no load number, so the one they belong to is kept here. Success at this
    // point means that the embed address is published; the page itself reports later through
    // onInAppYouTubePageLoaded.
    m_pageGeneration = generation;
    loadSucceeded(generation);
    return;
  }
  sourceLabel.set(QStringLiteral("[TV Show]"));
  _initializeDesktopPlayer(address, generation);
}

bool VideoController::_initializeYouTubeDesktop(const QString& address, QString* failure) {
  const QString id = _extractYouTubeVideoId(address);
  if (id.isEmpty()) {
    *failure = QStringLiteral("Invalid YouTube URL: ") + address;
    return false;
  }
  // The address is set before useInAppWebView, so an observer of that flag finds it in place.
  embedUrl.set(OnlineVideoHosts::current().embedUrl(id, kEmbedQuery).toString(QUrl::FullyEncoded));
  isYouTubeInitialized.set(true);
  useInAppWebView.set(true);
  return true;
}

void VideoController::_initializeDesktopPlayer(const QString& address, int generation) {
  auto* desktop = new DesktopPlaybackController;
  desktop->setParent(this);
  desktop->onInit();
  m_desktop = desktop;
  // The callbacks can outlive the controller, and QPointer turns null when it is deleted.
  QPointer<DesktopPlaybackController> mine(desktop);
  desktop->whenCreated([this, mine, address, generation] {
    if (!mine) return;
    if (generation != m_generation) {
      // Overtaken: this load's controller is its own to end, nothing else is.
      if (mine != m_desktop) mine->deleteLater();
      return;
    }
    if (!mine->error().isEmpty()) {
      loadFailed(generation, QStringLiteral("Exception: ") + mine->error());
      return;
    }
    // The handles are kept so that _disposeControllers can cut exactly these two connections.
    m_playingSubscription = connect(mine, &DesktopPlaybackController::playingChanged, this,
                                    [this](bool playing) { isPlaying.set(playing); });
    m_bufferingSubscription = connect(mine, &DesktopPlaybackController::bufferingChanged, this,
                                      [this](bool buffering) { isBuffering.set(buffering); });
    mine->initPlayer(address, [this, mine, generation](const QString& failure) {
      if (generation != m_generation) {
        // A newer load has already replaced or cleared m_desktop, so only this load's own
        // controller is deleted. A second deleteLater on the same object does no harm.
        if (mine && mine != m_desktop) mine->deleteLater();
        return;
      }
      if (!failure.isEmpty())
        loadFailed(generation, failure);
      else
        loadSucceeded(generation);
    });
  });
}

void VideoController::loadSucceeded(int generation) {
  if (generation != m_generation) return;
  isLoading.set(false);
  isBuffering.set(false);
  isPlaying.set(true);
  emit stateChanged();
}

void VideoController::loadFailed(int generation, const QString& text) {
  if (generation != m_generation) return;
  qCInfo(lcVideo).noquote() << "load failed:" << text;
  errorMessage.set(QStringLiteral("Failed to load video: ") + text);
  // The teardown comes before the flags are reset, so the engine's signals are cut and cannot set
  // isBuffering again.
  _disposeControllers();
  isLoading.set(false);
  isBuffering.set(false);
  emit stateChanged();
}

void VideoController::reloadVideo() {
  if (!videoUrl().isEmpty()) initializePlayer(videoUrl());
}

void VideoController::pauseVideo() {
  if (isYouTube()) {
    isPlaying.set(false);
    return;
  }
  if (!m_desktop) return;
  m_desktop->pause();
  isPlaying.set(false);
}

// isToggling drops further presses until playPauseGuardMs has passed, so a quick double press
// toggles once. The timer is bound to this object and does not fire after its destruction.
void VideoController::playPause() {
  if (isToggling()) return;
  isToggling.set(true);
  if (isYouTube()) {
    isPlaying.set(!isPlaying());
  } else if (m_desktop) {
    if (isPlaying()) {
      m_desktop->pause();
      isPlaying.set(false);
    } else {
      m_desktop->play();
      isPlaying.set(true);
    }
  }
  QTimer::singleShot(Timings::current().playPauseGuardMs, this, [this] { isToggling.set(false); });
}

void VideoController::onInAppYouTubePageLoaded() {
  const int generation = m_pageGeneration;
  // If embed load 3 was followed by engine load 4, m_pageGeneration is still 3 and a late page
  // event is dropped.
  if (generation != m_generation) return;
  isLoading.set(false);
  isPlaying.set(true);
  emit stateChanged();
  // Script changes last only as long as the document, so they are applied again after each page
  // load.
  _injectFullscreenPreventionScriptsInApp();
  fetchTitle(generation, true);
}

void VideoController::_injectFullscreenPreventionScriptsInApp() {
  if (m_webView) m_webView->evaluate(kFullscreenPrevention);
}

// Reads the title asynchronously. The first call passes retryAfter as true and the repeat passes
// false, so one page load leads to at most two reads.
void VideoController::fetchTitle(int generation, bool retryAfter) {
  if (!m_webView) return;
  isFetchingTitle.set(true);
  QPointer<EmbeddedWebView> view(m_webView);
  m_webView->evaluate(QStringLiteral("document.title;"),
                      [this, generation, view, retryAfter](const QVariant& result, bool ok) {
                        // A title of a page that is no longer the current load's is dropped.
                        if (generation != m_generation || view != m_webView) return;
                        if (ok) {
                          const QString text = result.toString();
                          if (!text.isEmpty()) {
                            const QString cleaned = _cleanYouTubeTitle(text);
                            youTubeTitle.set(cleaned);
                            title.set(cleaned);
                            qCDebug(lcVideo).noquote() << "page title:" << cleaned;
                          }
                        } else {
                          qCDebug(lcVideo) << "page title could not be read";
                        }
                        isFetchingTitle.set(false);
                        emit stateChanged();
                        if (!retryAfter) return;
                        QTimer::singleShot(Timings::current().titleRetryMs, this, [this, generation] {
                          if (generation != m_generation) return;
                          if (youTubeTitle().isEmpty() || youTubeTitle() == QLatin1String("Loading..."))
                            fetchTitle(generation, false);
                        });
                      });
}

void VideoController::onClose() { _disposeControllers(); }

}  // namespace korvane
