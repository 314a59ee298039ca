#pragma once

#include <QString>

namespace korvane::cmd {

// The "action" requests of the admin page's audio-output and Wi-Fi panels: compact JSON, keys in this
// order, values escaped as the JSON encoder writes them.
[[nodiscard]] QString getAudioDevicesRequest();                           // {"action":"get_audio_devices"}
[[nodiscard]] QString setAudioDeviceRequest(const QString& deviceValue);  // {"action":"set_audio_device",...}
[[nodiscard]] QString wifiScanRequest();                                  // {"action":"scan"}
[[nodiscard]] QString wifiConnectRequest(const QString& ssid, const QString& password);

}  // namespace korvane::cmd
