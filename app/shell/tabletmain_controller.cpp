#include "shell/tabletmain_controller.h"

#include "shell/page_table.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace korvane {

const std::array<QRgb, 20> TabletMainController::kBaseColors = {
    0xFF00E5FF, 0xFFFF4081, 0xFF7C4DFF, 0xFF00E676, 0xFFFFEA00, 0xFFFF6E40, 0xFF1DE9B6,
    0xFF64FFDA, 0xFFC6FF00, 0xFFF44336, 0xFF00B0FF, 0xFFFFD600, 0xFFAA00FF, 0xFFEEFF41,
    0xFF69F0AE, 0xFFFF1744, 0xFF40C4FF, 0xFFFFAB40, 0xFF76FF03, 0xFFD500F9};

TabletMainController::TabletMainController() = default;

void TabletMainController::setSelectedMenuIndex(int index) {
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
  currentColorSet.set(sets.at(millisecond % 10));
}

}  // namespace korvane
