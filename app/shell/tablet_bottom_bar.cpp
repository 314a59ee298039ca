/*
 * Draws a glass-like bar and fills it with a row of buttons chosen by the settings. Changes of the
 * settings, the accent colour or the feature map lead to build(), which compares them with what
 * the present row was made from and replaces the whole row only on a difference. Play state,
 * progress and track count do not rebuild the row: observers update the widgets concerned in
 * place. Most clicks end in send(), which passes a command to the link; Home and TV Mode change
 * the page instead.
 */
#include "shell/tablet_bottom_bar.h"

#include "core/commands/playback_commands.h"
#include "core/helpers/icons.h"
#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/remote/delayed_command_pair.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/control_looks.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/asset_picture.h"
#include "shared/widgets/backdrop_blur.h"
#include "shared/widgets/control_button.h"
#include "shared/widgets/glyphs.h"
#include "shared/widgets/progress_ring.h"
#include "shared/widgets/step_control.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

namespace korvane {

Q_LOGGING_CATEGORY(lcBottomBar, "korvane.shell.bottombar")

namespace {

constexpr char16_t kTvGlyph = 0xe333;
constexpr char16_t kReplayGlyph = 0xe042;
constexpr char16_t kPlaylistPlayGlyph = 0xe05f;
constexpr char16_t kMicOutlineGlyph = 0xe02a;

// Both steppers share this width, so tempo and key line up alike.
constexpr int kStepperWidth = 160;

}  // namespace

TabletBottomBar::TabletBottomBar(QWidget* parent) : QWidget(parent) {
  setObjectName("tabletBottomBar");
  setAccessibleName(QStringLiteral("Bottom control bar"));
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedHeight(kHeight);
  // The controllers are looked up once, here, so they must be registered before the bar is made.
  // Each pointer may stay null, and its uses test it first.
  Registry& r = Registry::instance();
  m_link = r.find<WebsocketController>();
  m_data = r.find<ServerDataController>();
  m_storage = r.find<MyStorageController>();
  m_tablet = r.find<TabletMainController>();
  m_equalizer = r.find<EqualizerController>();

  m_backdrop = new BackdropBlur(this, theme::kBarBlurSigma);
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(8, 0, 8, 0);
  m_scroll = new QScrollArea(this);
  m_scroll->setObjectName("bottomBarScroll");
  m_scroll->setFrameShape(QFrame::NoFrame);
  // Lets the row grow to the width of the viewport, which gives the stretches in build() room to
  // centre the buttons. A row wider than the viewport scrolls instead.
  m_scroll->setWidgetResizable(true);
  m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_scroll->setStyleSheet(theme::css::scrollArea({Qt::Horizontal, 4, QStringLiteral("0 18px"), 2, 30}));
  // The viewport must not fill itself, or it would cover the glass that paintEvent() draws behind
  // it.
  m_scroll->viewport()->setAutoFillBackground(false);
  outer->addWidget(m_scroll);

  if (m_storage) {
    m_storage->settings.observe(this, [this](const Settings&) { build(); });
  } else {
    // Without storage no settings change can start a build, so it is run directly. The button list
    // is then empty and the row holds just its two stretches.
    build();
  }
  theme::accent().onChange(this, [this](const QColor&) { build(); });
  if (m_tablet) {
    // Slid out of view, the bar takes no input (touch, mouse or keyboard).
    m_tablet->isBottomBarShown.observe(this, [this](bool shown) {
      // This reaches only the row that exists at the time, so build() applies the same state to
      // each new row. Disabling the row also disables its buttons and keeps the keyboard out; the
      // attribute below makes the mouse pass through the bar itself.
      if (m_row) m_row->setEnabled(shown);
      setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    });
  }
  // The feature map is replaced whole; the dispatcher raises the server data's rebuild signal after it.
  if (m_data) {
    connect(m_data, &Controller::rebuildRequested, this, [this] {
      // The signal covers any change of the server data, while the row depends only on whether the
      // map has the sing entry.
      if (featureMapHasSing() != m_builtWithSing) build();
    });
  }
}

QSize TabletBottomBar::sizeHint() const {
  // Applies style and font before measuring; an unpolished row could report a size that no longer
  // holds once it is shown.
  if (m_row) m_row->ensurePolished();
  // For example, a row of 600 with a frame width of 0 gives 600 + 16 + 0 + 4 = 620. Before the
  // first build the row counts as 0, which gives 20.
  const int rowWidth = m_row ? m_row->sizeHint().width() : 0;
  // The outer margins, and room for the scroll area's frame.
  return {rowWidth + 16 + 2 * m_scroll->frameWidth() + 4, kHeight};
}

// The common way out for the bar's own commands. Without a link the command is logged as dropped,
// not queued for later.
void TabletBottomBar::send(const QString& command) {
  if (m_link) {
    m_link->sendCommandToPlayer(command);
  } else {
    qCWarning(lcBottomBar) << "No link: command dropped";
  }
}

// Asks the equalizer for its command at the moment of sending, so the steppers need not pass their
// values along. Does nothing without an equalizer.
void TabletBottomBar::sendEQvalue() {
  if (m_equalizer) send(m_equalizer->seteqCommand());
}

// Only the presence of the key counts, not its value. Missing server data or a map that is not an
// object means no.
bool TabletBottomBar::featureMapHasSing() const {
  return m_data && m_data->gas.is_object() && m_data->gas.contains("ar");
}

void TabletBottomBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // A pen one pixel wide is centred on its path, so the half-pixel inset keeps the whole rim
  // inside the widget: at height 80 the path runs from 0.5 to 79.5 and the stroke covers 0 to 80.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath clip;
  clip.addRoundedRect(box, theme::kRadiusBar, theme::kRadiusBar);
  // Dark glass over the blurred backdrop, a faint sheen on top and a thin light rim.
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, theme::colour(theme::kBarTintTop));
  fill.setColorAt(1, theme::colour(theme::kBarTintBottom));
  painter.save();
  // The clip holds the rectangular backdrop to the rounded shape. It is lifted again before the
  // rim is drawn, because the rim's outer half lies outside this path and would be cut off.
  painter.setClipPath(clip);
  m_backdrop->paint(painter, rect());
  painter.restore();
  painter.fillPath(clip, fill);
  painter.setPen(QPen(theme::colour(theme::kBarRim), 1));
  painter.drawPath(clip);
}

