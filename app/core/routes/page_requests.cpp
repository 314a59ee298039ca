#include "core/routes/page_requests.h"

namespace korvane {

PageRequests& PageRequests::instance() {
  static PageRequests requests;
  return requests;
}

}  // namespace korvane
