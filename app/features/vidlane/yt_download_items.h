#pragma once

#include "core/helpers/json.h"

namespace korvane {

// The player's online-video download queue as it sent it, one list per stage.
struct YtDownloadItems {
  Json ytdownloadlist = Json{{"isadmin", false},
                             {"pending", Json::array()},
                             {"downloading", Json::array()},
                             {"downloaded", Json::array()},
                             {"failed", Json::array()}};
};

}  // namespace korvane
