/*
 * Stores the listing whole and calls refresh(); a non-object leaves the old listing untouched.
 */
#include "features/networkdrive/network_drive_controller.h"

namespace korvane {

bool NetworkDriveController::setNetworkFiles(const Json& listing) {
  if (!listing.is_object()) return false;
  m_networkFiles.edit().getnetworkfiles = listing;
  m_networkFiles.refresh();
  return true;
}

}  // namespace korvane
