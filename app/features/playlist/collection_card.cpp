#include "features/playlist/collection_card.h"

#include "features/playlist/playlist_glyphs.h"
#include "shared/widgets/asset_picture.h"
#include "shared/widgets/icon_glyph.h"

#include <QPainter>
#include <QPainterPath>

namespace korvane {

CollectionCard::CollectionCard(const QString& title, const QString& subtitle, Leading leading,
                               char16_t trailing, const QColor& accent, QWidget* parent)
    : Pressable(parent),
      m_title(title),
      m_subtitle(subtitle),
      m_leading(leading),
      m_trailing(trailing),
      m_accent(accent) {
  setAccessibleName(title);
  setAccessibleDescription(subtitle);
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
}

void CollectionCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
  p.setPen(QPen(QColor(255, 255, 255, isHovered() ? 60 : 26), 1.5));
  p.setBrush(QColor(255, 255, 255, isDown() ? 30 : isHovered() ? 20 : 13));
  p.drawRoundedRect(box, 18, 18);

  const QRectF lead(14, (height() - 50) / 2.0, 50, 50);
  if (m_leading == Leading::PlaylistIcon) {
    QColor disc = m_accent;
    disc.setAlpha(50);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(lead.adjusted(2, 2, -2, -2));
    IconGlyph::paintGlyph(p, lead, playlist_glyphs::kPlaylistPlay, m_accent, 26);
  } else {
    QPainterPath clip;
    clip.addRoundedRect(lead, 10, 10);
    p.save();
    p.setClipPath(clip);
    p.drawPixmap(lead.toRect(), coverPixmap(assetPicture(QStringLiteral("logo")), lead.size().toSize()));
    p.restore();
  }

  const int textLeft = int(lead.right()) + 14;
  const int textRight = width() - 52;
  QFont titleFont = font();
  titleFont.setPixelSize(16);
  titleFont.setWeight(QFont::DemiBold);
  p.setFont(titleFont);
  p.setPen(Qt::white);
  const QRect titleRect(textLeft, height() / 2 - 22, std::max(0, textRight - textLeft), 22);
  // drawText takes the text literally: a player's title is never read as markup here.
  p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
             QFontMetrics(titleFont).elidedText(m_title, Qt::ElideRight, titleRect.width()));
  QFont subFont = font();
  subFont.setPixelSize(12);
  p.setFont(subFont);
  p.setPen(QColor(255, 255, 255, 140));
  p.drawText(QRect(textLeft, height() / 2 + 2, titleRect.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
             m_subtitle);
  IconGlyph::paintGlyph(p, QRectF(width() - 46, (height() - 32) / 2.0, 32, 32), m_trailing,
                        QColor(255, 255, 255, 170), m_trailing == playlist_glyphs::kMoreVert ? 24 : 18);
  paintFocusRing(p, box, 18, m_accent);
}

}  // namespace korvane
