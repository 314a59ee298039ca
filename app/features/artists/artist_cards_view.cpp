/*
 * Feeds artist records to a scrolling grid of cards and draws each card with photo, name and
 * chosen look. The model holds the records and asks a callback whether one is chosen; its change
 * signals make the view compare the marks with those it noted before and run one shared animation.
 * While painting, the delegate reads the animation level, cell size and accent back from the view.
 * Taps, keys and scrolling end in the tapped and nearEnd signals, so the view itself never changes
 * what is chosen.
 */
#include "features/artists/artist_cards_view.h"

#include "features/library/row_pictures.h"
#include "shared/theme/theme.h"
#include "shared/widgets/asset_picture.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/kinetic_scroll.h"
#include "shared/widgets/list_end.h"
#include "shared/widgets/media_glyphs.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVariantAnimation>
#include <QTimer>

#include <cmath>

namespace korvane {

namespace {

constexpr int kMargin = 12;

// The name on at most two lines, the second cut with an ellipsis.
void paintName(QPainter& p, const QRect& rect, const QString& name, const QFont& font, const QColor& colour) {
  const QFontMetrics metrics(font);
  QTextLayout layout(name, font);
  layout.beginLayout();
  QStringList lines;
  int start = 0;
  while (lines.size() < 2) {
    QTextLine line = layout.createLine();
    // A name that fits on one line leaves no text for a second, so createLine() is then invalid
    // and the loop ends.
    if (!line.isValid()) break;
    line.setLineWidth(rect.width());
    if (lines.size() == 1) {
      // Takes the whole rest of the name, not just what fits on this line, so that elidedText can
      // see there is too much and add the ellipsis.
      lines << metrics.elidedText(name.mid(start), Qt::ElideRight, rect.width());
      break;
    }
    lines << name.mid(line.textStart(), line.textLength()).trimmed();
    start = line.textStart() + line.textLength();
  }
  layout.endLayout();
  p.setFont(font);
  p.setPen(colour);
  // The lines are centred as one block: at a 16 px line height, two lines in an 80 px rectangle
  // start 24 px down and a single one 32 px down.
  const int height = metrics.height() * int(lines.size());
  int y = rect.top() + (rect.height() - height) / 2;
  for (const QString& line : lines) {
    p.drawText(QRect(rect.left(), y, rect.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += metrics.height();
  }
}

// Paints a card from the view's state and keeps none of its own, so a repaint of the viewport is
// enough to show a new animation level.
class ArtistCardDelegate final : public QStyledItemDelegate {
 public:
  explicit ArtistCardDelegate(ArtistCardsView* view) : QStyledItemDelegate(view), m_view(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const ArtistPtr artist = m_view->artists()->artistAt(index.row());
    if (!artist) return;
    const qreal level = m_view->chosenLevel(index.row());
    const QColor accent = m_view->accent();
    // The cell includes the gap, which stays free at the right and bottom: a 320 x 121 cell holds
    // a 310 x 111 card. The half-pixel inset keeps the one-pixel border sharp.
    const QRectF card = QRectF(QRect(option.rect.topLeft(), m_view->gridSize() - m_view->cardGap()))
                            .adjusted(0.5, 0.5, -0.5, -0.5);
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor chosenFill = accent;
    chosenFill.setAlpha(50);
    p.setPen(QPen(theme::mix(QColor(255, 255, 255, 36), accent, level), 1 + level));
    p.setBrush(theme::mix(QColor(255, 255, 255, 14), chosenFill, level));
    p.drawRoundedRect(card, 12, 12);

    // A 200 px card gets a 70 px photo; from about 286 px on the width stays at 100.
    const int photoWidth = std::min(100, int(card.width() * 0.35));
    const QRect photo(card.left() + 1, card.top() + 1, photoWidth, int(card.height()) - 2);
    QImage picture = artistPhoto(*artist, 300);
    if (picture.isNull()) picture = assetPicture(QStringLiteral("nosingerphoto"));
    QPainterPath clip;
    clip.addRoundedRect(photo, 11, 11);
    p.setClipPath(clip);
    p.fillRect(photo, QColor(30, 36, 46));
    p.drawPixmap(photo.topLeft(), coverPixmap(picture, photo.size()));
    // The shade and the check mark fade in with the level. Opacity must return to 1 afterwards, or
    // the name would be drawn faded too.
    if (level > 0) {
      p.fillRect(photo, QColor(0, 0, 0, int(140 * level)));
      p.setOpacity(level);
      IconGlyph::paintGlyph(p, photo, media_glyphs::kCheckCircle, accent, 30);
      p.setOpacity(1);
    }
    // The name lies outside the photo's clip path and would not show with the clip still on.
    p.setClipping(false);

    QFont font;
    font.setBold(true);
    font.setPixelSize(card.width() >= 150 ? 13 : 11);
    const QRect text(photo.right() + 12, int(card.top()) + 6, int(card.right()) - photo.right() - 20,
                     int(card.height()) - 12);
    paintName(p, text, artist->artistName, font, theme::mix(QColor(Qt::white), accent, level));
    if ((option.state & QStyle::State_HasFocus) && m_view->hasFocus()) {
      p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 10, 10);
    }
    p.restore();
  }

  // Returns the full cell with its gap, matching the grid size that paint() subtracts the gap
  // from.
  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return m_view->gridSize();
  }

 private:
  ArtistCardsView* m_view;
};

}  // namespace

ArtistsModel::ArtistsModel(IsChosen isChosen, QObject* parent)
    : QAbstractListModel(parent), m_isChosen(std::move(isChosen)) {}

void ArtistsModel::setArtists(const QList<ArtistPtr>& artists) {
  const qsizetype held = m_artists.size();
  // Counts as appended only if the held records stand unchanged at the front of a longer list:
  // going from 50 to 100 inserts rows 50 to 99. A first fill of an empty model is an insertion as
  // well, while a list of equal length is a reset. An insertion lets the view keep its current
  // card.
  if (artists.size() > held && std::equal(m_artists.begin(), m_artists.end(), artists.begin())) {
    beginInsertRows({}, int(held), int(artists.size()) - 1);
    m_artists = artists;
    endInsertRows();
    return;
  }
  beginResetModel();
  m_artists = artists;
  endResetModel();
}

bool ArtistsModel::isChosen(int row) const {
  const ArtistPtr artist = artistAt(row);
  return artist && m_isChosen && m_isChosen(*artist);
}

void ArtistsModel::refreshMarks() {
  // An empty list has no last row to name, so nothing is emitted. Otherwise the signal reaches
  // takeMarks(true), which starts the fades.
  if (!m_artists.isEmpty()) emit dataChanged(index(0), index(int(m_artists.size()) - 1));
}

int ArtistsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_artists.size());
}

