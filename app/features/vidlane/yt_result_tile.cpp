/*
 * Shows one search result as a list tile or a grid card and turns presses and keys into a tap or a
 * long press. The constructor builds the children, starts the picture load and subscribes to the
 * controller and the storage; a change there runs refreshLook, which reads the current state
 * afresh and hands it to the thumbnail, the title and the menu button. The highlight fades through
 * m_glow, which paintEvent uses to blend fill and border. Presses store their place in a point
 * shared by the tiles, and tap passes it to the popup menu.
 */
#include "features/vidlane/yt_result_tile.h"

#include "core/commands/vidlane_commands.h"
#include "core/helpers/timings.h"
#include "data/my_storage_controller.h"
#include "features/vidlane/vidlane_glyphs.h"
#include "features/vidlane/yt_controller.h"
#include "features/vidlane/yt_popup_menu.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/image_loader.h"
#include "shared/widgets/media_glyphs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace korvane {

namespace {

constexpr QRgb kGreenAccent = 0xFF69F0AE;
constexpr QRgb kOrangeAccent = 0xFFFFAB40;
constexpr QRgb kWatchedGreen = 0xFF4CAF50;
constexpr qreal kCardRadius = 15;  // the tiles' and cards' corners

// Global screen coordinates, one point for all tiles. A mouse press or a tap key writes it before
// the click is handled, so tap can rely on it.
QPoint g_lastTouch;

// A row that is no object, a missing key and a value of another type all give an empty string.
// get() is reached only for a string, so a type mismatch cannot throw.
QString stringField(const Json& row, const char* key) {
  if (!row.is_object()) return {};
  const auto it = row.find(key);
  return it != row.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Only a JSON boolean counts: the number 1 or the text "true" gives false.
bool isTrue(const Json& row, const char* key) {
  if (!row.is_object()) return false;
  const auto it = row.find(key);
  return it != row.end() && it->is_boolean() && it->get<bool>();
}

// contains() has to come before the index: on a const object, operator[] needs a key that exists.
QString channelName(const Json& row) {
  if (!row.is_object() || !row.contains("channel") || !row["channel"].is_object()) return {};
  return stringField(row["channel"], "name");
}

ElidedLabel* textLabel(const QString& text, int lines, int px, int weight, const QColor& colour,
                       QWidget* parent) {
  auto* label = new ElidedLabel(lines, parent);
  QFont font = label->font();
  font.setPixelSize(px);
  font.setWeight(QFont::Weight(weight));
  label->setFont(font);
  label->setStyleSheet(theme::css::label(colour));
  // A press on the text has to reach the tile, which does the timing and the click for its whole
  // area.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setFullText(text);
  return label;
}

// The point is the top-left corner of a 30 by 30 circle. The ring takes the icon's colour at about
// half opacity, 128 of 255.
void paintBadge(QPainter& p, QPointF at, char16_t icon, const QColor& colour) {
  const QRectF circle(at, QSizeF(30, 30));
  p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 128), 1));
  p.setBrush(QColor(0, 0, 0, 220));
  p.drawEllipse(circle);
  IconGlyph::paintGlyph(p, circle.toRect(), icon, colour, 20);
}

}  // namespace

// ---- thumbnail ------------------------------------------------------------------------------------------

YtThumbnail::YtThumbnail(Form form, QWidget* parent) : QWidget(parent), m_form(form) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // A card's thumbnail gets no fixed size, because the card's layout stretches it over the space
  // above the title.
  if (form == Form::Tile) setFixedSize(140, 100);
}

// Painting goes by whether the image is null; the failed flag is kept only for failed().
void YtThumbnail::setImage(const QImage& image, bool failed) {
  m_image = image;
  m_failed = failed;
  update();
}

// Copies out what painting needs, so paintEvent never reads the row. It must be called again
// whenever the selection or the watched state changes.
void YtThumbnail::setState(const Json& row, bool selected, bool watched) {
  m_selected = selected;
  m_watched = watched;
  m_karaoke = isTrue(row, "karaokefileexist");
  m_downloaded = isTrue(row, "downloadfileexist");
  m_live = isLiveRow(row);
  m_length = m_live ? QString() : textForm(row["durationtxt"]);
  update();
}

