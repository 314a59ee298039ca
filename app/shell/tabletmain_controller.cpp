/*
 * Sends page changes, including those requested through PageRequests, into the observables and
 * prepares shuffled colour sets at start.
 */
#include "shell/tabletmain_controller.h"

#include "core/routes/page_requests.h"
#include "shared/theme/theme.h"
#include "shell/page_table.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace korvane {

const std::array<QRgb, 20> TabletMainController::kBaseColors = theme::kAnimationColours;

TabletMainController::TabletMainController() {
  connect(&PageRequests::instance(), &PageRequests::openRequested, this,
          qOverload<int>(&TabletMainController::setSelectedMenuIndex));
}

void TabletMainController::setSelectedMenuIndex(int index) {
  // Written first, so that whoever reacts to the new page index finds the last regular page up to
  // date.
  if (!isTransientPage(index)) lastMenuIndex.set(index);
  selectedMenuIndex.set(index);
}

void TabletMainController::onInit() {
  QList<QList<QColor>> sets;
  auto* random = QRandomGenerator::global();
  for (int i = 0; i < 10; ++i) {
    QList<QColor> copy;
    for (QRgb rgb : kBaseColors) copy << QColor::fromRgba(rgb);
    std::shuffle(copy.begin(), copy.end(), *random);
    sets << copy;
  }
  colorSets.set(sets);
  const int millisecond = QDateTime::currentDateTime().time().msec();
  // Milliseconds run from 0 to 999, so the remainder is a valid index into the ten sets: 347 picks
  // set 7.
  currentColorSet.set(sets.at(millisecond % 10));
}

}  // namespace korvane
