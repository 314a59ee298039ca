#include "features/vidlane/yt_download_screen.h"

#include "core/commands/vidlane_commands.h"
#include "core/helpers/icons.h"
#include "core/helpers/responsive.h"
#include "core/routes/page_ids.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "features/vidlane/download_item_card.h"
#include "features/vidlane/vidlane_glyphs.h"
#include "features/vidlane/yt_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/pressable.h"
#include "shared/widgets/swipe_pages.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace korvane {

namespace {

constexpr int kSpacing = 12;
constexpr int kSide = 15;
constexpr int kTop = 15;
constexpr int kBottom = 120;
constexpr int kDragThreshold = 8;

struct StageTab {
  const char* label;
  char16_t icon;
  const char* key;
};

constexpr StageTab kStages[] = {{"Pending", vidlane_glyphs::kHourglass, "pending"},
                                {"Active", vidlane_glyphs::kDownloading, "downloading"},
                                {"Finished", media_glyphs::kCheckCircle, "downloaded"},
                                {"Errors", vidlane_glyphs::kErrorOutline, "failed"}};

// A tab of the stage row: icon and label, on a rounded accent block while selected.
class StageTabButton final : public Pressable {
 public:
  StageTabButton(const QString& label, char16_t icon, QWidget* parent)
      : Pressable(parent), m_label(label), m_icon(icon) {
    setAccessibleName(label);
    setCheckable(true);
    setAutoExclusive(true);
    setFixedHeight(38);
    QFont f = font();
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);
    setMinimumWidth(QFontMetrics(f).horizontalAdvance(label) + 56);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = theme::accentColour();
    if (isChecked()) {
      QColor block = accent;
      block.setAlphaF(0.8);
      p.setPen(Qt::NoPen);
      p.setBrush(block);
      p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 19, 19);
    }
    const QColor ink = isChecked() ? QColor(Qt::white) : QColor(0x9E, 0x9E, 0x9E);
    IconGlyph::paintGlyph(p, QRectF(12, 0, 20, height()), m_icon, ink, 18);
    p.setPen(ink);
    p.setFont(font());
    p.drawText(QRectF(38, 0, width() - 44, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
    paintFocusRing(p, rect(), 19, Qt::white);
  }

 private:
  QString m_label;
  char16_t m_icon;
};

class GlassPanel final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(QColor(20, 26, 34, 215));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 24, 24);
  }
};

QString videoIdOf(const Json& item) {
  return item.is_object() && item.contains("video_id") ? textForm(item.at("video_id")) : QString();
}

}  // namespace

// ---- one stage ----------------------------------------------------------------------------------------

DownloadListStage::DownloadListStage(const QString& stage, YtController* yt, WebsocketController* link,
                                     QWidget* parent)
    : QScrollArea(parent), m_stage(stage), m_yt(yt), m_link(link) {
  setObjectName(QStringLiteral("stage_") + stage);
  setAccessibleName(stage);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setStyleSheet(theme::css::scrollArea({}));
  viewport()->setAutoFillBackground(false);
  m_content = new QWidget;
  setWidget(m_content);

  m_empty = new GlassPanel(this);
  m_empty->setObjectName(QStringLiteral("stageEmpty"));
  auto* column = new QVBoxLayout(m_empty);
  column->setContentsMargins(30, 24, 30, 24);
  column->addWidget(new IconGlyph(vidlane_glyphs::kCloudOff, QColor(255, 255, 255, 70), 64, m_empty), 0,
                    Qt::AlignHCenter);
  auto* text = new QLabel(QStringLiteral("No items in ") + stage.toUpper(), m_empty);
  text->setObjectName(QStringLiteral("stageEmptyText"));
  text->setStyleSheet(
      QStringLiteral("color: rgba(255,255,255,160); font-size: 15px; background: transparent;"));
  column->addWidget(text, 0, Qt::AlignHCenter);
  m_empty->hide();
  if (m_yt) m_yt->ytDownloadItems.observe(this, [this](const YtDownloadItems&) { sync(); });
}

