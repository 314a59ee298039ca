// Answers for the camera and microphone permissions. The desktop has no permission prompt: a permission
// counts as granted when a device of that kind exists.
#pragma once

#include <QObject>

#include <functional>

#include <engine/channels.h>

#include "media_device_presence.h"

class PermissionsPlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/permissions";

  // Tells whether a device of the kind exists; may answer later. Without one, QtMultimedia is asked.
  using DevicePresence = std::function<void(MediaDevicePresence::Kind kind, MediaDevicePresence::Done done)>;

  explicit PermissionsPlugin(engine::Messenger& messenger, DevicePresence presence = {},
                             QObject* parent = nullptr);

 private:
  void handleMethod(const QString& method, const QVariant& arguments, const engine::MethodReply& reply);

  DevicePresence m_presence;
};
