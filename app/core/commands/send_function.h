#pragma once

#include <QString>

#include <functional>

namespace korvane {

// How a panel hands a request text to the link (one text frame; dropped while the link is down).
using SendFunction = std::function<void(const QString& text)>;

}  // namespace korvane
