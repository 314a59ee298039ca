#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QStackedLayout;
class QTimer;
class QToolButton;

namespace korvane {

class EmbeddedWebView;
class MyStorageController;
class SmallSpinner;
class TabletMainController;
class TevloraController;
class TvGroupsPanel;
class VideoController;
class WebsocketController;

// The stream player page: the handed-over address in the playback engine (or the service's embed page),
// under a top bar with back, home, title, buffering, play/pause, the TV-groups panel and the queue menu.
class VideoScreen final : public QWidget {
  Q_OBJECT
 public:
  VideoScreen(const QString& address, VideoController* video, TabletMainController* tablet,
              WebsocketController* link, TevloraController* tevlora, MyStorageController* storage,
              QWidget* parent = nullptr);
  ~VideoScreen() override;

  [[nodiscard]] bool isGroupOverlayOpen() const { return m_isGroupOverlayOpen; }
  [[nodiscard]] bool showsSlowHint() const { return m_showSlowHint; }
  // The one-shot hint timer of this page entry has not fired yet.
  [[nodiscard]] bool isHintTimerPending() const;
  [[nodiscard]] TvGroupsPanel* groupsPanel() const { return m_panel; }
  [[nodiscard]] QWidget* mainContent() const { return m_content; }
  [[nodiscard]] QWidget* loadingLayer() const { return m_loadingLayer; }

  void _handleBackNavigation();
  void _playOverlayChannel(const QString& url, const QString& name);
  // A back request of the platform (Escape): closes the panel when it is shown, else leaves the page.
  void handleBackRequest();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void _initTimer();
  void _buildCustomOverlay();
  void _buildLoadingContent();
  void _buildMainVideoContent();
  void _showPopupMenu();
  void refresh();
  void scheduleRefresh();
  void setGroupOverlayOpen(bool open);
  void placeLayers();

  QString m_address;
  VideoController* m_video = nullptr;
  TabletMainController* m_tablet = nullptr;
  WebsocketController* m_link = nullptr;
  TevloraController* m_tevlora = nullptr;
  QColor m_accent;

  QWidget* m_contentHost = nullptr;
  QWidget* m_content = nullptr;
  QString m_contentKind;
  QWidget* m_topBar = nullptr;
  QLabel* m_sourceLabel = nullptr;
  QLabel* m_titleLabel = nullptr;
  QLabel* m_fetchingLabel = nullptr;
  SmallSpinner* m_buffering = nullptr;
  QToolButton* m_playPause = nullptr;
  SmallSpinner* m_toggling = nullptr;
  QToolButton* m_groupsButton = nullptr;
  QToolButton* m_menuButton = nullptr;
  TvGroupsPanel* m_panel = nullptr;
  QPropertyAnimation* m_slide = nullptr;
  QWidget* m_loadingLayer = nullptr;
  QLabel* m_slowHint = nullptr;
  QTimer* m_loadingTimer = nullptr;
  bool m_isGroupOverlayOpen = false;
  bool m_showSlowHint = false;
  bool m_refreshQueued = false;
  QString m_menuUrl;  // what the queue menu sends, taken when the bar was last built
  QString m_menuName;
};

}  // namespace korvane