int DownloadListStage::columnsFor(double width) { return width > 1200 ? 4 : width > 800 ? 2 : 1; }

bool DownloadListStage::isEmptyShown() const { return m_empty->isVisibleTo(this); }

void DownloadListStage::sync() {
  if (m_dragging) {
    // The order shown stays while a card is held; the latest reply is applied on the drop.
    m_syncWaiting = true;
    return;
  }
  if (!m_yt) return;
  const Json& data = m_yt->ytDownloadItems().ytdownloadlist;
  const auto it = data.is_object() ? data.find(m_stage.toStdString()) : data.end();
  const Json items = it != data.end() && it->is_array() ? *it : Json::array();
  // Cards stay by their item's "video_id"; the others are made anew.
  QList<DownloadItemGlassCard*> next;
  QList<DownloadItemGlassCard*> spare = m_cards;
  for (const Json& item : items) {
    const QString id = videoIdOf(item);
    DownloadItemGlassCard* card = nullptr;
    for (DownloadItemGlassCard* c : spare)
      if (!id.isEmpty() && c->videoId() == id) {
        card = c;
        break;
      }
    if (card) {
      spare.removeOne(card);
      if (card->item() != item) card->setItem(item);
    } else {
      card = new DownloadItemGlassCard(item, m_stage, m_link, m_content);
      card->installEventFilter(this);
      if (m_stage == QLatin1String("pending")) card->setProperty(SwipePages::kOwnDrag, true);
      card->show();
    }
    next << card;
  }
  qDeleteAll(spare);
  m_cards = next;
  for (qsizetype i = 1; i < m_cards.size(); ++i) setTabOrder(m_cards[i - 1], m_cards[i]);
  place();
}

QRect DownloadListStage::cellRect(int index) const {
  const int width = viewport()->width();
  const int cellWidth = std::max(1, (width - 2 * kSide - (m_columns - 1) * kSpacing) / m_columns);
  const int cellHeight = m_stage == QLatin1String("downloading") ? 145 : 105;
  const int column = index % m_columns;
  const int line = index / m_columns;
  return {kSide + column * (cellWidth + kSpacing), kTop + line * (cellHeight + kSpacing), cellWidth,
          cellHeight};
}

int DownloadListStage::cellAt(QPoint point) const {
  if (m_cards.isEmpty()) return 0;
  int best = 0;
  double bestDistance = 1e18;
  for (int i = 0; i < m_cards.size(); ++i) {
    const QPointF d = QPointF(cellRect(i).center() - point);
    const double distance = d.x() * d.x() + d.y() * d.y();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

void DownloadListStage::place() {
  m_columns = columnsFor(viewport()->width());
  m_empty->setVisible(m_cards.isEmpty());
  if (m_cards.isEmpty()) {
    m_empty->adjustSize();
    m_empty->move((width() - m_empty->width()) / 2, (height() - m_empty->height()) / 2);
    m_content->resize(viewport()->width(), 0);
    return;
  }
  if (viewport()->width() <= 2 * kSide) {
    for (auto* card : m_cards) card->hide();
    return;
  }
  for (int i = 0; i < m_cards.size(); ++i) {
    if (m_cards[i] == m_dragged && m_dragging) continue;
    m_cards[i]->setGeometry(cellRect(i));
    m_cards[i]->show();
  }
  m_content->resize(viewport()->width(), cellRect(int(m_cards.size()) - 1).bottom() + 1 + kBottom);
}

void DownloadListStage::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  place();
}

void DownloadListStage::requestMove(DownloadItemGlassCard* card, int to) {
  const int from = int(m_cards.indexOf(card));
  if (from < 0 || to < 0 || to >= m_cards.size() || to == from) return;
  if (m_link) m_link->sendCommandToPlayer(cmd::ytPendingReorder(card->videoId(), to));
}

bool DownloadListStage::eventFilter(QObject* watched, QEvent* event) {
  auto* card = qobject_cast<DownloadItemGlassCard*>(watched);
  if (!card || m_stage != QLatin1String("pending")) return QScrollArea::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) break;
      m_dragged = card;
      m_pressAt = m_content->mapFromGlobal(mouse->globalPosition().toPoint());
      m_grabOffset = m_pressAt - card->pos();
      m_dragging = false;
      break;
    }
    case QEvent::MouseMove: {
      if (m_dragged != card) break;
      const QPoint at =
          m_content->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
      if (!m_dragging && (at - m_pressAt).manhattanLength() < kDragThreshold) break;
      // The card follows the pointer inside the grid; no drag-and-drop session is started.
      m_dragging = true;
      card->raise();
      card->move(at - m_grabOffset);
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (m_dragged != card) break;
      const bool dropped = m_dragging;
      m_dragging = false;
      m_dragged = nullptr;
      if (!dropped) break;
      requestMove(card, cellAt(card->geometry().center()));
      if (m_syncWaiting) {
        m_syncWaiting = false;
        sync();
      } else {
        place();
      }
      card->setDown(false);
      return true;
    }
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!(key->modifiers() & Qt::ControlModifier)) break;
      const int at = int(m_cards.indexOf(card));
      if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) {
        requestMove(card, at - 1);
        return true;
      }
      if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right) {
        requestMove(card, at + 1);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QScrollArea::eventFilter(watched, event);
}

