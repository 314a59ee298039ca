#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QLabel;
class QToolButton;

namespace korvane {

class DesktopPlaybackController;
class LibraryDetailController;
class TabletMainController;
class WebsocketController;

// What the player-file page plays: the media id ("network" for a network-drive file), the player's web
// address, the file's path on the player computer and the TV-mode password.
struct PlayerFileRequest {
  QString mediaId;
  QUrl baseUrl;
  QString filePath;
  QString password;
};

// The player-file player: asks the player for a playable address of the file, plays it in the registered
// engine controller, with the queue menu, "Video Info" and keyboard control (space, left, right).
class VideoPlayerDesktop final : public QWidget {
  Q_OBJECT
 public:
  VideoPlayerDesktop(PlayerFileRequest request, DesktopPlaybackController* playback,
                     TabletMainController* tablet, WebsocketController* link,
                     LibraryDetailController* library, QWidget* parent = nullptr);
  ~VideoPlayerDesktop() override;

  void _loadAndPrepareVideo();
  void _onBuiltInMenuSelected(const QString& value);
  void _showVideoInfo();
  [[nodiscard]] QWidget* body() const { return m_body; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void _handleBack();
  void _showPopupMenu();
  void rebuildBody();
  [[nodiscard]] QWidget* _buildInitErrorContent();

  PlayerFileRequest m_request;
  DesktopPlaybackController* m_playback = nullptr;
  TabletMainController* m_tablet = nullptr;
  WebsocketController* m_link = nullptr;
  LibraryDetailController* m_library = nullptr;
  QLabel* m_title = nullptr;
  QToolButton* m_menuButton = nullptr;
  QWidget* m_bodyHost = nullptr;
  QWidget* m_body = nullptr;
  QString m_bodyKind;
  int m_loadGeneration = 0;  // the latest load wins; an earlier one that ends late changes nothing
  bool m_rebuildQueued = false;
};

// Pages 61 and 11021: the player-file player for the four handed-over values.
class VideoPlayerRouter final : public QWidget {
  Q_OBJECT
 public:
  VideoPlayerRouter(PlayerFileRequest request, DesktopPlaybackController* playback,
                    TabletMainController* tablet, WebsocketController* link, LibraryDetailController* library,
                    QWidget* parent = nullptr);
  [[nodiscard]] VideoPlayerDesktop* player() const { return m_player; }

 private:
  VideoPlayerDesktop* m_player = nullptr;
};

}  // namespace korvane
