#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace korvane {

class BandSlider;

// One column of the band list: the band's label, its slider between two scales, its level rounded to a
// whole number and the unit "dB".
class BandColumn final : public QWidget {
  Q_OBJECT
 public:
  BandColumn(const QColor& accent, QWidget* parent = nullptr);

  // The band's label and its level in the model (shown as a rounded whole number, even outside 0..20).
  void show(const QString& label, double level);
  void setAccent(const QColor& accent);

  [[nodiscard]] BandSlider* slider() const { return m_slider; }
  [[nodiscard]] QString levelText() const;
  [[nodiscard]] QString label() const;

  // The level as the column writes it: rounded to a whole number, halves away from zero.
  [[nodiscard]] static QString levelTextFor(double level);

 private:
  void showLevelText(double level);

  QLabel* m_label;
  BandSlider* m_slider;
  QLabel* m_level;
  QLabel* m_unit;
  double m_modelLevel = 0;
};

}  // namespace korvane
