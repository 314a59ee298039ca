/*
 * Lays out the equalizer page and connects its widgets with the shared model and the player link.
 * Moving a band changes the model at once, while the command goes out when the band is let go; a
 * step of tempo or key changes the model and sends it. The page owns two sets of steppers bound to
 * the same model: a fixed strip for tall windows and a sliding panel with a round button for low
 * ones. The panel and its button are placed by hand, in placeOverlay(), after a change of size,
 * bottom bar or open state.
 */
#include "features/equalizer/equalizer_screen.h"

#include "shared/widgets/fit_label.h"

#include "core/commands/equalizer_commands.h"
#include "core/helpers/icons.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "features/equalizer/band_list.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/control_button.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/step_control.h"
#include "shell/tabletmain_controller.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

Q_LOGGING_CATEGORY(lcEqualizer, "korvane.equalizer")

namespace {

constexpr char16_t kMicExternal = 0xef5a;
constexpr char16_t kTune = 0xe429;
constexpr char16_t kArrowDown = 0xe313;
constexpr int kPanelButtonSize = 48;
constexpr int kEdgeHandleWidth = 24;  // the shell's sidebar handles lie over the page's edges
constexpr int kPanelInset = 20;        // the panel's distance from the page's sides
constexpr int kPanelOpenGap = 10;      // an open panel's bottom edge above the page's bottom
// A closed panel's bottom edge lies this far below the page's bottom.
constexpr int kPanelHiddenDrop = 130;
// The page's own bottom margin; the clearance for the bottom bar is added to it.
constexpr int kBottomMargin = 8;  // a closed panel's bottom edge below it

ControlButton::Look roundIcon(const QColor& iconColour, const QColor& fill, int size) {
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Circle;
  look.arrangement = ControlButton::Arrangement::IconOnly;
  look.size = QSize(size, size);
  look.iconSize = size * 0.5;
  look.iconColour = iconColour;
  look.fill = fill;
  look.border = QColor(255, 255, 255, 40);
  return look;
}

}  // namespace

