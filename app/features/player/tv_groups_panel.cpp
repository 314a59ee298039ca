/*
 * Draws the side panel that lists the TV groups and, once one is picked, its channels. m_selected
 * decides which of the two lists is shown, and rebuild() throws the rows away and makes them anew
 * from the controllers' current values. Changes in the controllers reach it through a queued
 * rebuild, while clicks on a group or on the back button rebuild at once. Choosing a channel only
 * emits channelChosen; the marking of the current channel follows later, when the video
 * controller's address changes.
 */
#include "features/player/tv_groups_panel.h"

#include "core/helpers/icons.h"
#include "features/player/player_glyphs.h"
#include "features/player/video_controller.h"
#include "features/tvshow/channel_rows.h"
#include "features/tvshow/tevlora_controller.h"
#include "shared/widgets/image_loader.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/plain_text_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

QToolButton* iconButton(char16_t glyph, const QString& name, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setIcon(icons::icon(glyph, Qt::white, 22));
  b->setIconSize(QSize(22, 22));
  b->setAutoRaise(true);
  // The button shows only a glyph, so the name is what assistive tools read and what the tooltip
  // shows.
  b->setAccessibleName(name);
  b->setToolTip(name);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

}  // namespace

TvGroupsPanel::TvGroupsPanel(TevloraController* tevlora, VideoController* video, QColor accent,
                             QWidget* parent)
    : QWidget(parent), m_tevlora(tevlora), m_video(video), m_accent(accent) {
  setObjectName(QStringLiteral("tvGroupsPanel"));
  setFixedWidth(kWidth);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);
  auto* header = new QHBoxLayout;
  m_back = iconButton(player_glyphs::kArrowBack, QStringLiteral("Back to groups"), this);
  connect(m_back, &QToolButton::clicked, this, &TvGroupsPanel::clearSelectedGroup);
  m_title = plainTextLabel(QString(), this);
  m_title->setStyleSheet(QStringLiteral("color: white; font-size: 16px; font-weight: bold;"));
  auto* close = iconButton(icons::kClose, QStringLiteral("Close TV groups"), this);
  connect(close, &QToolButton::clicked, this, &TvGroupsPanel::closeRequested);
  header->addWidget(m_back);
  header->addWidget(m_title, 1);
  header->addWidget(close);
  column->addLayout(header);

  auto* scroll = new QScrollArea(this);
  KineticScroll::enable(scroll);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
  m_body = new QWidget;
  m_body->setStyleSheet(QStringLiteral("background: transparent;"));
  // The layout must be on m_body before setWidget() below, as QScrollArea requires; setWidget()
  // then takes ownership of the parentless m_body.
  m_rows = new QVBoxLayout(m_body);
  m_rows->setContentsMargins(0, 0, 0, 0);
  m_rows->setSpacing(4);
  scroll->setWidget(m_body);
  column->addWidget(scroll, 1);

  // Merges bursts of changes into one rebuild: if names, channels and index change in the same
  // turn of the event loop, the first queues the timer and the other two return at the flag. The
  // lambda is copied into the handlers below, so it may outlive the constructor.
  const auto queue = [this] {
    if (m_rebuildQueued) return;
    m_rebuildQueued = true;
    // With this as the context object, the timer's call is dropped if the panel is destroyed
    // first. The flag is cleared before rebuilding, so a change arriving during the rebuild queues
    // another.
    QTimer::singleShot(0, this, [this] {
      m_rebuildQueued = false;
      rebuild();
    });
  };
  if (m_tevlora) {
    m_tevlora->groupNames.onChange(this, [queue](const QStringList&) { queue(); });
    m_tevlora->channelsByGroup.onChange(this, [queue](const Json&) { queue(); });
    m_tevlora->groupIndex.onChange(this, [queue](int) { queue(); });
  }
  if (m_video) m_video->videoUrl.onChange(this, [queue](const QString&) { queue(); });
  // Fills the panel at once, without waiting for a change; m_back, m_title and m_rows must exist
  // by now.
  rebuild();
}

void TvGroupsPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  const QRectF r = rect();
  const qreal radius = 20;
  // Goes clockwise from the top left. Only the right-hand corners are rounded, each by a curve
  // that starts and ends 20 pixels from the corner and has the corner as its control point; the
  // left side stays straight.
  path.moveTo(r.topLeft());
  path.lineTo(r.right() - radius, r.top());
  path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
  path.lineTo(r.right(), r.bottom() - radius);
  path.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
  path.lineTo(r.bottomLeft());
  path.closeSubpath();
  p.fillPath(path, QColor(14, 18, 24, 235));
  p.setPen(QColor(255, 255, 255, 30));
  p.drawPath(path);
}

// Resets only the panel's own choice. The controller's groupIndex stays, so the group just left is
// still marked in the list.
void TvGroupsPanel::clearSelectedGroup() {
  m_selected.reset();
  rebuild();
}

// Makes a row as a push button without text of its own, laid out with child widgets. With a glyph
// the order is glyph, text, trailing; with glyph 0 the trailing widget comes first, which is how a
// channel row gets its thumbnail on the left. The result is always a QPushButton with a
// QHBoxLayout, and callers cast on that basis.
QWidget* TvGroupsPanel::row(char16_t glyph, const QColor& glyphColour, const QString& text, bool marked,
                            QWidget* trailing) {
  auto* button = new QPushButton(m_body);
  button->setAccessibleName(text);
  button->setFocusPolicy(Qt::StrongFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setMinimumHeight(44);
  const QColor tint = m_accent;
  button->setStyleSheet(
      marked
          ? QStringLiteral(
                "QPushButton { background: rgba(%1,%2,%3,0.18); border: 1px solid rgba(%1,%2,%3,0.6);"
                " border-radius: 10px; text-align: left; }"
                "QPushButton:focus { border: 2px solid white; }")
                .arg(tint.red())
                .arg(tint.green())
                .arg(tint.blue())
          : QStringLiteral("QPushButton { background: rgba(255,255,255,0.04); border: 1px solid transparent;"
                           " border-radius: 10px; text-align: left; }"
                           "QPushButton:hover { background: rgba(255,255,255,0.08); }"
                           "QPushButton:focus { border: 1px solid rgba(255,255,255,0.7); }"));
  auto* line = new QHBoxLayout(button);
  line->setContentsMargins(10, 4, 10, 4);
  if (glyph) {
    auto* icon = new QLabel(button);
    icon->setPixmap(icons::icon(glyph, glyphColour, 22).pixmap(22, 22));
    // The children let the mouse through, so a click on the icon or the text still reaches the
    // button.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(icon);
  }
  // Adding the widget to the button's layout makes the button its parent, so it is deleted
  // together with the row.
  if (trailing && !glyph) line->addWidget(trailing);
  auto* label = plainTextLabel(text, button);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setStyleSheet(marked ? QStringLiteral("color: white; font-weight: 600; background: transparent;")
                              : QStringLiteral("color: rgba(255,255,255,0.85); background: transparent;"));
  line->addWidget(label, 1);
  if (trailing && glyph) line->addWidget(trailing);
  return button;
}

void TvGroupsPanel::rebuild() {
  // Deleting a layout item does not delete its widget, so both are handled. The widgets go by
  // deleteLater() because a rebuild can run inside the clicked handler of one of these very rows.
  // The stretch from the previous pass has no widget and is just deleted.
  while (QLayoutItem* item = m_rows->takeAt(0)) {
    if (QWidget* w = item->widget()) w->deleteLater();
    delete item;
  }
  m_back->setVisible(m_selected.has_value());
  if (m_selected)
    buildChannelList();
  else
    buildGroupList();
  // Takes up the spare height, so a short list stays at the top.
  m_rows->addStretch(1);
}

void TvGroupsPanel::buildGroupList() {
  m_title->setText(QStringLiteral("TV Groups"));
  const QStringList groups = m_tevlora ? m_tevlora->groupNames() : QStringList();
  if (groups.isEmpty()) {
    auto* empty = new QLabel(QStringLiteral("No groups yet.\nOpen the TV Show list first."), m_body);
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.6); padding: 24px;"));
    m_rows->addWidget(empty);
    return;
  }
  for (int i = 0; i < groups.size(); ++i) {
    // m_tevlora needs no check here: without it the group list is empty and the method has already
    // returned.
    const int count = int(m_tevlora->channelsOf(groups[i]).size());
    const bool marked = i == m_tevlora->groupIndex();
    auto* badge = new QLabel(QString::number(count));
    badge->setAlignment(Qt::AlignCenter);
    badge->setMinimumWidth(28);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setStyleSheet(
        marked ? QStringLiteral("color: white; background: rgba(%1,%2,%3,0.7); border-radius: 9px;"
                                " padding: 1px 6px;")
                     .arg(m_accent.red())
                     .arg(m_accent.green())
                     .arg(m_accent.blue())
               : QStringLiteral("color: rgba(255,255,255,0.7); background: rgba(255,255,255,0.1);"
                                " border-radius: 9px; padding: 1px 6px;"));
    QWidget* r = row(marked ? player_glyphs::kFolderOpen : player_glyphs::kFolder,
                     marked ? m_accent : QColor(255, 255, 255, 180), groups[i], marked, badge);
    // The handler keeps the index, not the name; a changed list of names queues a rebuild, which
    // makes new rows with new indexes.
    connect(static_cast<QPushButton*>(r), &QPushButton::clicked, this, [this, i] {
      m_tevlora->groupIndex.set(i);
      m_tevlora->refreshChannels();  // the TV browser follows the choice
      m_selected = i;
      rebuild();
    });
    m_rows->addWidget(r);
  }
}

