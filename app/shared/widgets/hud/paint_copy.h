#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QRegion>

#include <functional>

class QPainter;
class QWidget;

namespace korvane {

// What a widget drew last, kept while what it shows stays the same. Widgets over the animated backdrop
// repaint whenever a particle passes beneath them: placing the part the repaint covers from the copy
// costs a fraction of drawing outlines, gradients and text anew.
class PaintCopy final {
 public:
  // A description of what a widget shows, from everything its drawing reads.
  template <typename... Parts>
  [[nodiscard]] static QByteArray keyOf(const Parts&... parts) {
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    (out << ... << parts);
    return key;
  }

  // Paints region of widget from the copy; first draws the copy with draw when key (to which the widget's
  // size and pixel ratio are added) differs from the one it was drawn for.
  void paint(QWidget* widget, const QRegion& region, const QByteArray& key,
             const std::function<void(QPainter&)>& draw);

 private:
  QByteArray m_key;
  QImage m_image;
};

}  // namespace korvane