// Replaces the row as a whole instead of patching single buttons. It can be called freely, since a
// call that finds nothing changed returns before it touches a widget.
void TabletBottomBar::build() {
  const Settings* settings = m_storage ? &m_storage->settings() : nullptr;
  const QColor accent = theme::accentColour();
  const QList<BottomBarButton> buttons = settings ? settings->bottomBarButtons : QList<BottomBarButton>{};
  const bool withSing = featureMapHasSing();
  // m_built lets the first call through whatever the values are. The list comparison also notices
  // a changed order.
  if (m_built && buttons == m_builtButtons && accent == m_builtAccent && withSing == m_builtWithSing) return;
  m_built = true;
  m_builtButtons = buttons;
  m_builtAccent = accent;
  m_builtWithSing = withSing;
  // Must be set before any button is added, as the helpers that make the buttons take their
  // colours from it.
  m_accent = accent;

  // A button of the old row that holds the focus hands it to the bar first.
  if (m_row && m_row->isAncestorOf(focusWidget())) setFocus();
  auto* row = new QWidget;
  row->setObjectName("bottomBarRow");
  m_rowLayout = new QHBoxLayout(row);
  m_rowLayout->setContentsMargins(10, 4, 10, 4);
  m_rowLayout->setSpacing(4);
  // setWidget() deletes a widget still in place at once. Taking the old row out first lets
  // deleteLater() put that off until the event loop runs again, so a rebuild set off by one of the
  // old buttons does not destroy it in the middle of its own call.
  QWidget* old = m_scroll->takeWidget();
  // Has to point to the new row before the loop, because the helpers use m_row as the parent of
  // what they create.
  m_row = row;
  // This stretch and its twin after the loop share the spare width equally, which centres the
  // buttons.
  m_rowLayout->addStretch(1);
  for (const BottomBarButton& entry : buttons) {
    if (entry.isVisible) addButton(entry.id);
  }
  m_rowLayout->addStretch(1);
  // The scroll area takes ownership of the row here, once its layout is complete.
  m_scroll->setWidget(row);
  if (old) old->deleteLater();
  // A new widget starts enabled, so a row built while the bar is hidden would otherwise take
  // keyboard input.
  if (m_tablet) row->setEnabled(m_tablet->isBottomBarShown());
  // sizeHint() depends on the row's width, so the surrounding layout is told to ask again.
  updateGeometry();
}

// Takes 15 + 1 + 15 = 31 pixels in the given layout, apart from the layout's own spacing.
void TabletBottomBar::addDivider(QHBoxLayout* row) {
  row->addSpacing(15);
  auto* line = new QFrame;
  line->setObjectName("bottomBarDivider");
  line->setFixedSize(1, 25);
  line->setStyleSheet(theme::css::fill(theme::white(26)));
  row->addWidget(line, 0, Qt::AlignVCenter);
  row->addSpacing(15);
}

