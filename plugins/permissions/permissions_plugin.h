// Answers for the camera and microphone permissions. Every method answers "unimplemented" until the plug-in gets its behaviour.
#pragma once

#include <QObject>

#include <engine/channels.h>

class PermissionsPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/permissions";

  explicit PermissionsPlugin(engine::Messenger& messenger, QObject* parent = nullptr);
};
