#pragma once

#include <QString>

#include <functional>

namespace korvane {

// How a panel hands a request text to the link (one text frame; dropped while the link is down). True
// when the frame was handed to the link.
using SendFunction = std::function<bool(const QString& text)>;

}  // namespace korvane