// Makes the button as a child of m_row but leaves placing it to the caller. The object name is
// derived from the label, so "Home" gives bottomBarButton_Home, and changing a label changes the
// name that style sheets or lookups would use.
ControlButton* TabletBottomBar::plainButton(char16_t glyph, const QString& label,
                                            std::function<void()> onPressed, bool accent) {
  auto* button =
      new ControlButton(glyph, label, theme::looks::barButton(m_accent, accent), std::move(onPressed), m_row);
  button->setObjectName(QStringLiteral("bottomBarButton_") + label);
  return button;
}

QWidget* TabletBottomBar::playPauseButton() {
  auto* ring = new ProgressRing(30, 3.5, m_accent, m_row);
  ring->setObjectName("bottomBarProgress");
  ring->setTrackColour(theme::white(26));
  // A click sends the same command in every state. The glyph does not follow the click; it changes
  // when playState does.
  auto* button = new ControlButton(icons::kPlayArrow, {}, theme::looks::barPlayPause(m_accent),
                                   [this] { send(cmd::play()); });
  button->setObjectName("bottomBarPlayPause");
  button->setSpokenName(QStringLiteral("Play/Pause"));
  ring->setCentre(button);
  if (m_data) {
    m_data->playState.observe(button, [button](PlayState state) {
      // Pause and Stop show the play arrow unlit; every other state shows the pause glyph lit.
      const bool stopped = state == PlayState::Pause || state == PlayState::Stop;
      button->setGlyph(stopped ? icons::kPlayArrow : icons::kPause);
      button->setLit(!stopped);
    });
    m_data->percent.observe(ring, [ring](double fraction) { ring->setValue(fraction); });
  }
  return ring;
}

QWidget* TabletBottomBar::stepControl(EqualizerLevel which) {
  const bool tempo = which == EqualizerLevel::Tempo;
  auto* stepper = new StepControl(tempo ? QStringLiteral("TEMPO") : QStringLiteral("KEY"),
                                  theme::colour(tempo ? theme::kTeal : theme::kAmber), kStepperWidth, m_row);
  // The binding gets sendEQvalue() as its callback, so both steppers send through the same path.
  // Without an equalizer the stepper is still shown, but unbound.
  if (m_equalizer) m_equalizer->bindStepper(stepper, which, [this] { sendEQvalue(); });
  return stepper;
}

// The group is one widget in the row whose contents follow the track count, so a new count refills
// it without a rebuild of the row.
QWidget* TabletBottomBar::audioTrackGroup() {
  auto* group = new QWidget(m_row);
  group->setObjectName("bottomBarTracks");
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  if (!m_data) return group;
  m_data->audioTracks.observe(group, [this, group, row](int count) {
    // The buttons are about to be deleted, so the bar takes over the focus if one of them holds
    // it.
    if (group->isAncestorOf(focusWidget())) setFocus();
    // takeAt() only detaches an item, so both the widget and its layout item are deleted here.
    // Spacers have no widget, and deleting null does nothing. The loop ends when takeAt(0) returns
    // null for the empty layout.
    while (QLayoutItem* item = row->takeAt(0)) {
      delete item->widget();
      delete item;
    }
    // Without tracks the divider goes too, as it is part of the group.
    if (count < 1) {
      group->hide();
      return;
    }
    addDivider(row);
    // Track numbers start at 1: a count of 2 gives "AT 1" and "AT 2", which send audioTrack(1) and
    // audioTrack(2).
    for (int k = 1; k <= count; ++k) {
      auto* button = plainButton(kMicOutlineGlyph, QStringLiteral("AT %1").arg(k),
                                 [this, k] { send(cmd::audioTrack(k)); });
      // plainButton() made it a child of m_row. Under the group it is covered by the focus check
      // above and by hiding the group.
      button->setParent(group);
      row->addWidget(button);
    }
    // Undoes the hide() of an earlier count below 1.
    group->show();
  });
  return group;
}

