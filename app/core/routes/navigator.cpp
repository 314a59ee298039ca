#include "core/routes/navigator.h"

#include <QGraphicsOpacityEffect>
#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QResizeEvent>

Q_LOGGING_CATEGORY(lcRoutes, "korvane.routes")

namespace korvane {

namespace {
QPointer<Navigator> g_navigator;
}

Navigator::Navigator(std::vector<RouteEntry> routes, QWidget* parent)
    : QWidget(parent), m_routes(std::move(routes)) {
  g_navigator = this;
}

Navigator* Navigator::instance() { return g_navigator; }

void Navigator::replace(const QString& name) {
  if (name == m_current && m_page) return;
  const auto it =
      std::find_if(m_routes.begin(), m_routes.end(), [&](const RouteEntry& r) { return r.name == name; });
  if (it == m_routes.end()) {
    qCWarning(lcRoutes) << "unknown route" << name;
    return;
  }
  if (it->binding) it->binding();
  QWidget* page = it->page();
  if (!page) return;
  QWidget* old = m_page;
  m_current = name;
  m_page = page;
  page->setParent(this);
  page->setGeometry(rect());
  auto* effect = new QGraphicsOpacityEffect(page);
  effect->setOpacity(0.0);
  page->setGraphicsEffect(effect);
  page->show();
  page->raise();
  auto* fade = new QPropertyAnimation(effect, "opacity", page);
  fade->setDuration(300);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  QPointer<QWidget> guard(page);
  connect(fade, &QPropertyAnimation::finished, page, [guard] {
    if (guard) guard->setGraphicsEffect(nullptr);  // effects cost every paint; drop it once faded in
  });
  fade->start(QAbstractAnimation::DeleteWhenStopped);
  if (old) old->deleteLater();
  page->setFocus();
  qCInfo(lcRoutes) << "route" << name;
  emit routeChanged(name);
}

void Navigator::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_page) m_page->setGeometry(rect());
}

}  // namespace korvane