// ---- the page -----------------------------------------------------------------------------------------

YtDownloadScreen::YtDownloadScreen(YtController* yt, WebsocketController* link, TabletMainController* tablet,
                                   QWidget* parent)
    : QWidget(parent), m_yt(yt), m_link(link), m_tablet(tablet) {
  setObjectName(QStringLiteral("ytDownloadScreen"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(_buildGlassAppBar());
  auto* tabBar = new QWidget(this);
  tabBar->setObjectName(QStringLiteral("stageTabs"));
  tabBar->setFixedHeight(50);
  auto* tabs = new QHBoxLayout(tabBar);
  tabs->setContentsMargins(12, 6, 12, 6);
  tabs->setSpacing(6);
  for (int i = 0; i < 4; ++i)
    tabs->addWidget(_buildTab(QString::fromLatin1(kStages[i].label), kStages[i].icon, i));
  tabs->addStretch(1);
  root->addWidget(tabBar);
  m_pages = new SwipePages(this);
  for (const StageTab& stage : kStages)
    m_pages->addPage(new DownloadListStage(QString::fromLatin1(stage.key), yt, link));
  root->addWidget(m_pages, 1);
  connect(m_pages, &SwipePages::currentChanged, this, [this](int) { showTabs(); });
  m_floating = _buildVerticalFloatingBar();
  m_pages->setCurrentIndex(0, false);
  showTabs();
}

QWidget* YtDownloadScreen::_buildGlassAppBar() {
  auto* bar = new QWidget(this);
  bar->setFixedHeight(64);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(10);
  QPointer<TabletMainController> tablet(m_tablet);
  auto* back = new ToolIconButton(
      media_glyphs::kArrowBack, Qt::white, QStringLiteral("Back"),
      [tablet] {
        if (tablet) tablet->setSelectedMenuIndex(PageId::Vidlane);
      },
      bar);
  back->setObjectName(QStringLiteral("backButton"));
  row->addWidget(back);
  row->addWidget(new IconGlyph(vidlane_glyphs::kCloudDownload, theme::accentColour(), 24, bar));
  auto* title = new QLabel(QStringLiteral("Download Queue"), bar);
  title->setStyleSheet(
      QStringLiteral("color: white; font-size: 18px; font-weight: 700; background: transparent;"));
  row->addWidget(title);
  row->addStretch(1);
  m_barActions = new QWidget(bar);
  auto* actions = new QHBoxLayout(m_barActions);
  actions->setContentsMargins(0, 0, 0, 0);
  actions->setSpacing(8);
  auto* remote = new ToolIconButton(
      media_glyphs::kSettingsRemote, theme::accentColour(), QStringLiteral("Remote control"),
      [] { RemoteControlDialog::showPanel(); }, m_barActions);
  remote->setObjectName(QStringLiteral("remoteButton"));
  actions->addWidget(remote);
  auto* queue = new ToolIconButton(
      media_glyphs::kQueueMusic, theme::accentColour(), QStringLiteral("Queue"),
      [tablet] {
        if (tablet) tablet->isPlaylistOpen.set(!tablet->isPlaylistOpen());
      },
      m_barActions);
  queue->setObjectName(QStringLiteral("queueButton"));
  actions->addWidget(queue);
  actions->addWidget(barDivider(Qt::Vertical, m_barActions));
  row->addWidget(m_barActions);
  return bar;
}

QWidget* YtDownloadScreen::_buildTab(const QString& label, char16_t icon, int index) {
  auto* tab = new StageTabButton(label, icon, this);
  tab->setObjectName(QStringLiteral("tab_") + label);
  connect(tab, &QAbstractButton::clicked, this, [this, index] { selectTab(index); });
  tab->installEventFilter(this);
  m_tabs << tab;
  return tab;
}

QWidget* YtDownloadScreen::_buildVerticalFloatingBar() {
  auto* bar = new GlassPanel(this);
  bar->setObjectName(QStringLiteral("downloadFloatingBar"));
  auto* column = new QVBoxLayout(bar);
  column->setContentsMargins(6, 10, 6, 10);
  column->setSpacing(8);
  QPointer<TabletMainController> tablet(m_tablet);
  auto* remote = new ToolIconButton(
      media_glyphs::kSettingsRemote, QColor::fromRgba(0xFFFFAB40), QStringLiteral("Remote control"),
      [] { RemoteControlDialog::showPanel(); }, bar);
  remote->setObjectName(QStringLiteral("remoteButtonFloating"));
  column->addWidget(remote);
  auto* queue = new ToolIconButton(
      media_glyphs::kQueueMusic, QColor::fromRgba(0xFFE040FB), QStringLiteral("Queue"),
      [tablet] {
        if (tablet) tablet->isPlaylistOpen.set(!tablet->isPlaylistOpen());
      },
      bar);
  queue->setObjectName(QStringLiteral("queueButtonFloating"));
  column->addWidget(queue);
  column->addWidget(barDivider(Qt::Horizontal, bar));
  auto* home = new ToolIconButton(
      icons::kHome, theme::accentColour(), QStringLiteral("Home"),
      [tablet] {
        if (tablet) tablet->setSelectedMenuIndex(PageId::Home);
      },
      bar);
  home->setObjectName(QStringLiteral("homeButtonFloating"));
  column->addWidget(home);
  bar->hide();
  return bar;
}

DownloadListStage* YtDownloadScreen::stagePage(int index) const {
  return static_cast<DownloadListStage*>(m_pages->page(index));
}

int YtDownloadScreen::currentTab() const { return m_pages->currentIndex(); }

void YtDownloadScreen::selectTab(int index) {
  if (index < 0 || index >= m_pages->count()) return;
  m_pages->setCurrentIndex(index);
  showTabs();
}

void YtDownloadScreen::showTabs() {
  for (int i = 0; i < m_tabs.size(); ++i)
    static_cast<QAbstractButton*>(m_tabs[i])->setChecked(i == m_pages->currentIndex());
}

bool YtDownloadScreen::eventFilter(QObject* watched, QEvent* event) {
  // The arrow keys on the tab row change the tab.
  const int at = int(m_tabs.indexOf(static_cast<QWidget*>(watched)));
  if (at >= 0 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const int to = key == Qt::Key_Left ? at - 1 : key == Qt::Key_Right ? at + 1 : -1;
    if ((key == Qt::Key_Left || key == Qt::Key_Right)) {
      if (to >= 0 && to < m_tabs.size()) {
        selectTab(to);
        m_tabs[to]->setFocus(Qt::TabFocusReason);
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void YtDownloadScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const bool mobile = Responsive::classOf(this) == WidthClass::Mobile;
  m_barActions->setVisible(!mobile);
  m_floating->setVisible(mobile);
  if (mobile) {
    m_floating->adjustSize();
    m_floating->move(width() - m_floating->width() - 16, height() - m_floating->height() - 50);
    m_floating->raise();
  }
}

}  // namespace korvane
