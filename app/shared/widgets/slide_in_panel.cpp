/*
 * Slides a panel in from the page's right edge, with a layer over the page that reports presses
 * outside the panel. The layer and the panel are both children of the page. setWanted() records
 * the owner's wish and animate() carries it out, while m_in holds the side the panel is at or
 * heading for. A press on the layer just emits tappedOutside(); closing is up to the owner,
 * through setWanted(false).
 */
#include "shared/widgets/slide_in_panel.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace korvane {

namespace {

// The panel's dark glass, rounded on its open side.
class PanelGlass final : public QWidget {
 public:
  explicit PanelGlass(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 36), 1));
    p.setBrush(QColor(14, 18, 24, 238));
    // The shape runs 20 past the right edge, where the widget clips it, so the border and the
    // rounding show on the left.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, 20, -0.5), 22, 22);
  }
};

}  // namespace

SlideInPanel::SlideInPanel(QWidget* page) : QWidget(page), m_page(page) {
  setObjectName(QStringLiteral("slideInLayer"));
  m_panel = new PanelGlass(page);
  m_panel->setObjectName(QStringLiteral("slideInPanel"));
  auto* layout = new QVBoxLayout(m_panel);
  layout->setContentsMargins(0, 0, 0, 0);
  m_panel->hide();
  hide();
  page->installEventFilter(this);
  place();
}

void SlideInPanel::setContent(QWidget* content) {
  // Without this check, setting the same content again would delete it.
  if (m_content == content) return;
  // The panel owns its content: the previous widget dies here.
  delete m_content.data();
  m_content = content;
  if (content) {
    content->setParent(m_panel);
    m_panel->layout()->addWidget(content);
    content->show();
  }
  // Whether the panel slides in depends on the content too, so the wish is applied again.
  setWanted(m_wanted);
}

void SlideInPanel::setPanelWidth(int width) {
  m_width = std::max(1, width);
  place();
}

bool SlideInPanel::isPanelShown() const { return m_panel->isVisible(); }

void SlideInPanel::setWanted(bool wanted) {
  m_wanted = wanted;
  setVisible(wanted);
  if (wanted) raise();
  // The layer follows the wish alone; the panel also needs content.
  animate(wanted && m_content);
}

void SlideInPanel::place() {
  setGeometry(m_page->rect());
  // On a page 1000 wide, a panel of 360 rests at x = 640 when in and at 1150 when out.
  const int x = m_in ? m_page->width() - m_width : m_page->width() + 150;
  if (!m_motion || m_motion->state() != QAbstractAnimation::Running)
    m_panel->setGeometry(x, 0, m_width, m_page->height());
  else
    m_panel->resize(m_width, m_page->height());
}

void SlideInPanel::animate(bool in) {
  // A panel still sliding out is visible with m_in false, so the visibility is compared as well as
  // the direction.
  if (in == m_in && (in == m_panel->isVisible())) return;
  m_in = in;
  // stop() does not emit finished, so an interrupted motion leaves the opacity effect in place.
  // The new motion starts from the current position and opacity: a panel at 0.4 on its way in
  // fades out from 0.4.
  if (m_motion) m_motion->stop();
  delete m_motion;
  m_motion = new QParallelAnimationGroup(this);
  auto* slide = new QPropertyAnimation(m_panel, "pos", m_motion);
  slide->setDuration(kSlideMs);
  slide->setEasingCurve(QEasingCurve::OutCubic);
  slide->setStartValue(m_panel->pos());
  slide->setEndValue(QPoint(in ? m_page->width() - m_width : m_page->width() + 150, 0));
  // The fade's effect stays only while it runs: on a shown panel it would render the whole panel again
  // at every repaint beneath it.
  if (!m_opacity) {
    m_opacity = new QGraphicsOpacityEffect(m_panel);
    // A hidden panel starts transparent, a visible one opaque, so the fade begins without a jump.
    m_opacity->setOpacity(m_panel->isVisible() ? 1.0 : 0.0);
    m_panel->setGraphicsEffect(m_opacity);
  }
  auto* fade = new QPropertyAnimation(m_opacity, "opacity", m_motion);
  fade->setDuration(kFadeMs);
  fade->setStartValue(m_opacity->opacity());
  fade->setEndValue(in ? 1.0 : 0.0);
  m_motion->addAnimation(slide);
  m_motion->addAnimation(fade);
  if (in) {
    m_panel->resize(m_width, m_page->height());
    m_panel->show();
    m_panel->raise();
  }
  connect(m_motion, &QAbstractAnimation::finished, m_panel, [this] {
    // Hidden only at the end, so that the way out can be seen.
    if (!m_in) m_panel->hide();
    m_panel->setGraphicsEffect(nullptr);
    // The panel owns the effect and has just deleted it, so the pointer must go too; the next
    // animate() then makes a new one.
    m_opacity = nullptr;
  });
  m_motion->start();
}

bool SlideInPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_page && event->type() == QEvent::Resize) place();
  return QWidget::eventFilter(watched, event);
}

void SlideInPanel::mousePressEvent(QMouseEvent* event) {
  // Accepting the press keeps it from going on to the page beneath.
  event->accept();
  emit tappedOutside();
}

}  // namespace korvane
