/*
 * Shows the page header in two prebuilt arrangements, a wide one and a stacked mobile one, held in
 * a stack where the window's width picks the visible one. A change to a followed source value or
 * the accent colour calls refresh, which updates both arrangements. A timer, running only while
 * the header is shown, calls tick, which sets clock and date and then refreshes too. Button clicks
 * go out through the source's functions. Behind the child widgets, paintEvent places a cached
 * image of box and watermark.
 */
#include "shared/widgets/hud_global_header.h"

#include "shared/widgets/fit_label.h"

#include "core/helpers/icons.h"
#include "core/helpers/responsive.h"
#include "core/helpers/timings.h"
#include "data/models/server_item.h"
#include "data/models/settings.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/confirm_poweroff.h"
#include "shared/widgets/glyphs.h"
#include "shared/widgets/header_action_button.h"
#include "shared/widgets/hud/image_bands.h"
#include "shared/widgets/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace korvane {

namespace {
constexpr char16_t kMenuOpen = 0xe9bd;
constexpr char16_t kPower = 0xe8ac;
constexpr char16_t kRemote = 0xe8c7;

// Style sheets are re-applied only when they change: the header refreshes every second.
void restyle(QWidget* w, const QString& css) {
  if (w->styleSheet() != css) w->setStyleSheet(css);
}

// Pads with a zero: 7 gives 07, while 12 stays as it is.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The subtitle shows the player's name: every header text is shown literally.
QLabel* label(const QString& name, QWidget* parent) {
  QLabel* l = plainTextLabel({}, parent);
  l->setObjectName(name);
  return l;
}
}  // namespace