EqualizerScreen::EqualizerScreen(WebsocketController* link, EqualizerController* equalizer,
                                 MyStorageController* storage, TabletMainController* tablet, QWidget* parent)
    : QWidget(parent),
      m_link(link),
      m_equalizer(equalizer),
      m_tablet(tablet),
      m_accent(theme::accentColour()) {
  Q_UNUSED(storage);  // the theme follows its colour
  setObjectName(QStringLiteral("EqualizerScreen"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(8, 4, 8, kBottomMargin);
  column->setSpacing(6);
  column->addWidget(_buildAppBar());

  m_bands = new BandList(m_accent, this);
  column->addWidget(m_bands, 1);
  // Nothing is sent from here: a drag from 5 to 9 changes the model step by step, and one command
  // follows when the band is committed.
  connect(m_bands, &BandList::bandMoved, this, [this](int index, int level) {
    if (m_equalizer) m_equalizer->setBand(index, level);
  });
  connect(m_bands, &BandList::bandCommitted, this, &EqualizerScreen::_handleBandCommitted);

  m_strip = _buildBottomControlPanel(this);
  column->addWidget(m_strip);
  _buildExpandablePanel();

  // The observers use m_bands and m_panelButton without a check, so they are attached after both
  // are built.
  if (m_equalizer) {
    m_equalizer->equalizer.observe(this, [this](const EqualizerModel& model) { m_bands->show(model); });
    m_equalizer->isPanelOpen.onChange(this, [this](bool open) {
      showPanelButton(open);
      placeOverlay(true);
    });
  }
  theme::accent().onChange(this, [this](const QColor& accent) {
    m_accent = accent;
    m_bands->setAccent(accent);
  });
  chooseLayout();
}

// ---- building ------------------------------------------------------------------------------------------

QWidget* EqualizerScreen::_buildAppBar() {
  auto* bar = new QWidget(this);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 4, 4, 4);
  row->setSpacing(10);
  auto* home = new ControlButton(
      icons::kHome, {}, roundIcon(m_accent, QColor(255, 255, 255, 14), 40),
      [this] {
        if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
      },
      bar);
  home->setSpokenName(QStringLiteral("Home"));
  row->addWidget(home);
  auto* title = new FitLabel(QStringLiteral("EQUALIZER"), bar);
  title->setStyleSheet(QStringLiteral("color: %1; background: transparent; font-size: 18px; font-weight: 800;"
                                      " letter-spacing: 2px;")
                           .arg(m_accent.name()));
  row->addWidget(title, 1);
  ControlButton* karaoke =
      _buildAppBarButton(kMicExternal, QStringLiteral("Karaoke"), m_accent, [this] { _handlePreset(true); });
  ControlButton* reset = _buildAppBarButton(icons::kRefresh, QStringLiteral("Reset"),
                                            QColor(255, 255, 255, 210), [this] { _handlePreset(false); });
  row->addWidget(karaoke);
  row->addWidget(reset);
  setTabOrder(home, karaoke);
  setTabOrder(karaoke, reset);
  return bar;
}

ControlButton* EqualizerScreen::_buildAppBarButton(char16_t glyph, const QString& text,
                                                   const QColor& iconColour,
                                                   std::function<void()> onPressed) {
  ControlButton::Look look;
  look.shape = ControlButton::Shape::Rounded;
  look.arrangement = ControlButton::Arrangement::IconBesideText;
  look.radius = 10;
  look.iconSize = 16;
  look.fontPx = 12;
  look.bold = true;
  look.iconColour = iconColour;
  look.textColour = QColor(255, 255, 255, 220);
  look.fill = QColor(255, 255, 255, 16);
  look.border = QColor(255, 255, 255, 36);
  look.minWidth = 90;
  look.size = QSize(0, 34);
  return new ControlButton(glyph, text, look, std::move(onPressed), this);
}

QWidget* EqualizerScreen::_buildStepControls(QWidget* parent) {
  auto* box = new QWidget(parent);
  // fitSteppers() finds the panel's set by this name, so the two have to match.
  box->setObjectName(QStringLiteral("stepControls"));
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(16);
  row->addStretch(1);
  StepControl* tempo = _buildStepControl(EqualizerLevel::Tempo, QStringLiteral("TEMPO & PITCH"),
                                         theme::colour(theme::kTeal), box);
  StepControl* key = _buildStepControl(EqualizerLevel::Key, QStringLiteral("KEY CONTROL"),
                                       theme::colour(theme::kAmber), box);
  row->addWidget(tempo);
  row->addWidget(key);
  row->addStretch(1);
  setTabOrder(tempo->plusButton(), key->minusButton());
  return box;
}

StepControl* EqualizerScreen::_buildStepControl(EqualizerLevel which, const QString& caption,
                                                const QColor& colour, QWidget* parent) {
  auto* stepper = new StepControl(caption, colour, 190, parent);
  if (!m_equalizer) return stepper;
  m_equalizer->equalizer.observe(
      stepper, [stepper, which](const EqualizerModel& model) { stepper->setLevel(model.level(which)); });
  // A step changes the shared model (the bar and the panel follow) and sends it whole; at a bound nothing.
  connect(stepper, &StepControl::stepRequested, this, [this, which](int direction) {
    if (m_equalizer->stepLevel(which, direction)) sendEQvalue();
  });
  return stepper;
}

QWidget* EqualizerScreen::_buildBottomControlPanel(QWidget* parent) {
  QWidget* strip = _buildStepControls(parent);
  strip->setObjectName(QStringLiteral("fixedStrip"));
  return strip;
}

void EqualizerScreen::_buildExpandablePanel() {
  m_panel = new GlassCard(_buildStepControls(nullptr), std::nullopt, 8, 20, 0.08, 0.14, 1.0, this);
  m_panel->setObjectName(QStringLiteral("slidingPanel"));
  m_slide = new QPropertyAnimation(m_panel, "pos", this);
  m_slide->setEasingCurve(QEasingCurve::InOutQuart);
  // The animation moves the panel before it emits valueChanged, so the button is placed by the
  // panel's new position in each frame.
  connect(m_slide, &QPropertyAnimation::valueChanged, this, [this] { placePanelButton(); });

  const bool open = m_equalizer && m_equalizer->isPanelOpen();
  m_panelButton = new ControlButton(
      kTune, {}, roundIcon(Qt::black, m_accent, kPanelButtonSize),
      [this] {
        // The click only flips the shared flag; the onChange handler set up in the constructor
        // redraws the button and slides the panel, so the same happens when other code sets the
        // flag.
        if (m_equalizer) m_equalizer->isPanelOpen.set(!m_equalizer->isPanelOpen());
      },
      this);
  showPanelButton(open);
}

// ---- layout
// ------------------------------------------------------------------------------------------------

void EqualizerScreen::fitSteppers() {
  // Two steppers 190 wide side by side, narrower (down to what their buttons need) on a phone; the
  // sliding panel has its own inset and padding.
  const int room = std::min(width() - 16, width() - 2 * kPanelInset - 2 * 20);
  // A page 360 wide leaves room for 360 - 40 - 40 = 280, less than the 396 two full steppers and
  // their gap take, so the gap drops to 8 and each stepper gets (280 - 8) / 2 = 136. At 480 the
  // room is 400 and both keep 190.
  const bool narrow = room < 2 * 190 + 16;
  const int stepper = std::clamp((room - (narrow ? 8 : 16)) / 2, 128, 190);
  for (StepControl* s : findChildren<StepControl*>()) s->setFixedWidth(stepper);
  QWidget* panelBox = m_panel ? m_panel->findChild<QWidget*>(QStringLiteral("stepControls")) : nullptr;
  for (QWidget* box : {m_strip, panelBox}) {
    if (auto* row = box ? qobject_cast<QBoxLayout*>(box->layout()) : nullptr) row->setSpacing(narrow ? 8 : 16);
  }
}

void EqualizerScreen::chooseLayout() {
  fitSteppers();
  const QWidget* w = window();
  const bool compact = (w ? w->height() : height()) < kCompactBelowHeight;
  // As long as the choice stands, visibility and stacking are left alone and just the panel and
  // its button are placed again. m_layoutChosen lets the first call through whatever m_compact
  // starts as.
  if (m_layoutChosen && compact == m_compact) return placeOverlay(false);
  m_layoutChosen = true;
  m_compact = compact;
  m_strip->setVisible(!compact);
  m_panel->setVisible(compact);
  m_panelButton->setVisible(compact);
  if (compact) {
    m_panel->raise();
    // Raised after the panel, so that the button ends up above it.
    m_panelButton->raise();
  }
  placeOverlay(false);
}

QPoint EqualizerScreen::panelRestingPlace(bool open) const {
  // On a page 600 high with a clearance of 70 the open panel ends at 600 - 70 - 10 = 520; closed
  // it ends at 730, whatever the clearance. The top follows by subtracting the panel's height.
  const int bottom = open ? height() - m_barClearance - kPanelOpenGap : height() + kPanelHiddenDrop;
  return {kPanelInset, bottom - kPanelHeight};
}

void EqualizerScreen::placeOverlay(bool animate) {
  if (!m_panel) return;
  m_panel->resize(std::max(0, width() - 2 * kPanelInset), kPanelHeight);
  const QPoint target = panelRestingPlace(m_equalizer && m_equalizer->isPanelOpen());
  // A slide still running would move the panel again on its next frame and undo the move() below.
  // Stopping it leaves the panel where it is, so a slide reversed halfway starts from there.
  m_slide->stop();
  if (animate && m_compact && isVisible()) {
    m_slide->setDuration(Timings::current().eqPanelSlideMs);
    m_slide->setStartValue(m_panel->pos());
    m_slide->setEndValue(target);
    m_slide->start();
  } else {
    m_panel->move(target);
  }
  placePanelButton();
}

void EqualizerScreen::placePanelButton() {
  // Rides just above the panel, and never lower than its own place in the corner.
  const int corner = height() - kPanelButtonSize - 16;
  // On a page 600 high the corner is at 600 - 48 - 16 = 536. An open panel starting at y 450 lifts
  // the button to 450 - 48 - 8 = 394; as the panel slides down, the button sinks with it until
  // min() stops it at 536.
  const int abovePanel = m_panel->y() - kPanelButtonSize - 8;
  // Clear of the page's right edge, where the shell's queue handle lies over it.
  m_panelButton->move(width() - kPanelButtonSize - kPanelInset - kEdgeHandleWidth, std::min(corner, abovePanel));
}

void EqualizerScreen::showPanelButton(bool open) {
  m_panelButton->setGlyph(open ? kArrowDown : kTune);
  const QColor fill = open ? QColor::fromRgba(theme::kRedAccent) : m_accent;
  m_panelButton->setLook(roundIcon(open ? Qt::white : Qt::black, fill, kPanelButtonSize));
  // Placed by hand, not by a layout: without its own size it would keep a widget's default 100x30.
  m_panelButton->setFixedSize(kPanelButtonSize, kPanelButtonSize);
  m_panelButton->setSpokenName(open ? QStringLiteral("Close tempo and key")
                                    : QStringLiteral("Open tempo and key"));
}

void EqualizerScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  chooseLayout();
}

