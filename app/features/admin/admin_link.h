#pragma once

#include <QPointer>
#include <QString>

namespace korvane {

class MyStorageController;
class ServerDataController;
class WebsocketController;

// How the admin pages reach the player: only for an administrator (the player accepted the admin key
// and grants "ar"); every sender refuses otherwise and says so in the debug log.
class AdminLink final {
 public:
  AdminLink(WebsocketController* link, MyStorageController* storage, ServerDataController* data);

  [[nodiscard]] bool isAdmin() const;
  [[nodiscard]] QString adminKey() const;
  // A text command through the link (the connection page shows while it is down). True when handed over.
  bool sendCommand(const QString& command) const;
  // An "action" request through sendData, then the debug line "<logPrefix><request>"; a "password"
  // member never reaches the log. True when handed over.
  bool sendPayload(const QString& request, const QString& logPrefix) const;

 private:
  QPointer<WebsocketController> m_link;
  QPointer<MyStorageController> m_storage;
  QPointer<ServerDataController> m_data;
};

// The request as the debug log may show it: without its "password" member.
[[nodiscard]] QString withoutPassword(const QString& request);

}  // namespace korvane
