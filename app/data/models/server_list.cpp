#include "data/models/server_list.h"

namespace korvane {

Json ServerList::toMap() const {
  Json list = Json::array();
  for (const ServerItemPtr& item : servers) {
    // Null entries are left out of the stored list.
    if (item) list.push_back(item->toMap());
  }
  Json map = Json::object();
  map["currentServerIndex"] = currentServerIndex;
  map["servers"] = std::move(list);
  return map;
}

bool ServerList::fromMap(const Json& map, QString* error, QList<UnreadRecord>* unread) {
  if (!map.is_object()) {
    if (error) *error = QStringLiteral("the player list is not a map");
    return false;
  }
  int current = -1;
  if (const auto it = map.find("currentServerIndex"); it != map.end() && !it->is_null()) {
    if (!it->is_number_integer()) {
      if (error) *error = QStringLiteral("\"currentServerIndex\" is not an integer");
      return false;
    }
    current = int(it->get<qint64>());
  }
  const auto it = map.find("servers");
  if (it == map.end() || !it->is_array()) {
    if (error) *error = QStringLiteral("\"servers\" is missing or not a list");
    return false;
  }
  QList<ServerItemPtr> read;
  int index = 0;
  for (const Json& element : *it) {
    QString reason;
    if (std::optional<ServerItem> item = ServerItem::fromMap(element, &reason)) {
      read.append(std::make_shared<ServerItem>(std::move(*item)));
    } else if (unread) {
      unread->append({index, element, reason});
    }
    ++index;
  }
  currentServerIndex = current;
  servers = std::move(read);
  return true;
}

ServerItemPtr ServerList::updateServer(const ServerItem& item) {
  for (const ServerItemPtr& stored : servers) {
    // Only the first record with this serverID is updated; with no match nothing is added and the
    // caller gets nullptr.
    if (!stored || stored->serverID != item.serverID) continue;
    stored->serverName = item.serverName;
    stored->serverIP = item.serverIP;
    stored->serverPort = item.serverPort;
    stored->isMatched = item.isMatched;
    stored->versionNo = item.versionNo;
    stored->versionCode = item.versionCode;
    stored->hasVersionWarning = item.hasVersionWarning;
    return stored;
  }
  return nullptr;
}

}  // namespace korvane