QVariant ArtistsModel::data(const QModelIndex& index, int role) const {
  // An invalid index has row -1, for which artistAt() gives null and the answer is an empty
  // variant.
  const ArtistPtr artist = artistAt(index.row());
  if (!artist) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return artist->artistName;
  if (role == Qt::AccessibleDescriptionRole)
    return isChosen(index.row()) ? QStringLiteral("chosen") : QString();
  return {};
}

ArtistCardsView::ArtistCardsView(ArtistsModel* model, const QColor& accent, QWidget* parent)
    : QListView(parent), m_model(model), m_lookChange(new QVariantAnimation(this)), m_accent(accent) {
  m_lookChange->setDuration(kLookChangeMs);
  m_lookChange->setStartValue(0.0);
  m_lookChange->setEndValue(1.0);
  connect(m_lookChange, &QVariantAnimation::valueChanged, viewport(), qOverload<>(&QWidget::update));
  // Runs only when the animation reaches its end. The stop() in takeMarks() does not emit finished
  // part way, so changes under way survive a restart.
  connect(m_lookChange, &QVariantAnimation::finished, this, [this] {
    m_changes.clear();
    viewport()->update();
  });
  connect(model, &QAbstractItemModel::dataChanged, this, [this] { takeMarks(true); });
  connect(model, &QAbstractItemModel::rowsInserted, this, [this] { takeMarks(false); });
  // Both hashes are keyed by raw record pointers, which may dangle or be reused once the list is
  // replaced. They are emptied and the new marks noted without a fade.
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    m_lookChange->stop();
    m_changes.clear();
    m_marks.clear();
    takeMarks(false);
  });
  setModel(model);
  // Made before the layout settings below, because updateGeometries() uses it without a null
  // check.
  m_end = new ListEnd(this);
  setItemDelegate(new ArtistCardDelegate(this));
  setViewMode(QListView::IconMode);
  setMovement(QListView::Static);
  setFlow(QListView::LeftToRight);
  setWrapping(true);
  setResizeMode(QListView::Adjust);
  setUniformItemSizes(true);
  // The chosen look comes from the model's marks; Qt's own selection would be a second, competing
  // state.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  setStyleSheet(
      QStringLiteral("QListView { background: transparent; border: none; }"
                     "QScrollBar:vertical { background: transparent; width: 6px; }"
                     "QScrollBar::handle:vertical { background: rgba(255,255,255,40); border-radius: 3px; }"
                     "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }"));
  setViewportMargins(kMargin, kMargin, 2, 0);
  verticalScrollBar()->setSingleStep(24);
  KineticScroll::enable(this, KineticScroll::Overshoot::Off);
  connect(m_end, &ListEnd::nearEnd, this, &ArtistCardsView::nearEnd);
  // Connected after setModel(), so it runs after the view's own reset has dropped the current
  // index. With focus in the grid, the keyboard then starts again at the first card.
  connect(model, &QAbstractItemModel::modelReset, this, [this] {
    if (hasFocus() && m_model->rowCount() > 0) setCurrentIndex(m_model->index(0));
  });
  relayout();
}

