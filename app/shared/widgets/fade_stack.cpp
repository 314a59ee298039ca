#include "shared/widgets/fade_stack.h"

#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPropertyAnimation>

namespace korvane {

FadeStack::FadeStack(int fadeMs, QWidget* parent) : QStackedWidget(parent), m_fadeMs(fadeMs) {}

void FadeStack::showView(QWidget* view) {
  if (!view || currentWidget() == view) return;
  if (indexOf(view) < 0) addWidget(view);
  setCurrentWidget(view);
  if (!isVisible() || m_fadeMs <= 0) return;
  auto* effect = new QGraphicsOpacityEffect(view);
  effect->setOpacity(0);
  view->setGraphicsEffect(effect);
  auto* fade = new QPropertyAnimation(effect, "opacity", effect);
  fade->setDuration(m_fadeMs);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  connect(fade, &QPropertyAnimation::finished, view, [target = QPointer<QWidget>(view)] {
    if (target) target->setGraphicsEffect(nullptr);
  });
  fade->start();
}

}  // namespace korvane
