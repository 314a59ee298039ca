#pragma once

#include "shared/widgets/pressable.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QStringList>

namespace korvane {

class ToolIconButton;

// What the channel browser's card and the favourite channel card have in common: the channel's row, named
// after the channel for assistive tools and the tooltip; a heart button at the top left; a rounded body
// with the focus ring; and the channel's menu asked for at a press anywhere but on the heart, or at the
// card's centre on Enter or Space.
class ChannelCardBase : public Pressable {
  Q_OBJECT
 public:
  [[nodiscard]] const QStringList& row() const { return m_row; }
  [[nodiscard]] ToolIconButton* heartButton() const { return m_heart; }

 signals:
  // The channel's menu is asked for at a global position.
  void menuRequested(QPoint globalPosition);

 protected:
  ChannelCardBase(const QStringList& row, const QColor& accent, QWidget* parent);

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  // The channel's name from its row.
  [[nodiscard]] QString name() const;
  // The card's rounded outline; sets the painter's smoothing.
  [[nodiscard]] QPainterPath beginPaint(QPainter& p) const;
  // The outline's border in a colour, then the focus ring.
  void endPaint(QPainter& p, const QPainterPath& shape, const QColor& border) const;

  QStringList m_row;
  QColor m_accent;
  QImage m_logo;
  ToolIconButton* m_heart = nullptr;
};

}  // namespace korvane
