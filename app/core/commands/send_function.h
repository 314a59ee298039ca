#pragma once

#include <QString>

#include <functional>

namespace korvane {

// How a panel hands a request text to the link (one text frame; dropped while the link is down).
using SendFunction = std::function<void(const QString& text)>;
// The same, telling whether the link took the frame: panels that change their state ahead of the answer
// put it back when it did not.
using ReportingSendFunction = std::function<bool(const QString& text)>;

}  // namespace korvane
