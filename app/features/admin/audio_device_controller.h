#pragma once

#include "core/commands/send_function.h"
#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"
#include "features/admin/audio_device_info.h"

#include <QList>

namespace korvane {

// The player's audio output devices, the one in use and the audio-output panel's status line.
class AudioDeviceController final : public Controller {
  Q_OBJECT
 public:
  const Observable<QList<AudioDeviceInfo>>& devices = m_devices;
  const Observable<QString>& currentDevice = m_currentDevice;
  // On from fetchAudioDevices until the next device payload (also one that fails to parse).
  const Observable<bool>& isLoading = m_isLoading;
  const Observable<QString>& statusMessage = m_statusMessage;

  // Asks the player for its devices.
  void fetchAudioDevices(const SendFunction& send);
  // Asks the player to switch to the device; nothing when it is already in use.
  void selectDevice(const QString& value, const SendFunction& send);
  // The object of "audio_devices_payload". A part of the wrong type ends the update with a debug line;
  // what was applied before stays, the busy mark goes off.
  void updateAudioDevicesData(const Json& map);

 private:
  bool applyDevicesData(const Json& map, QString* error);

  Observable<QList<AudioDeviceInfo>> m_devices;
  Observable<QString> m_currentDevice{QStringLiteral("auto")};
  Observable<bool> m_isLoading{false};
  Observable<QString> m_statusMessage;
};

}  // namespace korvane
