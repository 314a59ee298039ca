// Serves the video output of the device players: "create" makes a video-output controller (mpv's software
// renderer) for a player handle and the library it was made with, "dispose" ends it, and the view
// "korvane/video_output" draws one with its playback controls.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <engine/channels.h>

#include "video_output_controller.h"

class VideoOutputPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/video_output";
  static constexpr auto kViewType = "korvane/video_output";

  explicit VideoOutputPlugin(engine::Messenger& messenger, QObject* parent = nullptr);
  ~VideoOutputPlugin() override;

  // The controller of an id (tests, the view); nullptr once disposed.
  [[nodiscard]] VideoOutputController* controller(int id) const { return m_controllers.value(id); }

 private:
  void handle(const QString& method, const QVariant& arguments, const engine::MethodReply& reply);

  engine::Messenger& m_messenger;
  QHash<int, QPointer<VideoOutputController>> m_controllers;
  int m_nextId = 1;
};
