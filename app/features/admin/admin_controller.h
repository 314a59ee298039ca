#pragma once

#include "core/helpers/controller.h"
#include "core/helpers/observable.h"
#include "features/admin/flying_text_data.h"

#include <QDateTime>

namespace korvane {

// What the admin page shows of the player's room session and flying text.
class AdminController final : public Controller {
  Q_OBJECT
 public:
  AdminController();

  // The admin page's tab on screen (0 when the page opens).
  Observable<int> selectedTab{0};
  // The session fields; the dispatcher writes them from "sessioninfo", the admin page writes the two
  // switches ahead of its commands.
  Observable<bool> isSessionEnded{false};
  Observable<bool> isSessionTimerOn{false};
  const Observable<QDateTime>& sessionEndTime = m_sessionEndTime;
  Observable<bool> isShowSessionTime{false};
  const Observable<FlyingTextData>& flyingText = m_flyingText;

  // sessionEndTime := the local time that lies seconds after 1970-01-01 00:00 UTC. False (nothing
  // changes, the reason in *error) when that instant cannot be represented.
  bool setSessionTime(qint64 seconds, QString* error = nullptr);
  // The end the admin page set ahead of the player's next "sessioninfo".
  void setSessionEndTime(const QDateTime& end) { m_sessionEndTime.set(end); }
  // Replaces the flying-text configuration and notifies its readers (also when it is equal).
  void setFlyingText(FlyingTextData data);

 private:
  Observable<QDateTime> m_sessionEndTime;
  Observable<FlyingTextData> m_flyingText;
};

}  // namespace korvane
