/*
 * Stacks an animation layer, a border frame and the content over a wallpaper that this widget
 * paints itself. setConfig hands new settings to two builders, each of which compares them with
 * what it built last, so a change to one part leaves the other alone. The wallpaper is decoded
 * when its data changes, but covering, blurring, tinting and scaling wait until a paint finds the
 * cached picture stale. Paints then copy the touched region from that cache, which matters because
 * the moving layer above causes many of them. A replaced layer lands on top of its siblings, so
 * placeChildren has to restore the stacking order.
 */
#include "shared/widgets/ai_hud_frame.h"

#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/hud/floating_hearts_frame.h"
#include "shared/widgets/hud/floating_stars_frame.h"
#include "shared/widgets/hud/hud_frame_painter.h"
#include "shared/widgets/hud/image_bands.h"
#include "shared/widgets/hud/multi_bubble_background.h"
#include "shared/widgets/hud/multimedia_background.h"
#include "shared/widgets/label_paint_cache.h"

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

// The border frame, drawn over the animation layer and under the content. It covers the whole area but
// draws only near the edges: it is drawn once per size and colour into four strips along the edges, of
// which a repaint places only the parts it touches.
class FrameOverlay final : public QWidget {
 public:
  explicit FrameOverlay(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The layer beneath has to show through everywhere but the edges, so no background is drawn.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

  void setColour(const QColor& colour) {
    if (colour == m_colour) return;
    m_colour = colour;
    // Emptying the list is enough: the next paint finds no strips and renders them in the new
    // colour.
    m_strips.clear();
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    const qreal ratio = devicePixelRatioF();
    if (m_strips.isEmpty() || m_stripsSize != size() || m_stripsRatio != ratio) renderStrips(ratio);
    QPainter painter(this);
    for (const Strip& strip : std::as_const(m_strips)) {
      drawImageInBands(painter, strip.area.topLeft(), strip.image, event->region());
    }
  }

 private:
  struct Strip {
    QRect area;
    QImage image;
  };

  void renderStrips(qreal ratio) {
    m_strips.clear();
    m_stripsSize = size();
    m_stripsRatio = ratio;
    const int w = width();
    const int h = height();
    // Half of each side is the limit, so opposite strips never overlap and blend translucent
    // pixels twice. In a 100 by 40 widget the reach is at most 20; at 20 the top and bottom strips
    // fill it, and the side strips have height 0 and are skipped.
    const int reach = std::min({HudFramePainter::kReach, w / 2, h / 2});
    const QRect areas[] = {{0, 0, w, reach},
                           {0, h - reach, w, reach},
                           {0, reach, reach, h - 2 * reach},
                           {w - reach, reach, reach, h - 2 * reach}};
    for (const QRect& area : areas) {
      if (area.isEmpty()) continue;
      // The image is allocated in device pixels and then given the ratio, so the painting below
      // can stay in widget coordinates.
      Strip strip{area, QImage(area.size() * ratio, QImage::Format_ARGB32_Premultiplied)};
      strip.image.setDevicePixelRatio(ratio);
      strip.image.fill(Qt::transparent);
      QPainter painter(&strip.image);
      // Each strip paints the whole frame, shifted so that its own area lands on the image; the
      // image bounds cut off the rest.
      painter.translate(-area.topLeft());
      HudFramePainter::paint(painter, size(), m_colour);
      m_strips.append(strip);
    }
  }

  QColor m_colour;
  QList<Strip> m_strips;
  QSize m_stripsSize;
  qreal m_stripsRatio = 0;
};

// Takes the larger of the two scales, so the image fills the area and its overflow is split evenly
// between opposite sides. A 400 by 200 image over 100 by 100 scales by 0.5 to 200 by 100 and
// starts at x = -50. The image must not have a zero side, as both sides are divisors.
QRectF coverRect(const QSizeF& image, const QSizeF& area) {
  const double scale = std::max(area.width() / image.width(), area.height() / image.height());
  const QSizeF scaled = image * scale;
  return {(area.width() - scaled.width()) / 2, (area.height() - scaled.height()) / 2, scaled.width(),
          scaled.height()};
}

}  // namespace

AiHudFrame::AiHudFrame(QWidget* content, QWidget* parent) : QWidget(parent), m_content(content) {
  // paintEvent covers the widget with an opaque image, so Qt need not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The labels over the moving layer repaint with every particle beneath them.
  LabelPaintCache::install();
  auto* frame = new FrameOverlay(this);
  frame->setColour(m_config.primaryThemeColor);
  m_frame = frame;
  if (m_content) m_content->setParent(this);
  _buildBackgroundImageOnly();
  _buildAnimationLayer();
}

