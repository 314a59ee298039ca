/*
 * Builds the voice-on-air page once, in the constructor, and then keeps it in step with the link.
 * Control runs in a loop through the link: a tap or a gain step changes isMicOn or micGain there,
 * and the observers set at the end of the constructor call showState or showGain to update the
 * labels, chip, meter and visualiser. While on air a looping animation drives showPulse.
 * resizeEvent switches between one and two columns and refits the notice. The show functions use
 * the widgets stored by the _build functions without a null check, so building must come before
 * observing.
 */
#include "features/sing/singscreen.h"

#include "shared/widgets/fit_label.h"

#include "core/helpers/haptics.h"
#include "core/helpers/icons.h"
#include "core/helpers/responsive.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "features/sing/gain_meter.h"
#include "features/sing/gain_steps.h"
#include "features/sing/mic_button.h"
#include "features/sing/mic_visualizer.h"
#include "features/sing/pulse_icon.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/control_button.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/plain_text_label.h"
#include "shell/tabletmain_controller.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace korvane {

Q_LOGGING_CATEGORY(lcSing, "korvane.sing")

namespace {

// Code points from Unicode's private use area: they give a picture only when drawn with
// icons::font, so each goes through a helper or button that sets that font.
constexpr char16_t kGraphicEq = 0xe1b8;
constexpr char16_t kRemote = 0xe8c7;
constexpr char16_t kQueueMusic = 0xe03d;
constexpr char16_t kRemove = 0xe15b;
constexpr char16_t kInfo = 0xe88e;
constexpr char16_t kTethering = 0xe1e2;
constexpr int kPulseFrameMs = 40;
const QColor kCyan(0x00, 0xe5, 0xff);
const QColor kLiveRed(0xff, 0x17, 0x44);
const QColor kStableGreen(0x00, 0xe6, 0x76);

// UTF-8 text, so it has to be read with QString::fromUtf8. It tells the user that the page only
// sends sound to the Player and may not do as a hardware microphone for singing.
const char* const kNotice =
    "ဤစနစ်သည် Player ဆီသို့ အသံပို့လွှတ်ရန်သာ ဖြစ်ပါသည်။ သီချင်းဆိုရန်အတွက် Hardware Mic ကဲ့သို့ "
    "အသုံးပြုရန် အဆင်မပြေနိုင်ပါ။";

// Writes the colour as #AARRGGBB so that its alpha survives: white at alpha 150 with 11, 700 and 2
// gives "color: #96ffffff", 11px, weight 700 and 2px spacing.
QString css(const QColor& colour, int px, int weight = 400, qreal spacing = 0) {
  return QStringLiteral(
             "color: %1; background: transparent; font-size: %2px; font-weight: %3; letter-spacing: %4px;")
      .arg(colour.name(QColor::HexArgb))
      .arg(px)
      .arg(weight)
      .arg(spacing);
}

QLabel* textLabel(const QString& text, const QString& style, QWidget* parent) {
  QLabel* label = plainTextLabel(text, parent);
  label->setStyleSheet(style);
  return label;
}

QLabel* glyphLabel(char16_t glyph, const QColor& colour, int px, QWidget* parent) {
  auto* label = new QLabel(icons::text(glyph), parent);
  label->setFont(icons::font(px));
  label->setStyleSheet(
      QStringLiteral("color: %1; background: transparent;").arg(colour.name(QColor::HexArgb)));
  return label;
}

}  // namespace

