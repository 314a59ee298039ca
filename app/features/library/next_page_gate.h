#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "core/helpers/observable.h"

#include <optional>

namespace korvane {

class ServerDataController;

// The next-page requests of a paged list over its loading flag (the library items and artists pages share
// one; the online-video results have their own): one at a time, each with its own token. The answer of its
// kind clears the flag; a time-out clears it only while its own request is still the one pending, so a stale
// timer never frees a newer request.
class NextPageGate final : public QObject {
  Q_OBJECT
 public:
  explicit NextPageGate(QObject* parent = nullptr);

  // While the flag is clear: sets it, starts a time-out of timeoutMs and returns the request's token.
  // None, and nothing done, while the flag is set.
  std::optional<quint64> begin(ServerDataController& data, int timeoutMs);
  // The same over any loading flag; owner is the object that holds it.
  std::optional<quint64> begin(QObject& owner, Observable<bool>& loading, int timeoutMs);
  // The token of the request that holds the flag; none when the flag was cleared since.
  [[nodiscard]] std::optional<quint64> pending() const;

  // True when an appended page of library items (not a first page) is not beyond the page held: it was
  // appended already, by an earlier answer to the same page. A page without a size cannot be placed and
  // counts as new.
  [[nodiscard]] static bool isPageHeld(std::optional<int> limitPageIndex, std::optional<int> pageSize,
                                       int heldPage);

 signals:
  // A request's time-out ran out; freed tells whether it cleared the flag (it was still pending).
  void expired(quint64 token, bool freed);

 private:
  void watch(QObject& owner, Observable<bool>& loading);

  QPointer<QObject> m_watched;
  QMetaObject::Connection m_flagConnection;
  quint64 m_lastToken = 0;
  quint64 m_pending = 0;  // 0: none
};

}  // namespace korvane
