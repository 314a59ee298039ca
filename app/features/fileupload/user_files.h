#pragma once

#include "core/helpers/json.h"

namespace korvane::fileupload {

// The player's last user-files listing as it sent it ("root", "filelist", "dirs", "files").
struct UserFiles {
  Json getuserfiles = Json{{"root", ""}, {"filelist", Json::array()}};
};

}  // namespace korvane::fileupload