SingScreen::SingScreen(WebsocketController* link, MyStorageController* storage, TabletMainController* tablet,
                       QWidget* parent)
    : QWidget(parent), m_link(link), m_tablet(tablet) {
  setObjectName(QStringLiteral("SingScreen"));
  Q_UNUSED(storage);  // the theme follows its colour
  m_accent = theme::accentColour();

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(_buildAppBar());

  auto* scroll = new QScrollArea(this);
  KineticScroll::enable(scroll);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(theme::css::scrollArea({Qt::Vertical, 4, {}, 2, 0}));
  // Made without a parent; setWidget below hands it to the scroll area.
  auto* body = new QWidget;
  // One column on a narrow page; on a wide one the microphone button and the footer stand in a column
  // of their own beside the rest, so that the button shows without scrolling (see resizeEvent).
  m_columns = new QBoxLayout(QBoxLayout::TopToBottom, body);
  m_columns->setContentsMargins(20, 12, 20, 16);
  m_columns->setSpacing(14);
  auto* items = new QVBoxLayout;
  items->setSpacing(14);
  auto* micColumn = new QVBoxLayout;
  micColumn->setSpacing(14);
  m_columns->addLayout(items, 1);
  m_columns->addLayout(micColumn, 1);
  // Items spread evenly over the height; on a short window the column scrolls.
  const auto spread = [](QVBoxLayout* column) { column->addStretch(1); };
  // Each call adds one stretch of equal weight, so spare height is shared evenly between the
  // items. The status chip and the notice have none between them and stay together as a pair.
  spread(items);
  items->addWidget(_buildGlassWidget(_buildGainController()), 0, Qt::AlignHCenter);
  spread(items);
  m_visualizer = new MicVisualizer(body);
  items->addWidget(m_visualizer, 0, Qt::AlignHCenter);
  spread(items);
  items->addWidget(_buildStatusIndicator(), 0, Qt::AlignHCenter);
  m_notice = _buildMicUsageNotice();
  items->addWidget(m_notice, 0, Qt::AlignHCenter);
  spread(items);
  m_micButton = new MicButton(body);
  m_micButton->setObjectName(QStringLiteral("micButton"));
  connect(m_micButton, &MicButton::clicked, this, &SingScreen::_handleMicTap);
  spread(micColumn);
  micColumn->addWidget(m_micButton, 0, Qt::AlignHCenter);
  spread(micColumn);
  micColumn->addWidget(_buildConnectionStatus(), 0, Qt::AlignHCenter);
  spread(micColumn);
  // The body's layout must be in place before this call, as QScrollArea requires.
  scroll->setWidget(body);
  column->addWidget(scroll, 1);

  // The pulse only beats while on air: off air nothing on the page moves.
  m_pulseController = new QVariantAnimation(this);
  // The value climbs from 0 to 1 and jumps back to 0 at each loop; it does not swing back down.
  // The loop count of -1 repeats it until stop().
  m_pulseController->setStartValue(0.0);
  m_pulseController->setEndValue(1.0);
  m_pulseController->setLoopCount(-1);
  m_pulseController->setDuration(Timings::current().onAirPulseMs);
  // Painted at most every kPulseFrameMs: the rings and marks need no more, and each frame repaints what
  // lies under them.
  connect(m_pulseController, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    // With ticks 16 ms apart, those at 16 and 32 ms after a painted frame are dropped and the one
    // at 48 ms is painted. An invalid timer means that no frame has been painted yet, so the very
    // first tick goes through.
    if (m_pulseFrame.isValid() && m_pulseFrame.elapsed() < kPulseFrameMs) return;
    m_pulseFrame.start();
    showPulse(v.toReal());
  });

  // Connected last, because the callbacks touch widgets from every _build function as well as the
  // animation.
  if (m_link) {
    m_link->isMicOn.observe(this, [this](bool) { showState(); });
    m_link->micGain.observe(this, [this](double) { showGain(); });
    // The level takes a path of its own straight to the visualiser, so that a change of level does
    // not rebuild the style sheets in showState.
    m_link->micAmplitude.onChange(
        this, [this](double level) { m_visualizer->showLevel(m_link->isMicOn(), level); });
  }
}

SingScreen::~SingScreen() {
  // The microphone never stays on air without this page, also when the page goes while a start is
  // still under way: that start's answer then finds nobody to turn the flag on.
  if (m_link && (m_startPending || m_link->isMicOn())) {
    qCInfo(lcSing) << "page closed while on air: stopping the microphone";
    // A stop still under way is caught here too: the flag stays true until its answer comes, and
    // that answer will find no page to clear it.
    m_link->stopMicStream();
    m_link->isMicOn.set(false);
  }
}

// ---- building ------------------------------------------------------------------------------------------

