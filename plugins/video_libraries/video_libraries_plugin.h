// Provides the media player library files for the playback engine. Every method answers "unimplemented" until the plug-in gets its behaviour.
#pragma once

#include <QObject>

#include <engine/channels.h>

class VideoLibrariesPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/video_libraries";

  explicit VideoLibrariesPlugin(engine::Messenger& messenger, QObject* parent = nullptr);
};
