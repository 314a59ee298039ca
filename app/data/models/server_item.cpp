#include "data/models/server_item.h"

#include "core/helpers/address.h"

#include <QStringList>
#include <QUrl>
#include <QUuid>

namespace korvane {

namespace {

// Reads an optional text field: absent or null leaves the default.
bool readText(const Json& map, const char* key, QString& out, QString* error) {
  // True means "carry on", not "found": out is changed only when the key holds a text, so the
  // caller's default survives an absent or null key.
  const auto it = map.find(key);
  if (it == map.end() || it->is_null()) return true;
  if (!it->is_string()) {
    if (error) *error = QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key));
    return false;
  }
  out = QString::fromStdString(it->get<std::string>());
  return true;
}

bool readBool(const Json& map, const char* key, bool& out, QString* error) {
  const auto it = map.find(key);
  if (it == map.end() || it->is_null()) return true;
  if (!it->is_boolean()) {
    if (error) *error = QStringLiteral("\"%1\" is not a truth value").arg(QLatin1String(key));
    return false;
  }
  out = it->get<bool>();
  return true;
}

}  // namespace

QString ServerItem::newId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

Json ServerItem::toMap() const {
  Json map = Json::object();
  map["serverID"] = serverID.toStdString();
  map["serverName"] = serverName.toStdString();
  map["serverIP"] = serverIP.toStdString();
  map["serverPort"] = serverPort.toStdString();
  map["isMatched"] = isMatched;
  // An unset version is written as null, so the key is still present; fromMap reads null back as
  // unset.
  map["versionNo"] = versionNo ? Json(*versionNo) : Json(nullptr);
  map["versionCode"] = versionCode ? Json(versionCode->toStdString()) : Json(nullptr);
  map["hasVersionWarning"] = hasVersionWarning;
  return map;
}

std::optional<ServerItem> ServerItem::fromMap(const Json& map, QString* error) {
  if (!map.is_object()) {
    if (error) *error = QStringLiteral("a player record is not a map");
    return std::nullopt;
  }
  ServerItem item;
  if (!readText(map, "serverID", item.serverID, error) ||
      !readText(map, "serverName", item.serverName, error) ||
      !readText(map, "serverIP", item.serverIP, error) ||
      !readText(map, "serverPort", item.serverPort, error) ||
      !readBool(map, "isMatched", item.isMatched, error) ||
      !readBool(map, "hasVersionWarning", item.hasVersionWarning, error)) {
    return std::nullopt;
  }
  if (const auto it = map.find("versionNo"); it != map.end() && !it->is_null()) {
    if (!it->is_number_integer()) {
      if (error) *error = QStringLiteral("\"versionNo\" is not an integer");
      return std::nullopt;
    }
    item.versionNo = it->get<qint64>();
  }
  if (const auto it = map.find("versionCode"); it != map.end() && !it->is_null()) {
    QString code;
    if (!readText(map, "versionCode", code, error)) return std::nullopt;
    item.versionCode = code;
  }
  item.isServerOnline = false;
  return item;
}

QString ServerItem::getWSUrl() const {
  // The stored form is used as it is: an address or port with blanks around it is no address.
  if (serverIP != serverIP.trimmed() || serverPort != serverPort.trimmed()) return QString();
  const auto url = address::webSocketUrl(serverIP, serverPort);
  // An address or port that webSocketUrl turns down ends as an empty string, so callers test for
  // emptiness before connecting.
  return url ? url->toString() : QString();
}

QString ServerItem::toString() const {
  const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
  // One arg() call with all values fills the places in a single pass, so a server name containing
  // "%3" is not itself replaced.
  return QStringLiteral("[ %1, %2, %3, %4, %5, Warning: %6 ]")
      .arg(serverID, serverName, serverIP, serverPort, flag(isMatched), flag(hasVersionWarning));
}

}  // namespace korvane
