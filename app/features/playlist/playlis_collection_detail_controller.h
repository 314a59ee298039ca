#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"

namespace korvane {

// The saved collection whose items the collection page shows.
class PlaylisCollectionDetailController final : public Controller {
  Q_OBJECT
 public:
  Observable<QString> collectionName;
};

}  // namespace korvane
