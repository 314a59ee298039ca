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
  if (m_held() != std::optional<QString>(name)) return std::nullopt;
  return m_heldItems;
}

void PlaylisCollectionDetailController::answered() {
  // Items that nobody here asked for belong to no known collection: what is held stays.
  if (m_open.isEmpty() || !m_data) return;
  m_heldItems = m_data->collectionItems();
  // The same collection answered again (perhaps with other items): its watchers look again all the same.
  if (!m_held.set(m_open.takeFirst())) m_held.refresh();
}

void PlaylisCollectionDetailController::forget() {
  m_open.clear();
  m_heldItems.clear();
  m_held.set(std::nullopt);
}

}  // namespace korvane
