#include "shared/widgets/backdrop_blur.h"

#include "shared/theme/theme.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

Q_LOGGING_CATEGORY(lcBlur, "korvane.widgets.blur")

namespace korvane {

namespace {

// A widget's own background is part of what lies behind only when it paints one: the window always,
// a child only with autoFillBackground (rendering would otherwise fill it with the palette).
QWidget::RenderFlags ownBackground(const QWidget* widget) {
  return widget->isWindow() || widget->autoFillBackground() ? QWidget::DrawWindowBackground
                                                            : QWidget::RenderFlags();
}

// The grab is taken at a reduced scale: a blur this wide loses nothing, and the box passes get cheap.
qreal scaleFor(qreal sigma) { return std::clamp(sigma / 3.0, 1.0, 8.0); }

// One box pass along a line of count pixels, stride apart, into count contiguous pixels; the edge
// pixels are repeated.
void boxLine(const quint32* in, quint32* out, int count, int stride, int radius) {
  const int window = 2 * radius + 1;
  quint32 sum[4] = {0, 0, 0, 0};
  auto at = [&](int i) { return in[std::clamp(i, 0, count - 1) * stride]; };
  for (int i = -radius; i <= radius; ++i) {
    const quint32 p = at(i);
    for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xff;
  }
  for (int i = 0; i < count; ++i) {
    quint32 value = 0;
    for (int c = 0; c < 4; ++c) value |= ((sum[c] + window / 2) / window) << (8 * c);
    out[i] = value;
    const quint32 leaving = at(i - radius);
    const quint32 entering = at(i + radius + 1);
    for (int c = 0; c < 4; ++c) sum[c] += ((entering >> (8 * c)) & 0xff) - ((leaving >> (8 * c)) & 0xff);
  }
}

// True while any backdrop is being grabbed: a glass widget met inside that grab (a sidebar under another
// one) paints its last copy instead of starting a grab of its own inside the running render.
bool gAnyGrabbing = false;

constexpr char kExcludedProperty[] = "korvaneExcludedFromBackdrops";

}  // namespace

BackdropBlur::BackdropBlur(QWidget* target, qreal sigma)
    : QObject(target), m_target(target), m_sigma(sigma), m_rest(new QTimer(this)) {
  target->installEventFilter(this);
  m_rest->setSingleShot(true);
  m_rest->setInterval(kRestMs);
  // At rest after a move: the exact area again, with whatever moved beneath it in the meantime.
  connect(m_rest, &QTimer::timeout, this, [this] {
    if (!m_target) return;
    m_cache = QImage();
    m_target->update();
  });
}

void BackdropBlur::excludeFromBackdrops(QWidget* widget) {
  if (widget) widget->setProperty(kExcludedProperty, true);
}

bool BackdropBlur::isExcludedFromBackdrops(const QWidget* widget) {
  return widget && widget->property(kExcludedProperty).toBool();
}

void BackdropBlur::setSigma(qreal sigma) {
  if (qFuzzyCompare(sigma, m_sigma)) return;
  m_sigma = sigma;
  invalidate();
}

void BackdropBlur::invalidate() {
  m_cache = QImage();
  m_rest->stop();
  if (m_target) m_target->update();
}

void BackdropBlur::invalidateWithin(QWidget* root) {
  if (!root) return;
  for (BackdropBlur* blur : root->findChildren<BackdropBlur*>()) blur->invalidate();
}

bool BackdropBlur::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_target) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::ParentChange:
      case QEvent::Show:
        m_cache = QImage();
        m_rest->stop();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

void BackdropBlur::paint(QPainter& painter, const QRect& rect) {
  if (!m_target || rect.isEmpty()) return;
  QWidget* window = m_target->window();
  const QRect windowRect(m_target->mapTo(window, rect.topLeft()), rect.size());
  const bool usable =
      !m_cache.isNull() && m_cacheWindow == window && windowRect.size() == m_cacheWindowRect.size();
  // An ancestor that moved (a sliding sidebar) moves the widget in its window without a move event, so
  // the position is compared here.
  if (!usable || windowRect != m_cacheWindowRect) {
    if (usable) m_rest->start();  // moving: exact again once it rests
    const bool inside = usable && m_cacheGrabRect.contains(windowRect.intersected(window->rect()));
    if (!inside) {
      if (m_grabbing || gAnyGrabbing) return;
      grab(windowRect, usable ? window->rect() : QRect());
    }
  }
  if (m_cache.isNull()) return;
  const QPoint origin = m_target->mapTo(window, QPoint(0, 0));
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(m_cacheGrabRect.translated(-origin)), m_cache);
  painter.restore();
}

