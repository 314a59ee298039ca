#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace korvane {

class ControlButton;

// The tempo or key stepper: a caption over a round minus button, the level as a signed step from the
// neutral middle, and a round plus button. A step changes the equalizer model's level by one within
// 0..24, tells every view of the model and sends the whole model to the player; at a bound a press does
// nothing and sends nothing.
class StepControl final : public QWidget {
  Q_OBJECT
 public:
  enum class Level { Tempo, Key };

  static constexpr double kMin = 0.0;
  static constexpr double kMax = 24.0;
  static constexpr double kNeutral = 12.0;

  StepControl(Level level, const QString& caption, const QColor& captionColour, int width,
              QWidget* parent = nullptr);

  // The level as shown: "0", "+3", "-2" (the step from 12, rounded to a whole number).
  [[nodiscard]] static QString levelText(double level);

  // One step up (+1) or down (-1); false when the level is at its bound (nothing changes, nothing sent).
  bool step(int direction);

  [[nodiscard]] ControlButton* minusButton() const { return m_minus; }
  [[nodiscard]] ControlButton* plusButton() const { return m_plus; }
  [[nodiscard]] QString valueText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void showLevel(double level);

  Level m_level;
  QColor m_captionColour;
  QLabel* m_value = nullptr;
  ControlButton* m_minus = nullptr;
  ControlButton* m_plus = nullptr;
};

}  // namespace korvane
