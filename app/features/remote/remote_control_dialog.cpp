#include "features/remote/remote_control_dialog.h"

#include "core/commands/link_commands.h"
#include "core/commands/playback_commands.h"
#include "core/constants/maker.h"
#include "core/helpers/icons.h"
#include "core/helpers/overlay.h"
#include "core/helpers/registry.h"
#include "data/my_storage_controller.h"
#include "data/server_data_controller.h"
#include "features/equalizer/equalizer_controller.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/control_looks.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/asset_picture.h"
#include "shared/widgets/confirm_poweroff.h"
#include "shared/widgets/control_button.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/glass_panel/glass_icon_button.h"
#include "shared/widgets/glyphs.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/progress_ring.h"
#include "shared/widgets/step_control.h"
#include "shell/tabletmain_controller.h"

#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace korvane {

Q_LOGGING_CATEGORY(lcPanel, "korvane.remote.panel")

namespace {

constexpr char16_t kRemoteGlyph = 0xe8c7;
constexpr char16_t kPowerGlyph = 0xe8ac;
constexpr char16_t kVolumeOffGlyph = 0xe04f;
constexpr char16_t kQrGlyph = 0xe00a;
constexpr char16_t kRatioGlyph = 0xe85b;
constexpr char16_t kOsdGlyph = 0xe048;
constexpr char16_t kDiceGlyph = 0xeb40;

constexpr int kMaxWidth = 450;
constexpr int kTracksPerRow = 4;
constexpr int kScrollBarWidth = 6;
const QColor kDim = theme::colour(theme::kDimWhite);

// Equal digit widths keep the clock from changing its width with each second that passes. The size
// is in pixels, to match the pixel sizes of the widgets around it.
QFont monoFont(int px, bool bold = true) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

QLabel* smallCaps(const QString& text, int px, const QColor& colour, QWidget* parent, qreal spacing = 1.2) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setPixelSize(px);
  f.setBold(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  label->setFont(f);
  label->setStyleSheet(theme::css::label(colour));
  return label;
}

// The row does not centre anything by itself: the caller adds a stretch at both ends when it wants
// that. It also comes without a parent, so the caller has to install it on a widget or add it to
// another layout.
QHBoxLayout* centredRow(int spacing) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(spacing);
  return row;
}

}  // namespace

RemoteControlDialog::RemoteControlDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("remoteControlDialog");
  setWindowTitle("Remote Control");
  setAccessibleName(QStringLiteral("REMOTE CONTROL"));
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_TranslucentBackground);
  Registry& r = Registry::instance();
  m_data = r.find<ServerDataController>();
  m_storage = r.find<MyStorageController>();
  m_tablet = r.find<TabletMainController>();
  m_link = r.find<WebsocketController>();
  m_equalizer = r.find<EqualizerController>();
  m_accent = theme::accentColour();
  build();
}

// Every call makes a new panel, so the screen size, accent colour and controllers are those found
// at the moment of opening.
void RemoteControlDialog::showPanel() {
  Overlay::instance().openDialog(new RemoteControlDialog, Overlay::Dismiss::OnTapOutside);
}

QString RemoteControlDialog::printDuration(double seconds) {
  // A value the player should never send (negative, not a number) reads as the start.
  const qint64 whole =
      std::isfinite(seconds) && seconds > 0 ? qint64(std::trunc(std::min(seconds, 1e12))) : 0;
  const qint64 h = whole / 3600;
  const qint64 m = (whole % 3600) / 60;
  const qint64 s = whole % 60;
  auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  if (h > 0) return two(h) + ':' + two(m) + ':' + two(s);
  return two(m) + ':' + two(s);
}

// The panel's playback buttons all send through here. With no link the command is logged and
// dropped; nothing is queued for later.
void RemoteControlDialog::send(const QString& command) {
  if (m_link) {
    m_link->sendCommandToPlayer(command);
  } else {
    qCWarning(lcPanel) << "No link: command dropped";
  }
}

void RemoteControlDialog::sendEQvalue() {
  if (m_equalizer) send(m_equalizer->seteqCommand());
}

