#pragma once

#include <QWidget>

namespace korvane {

// The one video surface of the device players: the video-output plug-in's view of one video output,
// fitted on black with the playback controls. With no output (or no plug-in) it shows a short text.
// It holds no playback state: the player that made the output owns it.
class DesktopVideoView final : public QWidget {
  Q_OBJECT
 public:
  explicit DesktopVideoView(int videoOutputId, QWidget* parent = nullptr);

  [[nodiscard]] QWidget* videoView() const { return m_view; }

 private:
  QWidget* m_view = nullptr;
};

}  // namespace korvane
