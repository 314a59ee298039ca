#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace korvane {

class WheelPicker;
namespace admin {
class ActionButton;
}

// The bottom sheet of a chosen duration: the wheels "HOURS" and "MINS" (00 to 59, both at 00 when it
// opens) and "CONFIRM & APPLY", which asks for a duration first and then hands it on and closes the sheet.
class CustomTimeSheet final : public QWidget {
  Q_OBJECT
 public:
  using Apply = std::function<void(int hours, int minutes)>;
  CustomTimeSheet(bool extend, const QColor& accent, Apply apply, QWidget* parent = nullptr);

  [[nodiscard]] WheelPicker* hoursWheel() const { return m_hours; }
  [[nodiscard]] WheelPicker* minutesWheel() const { return m_minutes; }
  [[nodiscard]] admin::ActionButton* confirmButton() const { return m_confirm; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* _timeAdjuster(const QString& label, WheelPicker** wheel);
  void confirm();

  QColor m_accent;
  Apply m_apply;
  WheelPicker* m_hours = nullptr;
  WheelPicker* m_minutes = nullptr;
  admin::ActionButton* m_confirm = nullptr;
};

}  // namespace korvane
