/*
 * Turns admin actions into request texts and returns them without sending anything. Short commands
 * fill a single-quoted pattern, the session times go through the JSON encoder, and the "action"
 * requests are compact double-quoted JSON. Where a request needs the admin key, the caller passes
 * it in; no state is kept between calls.
 */
#include "core/commands/admin_commands.h"

#include "core/helpers/command_builder.h"
#include "core/helpers/json.h"

namespace korvane::cmd {

namespace {

// The patterns put this word inside quotes, so the player receives a text and not a JSON boolean.
QString trueFalse(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }
QString oneZero(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// Shared body of sessionPlus and sessionSet, which differ just in the outer member name. With
// "sessionplus", 1 and 30, the outer object holds "sessionplus", and in it "time" as [1,30] beside
// "adminkey". Hours and minutes go out as given: 0 and 90 stay [0,90].
QString sessionTime(const char* word, int hours, int minutes, const QString& adminKey) {
  Json time = Json::array({hours, minutes});
  Json inner = Json::object();
  inner["time"] = std::move(time);
  inner["adminkey"] = adminKey.toStdString();
  Json outer = Json::object();
  outer[word] = std::move(inner);
  return dumpJson(outer);
}

}  // namespace

QString sessionTimerOnOff(bool on, const QString& adminKey) {
  return fill(u"{'sessiontimeronoff': {'onoff': '%1', 'adminkey': '%2'} }",
              {Arg::player(trueFalse(on)), Arg::user(adminKey)});
}

QString showHideSessionTime(bool show, const QString& adminKey) {
  // The key is %1 here and the flag %2, the reverse of sessionTimerOnOff; the argument list has to
  // follow the pattern's numbering.
  return fill(u"{'showhidesessiontime':{'adminkey': '%1', 'showhide': '%2'}}",
              {Arg::user(adminKey), Arg::player(trueFalse(show))});
}

QString sessionOnEnd(bool start) {
  return start ? QStringLiteral("{'sessiononend':'on'}") : QStringLiteral("{'sessiononend':'end'}");
}

QString sessionPlus(int hours, int minutes, const QString& adminKey) {
  return sessionTime("sessionplus", hours, minutes, adminKey);
}

QString sessionSet(int hours, int minutes, const QString& adminKey) {
  return sessionTime("sessionset", hours, minutes, adminKey);
}

QString flyingTextOption(FlyingTextOption option, bool on, const QString& adminKey) {
  // Live is the starting choice and the two tests below replace it, so an option added to the enum
  // goes out as Live until it gets a test here. Animation switched on gives 'flytxtanimation':
  // '1'.
  const char16_t* pattern = u"{'flytxtislive': '%1', 'adminkey': '%2'}";
  if (option == FlyingTextOption::RandomColor) pattern = u"{'flytxtrcolor': '%1', 'adminkey': '%2'}";
  if (option == FlyingTextOption::Animation) pattern = u"{'flytxtanimation': '%1', 'adminkey': '%2'}";
  return fill(pattern, {Arg::player(oneZero(on)), Arg::user(adminKey)});
}

QString flyingTextChecked(bool on, const QString& adminKey, int index) {
  // The index stands unquoted and is sent as a number, unlike the on/off mark, which is the text
  // '1' or '0'.
  return fill(u"{'flytxtchecked': '%1', 'adminkey': '%2', 'index': %3 }",
              {Arg::player(oneZero(on)), Arg::user(adminKey), Arg::number(index)});
}

QString flyingTextSave(const QString& adminKey) {
  return fill(u"{'flytxtsave': '%1'}", {Arg::user(adminKey)});
}

QString getAudioDevicesRequest() { return QStringLiteral(R"({"action":"get_audio_devices"})"); }

QString setAudioDeviceRequest(const QString& deviceValue) {
  return fill(uR"({"action":"set_audio_device","device_value":"%1"})", {Arg::json(deviceValue)});
}

QString wifiScanRequest() { return QStringLiteral(R"({"action":"scan"})"); }

QString wifiConnectRequest(const QString& ssid, const QString& password) {
  return fill(uR"({"action":"connect","ssid":"%1","password":"%2"})", {Arg::json(ssid), Arg::json(password)});
}

}  // namespace korvane::cmd
