#pragma once

#include "features/vidlane/stream_resolver.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QToolButton;

namespace korvane {

class MyStorageController;
class PlaybackEngine;
class TabletMainController;
class WebsocketController;

enum class _YtPlaybackMode { resolving, native, webview };

// The online video player page: the video's best combined stream in the playback engine, or, when that
// fails in any way, the service's embed page in a web view; queue commands and a close button on top.
class YtVideoPlayerScreen final : public QWidget {
  Q_OBJECT
 public:
  YtVideoPlayerScreen(const QString& videoUrl, const QString& title, MyStorageController* storage,
                      WebsocketController* link, TabletMainController* tablet, QWidget* parent = nullptr);
  ~YtVideoPlayerScreen() override;

  [[nodiscard]] _YtPlaybackMode mode() const { return m_mode; }
  [[nodiscard]] const QString& currentVideoId() const { return m_currentVideoId; }
  [[nodiscard]] StreamResolver* resolver() const { return m_client; }
  [[nodiscard]] PlaybackEngine* player() const { return m_player; }
  // The inline page of the web-view mode (tests read its frame's address).
  [[nodiscard]] QString fallbackHtml() const;

  [[nodiscard]] static QString _convertUrlToId(const QString& address);
  [[nodiscard]] static std::optional<MuxedStream> _pickBestMuxed(const StreamManifest& manifest);
  // The inline page around the embed page of an id (an id that is not one gives the bare embed page).
  [[nodiscard]] static QString embedHtml(const QString& id);

 private:
  void _resolveAndPlay();
  void fallBack(const QString& error);
  void setMode(_YtPlaybackMode mode);
  void _showPopupMenu();
  void rebuildBody();

  QString m_videoUrl;
  QString m_title;
  QString m_currentVideoId;
  _YtPlaybackMode m_mode = _YtPlaybackMode::resolving;
  bool m_isDisposed = false;
  StreamResolver* m_client = nullptr;
  QPointer<PlaybackEngine> m_player;
  MyStorageController* m_storage = nullptr;
  WebsocketController* m_link = nullptr;
  TabletMainController* m_tablet = nullptr;
  QWidget* m_bodyHost = nullptr;
  QWidget* m_body = nullptr;
  QToolButton* m_menuButton = nullptr;
};

}  // namespace korvane
