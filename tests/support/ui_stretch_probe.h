#pragma once

// For benchmarks: how long the UI thread stays away from its event loop.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>

namespace korvane::testing {

// Runs the event loop until done() holds, with a probe that comes back to it as often as it can: the
// longest gap between two of its turns is the longest stretch the UI thread was held. Nothing when
// timeoutMs (if given) passed first.
inline std::optional<double> longestUiStretchUntil(const std::function<bool()>& done, int timeoutMs = -1) {
  double longest = 0;
  QElapsedTimer sinceTurn;
  sinceTurn.start();
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    longest = std::max(longest, double(sinceTurn.nsecsElapsed()) / 1e6);
    sinceTurn.restart();
  });
  probe.start();
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (timeoutMs >= 0 && clock.elapsed() > timeoutMs) return std::nullopt;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return std::max(longest, double(sinceTurn.nsecsElapsed()) / 1e6);
}

}  // namespace korvane::testing
