/*
 * Paints the frames of one controller and lays fading playback controls over them. A new frame, a
 * resize or a show marks the view dirty and leads to renderNow, which fetches an image at the
 * view's pixel size and schedules a paint. Mouse, keyboard and focus activity leads to
 * showControls, which restarts a timer that later calls hideControls. Clicks and slider moves go
 * to the controller as commands, and its playbackChanged signal brings the result back through
 * updateControls. The controller may go away first, so it is held by a guarded pointer and tested
 * before use.
 */
#include "video_output_view.h"

#include "video_output_controller.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kHideAfterMs = 3000;
constexpr int kFadeMs = 300;
constexpr int kSeekStepS = 10;
constexpr int kSkipIconPx = 36;
constexpr int kPlayIconPx = 48;

// Drops fractions and shows hours only when there are some: 3725.9 gives 1:02:05, 65 gives 1:05,
// and a negative time gives 0:00.
QString clockText(double seconds) {
  const qint64 s = qint64(std::max(0.0, seconds));
  const qint64 h = s / 3600, m = (s % 3600) / 60, sec = s % 60;
  if (h > 0)
    return QStringLiteral("%1:%2:%3")
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(sec, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
}

// The last line serves "fullScreen" and also catches any role not listed above.
QStyle::StandardPixmap fallbackFor(const QString& role) {
  if (role == QLatin1String("previous")) return QStyle::SP_MediaSkipBackward;
  if (role == QLatin1String("next")) return QStyle::SP_MediaSkipForward;
  if (role == QLatin1String("play")) return QStyle::SP_MediaPlay;
  if (role == QLatin1String("pause")) return QStyle::SP_MediaPause;
  if (role == QLatin1String("exitFullScreen")) return QStyle::SP_TitleBarNormalButton;
  return QStyle::SP_TitleBarMaxButton;
}

QToolButton* controlButton(const QIcon& icon, const QString& name, int iconSize, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setIcon(icon);
  button->setIconSize(QSize(iconSize, iconSize));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAccessibleName(name);
  button->setToolTip(name);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

}  // namespace

VideoOutputView::VideoOutputView(VideoOutputController* controller, const QVariantMap& icons, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_icons(icons) {
  // Tells Qt not to clear the background first, so paintEvent has to cover the whole rectangle
  // each time.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, moves arrive only while a button is held, and hovering would not bring up
  // the controls.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QStringLiteral("Video"));
  setMinimumSize(32, 18);

  m_controls = new QWidget(this);
  m_controls->setObjectName(QStringLiteral("videoControls"));
  // A plain QWidget needs this to draw the background its style sheet sets.
  m_controls->setAttribute(Qt::WA_StyledBackground);
  m_controls->setStyleSheet(
      QStringLiteral("#videoControls { background: rgba(0,0,0,0.4); }"
                     "QToolButton { color: white; border: none; }"
                     "QToolButton:focus { background: rgba(255,255,255,0.15); border-radius: 6px; }"
                     "QLabel { color: white; font-size: 13px; }"
                     "QSlider::groove:horizontal { height: 3px; background: rgba(255,255,255,0.25); }"
                     "QSlider::sub-page:horizontal { background: #FF0000; }"
                     "QSlider::handle:horizontal { background: #FF0000; width: 10px; margin: -4px 0; "
                     "border-radius: 5px; }"));
  m_previous = controlButton(iconFor("previous"), QStringLiteral("Skip previous"), kSkipIconPx, m_controls);
  m_playPause = controlButton(iconFor("pause"), QStringLiteral("Pause"), kPlayIconPx, m_controls);
  m_next = controlButton(iconFor("next"), QStringLiteral("Skip next"), kSkipIconPx, m_controls);
  m_fullScreen = controlButton(iconFor("fullScreen"), QStringLiteral("Full screen"), 24, m_controls);
  m_time = new QLabel(m_controls);
  m_time->setTextFormat(Qt::PlainText);
  m_seek = new QSlider(Qt::Horizontal, m_controls);
  m_seek->setAccessibleName(QStringLiteral("Position"));
  m_seek->setFocusPolicy(Qt::StrongFocus);
  // The slider counts whole seconds; it cannot move until updateControls learns a duration.
  m_seek->setRange(0, 0);
  m_seek->setSingleStep(kSeekStepS);
  m_seek->setPageStep(60);

  auto* column = new QVBoxLayout(m_controls);
  column->setContentsMargins(12, 8, 12, 6);
  column->addStretch(1);
  auto* centre = new QHBoxLayout;
  centre->addStretch(1);
  centre->addWidget(m_previous);
  centre->addSpacing(24);
  centre->addWidget(m_playPause);
  centre->addSpacing(24);
  centre->addWidget(m_next);
  centre->addStretch(1);
  column->addLayout(centre);
  column->addStretch(1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(m_time);
  bottom->addStretch(1);
  bottom->addWidget(m_fullScreen);
  column->addLayout(bottom);
  column->addWidget(m_seek);

  m_opacity = new QGraphicsOpacityEffect(m_controls);
  m_opacity->setOpacity(0.0);
  m_controls->setGraphicsEffect(m_opacity);
  // Hidden as well as transparent: a widget at opacity 0 would still take clicks and keyboard
  // focus.
  m_controls->hide();
  m_fade = new QPropertyAnimation(m_opacity, "opacity", this);
  m_fade->setDuration(kFadeMs);
  connect(m_fade, &QPropertyAnimation::finished, this, [this] {
    // The same animation fades in and out, so its end hides the controls only when they are meant
    // to be gone.
    if (!m_controlsShown) m_controls->hide();
  });
  m_hideTimer = new QTimer(this);
  m_hideTimer->setSingleShot(true);
  m_hideTimer->setInterval(kHideAfterMs);
  connect(m_hideTimer, &QTimer::timeout, this, &VideoOutputView::hideControls);

  // Wraps a button's command so that the controller is looked up at click time, and the click also
  // restarts the hide timer.
  const auto act = [this](auto fn) {
    return [this, fn] {
      if (m_controller) fn(m_controller.data());
      showControls();
    };
  };
  connect(m_playPause, &QToolButton::clicked, this, act([](VideoOutputController* c) { c->togglePause(); }));
  // One medium at a time: previous starts it again, next goes to its end (a live stream's newest part).
  connect(m_previous, &QToolButton::clicked, this, act([](VideoOutputController* c) { c->seekTo(0); }));
  connect(m_next, &QToolButton::clicked, this, act([](VideoOutputController* c) { c->seekToEnd(); }));
  connect(m_fullScreen, &QToolButton::clicked, this, [this] {
    // Full screen applies to the top-level window that holds the view, not to the view alone.
    QWidget* top = window();
    if (top->isFullScreen())
      top->showNormal();
    else
      top->showFullScreen();
    m_fullScreen->setIcon(iconFor(top->isFullScreen() ? "exitFullScreen" : "fullScreen"));
    showControls();
  });
  // While the handle is held, updateControls leaves the slider alone and hideControls keeps the
  // controls up; the seek is sent once, on release.
  connect(m_seek, &QSlider::sliderPressed, this, [this] { m_seeking = true; });
  connect(m_seek, &QSlider::sliderReleased, this, [this] {
    m_seeking = false;
    if (m_controller) m_controller->seekTo(m_seek->value());
  });
  connect(m_seek, &QSlider::actionTriggered, this, [this](int action) {
    // Drags are left to sliderReleased; this handler is for steps by key or by a click on the
    // groove.
    if (action == QAbstractSlider::SliderMove || !m_controller) return;
    // Qt emits actionTriggered before the new value is set, so the seek waits for the next turn of
    // the event loop: a 10-second step from 42 then reads 52, not 42. The controller is tested
    // again because it may have gone in between.
    QTimer::singleShot(0, this, [this] {
      if (m_controller) m_controller->seekTo(m_seek->value());
    });
  });
  for (QWidget* w :
       {static_cast<QWidget*>(m_previous), static_cast<QWidget*>(m_playPause), static_cast<QWidget*>(m_next),
        static_cast<QWidget*>(m_fullScreen), static_cast<QWidget*>(m_seek)}) {
    // These widgets receive their own events, so the view watches them to keep the controls up
    // while one is in use.
    w->installEventFilter(this);
  }

  if (controller) {
    connect(controller, &VideoOutputController::frameAvailable, this, [this] {
      // A hidden view only remembers that a frame is due; showEvent draws it.
      m_dirty = true;
      if (isVisible()) renderNow();
    });
    connect(controller, &VideoOutputController::playbackChanged, this, &VideoOutputView::updateControls);
    connect(controller, &QObject::destroyed, this, [this] {
      // The image shares the controller's pixel buffer, so it must not outlive it; the repaint
      // then shows black.
      m_frame = QImage();
      update();
    });
  }
  // Fills in the time, icon and range at once, since the controller may already know its state or
  // be null.
  updateControls();
}

QIcon VideoOutputView::iconFor(const QString& role) const {
  // A missing role, or a value that is not an icon, converts to a null icon and takes the style's
  // picture.
  const QIcon given = m_icons.value(role).value<QIcon>();
  return given.isNull() ? style()->standardIcon(fallbackFor(role)) : given;
}

void VideoOutputView::renderNow() {
  if (!m_controller) return;
  // takeFrameUpdate stands first so that it runs even when the view is dirty; in the other order
  // its mark would stay set and the same frame would be rendered again.
  if (!m_controller->takeFrameUpdate() && !m_dirty) return;
  m_dirty = false;
  // Device pixels, not logical ones: a 640 by 360 view at a scale of 1.5 asks for 960 by 540,
  // which paintEvent draws back into the logical rectangle.
  const QSize target = size() * devicePixelRatioF();
  m_frame = m_controller->renderFrame(target);
  update();
}

void VideoOutputView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_frame.isNull() || !m_controller) {
    painter.fillRect(rect(), Qt::black);
    return;
  }
  // The frame was rendered at the view's size: mpv fitted the picture into it on black.
  painter.drawImage(rect(), m_frame);
}

void VideoOutputView::resizeEvent(QResizeEvent*) {
  layoutControls();
  m_dirty = true;
  if (isVisible()) renderNow();
}

void VideoOutputView::showEvent(QShowEvent*) {
  // Frames that arrived while hidden were skipped: draw the current one now.
  m_dirty = true;
  renderNow();
}

void VideoOutputView::layoutControls() { m_controls->setGeometry(rect()); }

void VideoOutputView::mouseMoveEvent(QMouseEvent* event) {
  showControls();
  QWidget::mouseMoveEvent(event);
}

void VideoOutputView::mousePressEvent(QMouseEvent* event) {
  // A press on the picture toggles the controls; presses on a control's button go to that button.
  if (m_controlsShown)
    hideControls();
  else
    showControls();
  QWidget::mousePressEvent(event);
}

// The controls show as soon as the keyboard reaches the view, so Tab can go on into them; keys the view
// does not use go on to the page around it.
void VideoOutputView::focusInEvent(QFocusEvent* event) {
  showControls();
  QWidget::focusInEvent(event);
}

void VideoOutputView::keyPressEvent(QKeyEvent* event) {
  showControls();
  QWidget::keyPressEvent(event);
}

bool VideoOutputView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::Enter || event->type() == QEvent::KeyPress)
    showControls();
  // The filter only observes: the base class lets the event go on to the control.
  return QWidget::eventFilter(watched, event);
}