// Grabs area (window coordinates), or, when it is empty, windowRect with room for the blur's reach.
void BackdropBlur::grab(const QRect& windowRect, const QRect& area) {
  QWidget* window = m_target->window();
  m_grabbing = true;
  gAnyGrabbing = true;
  ++m_grabs;
  const int margin = int(std::ceil(2 * m_sigma));
  const QRect wanted = area.isEmpty() ? windowRect.adjusted(-margin, -margin, margin, margin) : area;
  const QRect grabRect = wanted.intersected(window->rect());
  m_cacheWindowRect = windowRect;
  m_cacheGrabRect = grabRect;
  m_cacheWindow = window;
  if (grabRect.isEmpty()) {
    m_cache = QImage();
    m_grabbing = false;
    gAnyGrabbing = false;
    return;
  }

  const qreal scale = scaleFor(m_sigma);
  const QSize smallSize(std::max(1, int(std::ceil(grabRect.width() / scale))),
                        std::max(1, int(std::ceil(grabRect.height() / scale))));
  QImage image(smallSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(theme::colour(theme::kBackground));
  {
    QPainter painter(&image);
    painter.scale(qreal(smallSize.width()) / grabRect.width(), qreal(smallSize.height()) / grabRect.height());
    painter.translate(-grabRect.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);

    // From the window down to the widget: each ancestor's own drawing, then its children stacked below
    // the next ancestor on the way (children are listed bottom to top).
    QList<QWidget*> chain;
    for (QWidget* w = m_target; w && w != window; w = w->parentWidget()) chain.prepend(w);
    QWidget* ancestor = window;
    for (QWidget* next : chain) {
      const QPoint ancestorOrigin = ancestor->mapTo(window, QPoint(0, 0));
      const QRect local = grabRect.translated(-ancestorOrigin).intersected(ancestor->rect());
      if (!local.isEmpty()) {
        ancestor->render(&painter, ancestorOrigin + local.topLeft(), QRegion(local), ownBackground(ancestor));
      }
      for (QObject* object : ancestor->children()) {
        if (object == next) break;
        auto* sibling = qobject_cast<QWidget*>(object);
        if (!sibling || sibling->isWindow() || !sibling->isVisible() || isExcludedFromBackdrops(sibling))
          continue;
        const QPoint siblingOrigin = sibling->mapTo(window, QPoint(0, 0));
        const QRect siblingLocal = grabRect.translated(-siblingOrigin).intersected(sibling->rect());
        if (siblingLocal.isEmpty()) continue;
        sibling->render(&painter, siblingOrigin + siblingLocal.topLeft(), QRegion(siblingLocal),
                        ownBackground(sibling) | QWidget::DrawChildren);
      }
      ancestor = next;
    }
  }
  m_cache = blurred(image, m_sigma / scale);
  qCDebug(lcBlur) << "grabbed" << grabRect << "for" << m_target->metaObject()->className();
  m_grabbing = false;
  gAnyGrabbing = false;
}

QImage BackdropBlur::blurred(const QImage& source, qreal sigma) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (sigma <= 0.3 || image.isNull()) return image;
  // Three box passes of this radius approximate a gaussian of the given sigma.
  const int radius = std::max(1, int(std::lround((std::sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)));
  const int w = image.width();
  const int h = image.height();
  const int stride = int(image.bytesPerLine() / 4);
  auto* bits = reinterpret_cast<quint32*>(image.bits());
  std::vector<quint32> line(size_t(std::max(w, h)));
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      quint32* row = bits + y * stride;
      boxLine(row, line.data(), w, 1, radius);
      std::copy(line.begin(), line.begin() + w, row);
    }
    for (int x = 0; x < w; ++x) {
      quint32* column = bits + x;
      boxLine(column, line.data(), h, stride, radius);
      for (int y = 0; y < h; ++y) column[y * stride] = line[size_t(y)];
    }
  }
  return image;
}

}  // namespace korvane
