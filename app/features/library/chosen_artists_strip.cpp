/*
 * Builds a scrolling strip of artist entries, each a round photo with a badge and a shortened
 * name. setArtists stores a changed list, and rebuild makes every entry anew with its position in
 * that list. The badge's click, the hold timer and the double click all run the same lambda, which
 * emits removeRequested with that position. The strip drops nothing itself: an entry goes only
 * when setArtists is called with another list.
 */
#include "features/library/chosen_artists_strip.h"

#include "core/helpers/timings.h"
#include "features/library/row_pictures.h"
#include "shared/theme/theme.h"
#include "shared/widgets/asset_picture.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/pressable.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>

namespace korvane {

namespace {

constexpr int kRadius = 28;

// The round photo; a long press or a double tap reports a removal.
class ArtistAvatar final : public QWidget {
 public:
  // The widget is 2 × 28 + 6 = 62 square, so the 56 wide circle keeps 3 free on each side for the
  // ring. onRemove is called without a check, so it must not be empty.
  ArtistAvatar(const ArtistPtr& artist, const QColor& accent, std::function<void()> onRemove, QWidget* parent)
      : QWidget(parent), m_accent(accent), m_onRemove(std::move(onRemove)), m_hold(new QTimer(this)) {
    setFixedSize(2 * kRadius + 6, 2 * kRadius + 6);
    m_photo = artistPhoto(*artist, ChosenArtistsStrip::kAvatarWidth);
    if (m_photo.isNull()) m_photo = assetPicture(QStringLiteral("nosingerphoto"));
    m_hold->setSingleShot(true);
    connect(m_hold, &QTimer::timeout, this, [this] { m_onRemove(); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(3, 3, 2 * kRadius, 2 * kRadius);
    // The clip holds only until restore; left on, it would cut off the outer half of the 2.5 wide
    // ring drawn afterwards.
    p.save();
    QPainterPath clip;
    clip.addEllipse(circle);
    p.setClipPath(clip);
    p.fillRect(circle, QColor(30, 36, 46));
    p.drawImage(circle, m_photo.scaled(circle.size().toSize(), Qt::KeepAspectRatioByExpanding,
                                       Qt::SmoothTransformation));
    p.restore();
    p.setPen(QPen(m_accent, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) m_hold->start(Timings::current().longPressMs);
  }
  // A release before longPressMs cancels the removal, so a short tap does nothing.
  void mouseReleaseEvent(QMouseEvent*) override { m_hold->stop(); }
  // Qt sends the second press of a double click here and not to mousePressEvent, so that press
  // starts no new hold.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    m_hold->stop();
    if (event->button() == Qt::LeftButton) m_onRemove();
  }

 private:
  QColor m_accent;
  QImage m_photo;
  std::function<void()> m_onRemove;
  QTimer* m_hold;
};

// The red × at the photo's top right.
class RemoveBadge final : public Pressable {
 public:
  RemoveBadge(const QString& name, QWidget* parent) : Pressable(parent) {
    setFixedSize(20, 20);
    setAccessibleName(QStringLiteral("Remove ") + name);
    setToolTip(accessibleName());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(theme::colour(theme::kRed));
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    IconGlyph::paintGlyph(p, rect(), media_glyphs::kClose, Qt::white, 13);
    paintFocusRing(p, rect(), 10, Qt::white);
  }
};

}  // namespace

ChosenArtistsStrip::ChosenArtistsStrip(const QColor& accent, QWidget* parent)
    : QWidget(parent), m_accent(accent) {
  setObjectName(QStringLiteral("chosenArtists"));
  setAccessibleName(QStringLiteral("Chosen artists"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  m_scroll = new QScrollArea(this);
  KineticScroll::enable(m_scroll);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setWidgetResizable(true);
  m_scroll->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
                     "QScrollBar { width: 4px; height: 4px; background: transparent; }"
                     "QScrollBar::handle { background: rgba(255,255,255,40); border-radius: 2px; }"));
  m_entries = new QWidget;
  m_layout = new QBoxLayout(QBoxLayout::LeftToRight, m_entries);
  m_layout->setContentsMargins(8, 6, 8, 6);
  m_layout->setSpacing(10);
  m_scroll->setWidget(m_entries);
  outer->addWidget(m_scroll);
  // Comes last because it works on m_layout and m_scroll.
  setOrientation(Qt::Horizontal);
}

// Each branch also frees the side that the other one fixed: after a column the width is held at
// 100, and without the reset to 0 and QWIDGETSIZE_MAX a row would stay 100 wide.
void ChosenArtistsStrip::setOrientation(Qt::Orientation orientation) {
  m_orientation = orientation;
  const bool row = orientation == Qt::Horizontal;
  m_layout->setDirection(row ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  m_scroll->setHorizontalScrollBarPolicy(row ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  m_scroll->setVerticalScrollBarPolicy(row ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  if (row) {
    setFixedHeight(kRowHeight);
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
  } else {
    setFixedWidth(kColumnWidth);
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

void ChosenArtistsStrip::setArtists(const QList<ArtistPtr>& artists) {
  if (artists == m_artists) return;
  m_artists = artists;
  rebuild();
}

// The layout holds the entries in list order and then a stretch. With three artists, position 3
// finds the stretch, which has no widget, and gives null.
QWidget* ChosenArtistsStrip::entry(int position) const {
  QLayoutItem* item = m_layout->itemAt(position);
  return item ? item->widget() : nullptr;
}

void ChosenArtistsStrip::rebuild() {
  while (QLayoutItem* item = m_layout->takeAt(0)) {
    // Deletion waits for the event loop because a rebuild can start inside an entry's own remove
    // callback, when a receiver of removeRequested calls setArtists at once. The layout item is no
    // QObject and is deleted by hand.
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  for (int position = 0; position < m_artists.size(); ++position) {
    const ArtistPtr& artist = m_artists[position];
    auto* entry = new QWidget(m_entries);
    entry->setObjectName(QStringLiteral("chosenArtist"));
    entry->setAccessibleName(artist->artistName);
    auto* column = new QVBoxLayout(entry);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // The position is captured by value and holds until the next rebuild: once entry 0 is gone,
    // the former entry 1 is built anew with 0.
    const auto remove = [this, position] { emit removeRequested(position); };
    auto* avatar = new ArtistAvatar(artist, m_accent, remove, entry);
    column->addWidget(avatar, 0, Qt::AlignHCenter);
    auto* badge = new RemoveBadge(artist->artistName, avatar);
    badge->move(avatar->width() - badge->width(), 0);
    connect(badge, &QAbstractButton::clicked, this, remove);
    QLabel* name = plainTextLabel({}, entry);
    QFont font = name->font();
    font.setPixelSize(11);
    name->setFont(font);
    // Measured with the 11 pixel font set above, so the cut fits the fixed width of 65. The
    // entry's accessible name keeps the full text.
    name->setText(QFontMetrics(font).elidedText(artist->artistName, Qt::ElideRight, 65));
    name->setStyleSheet(QStringLiteral("color: rgba(255,255,255,210); background: transparent;"));
    name->setAlignment(Qt::AlignHCenter);
    name->setFixedWidth(65);
    column->addWidget(name, 0, Qt::AlignHCenter);
    m_layout->addWidget(entry);
  }
  // Takes the spare room, so a few entries stay together at the start.
  m_layout->addStretch(1);
}

}  // namespace korvane