QWidget* SingScreen::_buildAppBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(12, 8, 12, 8);
  row->setSpacing(8);

  auto* leading = new QWidget(bar);
  auto* leadingRow = new QHBoxLayout(leading);
  leadingRow->setContentsMargins(0, 0, 0, 0);
  ControlButton::Look homeLook;
  homeLook.shape = ControlButton::Shape::Circle;
  homeLook.arrangement = ControlButton::Arrangement::IconOnly;
  homeLook.size = QSize(40, 40);
  homeLook.iconSize = 24;
  homeLook.iconColour = m_accent;
  homeLook.fill = QColor(255, 255, 255, 10);
  auto* home = new ControlButton(
      icons::kHome, {}, homeLook,
      [this] {
        // The tablet controller is a plain pointer that may be null; the button then does nothing.
        if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
      },
      leading);
  home->setSpokenName(QStringLiteral("Home"));
  leadingRow->addWidget(home);
  leadingRow->addStretch(1);

  auto* titleBlock = new QWidget(bar);
  auto* titleRow = new QHBoxLayout(titleBlock);
  titleRow->setContentsMargins(0, 0, 0, 0);
  titleRow->setSpacing(10);
  m_waveLeft = new PulseIcon(kGraphicEq, kLiveRed, 22, titleBlock);
  m_waveRight = new PulseIcon(kGraphicEq, kLiveRed, 22, titleBlock);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  auto* title = new FitLabel(QStringLiteral("VOICE ON AIR"), titleBlock);
  title->setObjectName(QStringLiteral("voiceTitle"));
  title->setStyleSheet(css(Qt::white, 20, 800, 2));
  title->setAlignment(Qt::AlignCenter);
  m_titleStatus = new FitLabel(titleBlock);
  m_titleStatus->setAlignment(Qt::AlignCenter);
  texts->addWidget(title);
  texts->addWidget(m_titleStatus);
  titleRow->addWidget(m_waveLeft);
  titleRow->addLayout(texts);
  titleRow->addWidget(m_waveRight);

  // Has to exist before the two _buildActionIcon calls, which use it as the buttons' parent.
  m_barActions = new QWidget(bar);
  auto* actions = new QHBoxLayout(m_barActions);
  actions->setContentsMargins(0, 0, 0, 0);
  actions->setSpacing(4);
  actions->addStretch(1);
  actions->addWidget(
      _buildActionIcon(kRemote, QStringLiteral("Remote control"), [] { RemoteControlDialog::showPanel(); }));
  actions->addWidget(_buildActionIcon(kQueueMusic, QStringLiteral("Queue"), [this] {
    if (m_tablet) m_tablet->isPlaylistOpen.set(!m_tablet->isPlaylistOpen());
  }));

  // Equal sides keep the title in the middle (narrower on a phone, where the actions hide).
  m_barLeading = leading;
  leading->setFixedWidth(110);
  m_barActions->setFixedWidth(110);
  row->addWidget(leading);
  // The stretch gives the title block all the width between the sides, while the alignment keeps
  // the block at its own size in the middle of it.
  row->addWidget(titleBlock, 1, Qt::AlignCenter);
  row->addWidget(m_barActions);
  return bar;
}

// The button becomes a child of m_barActions, and that is where resizeEvent and areBarActionsShown
// look for it. A button with another parent would neither hide on a phone nor be counted.
QWidget* SingScreen::_buildActionIcon(char16_t glyph, const QString& name, std::function<void()> onPressed) {
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Circle;
  look.arrangement = ControlButton::Arrangement::IconOnly;
  look.size = QSize(40, 40);
  look.iconSize = 22;
  look.iconColour = QColor(255, 255, 255, 179);
  look.fill = Qt::transparent;
  look.border = Qt::transparent;
  auto* button = new ControlButton(glyph, {}, look, std::move(onPressed), m_barActions);
  button->setSpokenName(name);
  return button;
}

// Takes over the child: adding it to the layout makes the frame its parent. The frame itself has
// no parent until the caller puts it into a layout. The #glass selector keeps the border and fill
// off the widgets inside.
QWidget* SingScreen::_buildGlassWidget(QWidget* child) {
  auto* glass = new QFrame;
  glass->setObjectName(QStringLiteral("glass"));
  glass->setStyleSheet(
      QStringLiteral("#glass { background: rgba(255,255,255,20); border: 1px solid rgba(255,255,255,38); "
                     "border-radius: 24px; }"));
  auto* layout = new QVBoxLayout(glass);
  layout->setContentsMargins(24, 16, 24, 16);
  layout->addWidget(child);
  return glass;
}

