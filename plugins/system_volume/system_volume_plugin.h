// Reads and sets the system's output volume and mute state.
#pragma once

#include <QObject>

#include <memory>

#include <engine/channels.h>

#include "volume_backend.h"

class SystemVolumePlugin final : public QObject {
  Q_OBJECT

 public:
  static constexpr auto kChannel = "korvane/system_volume";

  // Without a backend the plug-in drives the platform's sound server.
  explicit SystemVolumePlugin(engine::Messenger& messenger, std::unique_ptr<VolumeBackend> backend = {},
                              QObject* parent = nullptr);
  ~SystemVolumePlugin() override;

 private:
  void handleMethod(const QString& method, const QVariant& arguments, const engine::MethodReply& reply);

  std::unique_ptr<VolumeBackend> m_backend;
};