// Translates one id from the settings into widgets at the end of the row, so the order of calls is
// the order on screen. An id that matches no branch adds nothing.
void TabletBottomBar::addButton(const QString& id) {
  QHBoxLayout* row = m_rowLayout;
  if (id == QLatin1String("home")) {
    row->addWidget(plainButton(
        icons::kHome, QStringLiteral("Home"),
        [this] {
          if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
        },
        true));
  } else if (id == QLatin1String("tv")) {
    ControlButton* tv = plainButton(
        kTvGlyph, QStringLiteral("TV Mode"),
        [this] {
          // Pressing the button while the TV page is on show does nothing.
          if (m_tablet && !m_tablet->isShowing(PageId::TvMode))
            m_tablet->setSelectedMenuIndex(PageId::TvMode);
        },
        true);
    if (m_tablet) {
      // Follows the page index itself, so the button's look is also right when another part of the
      // app changes the page.
      m_tablet->selectedMenuIndex.observe(
          tv, [tv](int page) { tv->setInactive(pageIdOf(page) == PageId::TvMode); });
    }
    row->addWidget(tv);
  } else if (id == QLatin1String("osd")) {
    row->addWidget(
        plainButton(glyphs::kVideocam, QStringLiteral("OSD"), [this] { send(cmd::onScreenControls()); }));
  } else if (id == QLatin1String("stop")) {
    row->addWidget(plainButton(icons::kStop, QStringLiteral("Stop"), [this] { send(cmd::stop()); }));
  } else if (id == QLatin1String("replay")) {
    // The pair of commands goes through DelayedCommandPair instead of send(), and the lambda
    // captures nothing, so it does not depend on this bar.
    row->addWidget(plainButton(kReplayGlyph, QStringLiteral("Replay"),
                               [] { DelayedCommandPair::start(cmd::stop(), cmd::play()); }));
  } else if (id == QLatin1String("list")) {
    row->addWidget(
        plainButton(kPlaylistPlayGlyph, QStringLiteral("List"), [this] { send(cmd::onScreenPlaylist()); }));
  } else if (id == QLatin1String("sing")) {
    // Uses the value that build() recorded, so the row agrees with the record later changes are
    // compared against. Returning here leaves out the divider as well.
    if (!m_builtWithSing) return;
    addDivider(row);
    ControlButton* sing = plainButton(glyphs::kMic, QStringLiteral("Sing"), [this] { send(cmd::sing()); });
    sing->setPicture(assetPicture(QStringLiteral("sing")), true);
    row->addWidget(sing);
  } else if (id == QLatin1String("vol_minus")) {
    row->addWidget(
        plainButton(glyphs::kVolumeDown, QStringLiteral("Vol -"), [this] { send(cmd::volumeDown()); }));
  } else if (id == QLatin1String("prev")) {
    row->addWidget(
        plainButton(icons::kSkipPrevious, QStringLiteral("Prev"), [this] { send(cmd::previous()); }));
  } else if (id == QLatin1String("fb")) {
    row->addWidget(
        plainButton(glyphs::kFastRewind, QStringLiteral("- RW"), [this] { send(cmd::fastBackward()); }));
  } else if (id == QLatin1String("tempo_ctrl") || id == QLatin1String("key_ctrl")) {
    const bool tempo = id == QLatin1String("tempo_ctrl");
    QWidget* stepper = stepControl(tempo ? EqualizerLevel::Tempo : EqualizerLevel::Key);
    stepper->setObjectName(tempo ? "bottomBarTempo" : "bottomBarKey");
    // Gives 80 - 10 = 70, which fits into the 72 that the row's margins of 4 above and below leave
    // of the bar's height.
    stepper->setFixedHeight(kHeight - 10);
    row->addWidget(stepper, 0, Qt::AlignVCenter);
  } else if (id == QLatin1String("play_pause")) {
    row->addSpacing(4);
    row->addWidget(playPauseButton(), 0, Qt::AlignVCenter);
    row->addSpacing(4);
  } else if (id == QLatin1String("ff")) {
    row->addWidget(
        plainButton(glyphs::kFastForward, QStringLiteral("+ FF"), [this] { send(cmd::fastForward()); }));
  } else if (id == QLatin1String("next")) {
    row->addWidget(plainButton(icons::kSkipNext, QStringLiteral("Next"), [this] { send(cmd::next()); }));
  } else if (id == QLatin1String("vol_plus")) {
    row->addWidget(plainButton(icons::kVolumeUp, QStringLiteral("Vol +"), [this] { send(cmd::volumeUp()); }));
  } else if (id == QLatin1String("achl")) {
    // The divider belongs to L: if the settings hide L, S and R appear without one.
    addDivider(row);
    row->addWidget(
        plainButton(glyphs::kSpatialAudioOff, QStringLiteral("L"), [this] { send(cmd::channelLeft()); }));
  } else if (id == QLatin1String("achs")) {
    row->addWidget(
        plainButton(glyphs::kSurroundSound, QStringLiteral("S"), [this] { send(cmd::channelStereo()); }));
  } else if (id == QLatin1String("achr")) {
    row->addWidget(
        plainButton(glyphs::kSpatialAudio, QStringLiteral("R"), [this] { send(cmd::channelRight()); }));
  } else if (id == QLatin1String("audio_tracks")) {
    // Added even when there are no tracks yet, so that its observer can show it later.
    row->addWidget(audioTrackGroup());
  }
}

}  // namespace korvane