QWidget* SingScreen::_buildGainController() {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  auto* caption =
      textLabel(QStringLiteral("MIC PICKUP POWER"), css(QColor(255, 255, 255, 150), 11, 700, 2), box);
  caption->setAlignment(Qt::AlignCenter);
  column->addWidget(caption);
  auto* row = new QHBoxLayout;
  row->setSpacing(18);
  // Kept so that resizeEvent can change the spacing and, through the row's parent widgets, reach
  // the margins of the glass frame.
  m_gainRow = row;
  m_gainDown = _buildAdjustButton(kRemove, QStringLiteral("Microphone gain down"), -1);
  m_gainUp = _buildAdjustButton(icons::kAdd, QStringLiteral("Microphone gain up"), +1);
  auto* middle = new QVBoxLayout;
  middle->setSpacing(6);
  m_gainText = new QLabel(box);
  m_gainText->setTextFormat(Qt::PlainText);
  // Fixed-pitch digits keep texts such as 80% and 90% equally wide, so the buttons on both sides
  // do not shift with a step.
  QFont digits = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  digits.setPixelSize(26);
  digits.setBold(true);
  m_gainText->setFont(digits);
  m_gainText->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(kCyan.name()));
  m_gainText->setAlignment(Qt::AlignCenter);
  m_meter = new GainMeter(box);
  middle->addWidget(m_gainText);
  middle->addWidget(m_meter, 0, Qt::AlignHCenter);
  row->addWidget(m_gainDown);
  row->addLayout(middle);
  row->addWidget(m_gainUp);
  column->addLayout(row);
  return box;
}

// The direction, -1 or +1, is a step in tenths of gain and is bound into the press handler. The
// button gets its parent when the finished row is added to the gain box's column.
ControlButton* SingScreen::_buildAdjustButton(char16_t glyph, const QString& name, int direction) {
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Circle;
  look.arrangement = ControlButton::Arrangement::IconOnly;
  look.size = QSize(44, 44);
  look.iconSize = 22;
  look.iconColour = Qt::white;
  look.fill = QColor(255, 255, 255, 20);
  look.border = QColor(255, 255, 255, 50);
  auto* button = new ControlButton(glyph, {}, look, [this, direction] { _handleGainStep(direction); });
  button->setSpokenName(name);
  return button;
}

// Only the structure is made here: the texts and colours come from showState, which styles the
// chip again on each change.
QWidget* SingScreen::_buildStatusIndicator() {
  m_chip = new QFrame;
  m_chip->setObjectName(QStringLiteral("chip"));
  auto* row = new QHBoxLayout(m_chip);
  row->setContentsMargins(16, 6, 16, 6);
  row->setSpacing(8);
  m_chipDot = new QLabel(m_chip);
  // An 8 pixel square; the 4 pixel radius set in showState turns it into a round dot.
  m_chipDot->setFixedSize(8, 8);
  m_chipText = textLabel({}, {}, m_chip);
  row->addWidget(m_chipDot);
  row->addWidget(m_chipText);
  return m_chip;
}