void ArtistCardsView::takeMarks(bool animate) {
  bool changed = false;
  // One progress value serves all cards. A card fading from 0 to 1 that is unchosen at 0.4 gets
  // from = 0.4 and then fades from 0.4 to 0, without a jump.
  const qreal progress =
      m_lookChange->state() == QAbstractAnimation::Running ? m_lookChange->currentValue().toReal() : 1.0;
  // Changes under way carry on from where they are.
  for (auto it = m_changes.begin(); it != m_changes.end(); ++it)
    it->from = it->from + (it->to - it->from) * progress;
  for (int row = 0; row < m_model->rowCount(); ++row) {
    const ArtistPtr artist = m_model->artistAt(row);
    if (!artist) continue;
    const bool chosen = m_model->isChosen(row);
    const auto known = m_marks.constFind(artist.get());
    // A record seen for the first time has no earlier mark, so it is only noted and appears in its
    // final look.
    if (known != m_marks.constEnd() && *known != chosen && animate) {
      const auto under = m_changes.constFind(artist.get());
      m_changes.insert(artist.get(), {under != m_changes.constEnd() ? under->from : (*known ? 1.0 : 0.0),
                                      chosen ? 1.0 : 0.0});
      changed = true;
    }
    m_marks.insert(artist.get(), chosen);
  }
  // A running animation restarts even without a new change, as each start point has just moved. At
  // progress 0.4, a fade now going from 0.4 to 1 would otherwise jump to 0.64.
  if (changed || (m_lookChange->state() == QAbstractAnimation::Running && !m_changes.isEmpty())) {
    m_lookChange->stop();
    m_lookChange->start();
  }
}

qreal ArtistCardsView::chosenLevel(int row) const {
  const ArtistPtr artist = m_model->artistAt(row);
  if (!artist) return 0;
  const auto change = m_changes.constFind(artist.get());
  if (change == m_changes.constEnd() || m_lookChange->state() != QAbstractAnimation::Running)
    return m_model->isChosen(row) ? 1 : 0;
  const qreal t = m_lookChange->currentValue().toReal();
  return change->from + (change->to - change->from) * t;
}

