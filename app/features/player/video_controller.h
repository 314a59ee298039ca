#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "features/player/desktop_playback_controller.h"
#include "shared/widgets/embedded_web_view.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

namespace korvane {

// The shared state of the stream player: what the item menus hand over (address, title, the page to
// return to) and the current load, shown either in the playback engine or, for the online video service,
// as its embed page in a web view. The latest initializePlayer always wins: an earlier load that ends late
// only disposes its own engine controller and changes nothing else.
class VideoController final : public Controller {
  Q_OBJECT
 public:
  VideoController();
  ~VideoController() override;

  Observable<bool> isLoading{true};
  Observable<QString> errorMessage;
  Observable<QString> videoUrl;
  Observable<bool> isPlaying{false};
  Observable<bool> isBuffering{false};
  Observable<int> returnIndex{7};
  Observable<QString> title;
  Observable<bool> isToggling{false};
  Observable<bool> isYouTube{false};
  Observable<bool> isYouTubeInitialized{false};
  Observable<QString> sourceLabel{QStringLiteral("[TV Show]")};
  Observable<bool> useInAppWebView{false};
  Observable<QString> embedUrl;
  Observable<QString> youTubeTitle;
  Observable<bool> isFetchingTitle{false};

  [[nodiscard]] DesktopPlaybackController* desktopController() const { return m_desktop; }
  [[nodiscard]] EmbeddedWebView* webViewController() const { return m_webView; }
  // The stream page hands over the web view it made for the embed page (nullptr when it goes).
  void setWebViewController(EmbeddedWebView* view);

  [[nodiscard]] QString displayTitle() const;
  [[nodiscard]] bool isYouTubeReady() const;
  [[nodiscard]] bool isVideoReady() const;

  void initializePlayer(const QString& address);
  void reloadVideo();
  void pauseVideo();
  void playPause();
  // The web view finished loading a page.
  void onInAppYouTubePageLoaded();
  void onClose() override;

  // Address rules.
  [[nodiscard]] static QString _cleanUrl(const QString& s);
  [[nodiscard]] static QString _normalizeYouTubeUrl(const QString& s);
  [[nodiscard]] static bool _isValidYouTubeUrl(const QString& s);
  // The checked 11-character id of a service address; empty when it has none.
  [[nodiscard]] static QString _extractYouTubeVideoId(const QString& s);
  [[nodiscard]] static QString _cleanYouTubeTitle(const QString& t);

 signals:
  // Some state the stream page reads changed (several observables at once, coalesced by the page).
  void stateChanged();

 private:
  void _disposeControllers();
  bool _initializeYouTubeDesktop(const QString& address, QString* failure);
  void _initializeDesktopPlayer(const QString& address, int generation);
  void _injectFullscreenPreventionScriptsInApp();
  void fetchTitle(int generation, bool retryAfter);
  void loadSucceeded(int generation);
  void loadFailed(int generation, const QString& text);

  QPointer<DesktopPlaybackController> m_desktop;
  QPointer<EmbeddedWebView> m_webView;
  QMetaObject::Connection m_playingSubscription;
  QMetaObject::Connection m_bufferingSubscription;
  int m_generation = 0;
  int m_pageGeneration = 0;  // which load the web view's page events belong to
};

}  // namespace korvane