void TvGroupsPanel::buildChannelList() {
  const QStringList groups = m_tevlora ? m_tevlora->groupNames() : QStringList();
  // The group list may have shrunk since the choice: with index 3 kept and two groups left, the
  // panel shows an empty title and no rows, and the back button still leads to the groups. Passing
  // this check also proves that m_tevlora is not null.
  if (*m_selected < 0 || *m_selected >= groups.size()) {
    m_title->setText(QString());
    return;
  }
  const QString group = groups[*m_selected];
  m_title->setText(group);
  const QList<QStringList> list = m_tevlora->channelsOf(group);
  if (list.empty()) {
    auto* empty = new QLabel(QStringLiteral("No channels in this group"), m_body);
    empty->setAlignment(Qt::AlignCenter);
    empty->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.6); padding: 24px;"));
    m_rows->addWidget(empty);
    return;
  }
  const QString current = m_video ? m_video->videoUrl() : QString();
  for (const QStringList& channel : list) {
    const QString logo = channel[channel_rows::kLogo], name = channel[channel_rows::kName],
                  url = channel[channel_rows::kUrl];
    // Without the check for an empty address, channels lacking one would be marked whenever
    // nothing is playing, since current is then empty too.
    const bool isCurrent = !url.isEmpty() && url == current;
    auto* thumb = new QLabel;
    thumb->setFixedSize(40, 28);
    thumb->setAlignment(Qt::AlignCenter);
    thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The TV glyph stands in until the logo arrives, and remains for channels without one; a null
    // image from the loader swaps it for the crossed-out glyph.
    thumb->setPixmap(icons::icon(player_glyphs::kTv, QColor(255, 255, 255, 160), 22).pixmap(22, 22));
    if (!logo.isEmpty()) {
      ImageLoader::instance().load(QUrl(logo), QSize(40, 28), thumb, [thumb](const QImage& image) {
        if (image.isNull())
          thumb->setPixmap(icons::icon(player_glyphs::kTvOff, QColor(255, 255, 255, 120), 22).pixmap(22, 22));
        else
          thumb->setPixmap(QPixmap::fromImage(image));
      });
    }
    QWidget* r = row(0, {}, name, isCurrent, thumb);
    if (isCurrent) {
      auto* play = new QLabel(r);
      play->setPixmap(icons::icon(icons::kPlayArrow, m_accent, 20).pixmap(20, 20));
      play->setAttribute(Qt::WA_TransparentForMouseEvents);
      static_cast<QHBoxLayout*>(r->layout())->addWidget(play);
    }
    // A channel without an address keeps its row, but a click on it emits nothing.
    connect(static_cast<QPushButton*>(r), &QPushButton::clicked, this, [this, url, name] {
      if (!url.isEmpty()) emit channelChosen(url, name);
    });
    m_rows->addWidget(r);
  }
}

}  // namespace korvane
