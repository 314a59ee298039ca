#include "features/admin/session_tab.h"

#include "core/commands/admin_commands.h"
#include "core/helpers/overlay.h"
#include "features/admin/admin_controller.h"
#include "features/admin/admin_views.h"
#include "features/admin/custom_time_sheet.h"
#include "shared/theme/theme.h"
#include "shared/widgets/action_chip.h"
#include "shared/widgets/flow_layout.h"
#include "shared/widgets/switch.h"
#include "shared/widgets/wheel_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korvane {

namespace {

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace

const QStringList& SessionTab::presetLabels() {
  static const QStringList labels{"15m", "30m", "1h", "2h", "3h", "5h"};
  return labels;
}

std::pair<int, int> SessionTab::presetDuration(const QString& label) {
  QString minutes = label;
  QString hours = label;
  return {label.contains('h') ? hours.remove('h').toInt() : 0,
          label.contains('m') ? minutes.remove('m').toInt() : 0};
}

QString SessionTab::timeText(const QDateTime& time) {
  return QLocale::c().toString(time, QStringLiteral("hh:mm AP"));
}

SessionTab::SessionTab(AdminController* admin, AdminLink link, const QColor& accent, QWidget* parent)
    : QWidget(parent), m_admin(admin), m_link(std::move(link)), m_accent(accent) {
  setObjectName(QStringLiteral("SessionTab"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(admin::scrollArea(_buildSessionTab()));

  m_admin->isSessionTimerOn.observe(this, [this](bool on) {
    const QSignalBlocker quiet(m_timerSwitch);
    m_timerSwitch->setChecked(on);
  });
  m_admin->isShowSessionTime.observe(this, [this](bool on) {
    const QSignalBlocker quiet(m_showSwitch);
    m_showSwitch->setChecked(on);
  });
  m_admin->sessionEndTime.observe(this, [this](const QDateTime& end) {
    m_endTime->setText(timeText(end));
    m_endTime->setAccessibleName(QStringLiteral("Session ends at ") + timeText(end));
  });
}

QWidget* SessionTab::_buildSessionTab() {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(20, 8, 20, 0);
  column->setSpacing(10);
  column->addWidget(admin::sectionHeader(QStringLiteral("SESSION MONITOR")));

  auto* settings = new QWidget;
  auto* settingsColumn = new QVBoxLayout(settings);
  settingsColumn->setContentsMargins(0, 0, 0, 0);
  settingsColumn->setSpacing(14);
  settingsColumn->addWidget(admin::sectionHeader(QStringLiteral("SESSION SETTINGS")));
  m_timerSwitch = new Switch(m_accent);
  m_timerSwitch->setAccessibleName(QStringLiteral("Auto Timer"));
  m_showSwitch = new Switch(m_accent);
  m_showSwitch->setAccessibleName(QStringLiteral("Display on TV"));
  connect(m_timerSwitch, &QAbstractButton::toggled, this,
          [this](bool on) { _handleSwitch(m_timerSwitch, on); });
  connect(m_showSwitch, &QAbstractButton::toggled, this,
          [this](bool on) { _handleSwitch(m_showSwitch, on); });
  auto* rows = new QWidget;
  auto* rowsColumn = new QVBoxLayout(rows);
  rowsColumn->setContentsMargins(0, 0, 0, 0);
  rowsColumn->addWidget(
      admin::settingsTile(QStringLiteral("Auto Timer"), admin::glyph::kTimer, m_timerSwitch));
  rowsColumn->addWidget(
      admin::settingsTile(QStringLiteral("Display on TV"), admin::glyph::kTv, m_showSwitch));
  settingsColumn->addWidget(admin::glassContainer(rows, 10));

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(12);
  auto* start =
      new admin::ActionButton(QStringLiteral("START"), admin::glyph::kPlay, theme::colour(theme::kGreen),
                              [this] { m_link.sendCommand(cmd::sessionOnEnd(true)); });
  auto* stop = new admin::ActionButton(QStringLiteral("STOP"), admin::glyph::kStop, admin::kRed,
                                       [this] { m_link.sendCommand(cmd::sessionOnEnd(false)); });
  buttons->addWidget(start, 1);
  buttons->addWidget(stop, 1);
  settingsColumn->addLayout(buttons);

  m_endTime = new QLabel;
  m_endTime->setAlignment(Qt::AlignCenter);
  m_endTime->setStyleSheet(
      QStringLiteral("color: %1; font-size: 44px; font-weight: 800; background: transparent;")
          .arg(m_accent.name()));
  settingsColumn->addWidget(m_endTime);
  column->addWidget(admin::glassContainer(settings));

  column->addWidget(admin::sectionHeader(QStringLiteral("OPTION 1: EXTEND CURRENT SESSION")));
  column->addWidget(_timePanel(true));
  column->addWidget(admin::sectionHeader(QStringLiteral("OPTION 2: START NEW SESSION (NOW + TIME)")));
  column->addWidget(_timePanel(false));
  column->addSpacing(100);
  column->addStretch(1);

  QWidget* previous = m_timerSwitch;
  for (QWidget* next : QList<QWidget*>{m_showSwitch, start, stop}) {
    setTabOrder(previous, next);
    previous = next;
  }
  for (ActionChip* chip : m_extendChips + m_setChips) {
    setTabOrder(previous, chip);
    previous = chip;
  }
  return body;
}

QWidget* SessionTab::_timePanel(bool extend) {
  auto* chips = new QWidget;
  auto* flow = new FlowLayout(chips, 8, 8);
  QList<ActionChip*>& list = extend ? m_extendChips : m_setChips;
  const ActionChip::Look look =
      extend ? ActionChip::Look{theme::white(20), theme::white(40), theme::white(220)}
             : ActionChip::Look{withAlpha(m_accent, 40), withAlpha(m_accent, 140), m_accent};
  for (const QString& label : presetLabels()) {
    auto* chip =
        new ActionChip((extend ? QStringLiteral("+") : QStringLiteral("SET ")) + label, 0, look, chips);
    // Copied out of the pair: clang 14 cannot capture structured bindings.
    const auto duration = presetDuration(label);
    const int hours = duration.first;
    const int minutes = duration.second;
    connect(chip, &QAbstractButton::clicked, this,
            [this, hours, minutes, extend] { _updateSessionTime(hours, minutes, extend); });
    flow->addWidget(chip);
    list << chip;
  }
  auto* custom = new ActionChip(QStringLiteral("CUSTOM"), admin::glyph::kAdd,
                                {withAlpha(m_accent, 30), withAlpha(m_accent, 120), m_accent}, chips);
  custom->setAccessibleName(extend ? QStringLiteral("CUSTOM extension") : QStringLiteral("CUSTOM duration"));
  connect(custom, &QAbstractButton::clicked, this, [this, extend] { _showCustomTimePicker(extend); });
  flow->addWidget(custom);
  list << custom;
  // The chips sit centred: the flow is as wide as it needs up to the panel's width.
  auto* centred = new QWidget;
  auto* row = new QHBoxLayout(centred);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  row->addWidget(chips);
  row->addStretch(1);
  return admin::glassContainer(centred, 14);
}

void SessionTab::_showCustomTimePicker(bool extend) {
  QPointer<SessionTab> self(this);
  auto* sheet = new CustomTimeSheet(extend, m_accent, [self, extend](int hours, int minutes) {
    if (self) self->_updateSessionTime(hours, minutes, extend);
  });
  Overlay::instance().openBottomSheet(sheet, Overlay::Dismiss::OnTapOutside);
  sheet->hoursWheel()->setFocus(Qt::PopupFocusReason);
}

void SessionTab::_handleSwitch(Switch* control, bool on) {
  const bool timer = control == m_timerSwitch;
  const QString key = m_link.adminKey();
  const bool sent =
      m_link.sendCommand(timer ? cmd::sessionTimerOnOff(on, key) : cmd::showHideSessionTime(on, key));
  if (!sent) {
    // Not taken by the link: the switch shows the player's value again.
    const QSignalBlocker quiet(control);
    control->setChecked(!on);
    return;
  }
  (timer ? m_admin->isSessionTimerOn : m_admin->isShowSessionTime).set(on);
}

void SessionTab::_updateSessionTime(int hours, int minutes, bool extend) {
  const qint64 seconds = qint64(hours) * 3600 + qint64(minutes) * 60;
  const QDateTime base =
      extend ? m_admin->sessionEndTime() : (m_now ? m_now() : QDateTime::currentDateTime());
  const QDateTime end = base.addSecs(seconds);
  const int wholeHours = int(seconds / 3600);
  const int restMinutes = int(seconds / 60 - 60 * wholeHours);
  const QString key = m_link.adminKey();
  const QString command =
      extend ? cmd::sessionPlus(wholeHours, restMinutes, key) : cmd::sessionSet(wholeHours, restMinutes, key);
  if (!m_link.sendCommand(command)) return;
  m_admin->setSessionEndTime(end);
  QColor green = theme::colour(theme::kGreen);
  green.setAlpha(179);
  Overlay::instance().showSnackBar(
      QStringLiteral("Success"),
      (extend ? QStringLiteral("Extended until ") : QStringLiteral("Set until ")) + timeText(end),
      NoticeStyle::Success, 3000, SnackBarLook::tinted(green));
}

}  // namespace korvane
