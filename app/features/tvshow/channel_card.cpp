/*
 * Shows one channel as a card made of child widgets and painted parts. place() lays out the heart
 * and the name band on each resize, while paintEvent draws the picture, the "more" mark and the
 * band's dark fill. m_picture selects the picture; in Loading none is drawn until the image loader
 * answers.
 */
#include "features/tvshow/channel_card.h"

#include "features/player/player_glyphs.h"
#include "features/tvshow/channel_rows.h"
#include "features/tvshow/highlighted_name.h"
#include "shared/theme/palette.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/image_loader.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/tool_icon_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

namespace korvane {

namespace {

constexpr int kBandHeight = 30;
const QSize kLogoSize(320, 240);

}  // namespace

ChannelCard::ChannelCard(const QStringList& row, const QColor& accent, QWidget* parent)
    : ChannelCardBase(row, accent, parent) {
  const QString name = this->name();
  m_band = new QWidget(this);
  // Lets presses on the name through to the card beneath.
  m_band->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_name = new HighlightedName(name, accent, 13, m_band);
  m_heart = new ToolIconButton(
      media_glyphs::kFavoriteBorder, theme::whiteF(0.5), QStringLiteral("Favorite %1").arg(name),
      [this] { emit favoriteToggled(); }, this);
  m_heart->setFixedSize(32, 32);

  const QString logo = row.value(channel_rows::kLogo);
  if (logo.isEmpty()) {
    m_picture = Picture::TvIcon;
  } else {
    ImageLoader::instance().load(QUrl(logo), kLogoSize, this, [this](const QImage& image) {
      // A null image means that loading failed and selects the TV-off icon.
      m_logo = image;
      m_picture = image.isNull() ? Picture::TvOffIcon : Picture::Logo;
      update();
    });
  }
  place();
}

void ChannelCard::setQuery(const QString& query) { m_name->setQuery(query); }

void ChannelCard::setFavorite(bool favorite) {
  m_favorite = favorite;
  m_heart->setGlyph(favorite ? media_glyphs::kFavorite : media_glyphs::kFavoriteBorder);
  m_heart->setColour(favorite ? theme::colour(theme::kRedAccent) : theme::whiteF(0.5));
}

void ChannelCard::resizeEvent(QResizeEvent*) { place(); }

void ChannelCard::place() {
  m_heart->move(6, 6);
  m_band->setGeometry(0, height() - kBandHeight, width(), kBandHeight);
  m_name->setGeometry(10, 0, std::max(0, width() - 20), kBandHeight);
}

void ChannelCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPainterPath shape = beginPaint(p);
  p.fillPath(shape, isHovered() ? theme::whiteF(0.13) : theme::whiteF(0.08));

  // Ends 8 pixels above the band: a card 200 x 200 gives a box of 184 x 122 from y = 40 to 162,
  // with the band at 170.
  const QRectF picture(8, 40, width() - 16, height() - kBandHeight - 48);
  if (m_picture == Picture::Logo && !m_logo.isNull() && picture.width() > 0 && picture.height() > 0) {
    // Fits the logo without distortion: 320 x 240 in that box becomes about 163 x 122, centred.
    const QSizeF fitted = QSizeF(m_logo.size()).scaled(picture.size(), Qt::KeepAspectRatio);
    const QRectF target(picture.center().x() - fitted.width() / 2, picture.center().y() - fitted.height() / 2,
                        fitted.width(), fitted.height());
    p.drawImage(target, m_logo);
  } else if (m_picture == Picture::TvIcon || m_picture == Picture::TvOffIcon) {
    IconGlyph::paintGlyph(p, picture,
                          m_picture == Picture::TvIcon ? player_glyphs::kTv : player_glyphs::kTvOff,
                          theme::whiteF(0.25), 44);
  }
  IconGlyph::paintGlyph(p, QRectF(width() - 34, 6, 28, 28), media_glyphs::kMoreVert, theme::whiteF(0.3), 20);

  p.save();
  // Cuts the band's corners to the card's outline; restore() lifts the clip before endPaint.
  p.setClipPath(shape);
  p.fillRect(QRectF(0, height() - kBandHeight, width(), kBandHeight), theme::black(110));
  p.restore();
  endPaint(p, shape, theme::whiteF(0.12));
}

}  // namespace korvane
