#pragma once

#include "core/routes/page_ids.h"

#include <QObject>

namespace korvane {

// Page requests from the parts that hold no controller (the shared widgets): the owner of the page index
// answers them. One per process.
class PageRequests final : public QObject {
  Q_OBJECT
 public:
  static PageRequests& instance();

  void open(PageId page) { emit openRequested(toIndex(page)); }

 signals:
  // A part asks for the page with this index to be shown.
  void openRequested(int pageIndex);
};

}  // namespace korvane
