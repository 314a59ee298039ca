#include "data/models/server_item.h"

#include <QStringList>
#include <QUrl>
#include <QUuid>

namespace korvane {

namespace {

// Dotted IPv4 only: four decimal parts 0-255, nothing around them. Returns the address in its plain form.
std::optional<QString> dottedIpv4(const QString& text) {
  const QStringList parts = text.split(u'.');
  if (parts.size() != 4) return std::nullopt;
  QStringList plain;
  for (const QString& part : parts) {
    if (part.isEmpty() || part.size() > 3) return std::nullopt;
    for (QChar c : part) {
      if (c < u'0' || c > u'9') return std::nullopt;
    }
    const int value = part.toInt();
    if (value > 255) return std::nullopt;
    plain.append(QString::number(value));
  }
  return plain.join(u'.');
}

std::optional<int> portNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 5) return std::nullopt;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  const int port = text.toInt();
  if (port < 1 || port > 65535) return std::nullopt;
  return port;
}

// Reads an optional text field: absent or null leaves the default.
bool readText(const Json& map, const char* key, QString& out, QString* error) {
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
  if (!readText(map, "serverID", item.serverID, error) || !readText(map, "serverName", item.serverName, error) ||
      !readText(map, "serverIP", item.serverIP, error) || !readText(map, "serverPort", item.serverPort, error) ||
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
  if (serverIP.isEmpty()) return QString();
  const std::optional<int> port = portNumber(serverPort);
  const std::optional<QString> host = dottedIpv4(serverIP);
  if (!host || !port) return QString();
  QUrl url;
  url.setScheme(QStringLiteral("ws"));
  url.setHost(*host);
  url.setPort(*port);
  return url.toString();
}

QString ServerItem::toString() const {
  const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
  return QStringLiteral("[ %1, %2, %3, %4, %5, Warning: %6 ]")
      .arg(serverID, serverName, serverIP, serverPort, flag(isMatched), flag(hasVersionWarning));
}

}  // namespace korvane
