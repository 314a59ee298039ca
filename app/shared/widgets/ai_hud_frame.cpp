#include "shared/widgets/ai_hud_frame.h"

#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/hud/floating_hearts_frame.h"
#include "shared/widgets/hud/floating_stars_frame.h"
#include "shared/widgets/hud/hud_frame_painter.h"
#include "shared/widgets/hud/multi_bubble_background.h"
#include "shared/widgets/hud/multimedia_background.h"

#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

Q_LOGGING_CATEGORY(lcHud, "korvane.widgets.hud")

namespace korvane {

namespace {

constexpr double kWallpaperSigma = 5.0;
constexpr double kWallpaperTint = 0.30;
constexpr double kWallpaperScale = 2.0;  // the blurred wallpaper is kept at half size

// The border frame, drawn over the animation layer and under the content.
class FrameOverlay final : public QWidget {
 public:
  explicit FrameOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }
  QColor colour;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    HudFramePainter::paint(painter, size(), colour);
  }
};

QRectF coverRect(const QSizeF& image, const QSizeF& area) {
  const double scale = std::max(area.width() / image.width(), area.height() / image.height());
  const QSizeF scaled = image * scale;
  return {(area.width() - scaled.width()) / 2, (area.height() - scaled.height()) / 2, scaled.width(),
          scaled.height()};
}

}  // namespace

AiHudFrame::AiHudFrame(QWidget* content, QWidget* parent) : QWidget(parent), m_content(content) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  auto* frame = new FrameOverlay(this);
  frame->colour = m_config.primaryThemeColor;
  m_frame = frame;
  if (m_content) m_content->setParent(this);
  _buildBackgroundImageOnly();
  _buildAnimationLayer();
}

QColor AiHudFrame::baseColourFor(const HudBackdropConfig& config) {
  if (config.isMultiColor && !config.currentColorSet.isEmpty()) return config.currentColorSet.first();
  return config.primaryThemeColor;
}

QString AiHudFrame::layerKeyFor(const HudBackdropConfig& config) {
  return config.aniType + '_' + (config.isMultiColor ? "true" : "false") + '_' +
         QString::number(quint32(baseColourFor(config).rgba()));
}

bool AiHudFrame::isBorderFrameShown() const { return !m_frame->isHidden(); }

void AiHudFrame::setConfig(const HudBackdropConfig& config) {
  if (config == m_config) return;
  m_config = config;
  static_cast<FrameOverlay*>(m_frame)->colour = m_config.primaryThemeColor;
  _buildBackgroundImageOnly();
  _buildAnimationLayer();
  m_frame->update();
}

void AiHudFrame::_buildBackgroundImageOnly() {
  if (m_wallpaperBuilt && m_config.backgroundImageData == m_wallpaperData) return;
  m_wallpaperBuilt = true;
  m_wallpaperData = m_config.backgroundImageData;
  QImage decoded;
  if (!m_wallpaperData.isEmpty()) {
    const auto bytes = QByteArray::fromBase64Encoding(m_wallpaperData.toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    if (bytes) decoded = QImage::fromData(*bytes);
    if (decoded.isNull()) qCDebug(lcHud) << "wallpaper is not a readable image; using the default";
  }
  m_customWallpaper = !decoded.isNull();
  m_wallpaper = decoded;
  m_renderedValid = false;
  update();
  BackdropBlur::invalidateWithin(this);
}

void AiHudFrame::_buildAnimationLayer() {
  const bool suppressed = m_config.decorationHidden;
  m_frame->setHidden(suppressed || !m_config.isBorderFrame);
  const QString key = suppressed ? QString() : layerKeyFor(m_config);
  if (key == m_layerKey && (m_layer || key.isEmpty())) {
    if (m_layer) m_layer->setAnimSpeed(m_config.animSpeed);
    return;
  }
  delete m_layer;
  m_layer = nullptr;
  m_layerKey = key;
  if (!suppressed) {
    const QColor base = baseColourFor(m_config);
    const bool multi = m_config.isMultiColor;
    const QList<QColor>& colours = m_config.currentColorSet;
    const QString& type = m_config.aniType;
    if (type == QLatin1String("Hearts Up")) {
      m_layer = new FloatingHeartsFrame(base, multi, colours, this);
    } else if (type == QLatin1String("Stars Up")) {
      m_layer = new FloatingStarsFrame(base, multi, colours, this);
    } else if (type == QLatin1String("Default")) {
      m_layer = new MultimediaBackground(base, multi, colours, this);
    } else if (type == QLatin1String("Bubble")) {
      m_layer = new MultiBubbleBackground(base, multi, colours, this);
    }
  }
  if (m_layer) {
    m_layer->setAnimSpeed(m_config.animSpeed);
    m_layer->show();
  }
  placeChildren();
}

void AiHudFrame::placeChildren() {
  const QRect area = rect();
  if (m_layer) m_layer->setGeometry(area);
  m_frame->setGeometry(area);
  // Back to front: layer, frame, content.
  if (m_layer) m_layer->raise();
  m_frame->raise();
  if (m_content) {
    m_content->setGeometry(area.adjusted(0, kContentInset, 0, -kContentInset));
    m_content->raise();
  }
}

void AiHudFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_renderedValid = false;
  placeChildren();
}

void AiHudFrame::renderWallpaper() {
  m_renderedValid = true;
  const QSize small(std::max(1, int(std::ceil(width() / kWallpaperScale))),
                    std::max(1, int(std::ceil(height() / kWallpaperScale))));
  QImage image(small, QImage::Format_ARGB32_Premultiplied);
  image.fill(theme::colour(theme::kBackground));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_customWallpaper) {
      painter.drawImage(coverRect(m_wallpaper.size(), small), m_wallpaper);
    } else {
      QSvgRenderer fallback(QStringLiteral(":/images/bg.svg"));
      if (fallback.isValid()) fallback.render(&painter, coverRect(fallback.defaultSize(), small));
    }
  }
  m_rendered = BackdropBlur::blurred(image, kWallpaperSigma / kWallpaperScale);
  QPainter tint(&m_rendered);
  tint.fillRect(m_rendered.rect(), theme::tint(theme::colour(theme::kBlack), kWallpaperTint));
}

void AiHudFrame::paintEvent(QPaintEvent* event) {
  if (!m_renderedValid) renderWallpaper();
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRegion(event->region());
  painter.drawImage(QRectF(rect()), m_rendered);
}

}  // namespace korvane
