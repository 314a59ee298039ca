// The video output view: the frame of one video-output controller fitted on black, with the device
// players' playback controls over it. It renders only while it is shown. The controls' pictures come
// from the caller (by role: "previous", "play", "pause", "next", "fullScreen", "exitFullScreen"); a role
// it does not give falls back to the style's own icon.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;
class QPropertyAnimation;
class QGraphicsOpacityEffect;
class VideoOutputController;

class VideoOutputView final : public QWidget {
  Q_OBJECT
 public:
  explicit VideoOutputView(VideoOutputController* controller, const QVariantMap& icons = {},
                           QWidget* parent = nullptr);

  [[nodiscard]] bool controlsShown() const { return m_controlsShown; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void renderNow();
  void showControls();
  void hideControls();
  void updateControls();
  void layoutControls();
  [[nodiscard]] QIcon iconFor(const QString& role) const;

  QPointer<VideoOutputController> m_controller;
  QImage m_frame;
  bool m_dirty = true;
  QWidget* m_controls = nullptr;
  QGraphicsOpacityEffect* m_opacity = nullptr;
  QPropertyAnimation* m_fade = nullptr;
  QTimer* m_hideTimer = nullptr;
  QVariantMap m_icons;
  QToolButton* m_previous = nullptr;
  QToolButton* m_playPause = nullptr;
  QToolButton* m_next = nullptr;
  QToolButton* m_fullScreen = nullptr;
  QLabel* m_time = nullptr;
  QSlider* m_seek = nullptr;
  bool m_controlsShown = false;
  bool m_seeking = false;
};
