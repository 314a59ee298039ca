#include "shared/widgets/label_paint_cache.h"

#include "shared/widgets/hud/image_bands.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace korvane {

namespace {

QPointer<LabelPaintCache> g_cache;

// Whether widget paints into its window's backing store now, rather than into a grab or render of it or
// of an ancestor.
struct PaintTarget : QWidget {
  static bool isWindow(const QWidget* widget) {
    QBackingStore* store = widget->window()->backingStore();
    return store && (widget->*(&PaintTarget::redirected))(nullptr) == store->paintDevice();
  }
};

}  // namespace

LabelPaintCache::Look LabelPaintCache::lookOf(const QLabel* label) {
  return {label->text(),
          label->font(),
          label->styleSheet(),
          label->size(),
          label->contentsMargins(),
          label->palette().cacheKey(),
          label->devicePixelRatioF(),
          int(label->alignment()),
          label->margin(),
          label->indent(),
          label->frameStyle(),
          int(label->textFormat()),
          int(label->layoutDirection()),
          int(label->foregroundRole()),
          label->wordWrap(),
          label->isEnabled(),
          label->isActiveWindow(),
          label->hasFocus(),
          label->underMouse()};
}

void LabelPaintCache::install() {
  if (g_cache || !qApp) return;
  g_cache = new LabelPaintCache(qApp);
  qApp->installEventFilter(g_cache);
}

bool LabelPaintCache::covers(const QLabel* label) {
  return label->metaObject() == &QLabel::staticMetaObject && !label->text().isEmpty() &&
         !(label->textInteractionFlags() &
           (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable)) &&
         (label->textFormat() == Qt::PlainText ||
          (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())));
}

bool LabelPaintCache::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Hide) {
    const auto found = m_copies.find(watched);  // a hidden label holds no copy
    if (found != m_copies.end()) *found = {};
    return false;
  }
  if (type != QEvent::Paint || m_rendering || !watched->isWidgetType()) return false;
  auto* label = qobject_cast<QLabel*>(watched);
  // Inside a grab or render the label draws itself.
  if (!label || !covers(label) || !PaintTarget::isWindow(label)) return false;
  auto found = m_copies.find(label);
  if (found == m_copies.end()) {
    found = m_copies.insert(label, {});
    connect(label, &QObject::destroyed, this, [this, label] {
      m_copies.remove(label);
      m_pending.remove(label);
    });
  }
  if (found->image.isNull() || !(found->look == lookOf(label))) {
    // The label draws itself this time; its copy is made once this paint is over (a render from
    // within a paint would take the painting away from the window).
    if (m_pending.isEmpty()) QMetaObject::invokeMethod(this, &LabelPaintCache::makeCopies, Qt::QueuedConnection);
    m_pending.insert(label);
    return false;
  }
  QPainter painter(label);
  drawImageInBands(painter, QPointF(0, 0), found->image, static_cast<QPaintEvent*>(event)->region());
  return true;
}

void LabelPaintCache::makeCopies() {
  const QSet<QLabel*> pending = std::exchange(m_pending, {});
  for (QLabel* label : pending) {
    const auto found = m_copies.find(label);
    // A label that shrank to nothing meanwhile has nothing to copy: it paints itself if it grows again.
    if (found == m_copies.end() || !label->isVisible() || !covers(label) || label->size().isEmpty())
      continue;
    const qreal ratio = label->devicePixelRatioF();
    found->look = lookOf(label);
    found->image = QImage(label->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    found->image.setDevicePixelRatio(ratio);
    found->image.fill(Qt::transparent);
    m_rendering = true;
    label->render(&found->image, QPoint(), QRegion(), QWidget::RenderFlags());
    m_rendering = false;
  }
}

}  // namespace korvane
