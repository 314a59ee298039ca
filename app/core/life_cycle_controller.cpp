#include "core/life_cycle_controller.h"

#include "core/helpers/registry.h"
#include "features/remote/websocket_controller.h"

#include <QGuiApplication>
#include <QTimer>

namespace korvane {

LifeCycleController::LifeCycleController() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(app, &QGuiApplication::applicationStateChanged, this, &LifeCycleController::handleStateChange);
  }
}

void LifeCycleController::handleStateChange(Qt::ApplicationState state) {
  const Qt::ApplicationState previous = m_lastState;
  m_lastState = state;
  // Only a return to the foreground counts as "resumed"; the desktop has no edge-to-edge mode to restore.
  if (state != Qt::ApplicationActive || previous == Qt::ApplicationActive) return;
  QTimer::singleShot(0, this, &LifeCycleController::resumeLink);
}

void LifeCycleController::resumeLink() {
  // Before the first route registers the link there is nothing to resume.
  Registry& registry = Registry::instance();
  if (!registry.isRegistered<WebsocketController>()) return;
  WebsocketController* link = registry.find<WebsocketController>();
  if (!link || link->isConnected() || link->isConnecting()) return;
  link->onCheckAndConnect(true);
}

}  // namespace korvane
