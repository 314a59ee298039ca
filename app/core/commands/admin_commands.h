#pragma once

#include <QString>

namespace korvane::cmd {

// Room session: the automatic timer and its display on the TV, start and end, and a new end time as a
// duration added to the present end (sessionPlus) or to now (sessionSet), written by the JSON encoder.
[[nodiscard]] QString sessionTimerOnOff(bool on, const QString& adminKey);
[[nodiscard]] QString showHideSessionTime(bool show, const QString& adminKey);
[[nodiscard]] QString sessionOnEnd(bool start);  // "on" or "end"; carries no key
[[nodiscard]] QString sessionPlus(int hours, int minutes, const QString& adminKey);
[[nodiscard]] QString sessionSet(int hours, int minutes, const QString& adminKey);

// Flying text: the three options, a template's running mark (by its position) and storing the setup.
enum class FlyingTextOption { RandomColor, Animation, Live };
[[nodiscard]] QString flyingTextOption(FlyingTextOption option, bool on, const QString& adminKey);
[[nodiscard]] QString flyingTextChecked(bool on, const QString& adminKey, int index);
[[nodiscard]] QString flyingTextSave(const QString& adminKey);

// The "action" requests of the admin page's audio-output and Wi-Fi panels: compact JSON, keys in this
// order, values escaped as the JSON encoder writes them.
[[nodiscard]] QString getAudioDevicesRequest();                           // {"action":"get_audio_devices"}
[[nodiscard]] QString setAudioDeviceRequest(const QString& deviceValue);  // {"action":"set_audio_device",...}
[[nodiscard]] QString wifiScanRequest();                                  // {"action":"scan"}
[[nodiscard]] QString wifiConnectRequest(const QString& ssid, const QString& password);

}  // namespace korvane::cmd