void EqualizerScreen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The bar is looked up in the window, which the page may not yet be part of when it is built.
  // Once it is found, later shows skip the search and the filter is not installed again.
  if (!m_bottomBar && window() != this) {
    m_bottomBar = window()->findChild<QWidget*>(QStringLiteral("bottomBarSlot"));
    if (m_bottomBar) m_bottomBar->installEventFilter(this);
  }
  keepClearOfBottomBar();
  chooseLayout();
}

bool EqualizerScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_bottomBar) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
      keepClearOfBottomBar();
  }
  return QWidget::eventFilter(watched, event);
}

void EqualizerScreen::keepClearOfBottomBar() {
  int clearance = 0;
  if (m_bottomBar && m_bottomBar->isVisible() && isVisible()) {
    const QRect bar(mapFromGlobal(m_bottomBar->mapToGlobal(QPoint(0, 0))), m_bottomBar->size());
    // Only a bar along the bottom: one dragged up into the page is where the user wants it.
    const bool sideways = bar.right() >= 0 && bar.left() < width();
    // On a page 600 high a bar 64 high with its top at 530 ends at 593, past 600 - 64 = 536, and
    // gives a clearance of 70; the most it can give is 64 + 8 = 72. Dragged up to 300 it ends at
    // 363 and counts as 0.
    if (sideways && bar.top() < height() && bar.bottom() >= height() - bar.height())
      clearance = std::clamp(height() - bar.top(), 0, bar.height() + kBottomMargin);
  }
  // The same clearance needs no new layout, so a bar that moves sideways along the bottom does not
  // lay the page out again.
  if (clearance == m_barClearance) return;
  m_barClearance = clearance;
  // The layout keeps the bands and the strip above the bar; the panel is outside the layout and
  // has to be placed separately below.
  if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
    column->setContentsMargins(8, 4, 8, kBottomMargin + clearance);
  placeOverlay(false);
}

// ---- actions
// -----------------------------------------------------------------------------------------------

void EqualizerScreen::_handleBandCommitted(int index, int level) {
  if (!m_equalizer) return;
  // The hand's level is final, also over a "geteq" that came in while the slider was held.
  m_equalizer->setBand(index, level);
  sendEQvalue();
}

void EqualizerScreen::_handlePreset(bool karaoke) {
  // The player applies the preset and answers with "geteq"; until then the page shows what it had.
  if (m_link)
    m_link->sendCommandToPlayer(
        cmd::seteqPreset(karaoke ? cmd::EqualizerPreset::Karaoke : cmd::EqualizerPreset::Reset));
}

// Sends the whole model, not just the level that changed. Callers change the model first; without
// a link the change stays on the page and the log gets a warning.
void EqualizerScreen::sendEQvalue() {
  if (!m_link || !m_equalizer) {
    qCWarning(lcEqualizer) << "No link: equalizer not sent";
    return;
  }
  m_link->sendCommandToPlayer(m_equalizer->seteqCommand());
}

}  // namespace korvane
