#pragma once

#include "shared/widgets/media_row_look.h"

#include <QRect>

class QPainter;

namespace korvane {

// The grid card of a media item: the thumbnail in the upper three fifths with the length badge, and in
// the lower two fifths the title, the extra line, the info line and the file line; the watched badge at
// the top left and a transparent menu button at the top right.
class MediaGridItem final {
 public:
  static void paint(QPainter& painter, const QRect& rect, const MediaRowLook& look);
  // Where the thumbnail sits in a card drawn into rect.
  [[nodiscard]] static QRect thumbnailRect(const QRect& rect);
  // Where the (transparent) menu button sits in a card drawn into rect.
  [[nodiscard]] static QRect menuButtonRect(const QRect& rect);

 private:
  static void _buildInfoRow(QPainter& painter, const QRect& line, char16_t icon, const QString& text,
                            bool highlighted, const QColor& accent);
};

}  // namespace korvane
