#pragma once

#include "core/helpers/json.h"

namespace korvane {

// The online-video search results as the player sent them: "result" (the result maps) and "hasmore".
struct YtItems {
  Json getytdata = Json{{"result", Json::array()}, {"hasmore", false}};
};

}  // namespace korvane