// The suffix is empty in 24-hour form, which tick takes as the sign to hide its label. Otherwise
// it brings its own leading space, as the time row has no spacing.
HudGlobalHeader::ClockText HudGlobalHeader::clockText(const QTime& t, bool is24Hour) {
  if (is24Hour) return {two(t.hour()) + ":" + two(t.minute()), {}};
  // Hours 0 and 12 both show as 12: 00:05 becomes 12:05 AM, and 13:05 becomes 01:05 PM.
  const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
  return {two(h) + ":" + two(t.minute()), t.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM")};
}

// Takes QDate's numbering, 1 for Monday to 7 for Sunday; an invalid date has day 0 and so gets an
// empty name.
QString HudGlobalHeader::_getWeekday(int n) {
  static const char* names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  return n >= 1 && n <= 7 ? QString::fromLatin1(names[n - 1]) : QString();
}

QString HudGlobalHeader::_getMonth(int n) {
  static const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return n >= 1 && n <= 12 ? QString::fromLatin1(names[n - 1]) : QString();
}

// Uses the English names whatever the system's locale, with the day of the month unpadded; tick
// turns the result into capitals.
QString HudGlobalHeader::dateText(const QDate& d) {
  return _getWeekday(d.dayOfWeek()) + ", " + _getMonth(d.month()) + " " + QString::number(d.day());
}

// The subtitle when the source has no subtitleFor; without a current server the name is empty and
// only the brackets remain.
QString HudGlobalHeader::playerSubtitle(const QString& serverName) { return "[" + serverName + "]"; }

QString HudGlobalHeader::watermarkFor(const QString& pageTitle, bool upper) {
  return upper ? pageTitle.toUpper() : pageTitle;
}

HudGlobalHeader::HudGlobalHeader(HudHeaderSource source, QWidget* parent)
    : QWidget(parent), m_source(std::move(source)), m_clock(new QTimer(this)) {
  setObjectName("hudGlobalHeader");
  setAttribute(Qt::WA_TranslucentBackground);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(24, 16, 24, 16);
  m_stack = new QStackedLayout;
  outer->addLayout(m_stack);
  // Both arrangements must exist before refresh or tick can run, because these write to the
  // widgets of both.
  _buildTabletLayout();
  _buildMobileLayout();
  using theme::css::rule;
  using theme::css::text;
  const QColor white = theme::colour(theme::kWhite);
  // Holds only the fixed looks: the time's pixel size and the date's style depend on width class
  // or accent colour and are set in refresh.
  setStyleSheet(rule("#headerTitle", text({white, theme::kTypeHeaderTitle, 700, 0.5})) +
                rule("#headerSubtitle", text({theme::white(150), theme::kTypeHeaderSubtitle})) +
                rule("#headerTime", text({white, 0, 300})) +
                rule("#headerSuffix", text({theme::white(180), theme::kTypeClockSuffix, 500})));

  // The changed value itself is ignored: refresh reads everything anew, so it does not matter
  // which one changed.
  const auto follow = [this](const auto& value) { value.onChange(this, [this](const auto&) { refresh(); }); };
  follow(m_source.settings);
  follow(m_source.isConnected);
  follow(m_source.currentServer);
  follow(m_source.selectedMenuIndex);
  follow(m_source.pageTitle);
  follow(m_source.isDrawerCollapsed);
  follow(m_source.isPlaylistOpen);
  theme::accent().onChange(this, [this](const QColor&) { refresh(); });
  m_clock->setInterval(Timings::current().clockTickMs);
  connect(m_clock, &QTimer::timeout, this, &HudGlobalHeader::tick);
  // Fills the header once for its first showing; the timer is not started here but in showEvent.
  chooseArrangement();
  tick();
}

Settings HudGlobalHeader::settings() const { return m_source.settings.get(); }

// Creates the buttons and labels that both arrangements have and leaves placing them to the
// caller. The object names are the same in both, so one style sheet serves them.
void HudGlobalHeader::makeButtons(Arrangement& a, QWidget* parent) {
  // Calling an empty std::function throws, so an action the source leaves out becomes a button
  // that does nothing. The action is copied when the button is made.
  const auto run = [](const std::function<void()>& action) {
    return [action] {
      if (action) action();
    };
  };
  a.menu = new HeaderActionButton(icons::kMenu, theme::colour(theme::kWhite), "Menu", parent);
  a.menu->setObjectName("headerMenuButton");
  connect(a.menu, &QAbstractButton::clicked, this, run(m_source.toggleDrawer));
  a.power = new HeaderActionButton(kPower, theme::colour(theme::kRedAccent), "Power off", parent);
  a.power->setObjectName("headerPowerButton");
  connect(a.power, &QAbstractButton::clicked, this, [this] {
    // The key is read from the settings at the click, not when the button is built, so a key
    // changed in between is the one passed on.
    confirmPoerOff(this, [powerOff = m_source.powerOff, key = settings().adminKey] {
      if (powerOff) powerOff(key);
    });
  });
  a.logout = new HeaderActionButton(icons::kLogout, theme::colour(theme::kYellow), "Logout", parent);
  a.logout->setObjectName("headerLogoutButton");
  connect(a.logout, &QAbstractButton::clicked, this, run(m_source.logout));
  a.queue = new HeaderActionButton(glyphs::kQueueMusic, theme::colour(theme::kLightBlue), "Queue", parent);
  a.queue->setObjectName("headerQueueButton");
  connect(a.queue, &QAbstractButton::clicked, this, run(m_source.toggleQueue));
  a.remote = new HeaderActionButton(kRemote, theme::accentColour(), "Remote control", parent);
  a.remote->setObjectName("headerRemoteButton");
  connect(a.remote, &QAbstractButton::clicked, this, run(m_source.openRemoteControl));
  a.title = label("headerTitle", parent);
  a.title->setText(QString::fromLatin1(kTitle));
  a.subtitle = label("headerSubtitle", parent);
  // The time scales down rather than cut when the buttons beside it leave too little room.
  auto* time = new FitLabel(parent);
  time->setObjectName("headerTime");
  time->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  time->setScaleOnly(true);
  a.time = time;
  a.suffix = label("headerSuffix", parent);
  a.date = label("headerDate", parent);
  // An explicit minimum replaces the one QLabel derives from its text, so a long title or subtitle
  // cannot force the header wider.
  for (QLabel* l : {a.title, a.subtitle}) l->setMinimumWidth(40);
}

void HudGlobalHeader::_buildTabletLayout() {
  Arrangement& a = m_tablet;
  a.root = new QWidget(this);
  a.root->setObjectName("headerTablet");
  makeButtons(a, a.root);
  auto* row = new QHBoxLayout(a.root);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(14);
  row->addWidget(a.menu, 0, Qt::AlignVCenter);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(2);
  titles->addStretch(1);
  titles->addWidget(a.title);
  titles->addWidget(a.subtitle);
  titles->addStretch(1);
  // The titles take the spare width, which keeps the clock and buttons at the right edge.
  row->addLayout(titles, 1);
  auto* right = new QVBoxLayout;
  right->setSpacing(8);
  right->addStretch(1);
  auto* timeRow = new QHBoxLayout;
  timeRow->setSpacing(0);
  timeRow->addStretch(1);
  timeRow->addWidget(a.time, 0, Qt::AlignBottom);
  timeRow->addWidget(a.suffix, 0, Qt::AlignBottom);
  right->addLayout(timeRow);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch(1);
  buttons->addWidget(a.date, 0, Qt::AlignVCenter);
  for (QWidget* w : {static_cast<QWidget*>(a.power), static_cast<QWidget*>(a.logout),
                     static_cast<QWidget*>(a.queue), static_cast<QWidget*>(a.remote)})
    buttons->addWidget(w);
  right->addLayout(buttons);
  right->addStretch(1);
  row->addLayout(right);
  m_stack->addWidget(a.root);
  // Keyboard focus follows the order on screen, from the menu button to the remote button.
  QWidget::setTabOrder(a.menu, a.power);
  QWidget::setTabOrder(a.power, a.logout);
  QWidget::setTabOrder(a.logout, a.queue);
  QWidget::setTabOrder(a.queue, a.remote);
}

// Stacks two rows, the menu button with the titles above the clock with the buttons; the stretch
// at the end keeps both at the top when there is height to spare.
void HudGlobalHeader::_buildMobileLayout() {
  Arrangement& a = m_mobileA;
  a.root = new QWidget(this);
  a.root->setObjectName("headerMobile");
  makeButtons(a, a.root);
  auto* column = new QVBoxLayout(a.root);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  auto* first = new QHBoxLayout;
  first->setSpacing(12);
  first->addWidget(a.menu);
  auto* titles = new QVBoxLayout;
  titles->setSpacing(1);
  titles->addWidget(a.title);
  titles->addWidget(a.subtitle);
  first->addLayout(titles, 1);
  column->addLayout(first);
  auto* second = new QHBoxLayout;
  second->setSpacing(8);
  auto* clock = new QVBoxLayout;
  clock->setSpacing(0);
  auto* timeRow = new QHBoxLayout;
  timeRow->setSpacing(0);
  timeRow->addWidget(a.time, 0, Qt::AlignBottom);
  timeRow->addWidget(a.suffix, 0, Qt::AlignBottom);
  timeRow->addStretch(1);
  clock->addLayout(timeRow);
  clock->addWidget(a.date);
  // The clock column takes the spare width and so pushes the buttons to the right.
  second->addLayout(clock, 1);
  for (QWidget* w : {static_cast<QWidget*>(a.power), static_cast<QWidget*>(a.logout),
                     static_cast<QWidget*>(a.queue), static_cast<QWidget*>(a.remote)})
    second->addWidget(w, 0, Qt::AlignVCenter);
  column->addLayout(second);
  column->addStretch(1);
  m_stack->addWidget(a.root);
}

// Writes to both arrangements, so the hidden one already shows the right time when a resize brings
// it forward.
void HudGlobalHeader::tick() {
  // The format is read here and not in refresh, so a changed setting shows in the clock from the
  // next tick on.
  const bool is24 = settings().is24HourFormat;
  // One reading serves both time and date, so the two cannot fall on different sides of midnight.
  const QDateTime now = QDateTime::currentDateTime();
  const ClockText c = clockText(now.time(), is24);
  const QString date = dateText(now.date()).toUpper();
  for (Arrangement* a : {&m_tablet, &m_mobileA}) {
    a->time->setText(c.time);
    a->suffix->setText(c.suffix);
    a->suffix->setVisible(!c.suffix.isEmpty());
    a->date->setText(date);
  }
  refresh();
}

// Brings both arrangements in line with the source. It may run at any time and often, so costly
// steps are guarded by a comparison with what is already set.
void HudGlobalHeader::refresh() {
  const Settings settings = this->settings();
  const bool connected = m_source.isConnected.get(false);
  const auto server = m_source.currentServer.get();
  const int index = m_source.selectedMenuIndex.get(10);
  const bool collapsed = m_source.isDrawerCollapsed.get(true);
  const bool queueOpen = m_source.isPlaylistOpen.get(false);
  m_theme = theme::accentColour();
  const QString name = server ? server->serverName : QString();
  const QString subtitle = m_source.subtitleFor ? m_source.subtitleFor(index, name) : playerSubtitle(name);
  const QString mark = watermarkFor(m_source.pageTitle.get(), settings.isTitleUpper);
  // Without this test each tick would ask for a repaint of the whole header.
  if (mark != m_watermark) {
    m_watermark = mark;
    update();
  }
  const bool desktop = Responsive::classFor(window()->width()) == WidthClass::Desktop;
  for (Arrangement* a : {&m_tablet, &m_mobileA}) {
    // Tells which arrangement is being filled, not which one is on screen, so each gets its own
    // rules whatever the window's width.
    const bool mobile = a == &m_mobileA;
    a->menu->setGlyph(collapsed ? icons::kMenu : kMenuOpen);
    a->menu->setLabel(collapsed ? "Menu" : "Close menu");
    // In the mobile arrangement an open queue hides the menu button and an open drawer hides the
    // queue button; the wide one shows both whenever connected.
    a->menu->setVisible(connected && !(mobile && queueOpen));
    // Cut to the label's present width, which can be very small before the first layout, hence the
    // floor of 40. Later refreshes cut the full text again, so it grows back when there is room;
    // the tooltip keeps it whole.
    a->subtitle->setText(
        a->subtitle->fontMetrics().elidedText(subtitle, Qt::ElideRight, std::max(40, a->subtitle->width())));
    a->subtitle->setToolTip(subtitle);
    a->power->setVisible(connected && settings.isShowPower);
    a->logout->setVisible(connected && settings.isShowLogout);
    a->queue->setVisible(connected && !(mobile && !collapsed));
    a->remote->setVisible(connected);
    a->remote->setColour(m_theme);
    // The mobile arrangement has one clock size; the other serves both tablet and desktop widths
    // and picks between two.
    const int timePx = mobile    ? theme::kTypeClockMobile
                       : desktop ? theme::kTypeClockDesktop
                                 : theme::kTypeClockTablet;
    restyle(a->time, theme::css::text({{}, timePx}));
    const QString date = theme::css::text({m_theme, theme::kTypeDate, 600, 1});
    if (mobile) {
      restyle(a->date, date);
    } else {
      // The plate behind the date is tinted with the accent: 36 of 255 is about 14 percent for the
      // fill, and 70 about 27 percent for the rim.
      QColor fill = m_theme;
      fill.setAlpha(36);
      QColor rim = m_theme;
      rim.setAlpha(70);
      restyle(a->date, date + QStringLiteral(" ") + theme::css::box(fill, rim, 9) +
                           QStringLiteral(" padding: 5px 10px;"));
    }
  }
}

// The window's width decides rather than the header's own, so a header narrowed by its neighbours
// keeps its arrangement.
void HudGlobalHeader::chooseArrangement() {
  const bool mobile = Responsive::isMobile(window() ? window()->width() : width());
  m_mobile = mobile;
  m_stack->setCurrentWidget(mobile ? m_mobileA.root : m_tablet.root);
}

void HudGlobalHeader::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  chooseArrangement();
  // Needed after a resize because the cut subtitle and the clock size depend on the width.
  refresh();
}