void RemoteControlDialog::build() {
  // Sized from the window it opens over, never the screen: a window smaller than the screen would
  // otherwise leave the panel hanging out of it.
  const QWidget* window = parentWidget() ? parentWidget()->window() : Overlay::instance().dialogWindow();
  const QSize windowSize = window ? window->size() : QSize(kMaxWidth, 800);
  m_referenceWidth = windowSize.width() > 600 ? kMaxWidth : int(windowSize.width() * 0.95);
  const int panelWidth = std::max(
      1, std::min({kMaxWidth, int(windowSize.width() * 0.95), windowSize.width() - 2 * Overlay::kWindowMargin}));
  setFixedWidth(panelWidth);
  // Narrow panels keep less margin; the rows shrink or wrap to the width inside (frame, scroll bar).
  m_bodyMargin = panelWidth < kMaxWidth ? 8 : 16;
  m_innerWidth = panelWidth - 2 - 2 * m_bodyMargin - kScrollBarWidth;
  setMaximumHeight(int(windowSize.height() * 0.92));

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(1, 1, 1, 1);
  root->setSpacing(0);
  root->addWidget(_buildHeader());

  auto* body = new QWidget;
  body->setObjectName("remotePanelBody");
  body->setAttribute(Qt::WA_TranslucentBackground);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(m_bodyMargin, 10, m_bodyMargin, 14);
  column->setSpacing(16);
  column->addWidget(_buildTopNavSection());
  column->addWidget(_buildMainPlaybackCircle());
  column->addWidget(_buildLCDInfoDisplay());
  column->addWidget(_buildVolumeSection());
  column->addWidget(_buildPlaybackControlRow());
  column->addWidget(_buildFunctionGrid());
  column->addWidget(_buildAudioTrackSection());
  auto* footer = smallCaps(QString::fromLatin1(kMakerAddress), 10, kDim, body, 0.8);
  footer->setObjectName(QStringLiteral("makerAddress"));
  footer->setAlignment(Qt::AlignCenter);
  column->addWidget(footer);

  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("remotePanelScroll");
  scroll->setWidget(body);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setStyleSheet(theme::css::scrollArea({Qt::Vertical, kScrollBarWidth, QStringLiteral("4px 1px"), 3, 30}));
  scroll->viewport()->setAutoFillBackground(false);
  root->addWidget(scroll, 1);

  const int wanted = body->sizeHint().height() + 64;
  resize(panelWidth, std::min(wanted, maximumHeight()));

  // The feature map is replaced whole; the dispatcher raises the server data's rebuild signal after it.
  refreshFeatureMap();
  if (m_data) connect(m_data, &Controller::rebuildRequested, this, &RemoteControlDialog::refreshFeatureMap);
}

void RemoteControlDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, theme::colour(theme::kPanelFillTop));
  fill.setColorAt(1, theme::colour(theme::kPanelFillBottom));
  painter.setBrush(fill);
  painter.setPen(QPen(theme::tint(m_accent, 0.55), 1));
  painter.drawRoundedRect(box, theme::kRadiusCard, theme::kRadiusCard);
}

QWidget* RemoteControlDialog::_buildHeader() {
  auto* header = new QWidget;
  header->setObjectName("remotePanelHeader");
  auto* row = new QHBoxLayout(header);
  row->setContentsMargins(18, 12, 12, 10);
  row->setSpacing(10);
  row->addWidget(new IconGlyph(kRemoteGlyph, m_accent, 22, header));
  auto* title = smallCaps(QStringLiteral("REMOTE CONTROL"), 14, theme::colour(theme::kText), header, 2.0);
  row->addWidget(title);
  row->addStretch(1);
  auto* close = new GlassIconButton(
      icons::kClose, theme::colour(theme::kText), [this] { reject(); }, QStringLiteral("Close"), header);
  close->setObjectName("remotePanelClose");
  row->addWidget(close);
  return header;
}

QWidget* RemoteControlDialog::_buildHardwareSmallBtn(char16_t glyph, const QString& label,
                                                     const QColor& colour, std::function<void()> onPressed) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(5);
  auto* button =
      new ControlButton(glyph, {}, theme::looks::panelNavButton(colour), std::move(onPressed), box);
  button->setSpokenName(label);
  button->setObjectName(QStringLiteral("panelButton_") + label);
  column->addWidget(button, 0, Qt::AlignHCenter);
  auto* caption = smallCaps(label, 9, theme::tint(colour, 0.85), box);
  caption->setAlignment(Qt::AlignCenter);
  column->addWidget(caption);
  return box;
}

