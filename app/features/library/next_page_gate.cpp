/*
 * Lets one page request run at a time over a loading flag. begin() refuses while the flag is set;
 * otherwise it hooks the flag through watch(), issues a token and starts a timer. The flag going
 * clear drops the token, and the timer clears the flag only if its own token is still pending.
 */
#include "features/library/next_page_gate.h"

#include "data/server_data_controller.h"

#include <QLoggingCategory>
#include <QTimer>

#include <cmath>

Q_LOGGING_CATEGORY(lcPaging, "korvane.library.paging")

namespace korvane {

NextPageGate::NextPageGate(QObject* parent) : QObject(parent) {}

void NextPageGate::watch(QObject& owner, Observable<bool>& loading) {
  if (m_watched == &owner) return;
  QObject::disconnect(m_flagConnection);
  m_watched = &owner;
  // Whoever clears the flag (an answer, a time-out) ends the pending request.
  m_flagConnection = loading.onChange(this, [this](bool isLoading) {
    if (!isLoading) m_pending = 0;
  });
}

std::optional<quint64> NextPageGate::begin(ServerDataController& data, int timeoutMs) {
  return begin(data, data.isLoading, timeoutMs);
}

std::optional<quint64> NextPageGate::begin(QObject& owner, Observable<bool>& loading, int timeoutMs) {
  if (loading()) return std::nullopt;
  watch(owner, loading);
  const quint64 token = ++m_lastToken;
  loading.set(true);
  m_pending = token;
  // The flag is captured by reference and belongs to the owner, so the QPointer keeps the timer
  // from touching it once the owner is gone.
  QTimer::singleShot(timeoutMs, this, [this, token, &loading, target = QPointer<QObject>(&owner)] {
    // Worked out before the flag is cleared, because clearing it resets m_pending.
    const bool freed = m_pending == token && target;
    if (freed) {
      qCInfo(lcPaging) << "next page request" << token << "got no answer; paging is free again";
      loading.set(false);
    }
    emit expired(token, freed);
  });
  return token;
}

std::optional<quint64> NextPageGate::pending() const {
  return m_pending ? std::optional<quint64>(m_pending) : std::nullopt;
}

bool NextPageGate::isPageHeld(std::optional<int> limitPageIndex, std::optional<int> pageSize, int heldPage) {
  if (!limitPageIndex || *limitPageIndex == 0 || !pageSize || *pageSize <= 0) return false;
  // An offset of 40 with a page size of 20 is page 40 / 20 + 1 = 3, held when heldPage is 3 or
  // more.
  return std::lround(double(*limitPageIndex) / double(*pageSize) + 1.0) <= heldPage;
}

}  // namespace korvane
