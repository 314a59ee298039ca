#pragma once

#include "features/admin/admin_link.h"

#include <QColor>
#include <QDateTime>
#include <QWidget>

#include <functional>

class QLabel;

namespace korvane {

class ActionChip;
class AdminController;
class Switch;
namespace admin {
class ActionButton;
}

// The admin page's session control: the player's automatic session timer and its display on the TV,
// start and end, and the session's end moved by a preset or a chosen duration (added to the present end,
// or counted from now). Local changes follow only a command the link took.
class SessionTab final : public QWidget {
  Q_OBJECT
 public:
  SessionTab(AdminController* admin, AdminLink link, const QColor& accent, QWidget* parent = nullptr);

  // The six preset labels, in their order.
  static const QStringList& presetLabels();
  // A preset label's hours and minutes ("1h" gives 1 and 0).
  static std::pair<int, int> presetDuration(const QString& label);
  // "hh:mm a": the 12-hour clock's hour and the minutes as two digits, then AM or PM.
  [[nodiscard]] static QString timeText(const QDateTime& time);

  [[nodiscard]] Switch* timerSwitch() const { return m_timerSwitch; }
  [[nodiscard]] Switch* showSwitch() const { return m_showSwitch; }
  [[nodiscard]] QLabel* endTimeLabel() const { return m_endTime; }
  // The chips of option 1 (extend) or option 2, presets first and "CUSTOM" last.
  [[nodiscard]] const QList<ActionChip*>& chips(bool extend) const {
    return extend ? m_extendChips : m_setChips;
  }

  // Where "now" comes from for option 2 (the system clock unless set).
  void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

  // Applies a duration: the new end (the present end or now, plus the duration) is sent; only when the
  // link took it does the end change and "Success" show.
  void _updateSessionTime(int hours, int minutes, bool extend);

 private:
  QWidget* _buildSessionTab();
  QWidget* _timePanel(bool extend);
  void _showCustomTimePicker(bool extend);
  void _handleSwitch(Switch* control, bool on);

  AdminController* m_admin;
  AdminLink m_link;
  QColor m_accent;
  std::function<QDateTime()> m_now;
  Switch* m_timerSwitch = nullptr;
  Switch* m_showSwitch = nullptr;
  QLabel* m_endTime = nullptr;
  QList<ActionChip*> m_extendChips;
  QList<ActionChip*> m_setChips;
};

}  // namespace korvane