QWidget* RemoteControlDialog::_buildTopNavSection() {
  auto* section = new QWidget;
  auto* row = centredRow(0);
  section->setLayout(row);
  row->addStretch(1);
  row->addWidget(_buildHardwareSmallBtn(icons::kHome, QStringLiteral("HOME"), m_accent, [this] {
    if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
    accept();
  }));
  row->addStretch(1);
  row->addWidget(
      _buildHardwareSmallBtn(kPowerGlyph, QStringLiteral("POWER"), theme::colour(theme::kRedAccent), [this] {
        const QString key = m_storage ? m_storage->settings().adminKey : QString();
        confirmPoerOff(this, [link = QPointer<WebsocketController>(m_link), key] {
          if (link) link->sendCommandToPlayer(cmd::powerOff(key));
        });
      }));
  row->addStretch(1);
  row->addWidget(
      _buildHardwareSmallBtn(icons::kLogout, QStringLiteral("LOGOUT"), theme::colour(theme::kSilver), [this] {
        if (m_link) m_link->wsLogout();
        accept();
      }));
  row->addStretch(1);
  return section;
}

QWidget* RemoteControlDialog::_buildPlayPauseCenter(int diameter) {
  auto* button = new ControlButton(icons::kPlayArrow, {}, theme::looks::panelPlayPause(diameter, m_accent),
                                   [this] { send(cmd::play()); });
  button->setObjectName("panelPlayPause");
  button->setSpokenName(QStringLiteral("Play"));
  if (m_data) {
    m_data->playState.observe(button, [button](PlayState state) {
      const bool stopped = state == PlayState::Pause || state == PlayState::Stop;
      button->setGlyph(stopped ? icons::kPlayArrow : icons::kPause);
      button->setSpokenName(stopped ? QStringLiteral("Play") : QStringLiteral("Pause"));
    });
  }
  return button;
}

QWidget* RemoteControlDialog::_buildMainPlaybackCircle() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  const qreal radius = 0.22 * m_referenceWidth;
  auto* ring = new ProgressRing(radius, 10, m_accent, section);
  ring->setObjectName("panelProgressRing");
  ring->setTrackColour(theme::colour(theme::kTrack));
  ring->setCentre(_buildPlayPauseCenter(int(std::lround(1.5 * radius))));
  column->addWidget(ring, 0, Qt::AlignHCenter);

  auto* time = new QLabel(section);
  time->setObjectName("timeText");
  time->setFont(monoFont(17));
  time->setAlignment(Qt::AlignCenter);
  time->setStyleSheet(theme::css::text({m_accent}) + QStringLiteral(" ") +
                      theme::css::box(theme::colour(theme::kBlack), theme::tint(m_accent, 0.25), 10) +
                      QStringLiteral(" padding: 6px 16px;"));
  column->addWidget(time, 0, Qt::AlignHCenter);

  if (m_data) {
    auto redraw = [this, ring, time] {
      const double pos = m_data->position();
      const double dur = m_data->duration();
      ring->setValue(dur > 0 ? pos / dur : 0.0);
      time->setText(printDuration(pos) + QStringLiteral(" / ") + printDuration(dur));
      time->setAccessibleName(time->text());
    };
    m_data->position.observe(time, [redraw](double) { redraw(); });
    m_data->duration.onChange(time, [redraw](double) { redraw(); });
  }
  return section;
}

QLabel* RemoteControlDialog::lcdValue(const QString& objectName) {
  auto* value = new QLabel;
  value->setObjectName(objectName);
  value->setFont(monoFont(14));
  value->setStyleSheet(theme::css::label(m_accent));
  return value;
}

// From here on the box owns the value label and deletes it along with itself, so a label must not
// be passed in twice.
QWidget* RemoteControlDialog::_buildLCDLabel(const QString& title, QLabel* value) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  column->addWidget(smallCaps(title, 8, kDim, box));
  value->setParent(box);
  column->addWidget(value);
  return box;
}

