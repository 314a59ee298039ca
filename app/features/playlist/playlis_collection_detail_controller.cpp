#include "features/playlist/playlis_collection_detail_controller.h"

#include "core/commands/playlist_commands.h"
#include "core/helpers/registry.h"
#include "data/server_data_controller.h"
#include "features/remote/websocket_controller.h"

namespace korvane {

void PlaylisCollectionDetailController::onInit() {
  Registry& r = Registry::instance();
  m_data = r.find<ServerDataController>();
  if (m_data) m_data->collectionItems.onChange(this, [this](const QList<Json>&) { answered(); });
  if (auto* link = r.find<WebsocketController>()) {
    connect(link, &WebsocketController::linkUp, this, &PlaylisCollectionDetailController::forget);
    connect(link, &WebsocketController::linkLost, this, &PlaylisCollectionDetailController::forget);
    connect(link, &WebsocketController::loggedOut, this, &PlaylisCollectionDetailController::forget);
  }
}

bool PlaylisCollectionDetailController::requestItems(WebsocketController* link, const QString& name) {
  if (!link || !link->sendCommandToPlayer(cmd::getCollectionItems(name))) return false;
  m_open << name;
  return true;
}

std::optional<QList<Json>> PlaylisCollectionDetailController::itemsOf(const QString& name) const {
  if (!m_data || m_held() != std::optional<QString>(name)) return std::nullopt;
  return m_data->collectionItems();
}

void PlaylisCollectionDetailController::answered() {
  // Items that nobody here asked for (another screen's request, or one sent before the last link change)
  // belong to no known collection.
  m_held.set(m_open.isEmpty() ? std::nullopt : std::optional<QString>(m_open.takeFirst()));
}

void PlaylisCollectionDetailController::forget() {
  m_open.clear();
  m_held.set(std::nullopt);
}

}  // namespace korvane
