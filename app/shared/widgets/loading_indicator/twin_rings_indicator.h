#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QVariantAnimation;

namespace korvane {

// A busy indicator of two concentric rings turning in opposite directions: the outer one in the first two
// colours, the inner one in the third. It turns only while shown.
class TwinRingsIndicator final : public QWidget {
  Q_OBJECT
 public:
  explicit TwinRingsIndicator(QList<QColor> colours, int size = 100, QWidget* parent = nullptr);

  [[nodiscard]] bool isTurning() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QList<QColor> m_colours;
  QVariantAnimation* m_turn;
  qreal m_angle = 0;
};

}  // namespace korvane
