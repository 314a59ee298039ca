#include "features/tvshow/favorite_channel_card.h"

#include "features/player/player_glyphs.h"
#include "features/tvshow/channel_rows.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/asset_picture.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/image_loader.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/tool_icon_button.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace korvane {

FavoriteChannelCard::FavoriteChannelCard(const QStringList& row, const QColor& accent, QWidget* parent)
    : ChannelCardBase(row, accent, parent) {
  const QString name = this->name();
  m_heart = new ToolIconButton(
      media_glyphs::kFavorite, theme::colour(theme::kRedAccent),
      QStringLiteral("Remove %1 from favorites").arg(name), [this] { emit removeRequested(); }, this);
  m_heart->setFixedSize(30, 30);
  m_watched = plainTextLabel(QString(), this);
  m_watched->setObjectName("watchedChip");
  m_watched->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_watched->setStyleSheet(QStringLiteral("color: %1; background: rgba(0,0,0,0.7); border-radius: 8px; "
                                          "padding: 2px 6px; font-size: 10px; font-weight: bold;")
                               .arg(theme::css::colour(accent)));
  m_watched->hide();
  m_name = plainTextLabel(QString(), this);
  m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
  QFont f = m_name->font();
  f.setPixelSize(11);
  f.setBold(true);
  m_name->setFont(f);
  m_name->setStyleSheet(theme::css::label(Qt::white));
  m_name->setText(name);

  // A logo on the web is fetched; anything else shows the packaged picture of a TV set.
  const QString logo = row.value(channel_rows::kLogo);
  if (logo.contains(QLatin1String("http"))) {
    ImageLoader::instance().load(QUrl(logo), QSize(400, 400), this, [this](const QImage& image) {
      m_logo = image;
      m_picture = image.isNull() ? Picture::Failed : Picture::Logo;
      update();
    });
  } else {
    m_picture = Picture::Fallback;
  }
}

void FavoriteChannelCard::setWatched(bool watched, const QString& label) {
  m_watched->setText(label);
  m_watched->adjustSize();
  m_watched->move(width() - m_watched->width() - 8, 8);
  m_watched->setVisible(watched);
}

void FavoriteChannelCard::resizeEvent(QResizeEvent*) {
  m_heart->move(6, 6);
  m_watched->move(width() - m_watched->width() - 8, 8);
  const QString elided = m_name->fontMetrics().elidedText(m_row.value(channel_rows::kName), Qt::ElideRight,
                                                          std::max(0, width() - 20));
  m_name->setText(elided);
  m_name->setGeometry(10, height() - 26, std::max(0, width() - 20), 18);
}

void FavoriteChannelCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPainterPath shape = beginPaint(p);
  p.save();
  p.setClipPath(shape);
  p.fillRect(rect(), theme::colour(theme::kSurface));
  if (m_picture == Picture::Failed) {
    IconGlyph::paintGlyph(p, QRectF(rect()), player_glyphs::kTv, theme::whiteF(0.3), 40);
  } else {
    const QImage& image =
        m_picture == Picture::Logo && !m_logo.isNull() ? m_logo : assetPicture(QStringLiteral("tv"));
    p.drawPixmap(rect(), coverPixmap(image, size()));
  }
  QLinearGradient shade(0, height() * 0.45, 0, height());
  shade.setColorAt(0, theme::black(0));
  shade.setColorAt(1, theme::black(210));
  p.fillRect(rect(), shade);
  p.restore();
  endPaint(p, shape, isHovered() ? theme::whiteF(0.3) : theme::whiteF(0.1));
}

}  // namespace korvane
