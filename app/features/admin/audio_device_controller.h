#pragma once

#include "core/commands/send_function.h"
#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"
#include "features/admin/audio_device_info.h"

#include <QList>

class QTimer;

namespace korvane {

// The player's audio output devices, the one in use and the audio-output panel's status line.
class AudioDeviceController final : public Controller {
  Q_OBJECT
 public:
  AudioDeviceController();

  const Observable<QList<AudioDeviceInfo>>& devices = m_devices;
  const Observable<QString>& currentDevice = m_currentDevice;
  // On from fetchAudioDevices until the next device payload (also one that fails to parse), or until
  // the player has not answered for Timings::adminListTimeoutMs.
  const Observable<bool>& isLoading = m_isLoading;
  const Observable<QString>& statusMessage = m_statusMessage;

  // Asks the player for its devices. A request the link does not take leaves the state as it was, with
  // the status "Not connected to the player".
  void fetchAudioDevices(const ReportingSendFunction& send);
  // Asks the player to switch to the device; nothing when it is already in use. Not taken by the link:
  // the device in use stays the one before.
  void selectDevice(const QString& value, const ReportingSendFunction& send);
  // The object of "audio_devices_payload". A part of the wrong type ends the update with a debug line;
  // what was applied before stays, the busy mark goes off.
  void updateAudioDevicesData(const Json& map);

 private:
  bool applyDevicesData(const Json& map, QString* error);
  void onNoAnswer();

  QTimer* m_answerTimer;
  Observable<QList<AudioDeviceInfo>> m_devices;
  Observable<QString> m_currentDevice{QStringLiteral("auto")};
  Observable<bool> m_isLoading{false};
  Observable<QString> m_statusMessage;
};

}  // namespace korvane