QWidget* RemoteControlDialog::_buildLCDInfoDisplay() {
  auto* lcd = new QFrame;
  lcd->setObjectName("lcdDisplay");
  lcd->setStyleSheet(theme::css::frame(QStringLiteral("QFrame#lcdDisplay"), theme::colour(theme::kLcdFill),
                                       theme::tint(m_accent, 0.30), 14));
  auto* glow = new QGraphicsDropShadowEffect(lcd);
  glow->setBlurRadius(22);
  glow->setOffset(0, 0);
  glow->setColor(theme::tint(m_accent, 0.28));
  lcd->setGraphicsEffect(glow);

  auto* column = new QVBoxLayout(lcd);
  column->setContentsMargins(16, 12, 16, 12);
  column->setSpacing(10);
  auto divider = [lcd] {
    auto* line = new QFrame(lcd);
    line->setFixedHeight(1);
    line->setStyleSheet(theme::css::fill(theme::white(18)));
    return line;
  };
  auto line = [](QWidget* left, QWidget* right, QWidget* separator) {
    auto* row = centredRow(12);
    row->addWidget(left, 1);
    if (separator) row->addWidget(separator);
    row->addWidget(right, 1);
    return row;
  };

  // The player names its repeat and channel modes itself: shown as plain text on one line, cut with an
  // ellipsis, so that a long name keeps the other values in the panel.
  auto playerText = [this](const char* objectName) {
    auto* value = new ElidedLabel(1);
    value->setObjectName(QLatin1String(objectName));
    value->setFont(monoFont(14));
    value->setStyleSheet(theme::css::label(m_accent));
    return value;
  };
  ElidedLabel* repeat = playerText("repeatValue");
  QLabel* ratio = lcdValue("ratioValue");
  auto* thin = new QFrame(lcd);
  thin->setFixedSize(1, 26);
  thin->setStyleSheet(theme::css::fill(theme::white(24)));
  column->addLayout(line(_buildLCDLabel(QStringLiteral("REPEAT MODE"), repeat),
                         _buildLCDLabel(QStringLiteral("SCREEN RATIO"), ratio), thin));
  column->addWidget(divider());
  QLabel* track = lcdValue("trackValue");
  ElidedLabel* channel = playerText("channelValue");
  column->addLayout(line(_buildLCDLabel(QStringLiteral("AUDIO TRACK"), track),
                         _buildLCDLabel(QStringLiteral("CHANNEL"), channel), nullptr));

  m_randomLine = new QWidget(lcd);
  auto* randomColumn = new QVBoxLayout(m_randomLine);
  randomColumn->setContentsMargins(0, 0, 0, 0);
  randomColumn->setSpacing(10);
  randomColumn->addWidget(divider());
  auto* randomRow = centredRow(12);
  QLabel* order = lcdValue("randomValue");
  randomRow->addWidget(_buildLCDLabel(QStringLiteral("PLAYBACK ORDER"), order), 1);
  auto* randomSwitch = new ControlButton(
      kDiceGlyph, QStringLiteral("RANDOM"), theme::looks::panelRandomSwitch(m_accent),
      [this] {
        send(cmd::toggleRandomMode());
        // Shown at once; the player's next queue message confirms it.
        if (m_data) m_data->setRandomMode(!m_shownRandomMode);
      },
      m_randomLine);
  randomSwitch->setObjectName("randomSwitch");
  randomRow->addWidget(randomSwitch);
  randomColumn->addLayout(randomRow);
  column->addWidget(m_randomLine);

  if (m_data) {
    m_data->repeatMode.observe(repeat,
                               [repeat](const QString& mode) { repeat->setFullText(mode.toUpper()); });
    m_data->isOriginalRatio.observe(ratio, [ratio](bool original) {
      ratio->setText(original ? QStringLiteral("ORIGINAL") : QStringLiteral("EXTRACT"));
    });
    m_data->audioTrack.observe(track, [track](int k) { track->setText(QStringLiteral("TRACK %1").arg(k)); });
    m_data->audioChannel.observe(channel,
                                 [channel](const QString& ch) { channel->setFullText(ch.toUpper()); });
    m_data->playlist.observe(order, [this, order, randomSwitch](const Playlist& playlist) {
      m_shownRandomMode = playlist.randomMode;
      order->setText(playlist.randomMode ? QStringLiteral("RANDOM MODE ON")
                                         : QStringLiteral("RANDOM MODE OFF"));
      order->setStyleSheet(theme::css::label(playlist.randomMode ? m_accent : theme::colour(theme::kGrey)));
      randomSwitch->setLit(playlist.randomMode);
    });
  }
  return lcd;
}