void VideoOutputView::showControls() {
  // Restarted on every call, even when the controls are already up, so the countdown begins at the
  // last activity.
  m_hideTimer->start();
  if (m_controlsShown) return;
  m_controlsShown = true;
  layoutControls();
  m_controls->show();
  m_controls->raise();
  m_fade->stop();
  // Starts from the present opacity, so a fade-out caught at 0.4 turns round there without a jump.
  m_fade->setStartValue(m_opacity->opacity());
  m_fade->setEndValue(1.0);
  m_fade->start();
}

void VideoOutputView::hideControls() {
  if (!m_controlsShown) return;
  if (m_controls->isAncestorOf(QWidget::focusWidget()) || m_seeking) {
    m_hideTimer->start();  // the user is on a control: keep them
    return;
  }
  // The flag changes at once, while the widget stays visible until the fade ends; activity during
  // the fade therefore brings the controls back.
  m_controlsShown = false;
  m_fade->stop();
  m_fade->setStartValue(m_opacity->opacity());
  m_fade->setEndValue(0.0);
  m_fade->start();
}

void VideoOutputView::updateControls() {
  const double position = m_controller ? m_controller->position() : 0;
  const double duration = m_controller ? m_controller->duration() : 0;
  const bool paused = m_controller && m_controller->isPaused();
  m_time->setText(clockText(position) + QStringLiteral(" / ") + clockText(duration));
  m_playPause->setIcon(iconFor(paused ? "play" : "pause"));
  m_playPause->setAccessibleName(paused ? QStringLiteral("Play") : QStringLiteral("Pause"));
  if (!m_seeking) {
    // Keeps these updates from reaching the slider's listeners as if the user had moved it.
    QSignalBlocker block(m_seek);
    // The range goes first because setValue clamps to it: with the initial range of 0 to 0, a
    // position of 42 would become 0.
    m_seek->setRange(0, int(duration));
    m_seek->setValue(int(position));
  }
}
