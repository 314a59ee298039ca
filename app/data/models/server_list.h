#pragma once

#include "data/models/server_item.h"

#include <QList>

namespace korvane {

// The known players in the order they were added, with the index of the one last chosen (-1: none).
class ServerList final {
 public:
  // {"currentServerIndex": int, "servers": [record maps]}.
  [[nodiscard]] Json toMap() const;

  // A stored record that could not be read: its place in "servers", the stored value and why.
  struct UnreadRecord {
    int index = 0;
    Json value;
    QString reason;
  };

  // Reads a stored list map. A fault of the map itself (not a map, an index that is not an integer,
  // "servers" missing or not a list) fails the whole reading: the list keeps what it held and the reason
  // goes to *error. A record that cannot be read (a value of the wrong type, an entry that is no map) is
  // left out and reported in *unread; the other records are read, in their order.
  bool fromMap(const Json& map, QString* error = nullptr, QList<UnreadRecord>* unread = nullptr);

  // Copies name, address, port, matched flag and version fields of item onto the first record with the
  // same serverID; identity and online flag stay. Returns that record, or nullptr when there is none.
  ServerItemPtr updateServer(const ServerItem& item);

  int currentServerIndex = -1;
  QList<ServerItemPtr> servers;
};

}  // namespace korvane
