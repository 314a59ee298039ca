// Linux: a monitor handle is the position of a screen in QGuiApplication::screens() plus one.
#include "monitor_dpi.h"

#include <QGuiApplication>
#include <QScreen>

unsigned int monitorDpi(KrMonitorHandle monitor) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  const quintptr number = reinterpret_cast<quintptr>(monitor);
  QScreen* screen = number >= 1 && number <= quintptr(screens.size()) ? screens.at(qsizetype(number - 1))
                                                                      : QGuiApplication::primaryScreen();
  if (!screen) return 96;
  // Qt splits a screen's DPI into a logical DPI and a device pixel ratio; the platform's DPI is both.
  return unsigned(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}
