#pragma once

#include "data/models/server_item.h"

#include <QList>

namespace korvane {

// The known players in the order they were added, with the index of the one last chosen (-1: none).
class ServerList final {
 public:
  // {"currentServerIndex": int, "servers": [record maps]}.
  [[nodiscard]] Json toMap() const;

  // Reads a stored list map. All or nothing: on any fault the list keeps what it held and the reason goes
  // to *error.
  bool fromMap(const Json& map, QString* error = nullptr);

  // Copies name, address, port, matched flag and version fields of item onto the first record with the
  // same serverID; identity and online flag stay. Returns that record, or nullptr when there is none.
  ServerItemPtr updateServer(const ServerItem& item);

  int currentServerIndex = -1;
  QList<ServerItemPtr> servers;
};

}  // namespace korvane