// Paints from back to front within one clip: backdrop, picture or placeholder, file badges,
// watched mark, then either the check layer or the length badge. Moving a step changes what covers
// what.
void YtThumbnail::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = rect();
  QPainterPath clip;
  if (m_form == Form::Tile) {
    clip.addRoundedRect(box, 10, 10);
  } else {
    // The card's picture fills its top: rounded like the card's top corners, square at the bottom.
    clip.addRoundedRect(box.adjusted(0, 0, 0, kCardRadius), kCardRadius, kCardRadius);
    // The rounded shape is 15 higher than the box, so its lower curves fall outside. In a box 100
    // high it reaches 115 and the curves start at 100, where the cut leaves a straight edge.
    clip = clip.intersected([&box] {
      QPainterPath inside;
      inside.addRect(box);
      return inside;
    }());
  }
  p.setClipPath(clip);
  p.fillRect(box, QColor(255, 255, 255, 13));
  if (!m_image.isNull()) {
    // Scaled to cover the box, centred.
    const QSizeF scaled = QSizeF(m_image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    // A 320x180 picture in the 140x100 tile box scales to about 178x100 and starts at x = 70 - 89
    // = -19. The clip cuts off the overhang on both sides.
    const QRectF target(box.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
    p.drawImage(target, m_image);
  } else if (m_form == Form::Tile) {
    IconGlyph::paintGlyph(p, rect(), vidlane_glyphs::kVideoLibrary, QColor(255, 255, 255, 60), 32);
  } else {
    // In a card picture 200 high, the glyph's rectangle runs from 50 to 110 and the text starts at
    // 114, so the two do not overlap.
    const QRect upper(0, 0, width(), height() / 2 + 10);
    IconGlyph::paintGlyph(p, upper.adjusted(0, height() / 4, 0, 0), vidlane_glyphs::kPlayCircleOutline,
                          QColor(255, 255, 255, 60), 36);
    p.setPen(QColor(255, 255, 255, 80));
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRect(0, height() / 2 + 14, width(), 18), Qt::AlignCenter, QStringLiteral("No Preview"));
  }
  // File badges at 10 from the top-left corner.
  qreal x = 10;
  if (m_karaoke) {
    paintBadge(p, QPointF(x, 10), vidlane_glyphs::kMic, QColor::fromRgba(kGreenAccent));
    // A badge is 30 wide, so 34 leaves a gap of 4: the download badge sits at 44 beside the
    // microphone, or at 10 when it is alone.
    x += 34;
  }
  if (m_downloaded)
    paintBadge(p, QPointF(x, 10), vidlane_glyphs::kDownloadDone, QColor::fromRgba(kOrangeAccent));
  if (m_watched) {
    const QRectF mark(5, 5, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kWatchedGreen));
    p.drawEllipse(mark);
    IconGlyph::paintGlyph(p, mark.toRect(), media_glyphs::kCheck, Qt::white, 14);
  }
  if (m_selected) {
    p.fillRect(box, QColor(0, 0, 0, 140));
    const int size = m_form == Form::Tile ? 35 : 40;
    IconGlyph::paintGlyph(p, rect(), media_glyphs::kCheckCircle, Qt::white, size);
    // Leaving here keeps the length badge off a selected row; drawn later, it would lie on top of
    // the dark layer.
    return;
  }
  // The length badge at 5 from the bottom-right corner.
  const bool live = m_live;
  const QString text = lengthBadge();
  QFont font = p.font();
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  const QFontMetrics metrics(font);
  // Measured with the very font the painter uses, so size and weight must be set first. The text
  // gets 5 of room at each side and 2 above and below.
  const QSizeF size(metrics.horizontalAdvance(text) + 10, metrics.height() + 4);
  const QRectF badge(box.right() - 5 - size.width(), box.bottom() - 5 - size.height(), size.width(),
                     size.height());
  p.setPen(Qt::NoPen);
  p.setBrush(live ? QColor(244, 67, 54, 204) : QColor(0, 0, 0, m_form == Form::Tile ? 204 : 235));
  p.drawRoundedRect(badge, 4, 4);
  p.setPen(Qt::white);
  p.drawText(badge, Qt::AlignCenter, text);
}

// ---- tile and card --------------------------------------------------------------------------------------

