#pragma once

#include "core/helpers/json.h"

#include <QString>

#include <memory>
#include <optional>

namespace korvane {

// One player on the local network the remote can connect to. Held by std::shared_ptr (ServerItemPtr) so
// the link keeps the very record the player list holds.
class ServerItem final {
 public:
  static constexpr const char* kDefaultPort = "8091";

  // A fresh random identity (version 4 UUID, 36 characters).
  [[nodiscard]] static QString newId();

  // The stored map: the eight stored keys in fixed order; isServerOnline is never written.
  [[nodiscard]] Json toMap() const;

  // A record from a stored map, offline. Missing or null keys take their defaults; a value of the wrong
  // type fails the whole read (the reason goes to *error).
  [[nodiscard]] static std::optional<ServerItem> fromMap(const Json& map, QString* error = nullptr);

  // "ws://<ip>:<port>", built only from a dotted IPv4 address and a port 1-65535; empty otherwise.
  [[nodiscard]] QString getWSUrl() const;

  // A debug description: identity, name, address, port, matched flag and version warning.
  [[nodiscard]] QString toString() const;

  bool operator==(const ServerItem&) const = default;

  QString serverID;
  QString serverName;
  QString serverIP;
  QString serverPort = QString::fromLatin1(kDefaultPort);
  bool isMatched = false;
  bool isServerOnline = false;  // never stored
  std::optional<qint64> versionNo;
  std::optional<QString> versionCode;
  bool hasVersionWarning = false;
};

using ServerItemPtr = std::shared_ptr<ServerItem>;

}  // namespace korvane