QWidget* RemoteControlDialog::_buildVolumeSection() {
  auto* section = new QWidget;
  auto* row = centredRow(22);
  section->setLayout(row);
  const ControlButton::Look side = theme::looks::panelVolumeStep();
  auto* down = new ControlButton(
      glyphs::kVolumeDown, {}, side, [this] { send(cmd::volumeDown()); }, section);
  down->setSpokenName(QStringLiteral("Volume down"));
  auto* up = new ControlButton(
      icons::kVolumeUp, {}, side, [this] { send(cmd::volumeUp()); }, section);
  up->setSpokenName(QStringLiteral("Volume up"));

  auto* ring = new ProgressRing(40, 4, m_accent, section);
  ring->setObjectName("volumeRing");
  ring->setTrackColour(theme::colour(theme::kTrack));
  auto* dial =
      new ControlButton(icons::kVolumeUp, {}, theme::looks::panelVolumeDial(), [this] { send(cmd::mute()); });
  dial->setObjectName("volumeDial");
  dial->setAccessibleDescription(QStringLiteral("Mute"));
  dial->setToolTip(QStringLiteral("Mute"));
  ring->setCentre(dial);

  row->addStretch(1);
  row->addWidget(down);
  row->addWidget(ring);
  row->addWidget(up);
  row->addStretch(1);
  setTabOrder(down, dial);
  setTabOrder(dial, up);

  if (m_data) {
    auto redraw = [this, ring, dial] {
      const bool muted = m_data->isMute();
      const int volume = m_data->volumePercent();
      const QColor colour = muted ? theme::colour(theme::kRedAccent) : m_accent;
      ring->setColour(colour);
      ring->setValue(volume / 100.0);
      ControlButton::Look look = dial->look();
      look.iconColour = muted ? colour : kDim;
      look.textColour = colour;
      dial->setLook(look);
      dial->setGlyph(muted ? kVolumeOffGlyph : icons::kVolumeUp);
      dial->setLabel(muted ? QStringLiteral("MUTE") : QStringLiteral("%1%").arg(volume));
    };
    m_data->volumePercent.observe(dial, [redraw](int) { redraw(); });
    m_data->isMute.onChange(dial, [redraw](bool) { redraw(); });
  }
  return section;
}

ControlButton* RemoteControlDialog::_buildRoundBtn(char16_t glyph, const QString& name,
                                                   const QString& command) {
  auto* button =
      new ControlButton(glyph, {}, theme::looks::panelTransport(), [this, command] { send(command); });
  button->setSpokenName(name);
  return button;
}

ControlButton* RemoteControlDialog::_buildStopBtn() {
  auto* button =
      new ControlButton(icons::kStop, {}, theme::looks::panelStop(), [this] { send(cmd::stop()); });
  button->setSpokenName(QStringLiteral("Stop"));
  return button;
}

QWidget* RemoteControlDialog::_buildPlaybackControlRow() {
  auto* section = new QWidget;
  auto* row = centredRow(0);
  section->setLayout(row);
  // Braced initialisers are evaluated from left to right, so the buttons are created, and reached
  // by Tab, in the order in which they appear.
  const QList<QWidget*> buttons{
      _buildRoundBtn(icons::kSkipPrevious, QStringLiteral("Previous"), cmd::previous()),
      _buildRoundBtn(glyphs::kFastRewind, QStringLiteral("Rewind"), cmd::fastBackward()),
      _buildStopBtn(),
      _buildRoundBtn(glyphs::kFastForward, QStringLiteral("Fast forward"), cmd::fastForward()),
      _buildRoundBtn(icons::kSkipNext, QStringLiteral("Next"), cmd::next()),
  };
  row->addStretch(1);
  // One stretch before the first button and one after each make six equal gaps around the five
  // buttons, whatever the panel's width.
  for (QWidget* b : buttons) {
    b->setParent(section);
    row->addWidget(b);
    row->addStretch(1);
  }
  return section;
}