void HudGlobalHeader::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  chooseArrangement();
  // While hidden the clock stood still, so it is brought up to date at once; otherwise the old
  // time would stay until the timer's first interval had passed.
  tick();
  m_clock->start();
}

// Only the clock stops while hidden; changes of the followed values still reach refresh.
void HudGlobalHeader::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_clock->stop();
}

void HudGlobalHeader::paintEvent(QPaintEvent* event) {
  const QRectF box = QRectF(rect()).adjusted(6, 6, -6, -6);
  const Watermark& w = m_watermarkCache;
  // Compares what renderWatermark stored with the present values. Anything further that its
  // drawing comes to depend on must be stored and compared here too, or the old image stays in
  // use.
  if (w.image.isNull() || w.text != m_watermark || w.box != box || w.font != font() || w.colour != m_theme ||
      w.ratio != devicePixelRatioF()) {
    renderWatermark(box);
  }
  QPainter p(this);
  drawImageInBands(p, m_watermarkCache.origin, m_watermarkCache.image, event->region());
}

// The faint box and the watermark in it never change between two changes of the page title, the size or
// the theme colour, but the header repaints whenever something moves behind it: they are drawn once into
// an image. (Laying out the watermark's outline alone takes milliseconds.)
void HudGlobalHeader::renderWatermark(const QRectF& box) {
  ++m_watermarkRenders;
  Watermark& w = m_watermarkCache;
  w.text = m_watermark;
  w.box = box;
  w.font = font();
  w.colour = m_theme;
  w.ratio = devicePixelRatioF();
  // Leaves a pixel around the box for its antialiased border: in a header 800 wide the box runs
  // from 6 to 794 and the image from 5 to 795.
  const QRect area = box.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(rect());
  // Taken from an integer rectangle and so a whole point, as drawImageInBands requires when it is
  // given a region.
  w.origin = area.topLeft();
  // At least 1 x 1, because an image without area is null: it could not be painted on, and
  // paintEvent would render anew each time.
  w.image = QImage(area.size().expandedTo(QSize(1, 1)) * w.ratio, QImage::Format_ARGB32_Premultiplied);
  w.image.setDevicePixelRatio(w.ratio);
  w.image.fill(Qt::transparent);
  QPainter p(&w.image);
  p.setRenderHint(QPainter::Antialiasing);
  // Lets the drawing below use the widget's coordinates although the image starts at the origin
  // point.
  p.translate(-w.origin);

  // The faint box across the full width.
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, theme::whiteF(theme::kHeaderFillTop));
  fill.setColorAt(1, theme::whiteF(theme::kHeaderFillBottom));
  p.setPen(QPen(theme::whiteF(theme::kHeaderBorder), 1));
  p.setBrush(fill);
  p.drawRoundedRect(box, theme::kRadiusHeaderBox, theme::kRadiusHeaderBox);

  // The watermark: widely spaced, scaled to fit, slightly tilted in perspective, behind everything.
  if (m_watermark.isEmpty()) return;
  QFont f = font();
  f.setWeight(QFont::Black);
  // A box 110 high gives 68-pixel type, the fraction being dropped, and a letter spacing of 12.24
  // pixels.
  f.setPixelSize(int(box.height() * 0.62));
  f.setLetterSpacing(QFont::AbsoluteSpacing, f.pixelSize() * 0.18);
  QFontMetricsF fm(f);
  const qreal textWidth = fm.horizontalAdvance(m_watermark);
  // Only ever shrinks: in a box 800 wide, text of 1440 is scaled by 720 / 1440 = 0.5, while text
  // up to 720 keeps its size. The inner max prevents a division by zero.
  const qreal scale = std::min(1.0, box.width() * 0.9 / std::max(1.0, textWidth));
  // Set before the tilt, so that the clip stays an upright rectangle.
  p.setClipRect(box);
  QTransform tilt;
  // Moves the origin to the box's centre, so the text is tilted and scaled about its middle and
  // laid out around zero below.
  tilt.translate(box.center().x(), box.center().y());
  tilt.rotate(18, Qt::XAxis);
  tilt.scale(scale, scale);
  // Combined with the shift already in place; replacing it would lose the image's offset.
  p.setTransform(tilt, true);
  QLinearGradient grad(-textWidth / 2, 0, textWidth / 2, 0);
  QColor a = m_theme;
  a.setAlphaF(0.05);
  QColor b = m_theme;
  b.setAlphaF(0.16);
  grad.setColorAt(0, a);
  grad.setColorAt(0.5, b);
  grad.setColorAt(1, a);
  QPainterPath path;
  // The y given is the baseline: with ascent 60 and descent 16 it is 22, so the text spans -38 to
  // 38 and sits centred.
  path.addText(-textWidth / 2, fm.ascent() / 2 - fm.descent() / 2, f, m_watermark);
  p.fillPath(path, grad);
}

}  // namespace korvane
