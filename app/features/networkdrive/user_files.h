#pragma once

#include "core/helpers/json.h"

namespace korvane::networkdrive {

// The player's last network-drive listing as it sent it ("root", "filelist").
struct UserFiles {
  Json getnetworkfiles = Json{{"root", ""}, {"filelist", Json::array()}};
};

}  // namespace korvane::networkdrive
