#pragma once

#include <QLabel>

namespace korvane {

// A one-line label whose text is drawn scaled down (never up) when the label is narrower than the text,
// so that it shows whole instead of cut; its minimum width is a fraction of the text's.
class FitLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit FitLabel(QWidget* parent = nullptr);
  explicit FitLabel(const QString& text, QWidget* parent = nullptr);

  // How far the text is scaled down at the present width (1 when it fits).
  [[nodiscard]] qreal textScale() const;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace korvane