ControlButton* RemoteControlDialog::_buildGlassTile(char16_t glyph, const QString& label,
                                                    const QString& command) {
  ControlButton::Look look = theme::looks::panelTile(m_accent);
  look.size.setWidth(std::min(look.size.width(), (m_innerWidth - 2 * 8) / 3));
  return new ControlButton(glyph, label, look, [this, command] { send(command); });
}

ControlButton* RemoteControlDialog::_buildChannelBtn(char16_t glyph, const QString& label, const QString& lit,
                                                     const QString& command) {
  auto* chip = new ControlButton(glyph, label, theme::looks::panelChannelChip(m_accent, label.size() > 1),
                                 [this, command] { send(command); });
  chip->setObjectName(QStringLiteral("channelChip_") + label);
  if (m_data) {
    m_data->audioChannel.observe(chip, [chip, lit](const QString& channel) { chip->setLit(channel == lit); });
  }
  return chip;
}

QWidget* RemoteControlDialog::_buildFunctionGrid() {
  auto* section = new QWidget;
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  auto* tiles = centredRow(12);
  tiles->addStretch(1);
  // Three tiles 90 wide with 12 between them, narrower when the panel is.
  if ((m_innerWidth - 2 * 8) / 3 < 90) tiles->setSpacing(8);
  for (auto* tile : {_buildGlassTile(kQrGlyph, QStringLiteral("TV QR"), cmd::toggleQr()),
                     _buildGlassTile(kRatioGlyph, QStringLiteral("RATIO"), cmd::videoRatio()),
                     _buildGlassTile(kOsdGlyph, QStringLiteral("OSD"), cmd::onScreenControls())}) {
    tile->setParent(section);
    tiles->addWidget(tile);
  }
  tiles->addStretch(1);
  column->addLayout(tiles);
  auto* chips = centredRow(8);
  chips->addStretch(1);
  for (auto* chip : {_buildChannelBtn(glyphs::kSpatialAudioOff, QStringLiteral("L"), QStringLiteral("L"),
                                      cmd::channelLeft()),
                     _buildChannelBtn(glyphs::kSurroundSound, QStringLiteral("STEREO"), QStringLiteral("S"),
                                      cmd::channelStereo()),
                     _buildChannelBtn(glyphs::kSpatialAudio, QStringLiteral("R"), QStringLiteral("R"),
                                      cmd::channelRight())}) {
    chip->setParent(section);
    chips->addWidget(chip);
  }
  chips->addStretch(1);
  column->addLayout(chips);
  return section;
}

void RemoteControlDialog::_buildTrackChips(int count) {
  // A chip that holds the focus hands it to the panel before the chips are made anew.
  for (ControlButton* chip : m_chips) {
    if (chip->hasFocus()) setFocus();
  }
  qDeleteAll(m_chips);
  m_chips.clear();
  // The rows are layouts (their own layout items); the chips in them are gone already.
  while (QLayoutItem* item = m_trackRows->takeAt(0)) delete item;
  const ControlButton::Look look = theme::looks::panelTrackChip(m_accent);
  // Four to a row, fewer when the panel is narrow.
  const int perRow = std::clamp((m_innerWidth + 8) / (look.size.width() + 8), 1, kTracksPerRow);
  QHBoxLayout* row = nullptr;
  for (int k = 1; k <= count; ++k) {
    if ((k - 1) % perRow == 0) {
      if (row) row->addStretch(1);
      row = centredRow(8);
      row->addStretch(1);
      m_trackRows->addLayout(row);
    }
    auto* chip = new ControlButton(
        0, QStringLiteral("Track %1").arg(k), look, [this, k] { send(cmd::audioTrack(k)); }, m_trackChips);
    chip->setObjectName(QStringLiteral("trackChip%1").arg(k));
    row->addWidget(chip);
    m_chips.append(chip);
  }
  if (row) row->addStretch(1);
  m_trackChips->setVisible(count > 0);
  // Made after the steppers, the chips still come between the sing button and the steppers for Tab.
  QWidget* before = m_singBox;
  for (ControlButton* chip : m_chips) {
    setTabOrder(before, chip);
    before = chip;
  }
  if (m_tempoStepper) setTabOrder(before, m_tempoStepper->minusButton());
  const int current = m_data ? m_data->audioTrack() : 1;
  for (int i = 0; i < m_chips.size(); ++i) m_chips[i]->setLit(i + 1 == current);
}

