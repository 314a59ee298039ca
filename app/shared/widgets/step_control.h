#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace korvane {

class ControlButton;

// The tempo or key stepper: a caption over a round minus button, the level as a signed step from the
// neutral middle, and a round plus button. It shows the level its owner gives it and asks for a step;
// the owner changes the level (and tells the player). At a bound a press asks for nothing.
class StepControl final : public QWidget {
  Q_OBJECT
 public:
  StepControl(const QString& caption, const QColor& captionColour, int width, QWidget* parent = nullptr);

  // The level as shown: "0", "+3", "-2" (the step from 12, rounded to a whole number).
  [[nodiscard]] static QString levelText(double level);

  // Shows a level of 0 to 24; at a bound the button that would leave the range is dimmed.
  void setLevel(double level);
  [[nodiscard]] double level() const { return m_shown; }

  [[nodiscard]] ControlButton* minusButton() const { return m_minus; }
  [[nodiscard]] ControlButton* plusButton() const { return m_plus; }
  [[nodiscard]] QString valueText() const;

 signals:
  // A press of minus (-1) or plus (+1) while the shown level can move that way.
  void stepRequested(int direction);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void press(int direction);

  QColor m_captionColour;
  double m_shown = 12.0;
  QLabel* m_value = nullptr;
  ControlButton* m_minus = nullptr;
  ControlButton* m_plus = nullptr;
};

}  // namespace korvane
