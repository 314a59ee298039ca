// Captures the microphone as raw PCM chunks. Every method answers "unimplemented" until the plug-in gets its behaviour.
#pragma once

#include <QObject>

#include <engine/channels.h>

class AudioRecorderPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/audio_recorder";

  explicit AudioRecorderPlugin(engine::Messenger& messenger, QObject* parent = nullptr);
};
