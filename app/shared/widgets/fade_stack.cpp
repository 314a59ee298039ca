#include "shared/widgets/fade_stack.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVariantAnimation>

namespace korvane {

namespace {

// Draws the entering view's picture, growing and fading in, while the view itself is still hidden.
class GrowingPicture final : public QWidget {
 public:
  GrowingPicture(const QPixmap& picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
  }
  void setProgress(qreal t) {
    m_t = t;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(m_t);
    const qreal scale = 0.92 + 0.08 * m_t;
    const QSizeF size = QSizeF(rect().size()) * scale;
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    p.drawPixmap(target, m_picture, QRectF(m_picture.rect()));
  }

 private:
  QPixmap m_picture;
  qreal m_t = 0;
};

}  // namespace

FadeStack::FadeStack(int fadeMs, QWidget* parent, Entrance entrance)
    : QStackedWidget(parent), m_fadeMs(fadeMs), m_entrance(entrance) {}

void FadeStack::showView(QWidget* view) {
  if (!view || currentWidget() == view) return;
  if (indexOf(view) < 0) addWidget(view);
  setCurrentWidget(view);
  // A change still under way ends here: its view shows as it is.
  if (m_cover) m_cover->deleteLater();
  for (int i = 0; i < count(); ++i)
    if (qobject_cast<QGraphicsOpacityEffect*>(widget(i)->graphicsEffect()))
      widget(i)->setGraphicsEffect(nullptr);
  if (!isVisible() || m_fadeMs <= 0) return;
  GrowingPicture* cover = nullptr;
  if (m_entrance == Entrance::FadeAndScale) {
    cover = new GrowingPicture(view->grab(), this);
    cover->setGeometry(rect());
    cover->show();
    cover->raise();
    m_cover = cover;
  }
  auto* effect = new QGraphicsOpacityEffect(view);
  effect->setOpacity(0);
  view->setGraphicsEffect(effect);
  // Growing, the picture stands in for the still hidden view until the end; fading only, the view itself
  // fades in.
  QVariantAnimation* fade =
      cover ? new QVariantAnimation(cover) : new QPropertyAnimation(effect, "opacity", effect);
  fade->setDuration(m_fadeMs);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  if (cover)
    connect(fade, &QVariantAnimation::valueChanged, cover,
            [cover](const QVariant& t) { cover->setProgress(t.toReal()); });
  connect(fade, &QVariantAnimation::finished, view,
          [target = QPointer<QWidget>(view), guard = QPointer<QWidget>(cover)] {
            if (guard) guard->deleteLater();
            if (target) target->setGraphicsEffect(nullptr);
          });
  fade->start();
}

}  // namespace korvane
