#pragma once

#include "core/helpers/json.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QLabel;

namespace korvane {

class PanelGrid;
class ServerDataController;

// How full a drive of the player's "du" list is: the number, or a text holding a decimal number
// (blanks around it allowed), else 0; a value that is not finite is 0 too.
[[nodiscard]] double driveFillLevel(const Json& drive);
// Red from 90, orange from 75, cyan below.
[[nodiscard]] QColor driveColour(double fillLevel);
// The fill level rounded to a whole number (halves away from zero) and "%".
[[nodiscard]] QString drivePercentText(double fillLevel);

// The disk page: the player computer's drives from the feature map "du" as it is when the page is
// built, each with a ring and a bar of how full it is.
class DiskInfoWidget final : public QWidget {
  Q_OBJECT
 public:
  explicit DiskInfoWidget(ServerDataController* data, QWidget* parent = nullptr);

  [[nodiscard]] QLabel* subtitleLabel() const { return m_subtitle; }
  [[nodiscard]] QLabel* emptyLabel() const { return m_empty; }
  [[nodiscard]] PanelGrid* grid() const { return m_grid; }

 private:
  QLabel* m_subtitle = nullptr;
  QLabel* m_empty = nullptr;
  PanelGrid* m_grid = nullptr;
};

// One drive: the ring with its percentage, "Local Disk (<drive>)", the bar and "<used> / <total>".
class DriveTile final : public QWidget {
  Q_OBJECT
 public:
  explicit DriveTile(const Json& drive, QWidget* parent = nullptr);

  [[nodiscard]] double fillLevel() const { return m_level; }
  [[nodiscard]] QColor colour() const { return m_colour; }
  [[nodiscard]] QString percentText() const;
  [[nodiscard]] QString titleText() const { return m_titleText; }
  [[nodiscard]] QString usageText() const;
  // The ring's filled fraction now (it grows from 0 over 800 ms).
  [[nodiscard]] double ringValue() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double m_level;
  QColor m_colour;
  QString m_titleText;
  class ProgressRing* m_ring;
  QLabel* m_percent;
  QLabel* m_title;
  QLabel* m_usage;
  QWidget* m_bar;
};

}  // namespace korvane
