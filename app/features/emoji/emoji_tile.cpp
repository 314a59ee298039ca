/*
 * Paints one picture centred on a rounded glass square, or a dim icon when there is no image to
 * show. Each paint asks picture() for the image, so a missing picture and one that yields a null
 * image end in the same placeholder branch. Hover and press change only the fill's opacity.
 */
#include "features/emoji/emoji_tile.h"

#include "core/helpers/icons.h"

#include <QPainter>

namespace korvane {

namespace {
constexpr char16_t kBrokenImage = 0xe3ad;
// picture() returns a reference, so its empty result needs an object that outlives the call.
const QImage kNoPicture;
}  // namespace

EmojiTile::EmojiTile(const QString& id, ThumbImagePtr picture, QWidget* parent)
    : Pressable(parent), m_id(id), m_picture(std::move(picture)) {
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(QStringLiteral("Emoji %1").arg(id));
}

const QImage& EmojiTile::picture() const { return m_picture ? m_picture->image() : kNoPicture; }

void EmojiTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  painter.setPen(QPen(QColor(255, 255, 255, 30), 1));
  painter.setBrush(QColor(255, 255, 255, isDown() ? 36 : isHovered() ? 24 : 14));
  painter.drawRoundedRect(box, 16, 16);
  const QImage& image = picture();
  const QRectF inner = box.adjusted(12, 12, -12, -12);
  if (image.isNull()) {
    painter.setFont(icons::font(int(std::min(inner.width(), inner.height()) * 0.4)));
    painter.setPen(QColor(255, 255, 255, 70));
    painter.drawText(inner, Qt::AlignCenter, icons::text(kBrokenImage));
  } else {
    // The scale keeps the proportions: in a 100 x 100 tile the inner box is 74 x 74, so a 200 x
    // 100 picture is drawn at 74 x 37.
    QSizeF fitted = QSizeF(image.size()).scaled(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.drawImage(target, image);
  }
  paintFocusRing(painter, box, 16, QColor(255, 255, 255));
}

}  // namespace korvane