YtResultTile::YtResultTile(Form form, const YtRowPtr& row, int position, YtController* yt,
                           MyStorageController* storage, QWidget* parent)
    : Pressable(parent), m_form(form), m_row(row), m_position(position), m_yt(yt), m_storage(storage) {
  setObjectName(form == Form::Tile ? QStringLiteral("ytTile") : QStringLiteral("ytCard"));
  // The two arms differ in kind, so this makes a temporary copy, which the reference keeps alive
  // to the end of the constructor. A null row becomes a JSON null, and the text helpers then
  // return empty strings.
  const Json& data = row ? *row : Json();
  const QString title = stringField(data, "title");
  setAccessibleName(title.isEmpty() ? QStringLiteral("Video") : title);
  m_thumb = new YtThumbnail(form == Form::Tile ? YtThumbnail::Form::Tile : YtThumbnail::Form::Card, this);
  const QColor white = theme::colour(theme::kWhite);
  m_title = textLabel(title, 2, form == Form::Tile ? 14 : 12, form == Form::Tile ? 600 : 700, white, this);
  if (form == Form::Tile) {
    setFixedHeight(kTileHeight);
    auto* row_ = new QHBoxLayout(this);
    row_->setContentsMargins(10, 10, 10, 10);
    row_->setSpacing(15);
    row_->addWidget(m_thumb, 0, Qt::AlignVCenter);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(m_title);
    column->addWidget(textLabel(channelName(data), 1, 12, 400, QColor(255, 255, 255, 153), this));
    column->addWidget(textLabel(stringField(data, "viewstxt"), 1, 11, 400, QColor(255, 255, 255, 102), this));
    column->addStretch(1);
    row_->addLayout(column, 1);
    // Only the tile form has this button. For a card the pointer stays null, which refreshLook
    // checks.
    m_menuButton = YtPopupMenu::buildTrailingMenu(this, position, row);
    row_->addWidget(m_menuButton, 0, Qt::AlignVCenter);
  } else {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_thumb, 1);
    auto* below = new QVBoxLayout;
    below->setContentsMargins(8, 8, 8, 8);
    below->addWidget(m_title);
    column->addLayout(below);
  }

  m_longPress = new QTimer(this);
  m_longPress->setSingleShot(true);
  connect(m_longPress, &QTimer::timeout, this, [this] {
    // Set so that the mouse release that follows is swallowed instead of counting as a tap as
    // well.
    m_longPressed = true;
    longPress();
  });
  // Mouse and keyboard taps both arrive through clicked, so tap needs no event of its own.
  connect(this, &QAbstractButton::clicked, this, &YtResultTile::tap);
  m_fade = new QVariantAnimation(this);
  m_fade->setDuration(kHighlightMs);
  connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    m_glow = v.toReal();
    update();
  });

  const QString thumbnail = stringField(data, "thumbnail");
  // The picture may arrive after this tile was deleted, for example when new results replace it.
  // The guarded pointer is null then and the picture is dropped.
  QPointer<YtThumbnail> thumb(m_thumb);
  ImageLoader::instance().load(QUrl(thumbnail), QSize(300, 1000), m_thumb, [thumb](const QImage& image) {
    if (thumb) thumb->setImage(image, image.isNull());
  });

  if (m_yt) {
    // The new value is ignored because refreshLook reads everything again, so one generic handler
    // serves lists, flags and the index alike.
    const auto redraw = [this](const auto&) { refreshLook(); };
    m_yt->selectedItems.onChange(this, redraw);
    m_yt->highlightIndex.onChange(this, redraw);
    m_yt->isSelectionMode.onChange(this, redraw);
    m_yt->ytItems.onChange(this, redraw);
  }
  if (m_storage) {
    const auto redraw = [this](const auto&) { refreshLook(); };
    m_storage->watchedList.onChange(this, redraw);
    m_storage->settings.onChange(this, redraw);
  }
  // Glow and flag are set before the first refreshLook. It then finds no change, so a tile that is
  // created highlighted appears lit at once instead of fading in.
  m_glow = isHighlightedNow() ? 1 : 0;
  m_highlighted = m_glow > 0;
  refreshLook();
}

QPoint YtResultTile::lastTouch() { return g_lastTouch; }

bool YtResultTile::isSelectedNow() const { return m_yt && m_yt->selectedItems().contains(m_row); }

// Wider than selected: the controller can also highlight a row by its position without it being
// selected.
bool YtResultTile::isHighlightedNow() const {
  return isSelectedNow() || (m_yt && m_yt->isHighlighted(m_position, m_row));
}

