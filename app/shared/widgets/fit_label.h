#pragma once

#include <QLabel>

namespace korvane {

// A one-line label whose text is drawn scaled down (never up, to 60 % at least) when the label is
// narrower than the text, so that it shows whole instead of cut; narrower still, it ends with an ellipsis.
class FitLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit FitLabel(QWidget* parent = nullptr);
  explicit FitLabel(const QString& text, QWidget* parent = nullptr);

  // Scales down as far as needed (to 40 %) and never elides: for a clock or a number.
  void setScaleOnly(bool scaleOnly);
  // How far the text is scaled down at the present width (1 when it fits).
  [[nodiscard]] qreal textScale() const;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] qreal smallestScale() const;

  bool m_scaleOnly = false;
};

}  // namespace korvane
