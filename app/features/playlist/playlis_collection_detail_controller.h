#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/json.h"
#include "core/helpers/observable.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

class ServerDataController;
class WebsocketController;

// The saved collection whose items the collection page shows, and whose items the held item list is.
// The player answers the item requests in the order they went out on the one link, so the requests are
// kept in that order and each answer is the items of the oldest one still open. Items that arrive while
// no request is open (nobody here asked for them) leave the held collection and its items as they were.
// A new or lost link forgets them all: the held items then belong to no collection until the next answer.
class PlaylisCollectionDetailController final : public Controller {
  Q_OBJECT
 public:
  Observable<QString> collectionName;
  // The collection whose items were last answered to a request of ours; none while unknown.
  const Observable<std::optional<QString>>& heldCollection = m_held;

  // Sends the item request for name; true when the frame went out (its answer is then awaited).
  bool requestItems(WebsocketController* link, const QString& name);
  // The items held for name; none while the held items are another collection's or unknown.
  [[nodiscard]] std::optional<QList<Json>> itemsOf(const QString& name) const;
  // The requests still waiting for their answer, oldest first.
  [[nodiscard]] const QStringList& openRequests() const { return m_open; }

  void onInit() override;

 private:
  void answered();
  void forget();

  QPointer<ServerDataController> m_data;
  QStringList m_open;
  Observable<std::optional<QString>> m_held;
  QList<Json> m_heldItems;
};

}  // namespace korvane
