/*
 * Gates what the admin pages send to the player. sendCommand and sendPayload test isAdmin on each
 * call, so a right that is lost stops the next request, and then hand over to the websocket
 * controller. The three controllers are held as QPointer: one that has been destroyed reads as
 * null and leads to false or an empty key, not to a dangling call.
 */
#include "features/admin/admin_link.h"

#include "core/helpers/json.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/remote/websocket_controller.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAdmin, "korvane.admin")

namespace korvane {

AdminLink::AdminLink(WebsocketController* link, MyStorageController* storage, ServerDataController* data)
    : m_link(link), m_storage(storage), m_data(data) {}

// Both halves are needed, the stored admin flag and the player's grant. A missing storage or data
// controller counts as no.
bool AdminLink::isAdmin() const {
  return m_storage && m_storage->settings().isAdminUser && m_data && m_data->isGranted("ar");
}

QString AdminLink::adminKey() const { return m_storage ? m_storage->settings().adminKey : QString(); }

bool AdminLink::sendCommand(const QString& command) const {
  if (!isAdmin()) {
    qCWarning(lcAdmin).noquote() << "admin command refused: not signed in as administrator";
    return false;
  }
  return m_link && m_link->sendAdminCommand(command);
}

bool AdminLink::sendPayload(const QString& request, const QString& logPrefix) const {
  if (!isAdmin()) {
    qCWarning(lcAdmin).noquote() << "admin request refused: not signed in as administrator";
    return false;
  }
  const bool sent = m_link && m_link->sendData(request);
  // Logged whether or not the request was handed over. Only the copy for the log loses the
  // password; request itself goes out unchanged.
  qCDebug(lcAdmin).noquote() << logPrefix + withoutPassword(request);
  return sent;
}

QString withoutPassword(const QString& request) {
  auto parsed = parseJson(request.toStdString());
  if (!parsed || !parsed->is_object()) {
    // Not an object: nothing to take out, but nothing that might hold a password is shown either.
    return request.contains(QLatin1String("password")) ? QStringLiteral("<request>") : request;
  }
  parsed->erase("password");
  return dumpJson(*parsed);
}

}  // namespace korvane
