#pragma once

#include "core/routes/navigator.h"

#include <vector>

namespace korvane {

// The route table of the app: "/" (splash), "/korvane" (main screen), "/endsession" (session end).
struct AppPages {
  static inline const QString kSplash = QStringLiteral("/");
  static inline const QString kMain = QStringLiteral("/korvane");
  static inline const QString kEndSession = QStringLiteral("/endsession");

  static std::vector<RouteEntry> pages();
};

}  // namespace korvane
