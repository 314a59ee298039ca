#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "features/networkdrive/user_files.h"

namespace korvane {

// The network drive listing the explorer shows.
class NetworkDriveController final : public Controller {
  Q_OBJECT
 public:
  const Observable<networkdrive::UserFiles>& networkFiles = m_networkFiles;

  // The "getnetworkfiles" object (its "filelist" already without excluded names) replaces the listing
  // whole; false for a value that is not an object.
  bool setNetworkFiles(const Json& listing);

 private:
  Observable<networkdrive::UserFiles> m_networkFiles;
};

}  // namespace korvane
