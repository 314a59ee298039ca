/*
 * Builds the JSON requests for audio output and Wi-Fi as plain text.
 */
#include "core/commands/admin_commands.h"

#include "core/helpers/command_builder.h"

namespace korvane::cmd {

QString getAudioDevicesRequest() { return QStringLiteral(R"({"action":"get_audio_devices"})"); }

QString setAudioDeviceRequest(const QString& deviceValue) {
  // The pattern supplies the quotes and Arg::json escapes what goes between them, so a quote in
  // the value arrives as \".
  return fill(uR"({"action":"set_audio_device","device_value":"%1"})", {Arg::json(deviceValue)});
}

QString wifiScanRequest() { return QStringLiteral(R"({"action":"scan"})"); }

QString wifiConnectRequest(const QString& ssid, const QString& password) {
  // An SSID that reads "%2" stays literal, because fill() does not scan inserted values.
  return fill(uR"({"action":"connect","ssid":"%1","password":"%2"})", {Arg::json(ssid), Arg::json(password)});
}

}  // namespace korvane::cmd
