/*
 * Turns incoming session and flying-text data into the observable state that the admin page reads.
 * Input is checked before anything is set, so a rejected time leaves the old one standing.
 */
#include "features/admin/admin_controller.h"

#include <QTimeZone>

namespace korvane {

namespace {
// Far beyond any session end, and well inside what QDateTime represents.
constexpr qint64 kMaxSessionSeconds = 253402300799;  // 9999-12-31 23:59:59 UTC
}  // namespace

AdminController::AdminController() : m_sessionEndTime(QDateTime::currentDateTime()) {}

bool AdminController::setSessionTime(qint64 seconds, QString* error) {
  // Checked before the conversion so that QDateTime never sees an extreme count; negative values,
  // meaning times before 1970, are allowed within the same bound.
  if (seconds < -kMaxSessionSeconds || seconds > kMaxSessionSeconds) {
    if (error) *error = QStringLiteral("session end time out of range: %1").arg(seconds);
    return false;
  }
  const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).toLocalTime();
  if (!local.isValid()) {
    if (error) *error = QStringLiteral("session end time out of range: %1").arg(seconds);
    return false;
  }
  m_sessionEndTime.set(local);
  return true;
}

void AdminController::setFlyingText(FlyingTextData data) {
  // edit changes the value in place; refresh then tells the readers.
  m_flyingText.edit() = std::move(data);
  m_flyingText.refresh();
}

}  // namespace korvane
