/*
 * Shows one download as a card that is part widgets, part painting: title, views, stage and the
 * trailing button are children, while thumbnail, length badge, status dot and progress bar are
 * drawn in paintEvent. The constructor's margins keep the painted areas free, so its numbers and
 * those in paintEvent must change together. The stage given at construction settles the height,
 * the trailing button and whether there is a bar, and setItem then brings new data into the same
 * card. Menu and dialog send the stored item to the player through the link.
 */
#include "features/vidlane/download_item_card.h"

#include "core/commands/vidlane_commands.h"
#include "core/helpers/overlay.h"
#include "features/library/library_dialogs.h"
#include "features/remote/websocket_controller.h"
#include "features/vidlane/vidlane_glyphs.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/elided_label.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/image_loader.h"
#include "shared/widgets/item_menu.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/popup_menu_icon_item.h"
#include "shared/widgets/tool_icon_button.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

namespace korvane {

namespace {

constexpr int kThumbWidth = 140;

// Anything but a string under the key, or an item that is no object, gives an empty string; a
// number is not converted.
QString stringField(const Json& item, const char* key) {
  if (!item.is_object()) return {};
  const auto it = item.find(key);
  return it != item.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

bool isDownloading(const QString& stage) { return stage == QLatin1String("downloading"); }

}  // namespace

DownloadItemGlassCard::DownloadItemGlassCard(const Json& item, const QString& stage,
                                             WebsocketController* link, QWidget* parent)
    : Pressable(parent), m_stage(stage), m_link(link) {
  setObjectName(QStringLiteral("downloadCard"));
  // The thumbnail is painted 120 high while downloading and 100 otherwise, starting at 4; the rest
  // of the taller card holds the progress line.
  setFixedHeight(isDownloading(stage) ? 145 : 105);
  auto* row = new QHBoxLayout(this);
  // The thumbnail is painted in the space the layout leaves at the left.
  row->setContentsMargins(4 + kThumbWidth + 5, 4, 8, 4);
  row->setSpacing(6);
  auto* column = new QVBoxLayout;
  // The larger bottom margin keeps the text clear of the track, which is painted 30 above the
  // card's lower edge.
  column->setContentsMargins(0, 2, 0, isDownloading(stage) ? 30 : 2);
  column->setSpacing(5);
  m_title = new ElidedLabel(2, this);
  m_title->setObjectName(QStringLiteral("downloadTitle"));
  QFont font = m_title->font();
  font.setPixelSize(14);
  font.setWeight(QFont::DemiBold);
  m_title->setFont(font);
  m_title->setStyleSheet(theme::css::label(Qt::white));
  // Lets presses on the title through to the card.
  m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
  column->addWidget(m_title);
  auto* info = new QHBoxLayout;
  info->setSpacing(4);
  m_viewsIcon = new IconGlyph(vidlane_glyphs::kBarChart, QColor(255, 255, 255, 120), 13, this);
  info->addWidget(m_viewsIcon);
  m_views = plainTextLabel({}, this);
  m_views->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,150); font-size: 11px; background: transparent;"));
  // The views text gives way first when the card is narrow; the stage stays readable.
  m_views->setMinimumWidth(1);
  info->addWidget(m_views);
  info->addSpacing(10);
  // The status dot is painted; this keeps its place.
  info->addSpacing(13);
  auto* stageLabel = new QLabel(stage.toUpper(), this);
  stageLabel->setObjectName(QStringLiteral("downloadStage"));
  stageLabel->setStyleSheet(
      QStringLiteral("color: %1; font-size: 10px; font-weight: 700; background: transparent;")
          .arg(stageColour(stage).name()));
  // The text's own width is the minimum, so a narrow card cannot cut the stage.
  stageLabel->setMinimumWidth(stageLabel->sizeHint().width());
  info->addWidget(stageLabel);
  info->addStretch(1);
  column->addLayout(info);
  column->addStretch(1);
  row->addLayout(column, 1);
  _buildTrailing();
  // There is no trailing widget while the item is downloading.
  if (m_trailing) row->addWidget(m_trailing, 0, Qt::AlignVCenter);
  // Comes last, because it fills the labels created above.
  setItem(item);
}

QString DownloadItemGlassCard::videoId() const { return stringField(m_item, "video_id"); }

double DownloadItemGlassCard::progressOf(const Json& item) {
  const bool present = item.is_object() && item.contains("percent_value") && !item["percent_value"].is_null();
  bool ok = false;
  const double value = (present ? textForm(item.at("percent_value")) : QStringLiteral("0")).toDouble(&ok);
  return ok && std::isfinite(value) ? value : 0.0;
}

namespace {
constexpr double kMostPercentShown = 999;  // what the label's room holds
}  // namespace

// Rounds down, so 99.9 shows as 99% and 100% appears only when it is reached. A value of -3 gives
// 0% and 1500 gives 999%.
QString DownloadItemGlassCard::progressText() const {
  // Clamped before the conversion: a value beyond the integer range cannot be cast.
  return QString::number(qint64(std::floor(std::clamp(m_progress, 0.0, kMostPercentShown)))) + u'%';
}

// The comparison is exact and in lower case, although the label shows the stage in capitals. Any
// other stage is grey.
QColor DownloadItemGlassCard::stageColour(const QString& stage) {
  if (stage == QLatin1String("pending")) return QColor::fromRgba(0xFFFFAB40);
  if (stage == QLatin1String("downloading")) return QColor::fromRgba(0xFF18FFFF);
  if (stage == QLatin1String("downloaded")) return QColor::fromRgba(0xFF69F0AE);
  if (stage == QLatin1String("failed")) return QColor::fromRgba(0xFFFF5252);
  return QColor(0x9E, 0x9E, 0x9E);
}

// Can be called repeatedly, for instance as progress moves on: texts and progress are always
// renewed, the picture only when its address differs.
void DownloadItemGlassCard::setItem(const Json& item) {
  m_item = item;
  const QString title = stringField(item, "title");
  m_title->setFullText(title);
  setAccessibleName(title.isEmpty() ? QStringLiteral("Download") : title);
  const bool hasViews = item.is_object() && item.contains("views");
  // The icon and its number appear or vanish together.
  m_viewsIcon->setVisible(hasViews);
  m_views->setVisible(hasViews);
  if (hasViews) m_views->setText(textForm(item.at("views")));
  m_progress = progressOf(item);
  const QString url = stringField(item, "thumbnail");
  // Without this test each update would drop the picture and load it again. A first item without a
  // thumbnail also ends here and keeps the placeholder.
  if (url != m_thumbnailUrl) {
    m_thumbnailUrl = url;
    // The old picture goes at once, so it is not shown beside the new title while loading.
    m_image = {};
    m_imageFailed = false;
    ImageLoader::instance().load(QUrl(url), QSize(300, 1000), this, [this, url](const QImage& image) {
      // The item may have changed while the picture was loading; an answer for an earlier address
      // is ignored.
      if (url != m_thumbnailUrl) return;
      m_image = image;
      m_imageFailed = image.isNull();
      update();
    });
  }
  update();
}

// Runs once from the constructor. A finished item gets the menu and a running one nothing; all
// others, unknown stages included, get the remove button.
void DownloadItemGlassCard::_buildTrailing() {
  if (m_stage == QLatin1String("downloaded")) {
    auto* button = new ToolIconButton(
        media_glyphs::kMoreVert, QColor(255, 255, 255, 179), QStringLiteral("More"),
        [this] { _buildDownloadedMenu(); }, this);
    button->setObjectName(QStringLiteral("downloadMenuButton"));
    m_trailing = button;
  } else if (!isDownloading(m_stage)) {
    auto* button = new ToolIconButton(
        vidlane_glyphs::kRemoveCircle, QColor(255, 255, 255, 120), QStringLiteral("Remove"),
        [this] { _showCancelDialog(); }, this);
    button->setObjectName(QStringLiteral("removeDownloadButton"));
    m_trailing = button;
  }
}

void DownloadItemGlassCard::_buildDownloadedMenu() {
  AppMenu* menu = ItemMenu::create(this);
  menu->setObjectName(QStringLiteral("downloadedMenu"));
  // The value travels as the action's data and comes back in _handleMenu, so the three words here
  // must match those compared there.
  const auto add = [&](char16_t icon, const char* label, const char* value) {
    PopupMenuIconItemOptions options;
    options.gap = 10;
    options.value = QString::fromLatin1(value);
    buildPopupMenuIconItem(menu, icon, QString::fromLatin1(label), options);
  };
  add(vidlane_glyphs::kPlayArrow, "Play Now", "play");
  add(media_glyphs::kQueuePlayNext, "Add to Next", "next");
  add(media_glyphs::kPlaylistAdd, "Add to Playlist", "list");
  // The menu can outlast the card, so its callback checks that the card still exists.
  QPointer<DownloadItemGlassCard> self(this);
  ItemMenu::showBelow(menu, m_trailing, [self](QAction* chosen) {
    if (self && chosen) self->_handleMenu(chosen->data().toString());
  });
}

// Translates the menu value into the command key. An unknown value gives null and nothing is sent.
void DownloadItemGlassCard::_handleMenu(const QString& value) {
  const char* key = value == QLatin1String("play")   ? "ytplaynow"
                    : value == QLatin1String("next") ? "ytaddtonext"
                    : value == QLatin1String("list") ? "ytaddtolist"
                                                     : nullptr;
  if (key && m_link) m_link->sendCommandToPlayer(cmd::ytQueueDownloaded(key, m_item));
}

void DownloadItemGlassCard::_showCancelDialog() {
  // The dialog belongs to the overlay host instead of the card, so it stays open if the card is
  // deleted meanwhile.
  auto* dialog = new QDialog(Overlay::instance().host());
  dialog->setObjectName(QStringLiteral("cancelDownloadDialog"));
  dialog->setWindowTitle(QStringLiteral("Cancel Download"));
  dialog->setAccessibleName(dialog->windowTitle());
  dialog->setStyleSheet(
      QStringLiteral("QDialog { background: #161D26; border-radius: 16px; }"
                     "QLabel { color: white; background: transparent; }"));
  dialog->setFixedWidth(380);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(24, 22, 24, 20);
  layout->setSpacing(10);
  auto* title = new QLabel(QStringLiteral("Cancel Download"), dialog);
  title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 700;"));
  layout->addWidget(title);
  layout->addWidget(new QLabel(QStringLiteral("Are you sure you want to remove this item?"), dialog));
  auto* no = dialogButton(QStringLiteral("No"), QColor(), dialog);
  auto* yes = dialogButton(QStringLiteral("Yes"), QColor::fromRgba(theme::kRedAccent), dialog);
  // Copies for the Yes handler, which must not reach back into a card that may be gone. They also
  // hold the item as it was when the dialog opened.
  const Json item = m_item;
  QPointer<WebsocketController> link(m_link);
  QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
  QObject::connect(yes, &QPushButton::clicked, dialog, [dialog, item, link] {
    // If the link is gone, nothing is sent but the dialog still closes.
    if (link) link->sendCommandToPlayer(cmd::ytCancelDownload(item));
    dialog->accept();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(no);
  buttons->addWidget(yes);
  layout->addLayout(buttons);
  // Keyboard users start on the answer that changes nothing.
  no->setFocus();
  Overlay::instance().openDialog(dialog);
}

void DownloadItemGlassCard::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, 30), 1));
  p.setBrush(QColor(255, 255, 255, 18));
  // Moving the box in by half a pixel keeps the 1 pixel outline inside the widget and sharp along
  // its straight edges.
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 15, 15);

  const bool running = isDownloading(m_stage);
  const QRectF thumb(4, 4, kThumbWidth, running ? 120 : 100);
  {
    QPainterPath clip;
    clip.addRoundedRect(thumb, 10, 10);
    // Bounds the clip to the thumbnail; without the matching restore, the dot and the progress
    // line would be cut off.
    p.save();
    p.setClipPath(clip);
    p.fillRect(thumb, QColor(255, 255, 255, 13));
    if (!m_image.isNull()) {
      // Fills the frame and lets the excess be clipped evenly: a picture of 300 by 150 in a frame
      // of 140 by 100 is drawn at 200 by 100 and loses 30 on each side.
      const QSizeF scaled = QSizeF(m_image.size()).scaled(thumb.size(), Qt::KeepAspectRatioByExpanding);
      p.drawImage(QRectF(thumb.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled), m_image);
    } else {
      IconGlyph::paintGlyph(p, thumb, vidlane_glyphs::kVideoLibrary, QColor(255, 255, 255, 60), 30);
    }
    // A missing or null length is shown as 00:00.
    const bool hasLength =
        m_item.is_object() && m_item.contains("durationtxt") && !m_item.at("durationtxt").is_null();
    const QString length = hasLength ? textForm(m_item.at("durationtxt")) : QStringLiteral("00:00");
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    const QFontMetrics metrics(font);
    // The badge grows with its text, with 5 to spare on each side and 2 above and below.
    const QSizeF size(metrics.horizontalAdvance(length) + 10, metrics.height() + 4);
    const QRectF badge(thumb.right() - 5 - size.width(), thumb.bottom() - 5 - size.height(), size.width(),
                       size.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 235));
    p.drawRoundedRect(badge, 4, 4);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, length);
    p.restore();
  }
  // The status dot before the stage label.
  if (auto* stage = findChild<QLabel*>(QStringLiteral("downloadStage"))) {
    const QColor colour = stageColour(m_stage);
    // Taken from the label's actual place, so the dot follows when the layout moves it. With the
    // centre 8 to the left, the glow of radius 6 ends 2 before the text.
    const QPointF centre(stage->geometry().left() - 8, stage->geometry().center().y() + 0.5);
    QColor glow = colour;
    glow.setAlphaF(0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 6, 6);
    p.setBrush(colour);
    p.drawEllipse(centre, 4, 4);
  }
  if (running) {
    const QColor accent = theme::accentColour();
    const double left = 4 + kThumbWidth + 5;
    const double right = width() - 10;
    // On a card 600 wide the track runs from 149 to 590; at 50 percent, 220.5 of its 441 are
    // filled.
    const QRectF track(left, height() - 30, right - left, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawRoundedRect(track, 2, 2);
    // Clamped separately from the text: at 120 the track is simply full while the label says 120%.
    const double fraction = std::clamp(m_progress / 100.0, 0.0, 1.0);
    if (fraction > 0) {
      p.setBrush(accent);
      p.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * fraction, 4), 2, 2);
    }
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(accent);
    // Percentage and caption share one line, the first from the left and the second from the
    // right.
    p.drawText(QRectF(left, height() - 22, 80, 16), Qt::AlignLeft | Qt::AlignVCenter, progressText());
    font.setPixelSize(10);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 120));
    p.drawText(QRectF(left, height() - 22, right - left, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Downloading..."));
  }
  // Painted last so that nothing covers the ring.
  paintFocusRing(p, rect(), 15, theme::accentColour());
}

}  // namespace korvane
