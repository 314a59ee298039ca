#pragma once

#include <QColor>
#include <QList>
#include <QScrollArea>

#include <functional>

class QHBoxLayout;

namespace korvane {

class BandColumn;
struct EqualizerModel;

// The equalizer page's horizontally scrolling band list: one column per band value of the model, each
// value paired with the label at its position. Columns are kept across updates (a column being dragged
// or holding the focus stays); only a change in the number of values adds or removes columns at the end.
// The wheel scrolls the list, never a band.
class BandList final : public QScrollArea {
  Q_OBJECT
 public:
  explicit BandList(const QColor& accent, QWidget* parent = nullptr);

  void show(const EqualizerModel& model);
  void setAccent(const QColor& accent);
  [[nodiscard]] const QList<BandColumn*>& columns() const { return m_columns; }

 signals:
  // The user moved band index to level (a whole step); nothing is final yet.
  void bandMoved(int index, int level);
  // The user let go of band index at level.
  void bandCommitted(int index, int level);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QColor m_accent;
  QWidget* m_content;
  QHBoxLayout* m_row;
  QList<BandColumn*> m_columns;
};

}  // namespace korvane