QWidget* RemoteControlDialog::_buildAudioTrackSection() {
  auto* section = new QWidget;
  section->setObjectName("audioSection");
  auto* column = new QVBoxLayout(section);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);

  auto* sing = new ControlButton(
      glyphs::kMic, {}, theme::looks::panelSing(m_accent), [this] { send(cmd::sing()); }, section);
  sing->setPicture(assetPicture(QStringLiteral("sing")), false);
  sing->setObjectName("singButton");
  sing->setSpokenName(QStringLiteral("Sing"));
  m_singBox = sing;
  column->addWidget(sing, 0, Qt::AlignHCenter);

  m_trackChips = new QWidget(section);
  m_trackChips->setObjectName("trackChips");
  m_trackRows = new QVBoxLayout(m_trackChips);
  m_trackRows->setContentsMargins(0, 0, 0, 0);
  m_trackRows->setSpacing(8);
  column->addWidget(m_trackChips);
  column->addWidget(_buildBottomControlPanel());

  if (m_data) {
    m_data->audioTracks.observe(m_trackChips, [this](int count) { _buildTrackChips(std::max(0, count)); });
    m_data->audioTrack.onChange(m_trackChips, [this](int current) {
      for (int i = 0; i < m_chips.size(); ++i) m_chips[i]->setLit(i + 1 == current);
    });
  }
  return section;
}

QWidget* RemoteControlDialog::_buildBottomControlPanel() {
  auto* section = new QWidget;
  auto* row = centredRow(12);
  section->setLayout(row);
  const int stepperWidth = (m_innerWidth - 12) / 2;
  auto* tempo = _buildStepControl(EqualizerLevel::Tempo, QStringLiteral("TEMPO & PITCH"),
                                  theme::colour(theme::kTeal), stepperWidth, section);
  tempo->setObjectName("tempoStepper");
  m_tempoStepper = tempo;
  auto* key = _buildStepControl(EqualizerLevel::Key, QStringLiteral("KEY CONTROL"),
                                theme::colour(theme::kAmber), stepperWidth, section);
  key->setObjectName("keyStepper");
  row->addWidget(tempo);
  row->addWidget(key);
  return section;
}

StepControl* RemoteControlDialog::_buildStepControl(EqualizerLevel which, const QString& caption,
                                                    const QColor& colour, int width, QWidget* parent) {
  auto* stepper = new StepControl(caption, colour, width, parent);
  // Every step changes the shared model (the bar and the equalizer page follow) and sends it whole.
  if (m_equalizer) m_equalizer->bindStepper(stepper, which, [this] { sendEQvalue(); });
  return stepper;
}

void RemoteControlDialog::refreshFeatureMap() {
  // Without server data a temporary Json stands in; binding it to a const reference keeps it alive
  // until the function ends.
  const Json& gas = m_data ? m_data->gas : Json();
  // The two parts follow different tests: the mere presence of the key shows the sing button,
  // whatever its value, while the random line depends on what isGranted() answers.
  const bool hasAr = gas.is_object() && gas.contains("ar");
  const bool granted = m_data && m_data->isGranted("ar");
  // isVisible() would be false for every child until the dialog is on screen, and this first runs
  // during construction. isVisibleTo() tells whether the widget would show along with the dialog,
  // so setVisible() is called only on a real change.
  if (m_singBox->isVisibleTo(this) != hasAr) m_singBox->setVisible(hasAr);
  if (m_randomLine->isVisibleTo(this) != granted) m_randomLine->setVisible(granted);
}

}  // namespace korvane