bool ArtistCardsView::isChangingLook() const {
  return m_lookChange->state() == QAbstractAnimation::Running && !m_changes.isEmpty();
}

// The limits are exclusive: a width of exactly 1200 gives 3 columns.
int ArtistCardsView::_getCrossAxisCount(int screenWidth) {
  if (screenWidth > 1200) return 4;
  if (screenWidth > 900) return 3;
  if (screenWidth > 600) return 2;
  return 1;
}

// The window's width picks the columns, the viewport's width sizes them. With 4 columns and a 1290
// px viewport, 1280 are usable, cards are (1280 - 40) / 4 = 310 wide and 310 / 2.8, rounded to
// 111, high, so the cell is 320 x 121. The lower bounds of 1 cover a view with no size yet.
void ArtistCardsView::relayout() {
  const int screenWidth = window() ? window()->width() : width();
  m_columns = _getCrossAxisCount(screenWidth);
  const QSize gap = cardGap();
  const int usable = std::max(1, viewport()->width() - 10);
  const int cardWidth = std::max(1, (usable - gap.width() * m_columns) / m_columns);
  const double ratio = m_columns == 1 ? 3.5 : 2.8;
  const QSize grid(cardWidth + gap.width(), int(std::lround(cardWidth / ratio)) + gap.height());
  // Setting the grid size makes the view lay itself out again, so an equal size is skipped.
  if (grid != gridSize()) setGridSize(grid);
}

QRect ArtistCardsView::cardRect(int row) const {
  const QRect cell = visualRect(m_model->index(row));
  return cell.isValid() ? QRect(cell.topLeft(), gridSize() - cardGap()) : QRect();
}

bool ArtistCardsView::isAtEnd() const { return m_end->isAtEnd(); }

void ArtistCardsView::mousePressEvent(QMouseEvent* event) {
  // A persistent index follows its card if rows are inserted before the release and turns invalid
  // on a reset, in which case no tap is reported.
  m_pressed = indexAt(event->position().toPoint());
  setFocus(Qt::MouseFocusReason);
  if (m_pressed.isValid()) setCurrentIndex(m_pressed);
}

void ArtistCardsView::mouseReleaseEvent(QMouseEvent* event) {
  // The stored press is cleared before tapped is emitted, since a receiver may change the model.
  // Releasing over another card reports nothing.
  const QPersistentModelIndex pressed = m_pressed;
  m_pressed = QPersistentModelIndex();
  if (event->button() == Qt::LeftButton && pressed.isValid() &&
      indexAt(event->position().toPoint()) == pressed)
    emit tapped(pressed.row());
}

void ArtistCardsView::keyPressEvent(QKeyEvent* event) {
  const QModelIndex current = currentIndex();
  if (current.isValid() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                            (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier))) {
    emit tapped(current.row());
    return;
  }
  // The position from before the key is handled lets the end check compare it with where the
  // scroll bar stands afterwards.
  const int before = verticalScrollBar()->value();
  QListView::keyPressEvent(event);
  if (event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown || event->key() == Qt::Key_End)
    m_end->afterStep(before);
}

void ArtistCardsView::wheelEvent(QWheelEvent* event) {
  const int before = verticalScrollBar()->value();
  QListView::wheelEvent(event);
  m_end->afterStep(before);
}

void ArtistCardsView::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  relayout();
}

void ArtistCardsView::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  // Waits for the event loop, so the check runs after the show has been handled; with this as
  // context it is dropped if the view is destroyed first.
  QTimer::singleShot(0, this, [this] { m_end->afterLayout(); });
}

void ArtistCardsView::updateGeometries() {
  QListView::updateGeometries();
  m_end->afterLayout();
}

bool ArtistCardsView::viewportEvent(QEvent* event) {
  const int before = verticalScrollBar()->value();
  const bool done = QListView::viewportEvent(event);
  // A drag on at the end still reports the end, as the wheel does.
  if (event->type() == QEvent::Scroll) m_end->afterStep(before);
  return done;
}

}  // namespace korvane