// Multi-colour mode with an empty set falls back to the theme colour, which also keeps first() off
// an empty list.
QColor AiHudFrame::baseColourFor(const HudBackdropConfig& config) {
  if (config.isMultiColor && !config.currentColorSet.isEmpty()) return config.currentColorSet.first();
  return config.primaryThemeColor;
}

// Type "Bubble" in single-colour mode with opaque black gives "Bubble_false_4278190080". The speed
// is left out because a running layer can take a new one.
QString AiHudFrame::layerKeyFor(const HudBackdropConfig& config) {
  return config.aniType + '_' + (config.isMultiColor ? "true" : "false") + '_' +
         QString::number(quint32(baseColourFor(config).rgba()));
}

// Asks isHidden() rather than isVisible(), which would also be false while the window itself is
// not yet shown.
bool AiHudFrame::isBorderFrameShown() const { return !m_frame->isHidden(); }

void AiHudFrame::setConfig(const HudBackdropConfig& config) {
  if (config == m_config) return;
  m_config = config;
  // The overlay type is local to this file, so the member is a plain QWidget; the constructor
  // assigns it once, and the cast relies on that.
  static_cast<FrameOverlay*>(m_frame)->setColour(m_config.primaryThemeColor);
  _buildBackgroundImageOnly();
  _buildAnimationLayer();
  // The page, the frame or its colour behind the glass may have changed.
  BackdropBlur::invalidateWithin(this);
}

void AiHudFrame::_buildBackgroundImageOnly() {
  // The flag lets the first call through whatever the data is.
  if (m_wallpaperBuilt && m_config.backgroundImageData == m_wallpaperData) return;
  m_wallpaperBuilt = true;
  m_wallpaperData = m_config.backgroundImageData;
  QImage decoded;
  if (!m_wallpaperData.isEmpty()) {
    // With this option a bad character yields no bytes at all instead of a partly decoded image.
    // That case and bytes that form no image both leave decoded null, which selects the default
    // wallpaper.
    const auto bytes =
        QByteArray::fromBase64Encoding(m_wallpaperData.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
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
  // An empty key stands for hidden decoration, for which having no layer is the finished state.
  // Otherwise an unchanged key keeps the running layer and passes on only the speed.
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
    // A child created under a parent that is already visible stays hidden until it is shown
    // explicitly.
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
    // Only the content is inset; layer and frame keep the full area.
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
  ++m_wallpaperRenders;
  // Rounds up and keeps at least 1 px, since an image with a zero side is null and cannot be
  // painted on. A width of 801 gives 401.
  const QSize small(std::max(1, int(std::ceil(width() / kWallpaperScale))),
                    std::max(1, int(std::ceil(height() / kWallpaperScale))));
  QImage image(small, QImage::Format_ARGB32_Premultiplied);
  image.fill(theme::colour(theme::kBackground));
  {
    // The inner block ends this painter before the image is read by the blur.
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
  // The sigma shrinks with the image: 5.0 / 2.0 = 2.5 here looks like 5 once the picture is
  // doubled in size, and there are only a quarter of the pixels to blur.
  QImage blurred = BackdropBlur::blurred(image, kWallpaperSigma / kWallpaperScale);
  {
    QPainter tint(&blurred);
    tint.fillRect(blurred.rect(), theme::tint(theme::colour(theme::kBlack), kWallpaperTint));
  }
  // Scaled up once to the frame's pixels, opaque: a repaint of any part is then a plain copy.
  const qreal ratio = devicePixelRatioF();
  m_rendered = QImage();  // let go of the old one first: the new one takes its memory
  m_rendered = QImage(size() * ratio, QImage::Format_RGB32);
  m_rendered.setDevicePixelRatio(ratio);
  QPainter scale(&m_rendered);
  scale.setRenderHint(QPainter::SmoothPixmapTransform);
  scale.drawImage(QRectF(rect()), blurred);
}

void AiHudFrame::paintEvent(QPaintEvent* event) {
  if (!m_renderedValid || m_rendered.deviceIndependentSize() != QSizeF(size())) renderWallpaper();
  QPainter painter(this);
  drawImageInBands(painter, QPointF(0, 0), m_rendered, event->region());
}

}  // namespace korvane
