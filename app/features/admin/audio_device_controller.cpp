/*
 * Tracks the player's audio outputs: requests go out through the caller's send function, and the
 * reply comes back separately through updateAudioDevicesData. Both request methods update the
 * observables before sending, so the page reacts without waiting for the player.
 */
#include "features/admin/audio_device_controller.h"

#include "core/commands/admin_commands.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAudioDevice, "korvane.admin.audio")

namespace korvane {

void AudioDeviceController::fetchAudioDevices(const SendFunction& send) {
  m_isLoading.set(true);
  m_statusMessage.set(QStringLiteral("Fetching audio devices..."));
  if (send) send(cmd::getAudioDevicesRequest());
}

void AudioDeviceController::selectDevice(const QString& value, const SendFunction& send) {
  if (value == m_currentDevice.get()) return;
  // Set ahead of the player's answer, so choosing the same device again sends nothing. A later
  // payload that names another device overwrites it.
  m_currentDevice.set(value);
  m_statusMessage.set(QStringLiteral("Switching audio output..."));
  if (send) send(cmd::setAudioDeviceRequest(value));
}

void AudioDeviceController::updateAudioDevicesData(const Json& map) {
  QString error;
  if (!applyDevicesData(map, &error)) {
    qCWarning(lcAudioDevice).noquote() << QStringLiteral("[AudioDeviceController] Parse Error: ") + error;
    m_isLoading.set(false);
  }
}

bool AudioDeviceController::applyDevicesData(const Json& map, QString* error) {
  if (!map.is_object()) {
    *error = QStringLiteral("the device payload must be an object");
    return false;
  }
  const auto current = map.find("current_output_device");
  // An absent or null part means no change, so a payload may carry only one of the two.
  if (current != map.end() && !current->is_null()) {
    if (!current->is_string()) {
      *error = QStringLiteral("\"current_output_device\" must be a text");
      return false;
    }
    m_currentDevice.set(toQString(current->get<std::string>()));
  }
  const auto list = map.find("audio_output_devices");
  if (list != map.end() && !list->is_null()) {
    if (!list->is_array()) {
      *error = QStringLiteral("\"audio_output_devices\" must be a list");
      return false;
    }
    // Collected in a local list first: one bad entry rejects the whole list and the previous
    // devices stay, though a current device applied above is kept.
    QList<AudioDeviceInfo> devices;
    for (const Json& entry : *list) {
      const auto info = AudioDeviceInfo::fromJson(entry);
      if (!info) {
        *error = QStringLiteral("an audio output device must be an object");
        return false;
      }
      devices.append(*info);
    }
    m_devices.set(std::move(devices));
  }
  m_isLoading.set(false);
  // Counts the devices held, not those received: with 3 known devices, a payload without a list
  // still reports 3.
  m_statusMessage.set(QStringLiteral("%1 devices available").arg(m_devices.get().size()));
  return true;
}

}  // namespace korvane
