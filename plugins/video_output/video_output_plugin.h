// Serves the video output view of the device players. Every method answers "unimplemented" until the plug-in gets its behaviour.
#pragma once

#include <QObject>

#include <engine/channels.h>

class VideoOutputPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/video_output";

  explicit VideoOutputPlugin(engine::Messenger& messenger, QObject* parent = nullptr);
};
