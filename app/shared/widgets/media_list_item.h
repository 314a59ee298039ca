#pragma once

#include "shared/widgets/media_row_look.h"

#include <QRect>

class QPainter;

namespace korvane {

// The list row of a media item, drawn into the rectangle a list gives it: the 3:2 thumbnail with the
// watched badge and the selection mark, the title, the extra line, the length and info line, the path
// text, and the menu button at the right.
class MediaListItem final {
 public:
  static constexpr int kHeight = 130;

  static void paint(QPainter& painter, const QRect& rect, const MediaRowLook& look);
  // Where the menu button sits in a row drawn into rect.
  [[nodiscard]] static QRect menuButtonRect(const QRect& rect);
  [[nodiscard]] static QRect thumbnailRect(const QRect& rect);

 private:
  static void _buildThumbnail(QPainter& painter, const QRect& rect, const MediaRowLook& look);
  static void _buildSubtitle(QPainter& painter, const QRect& column, int top, const MediaRowLook& look);
};

}  // namespace korvane