void YtResultTile::refreshLook() {
  const bool selected = isSelectedNow();
  const bool watched = m_storage && m_row && m_storage->checkWatchedItem(stringField(*m_row, "url"));
  if (m_row) m_thumb->setState(*m_row, selected, watched);
  const bool highlighted = isHighlightedNow();
  // This runs on every change of the watched values, most of which do not concern this tile.
  // Without the test each would restart the fade.
  if (highlighted != m_highlighted) {
    m_highlighted = highlighted;
    m_fade->stop();
    // Starts from the present glow so that a reversal does not jump: switched off at 0.4, it fades
    // from 0.4 to 0.
    m_fade->setStartValue(m_glow);
    m_fade->setEndValue(highlighted ? 1.0 : 0.0);
    m_fade->start();
  }
  const QColor accent = theme::accentColour();
  // The title changes colour at once; only the fill and the border follow the fade.
  m_title->setStyleSheet(theme::css::label(highlighted ? accent : theme::colour(theme::kWhite)));
  if (m_menuButton) m_menuButton->setVisible(!(m_yt && m_yt->isSelectionMode()));
}

void YtResultTile::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor accent = theme::accentColour();
  const bool tile = m_form == Form::Tile;
  // Blends each channel in a straight line, alpha included. For a tile's fill the alpha goes from
  // about 0.05 to 0.15, so it is about 0.10 at a glow of 0.5.
  const auto mix = [this](const QColor& a, const QColor& b) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * m_glow, a.greenF() + (b.greenF() - a.greenF()) * m_glow,
        a.blueF() + (b.blueF() - a.blueF()) * m_glow, a.alphaF() + (b.alphaF() - a.alphaF()) * m_glow);
  };
  QColor lit = accent;
  lit.setAlphaF(tile ? 0.15 : 0.20);
  const QColor fill = mix(QColor(255, 255, 255, 13), lit);
  const QColor border = mix(QColor(255, 255, 255, 30), accent);
  // The border grows from 1 to 1.5 on a tile and to 2 on a card; a tile at half glow has 1.25.
  const qreal width = 1 + ((tile ? 1.5 : 2.0) - 1) * m_glow;
  p.setPen(QPen(border, width));
  p.setBrush(fill);
  // A pen draws half its width to each side of the line. The inset by half the width keeps the
  // whole border inside the widget.
  p.drawRoundedRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2), kCardRadius,
                    kCardRadius);
  paintFocusRing(p, rect(), kCardRadius, accent);
}

void YtResultTile::mousePressEvent(QMouseEvent* event) {
  g_lastTouch = event->globalPosition().toPoint();
  // Each press starts afresh, even if an earlier long press never got its release.
  m_longPressed = false;
  m_longPress->start(Timings::current().longPressMs);
  Pressable::mousePressEvent(event);
}

void YtResultTile::mouseReleaseEvent(QMouseEvent* event) {
  // Stopped first, so that a release before the time is up can no longer turn into a long press.
  m_longPress->stop();
  if (m_longPressed) {
    // The long press did its work; the release is no tap.
    setDown(false);
    m_longPressed = false;
    event->accept();
    return;
  }
  Pressable::mouseReleaseEvent(event);
}

void YtResultTile::keyPressEvent(QKeyEvent* event) {
  const bool ctrlEnter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                         (event->modifiers() & Qt::ControlModifier);
  // Tested before the plain keys, because Ctrl+Enter would otherwise pass as an ordinary Enter and
  // tap.
  if (event->key() == Qt::Key_Menu || ctrlEnter) {
    longPress();
    return;
  }
  // A key has no position, so the tile's centre stands in. Otherwise the menu would open where the
  // mouse was last pressed, perhaps on another tile.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
    g_lastTouch = mapToGlobal(rect().center());
  Pressable::keyPressEvent(event);
}

void YtResultTile::tap() {
  if (!m_yt) return;
  if (m_yt->isSelectionMode()) {
    m_yt->toggleSelection(m_row);
    return;
  }
  // The menu belongs to the page: it outlives this tile (a reply may replace the results) but not the page.
  YtPopupMenu::show(parentWidget() ? parentWidget() : this, m_position, m_row, g_lastTouch);
}

// If selection mode is already on, this comes down to the same toggle as a tap.
void YtResultTile::longPress() {
  if (!m_yt) return;
  m_yt->isSelectionMode.set(true);
  m_yt->toggleSelection(m_row);
}

}  // namespace korvane