QWidget* SingScreen::_buildMicUsageNotice() {
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(12);
  row->addWidget(glyphLabel(kInfo, QColor(0xff, 0xc1, 0x07), 24, box), 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(4);
  texts->addWidget(
      textLabel(QStringLiteral("BROADCAST MODE ONLY"), css(QColor(0xff, 0xc1, 0x07), 12, 800, 1.5), box));
  QLabel* notice = textLabel(QString::fromUtf8(kNotice), css(QColor(255, 255, 255, 200), 13), box);
  // Must precede fitNotice: without word wrap a QLabel has no height for a given width to report.
  notice->setWordWrap(true);
  notice->setObjectName(QStringLiteral("micUsageNotice"));
  // 420 wide, narrower in a narrow page (see resizeEvent): a fixed width gives the wrapped lines their
  // full height (the Myanmar script stacks tall).
  m_noticeText = notice;
  fitNotice(420);
  texts->addWidget(notice);
  row->addLayout(texts, 1);
  QWidget* glass = _buildGlassWidget(box);
  return glass;
}

// Fixed content: neither the text nor the colour follows the link, so no pointer to it is kept.
QWidget* SingScreen::_buildConnectionStatus() {
  auto* box = new QWidget;
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(8);
  row->addWidget(glyphLabel(kTethering, kStableGreen, 18, box));
  row->addWidget(
      textLabel(QStringLiteral("SYSTEM STABLE"), css(QColor(255, 255, 255, 150), 11, 700, 2), box));
  return box;
}

// ---- showing -------------------------------------------------------------------------------------------

void SingScreen::showState() {
  // Everything below follows from this one value. Without a link, or after the link has been
  // destroyed and the QPointer has cleared itself, the page counts as off air.
  const bool onAir = m_link && m_link->isMicOn();
  m_titleStatus->setText(onAir ? QStringLiteral("LIVE BROADCASTING") : QStringLiteral("STUDIO STANDBY"));
  m_titleStatus->setStyleSheet(css(onAir ? kLiveRed : kCyan, 11, 700, 2));
  m_waveLeft->setVisible(onAir);
  m_waveRight->setVisible(onAir);
  const QColor c = onAir ? kLiveRed : kCyan;
  m_chipText->setText(onAir ? QStringLiteral("LIVE ON AIR") : QStringLiteral("READY TO STREAM"));
  m_chipText->setStyleSheet(css(c, 12, 800, 2));
  m_chipDot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(c.name()));
  // The fill and the rim are the state's own colour at different alphas: 46 and 110 on air, 20 and
  // 60 off air.
  QColor tint = c;
  tint.setAlpha(onAir ? 46 : 20);
  QColor rim = c;
  rim.setAlpha(onAir ? 110 : 60);
  m_chip->setStyleSheet(QStringLiteral("#chip { background: %1; border: 1px solid %2; border-radius: 16px; }")
                            .arg(tint.name(QColor::HexArgb), rim.name(QColor::HexArgb)));
  // The notice takes up room only off air; on air the layout closes over it.
  m_notice->setVisible(!onAir);
  m_micButton->setOnAir(onAir);
  if (onAir) {
    if (m_pulseController->state() != QAbstractAnimation::Running) m_pulseController->start();
  } else {
    // stop() leaves the last value on the widgets, so the rest position is painted by hand. The
    // direct call also gets past the frame limit, which could otherwise drop it.
    m_pulseController->stop();
    showPulse(0);
  }
  // Passes the state together with the level, since the visualiser would otherwise learn of the
  // change only with the next change of level.
  m_visualizer->showLevel(onAir, m_link ? m_link->micAmplitude() : 0.0);
}

// Reads the gain back from the link instead of taking it from the button handler, so a change made
// elsewhere shows as well. Without a link it shows 0%.
void SingScreen::showGain() {
  const int percent = m_link ? gain::percentOf(m_link->micGain()) : 0;
  m_gainText->setText(QStringLiteral("%1%").arg(percent));
  m_gainText->setAccessibleName(QStringLiteral("Microphone gain %1%").arg(percent));
  m_meter->setPercent(percent);
  if (m_link) m_visualizer->showLevel(m_link->isMicOn(), m_link->micAmplitude());
}

// Takes 0 to 1 and maps it to a mark opacity of 0.5 to 1, so the marks never vanish while they
// beat: t = 0.5 gives 0.75. The button gets t unchanged.
void SingScreen::showPulse(qreal t) {
  m_waveLeft->setOpacity(0.5 + 0.5 * t);
  m_waveRight->setOpacity(0.5 + 0.5 * t);
  m_micButton->setPulse(t);
}

QString SingScreen::gainText() const { return m_gainText->text(); }
QString SingScreen::statusText() const { return m_chipText->text(); }
QString SingScreen::titleStatusText() const { return m_titleStatus->text(); }
// isVisibleTo asks whether the notice would show if the page did, so the answer also holds while
// the page itself is hidden.
bool SingScreen::isNoticeShown() const { return m_notice->isVisibleTo(this); }
bool SingScreen::areBarActionsShown() const {
  const QList<ControlButton*> actions = m_barActions->findChildren<ControlButton*>();
  // The first button stands for them all, as resizeEvent shows and hides them together.
  return !actions.isEmpty() && actions.first()->isVisibleTo(this);
}

void SingScreen::paintEvent(QPaintEvent* event) {
  // Black at 45 % over the shell's backdrop (painted here: a style sheet costs more on every frame).
  QPainter painter(this);
  // Only the exposed part is filled, so a small update such as a pulse frame does not darken the
  // whole page anew.
  painter.fillRect(event->rect(), QColor(0, 0, 0, 115));
}

void SingScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QWidget* w = window();
  // Phone or not is judged by the whole window, but one or two columns by the page's own width
  // further down, so the two can change at different sizes.
  const bool mobile = Responsive::isMobile(w ? w->width() : width());
  // The actions' place stays, so that the title keeps to the middle.
  for (QWidget* child : m_barActions->findChildren<ControlButton*>()) child->setVisible(!mobile);
  // Both sides get the same width, or the title would leave the middle. 44 still holds the 40
  // pixel home button, and 110 the two action buttons with their gap (40 + 4 + 40 = 84).
  const int side = mobile ? 44 : 110;
  m_barLeading->setFixedWidth(side);
  m_barActions->setFixedWidth(side);
  m_gainRow->setSpacing(mobile ? 8 : 18);
  // Walks up from the row to the gain box and from there to the glass frame around it. One more
  // wrapper between them would send the margins to the wrong layout.
  if (auto* glass = m_gainRow->parentWidget() ? m_gainRow->parentWidget()->parentWidget() : nullptr) {
    if (QLayout* frame = glass->layout()) frame->setContentsMargins(mobile ? 12 : 24, 16, mobile ? 12 : 24, 16);
  }
  const bool wide = width() >= kTwoColumnWidth;
  // Turning the direction moves the two inner layouts beside or below each other without
  // rebuilding a widget.
  m_columns->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  // A single column ends with room for the shell's floating bar, so that the button scrolls clear of it.
  m_columns->setContentsMargins(20, 12, 20, wide ? 16 : kRoomUnderBar);
  // What the notice's panel, icon and the body's margins leave of its column's width.
  const int column = wide ? (width() - 54) / 2 : width();
  fitNotice(std::clamp(column - 150, 120, 420));
}

void SingScreen::fitNotice(int width) {
  // Both widths are compared because a label can happen to have this width without being fixed to
  // it. The early return spares the text layout on resizes that leave the notice as it is.
  if (m_noticeText->width() == width && m_noticeText->minimumWidth() == width) return;
  m_noticeText->setFixedWidth(width);
  // The height is measured for the new width, so it has to follow each change of width; 6 pixels
  // are added as spare room.
  m_noticeText->setMinimumHeight(m_noticeText->heightForWidth(width) + 6);
}

// ---- actions
// -----------------------------------------------------------------------------------------------

void SingScreen::_handleGainStep(int direction) {
  if (!m_link) return;
  // Counts in whole tenths instead of adding 0.1 to the gain, so rounding errors do not build up:
  // 7 tenths and a step of -1 give 6. A step past either end changes nothing and gives no haptic
  // tick.
  const int next = gain::tenthsOf(m_link->micGain()) + direction;
  if (next < gain::kMinTenths || next > gain::kMaxTenths) return;
  m_link->micGain.set(gain::gainOf(next));
  Haptics::instance().lightImpact();
}

// Asks the link to start or stop and leaves the page's look alone. Only the answer sets isMicOn,
// and the observer then calls showState, so the page does not claim to be live before the stream
// has started.
void SingScreen::_handleMicTap() {
  // One start or stop at a time: taps while one is under way are ignored.
  if (m_busy || !m_link) return;
  m_busy = true;
  // The answer may come after the page has been destroyed; the guarded pointer is then null and
  // the callback touches nothing.
  QPointer<SingScreen> self(this);
  if (m_link->isMicOn()) {
    m_link->stopMicStream([self] {
      if (!self) return;
      // Cleared before the flag changes, so whatever reacts to isMicOn already finds the page
      // ready for the next tap.
      self->m_busy = false;
      if (self->m_link) self->m_link->isMicOn.set(false);
      Haptics::instance().heavyImpact();
    });
    return;
  }
  // Set before the call, so that an answer given before startMicStream returns still clears it.
  // Until then isMicOn is false, and this mark is all that tells the destructor about the start.
  m_startPending = true;
  m_link->startMicStream([self](bool started) {
    if (!self) return;  // the page went meanwhile and has stopped the stream
    self->m_busy = false;
    self->m_startPending = false;
    // A failed start sets the flag to false, which leaves the page on standby and ready for
    // another try.
    if (self->m_link) self->m_link->isMicOn.set(started);
    Haptics::instance().heavyImpact();
  });
}

}  // namespace korvane
