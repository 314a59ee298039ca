#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace korvane {

// A wheel of text entries, the chosen one in the middle between two lines and its neighbours fading
// above and below. The mouse wheel, a vertical drag, a click on a neighbour and the Up/Down/Page/Home/End
// keys turn it; it is reachable by Tab and names itself and its entry to screen readers.
class WheelPicker final : public QWidget {
  Q_OBJECT
 public:
  explicit WheelPicker(QStringList entries, const QColor& accent, QWidget* parent = nullptr);

  [[nodiscard]] int currentIndex() const { return m_index; }
  [[nodiscard]] QString currentText() const { return m_entries.value(m_index); }
  [[nodiscard]] const QStringList& entries() const { return m_entries; }
  // Clamped to the entries there are.
  void setCurrentIndex(int index);

  [[nodiscard]] QSize sizeHint() const override { return {96, kRowHeight * kVisibleRows}; }

  static constexpr int kRowHeight = 40;
  static constexpr int kVisibleRows = 5;

 signals:
  // The middle entry changed (by the user or by setCurrentIndex).
  void currentIndexChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QStringList m_entries;
  QColor m_accent;
  int m_index = 0;
  int m_wheelRemainder = 0;
  // A drag: where it started and the entry then.
  bool m_dragging = false;
  bool m_moved = false;
  int m_pressY = 0;
  int m_pressIndex = 0;
};

}  // namespace korvane
