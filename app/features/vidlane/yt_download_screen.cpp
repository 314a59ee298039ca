/*
 * Builds a page of four stage lists under a row of tabs, where one index serves kStages, m_tabs
 * and the swipe pages alike. Clicks and arrow keys go through selectTab(), swipes come back
 * through currentChanged, and both end in showTabs(), which checks the tab of the current page.
 * The constructor creates both sets of shortcut buttons, one in the app bar and one in a floating
 * bar; resizeEvent() then shows one set or the other by the page's width class.
 */
#include "features/vidlane/yt_download_screen.h"

#include "core/helpers/icons.h"
#include "core/helpers/responsive.h"
#include "core/routes/page_ids.h"
#include "features/remote/remote_control_dialog.h"
#include "features/remote/websocket_controller.h"
#include "features/vidlane/download_list_stage.h"
#include "features/vidlane/vidlane_glyphs.h"
#include "features/vidlane/yt_controller.h"
#include "shared/theme/style_sheets.h"
#include "shared/theme/theme.h"
#include "shared/widgets/glass_card.h"
#include "shared/widgets/icon_glyph.h"
#include "shared/widgets/media_glyphs.h"
#include "shared/widgets/pressable.h"
#include "shared/widgets/swipe_pages.h"
#include "shared/widgets/tool_icon_button.h"
#include "shell/tabletmain_controller.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace korvane {

namespace {

// The key names a list inside "ytdownloadlist", spelled as in the default value of
// YtDownloadItems; the label is for display and for the tab's object name, and can differ from the
// key.
struct StageTab {
  const char* label;
  char16_t icon;
  const char* key;
};

// The order here is the order of the tabs and of the pages. The constructor's tab loop counts to 4
// while its page loop runs over the array, so a stage added here needs that bound raised too, or
// its page gets no tab.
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
    // The label starts at x 38 in a box 44 px narrower than the tab, so 56 extra pixels leave it
    // 12 to spare: a 50 px label gives a 106 px tab and a 62 px text box.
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
      // The radius is half the fixed height of 38, which makes the ends fully round; a new height
      // needs a new radius here and in the focus ring.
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

}  // namespace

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
  // A swipe changes the page without passing through selectTab(), so the tabs follow this signal
  // as well.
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
  // The click actions hold their own QPointer, which turns null when the controller is deleted; a
  // later click then does nothing.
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
  // One container holds both buttons and the divider, so that resizeEvent() can hide them
  // together.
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
  // The filter shows the page a tab's key presses before the tab handles them. The tabs must be
  // built in index order, because eventFilter() and showTabs() take the position in m_tabs as the
  // page index.
  tab->installEventFilter(this);
  m_tabs << tab;
  return tab;
}

QWidget* YtDownloadScreen::_buildVerticalFloatingBar() {
  auto* buttons = new QWidget;
  auto* column = new QVBoxLayout(buttons);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(8);
  QPointer<TabletMainController> tablet(m_tablet);
  auto* remote = new ToolIconButton(
      media_glyphs::kSettingsRemote, QColor::fromRgba(0xFFFFAB40), QStringLiteral("Remote control"),
      [] { RemoteControlDialog::showPanel(); }, buttons);
  remote->setObjectName(QStringLiteral("remoteButtonFloating"));
  column->addWidget(remote);
  auto* queue = new ToolIconButton(
      media_glyphs::kQueueMusic, QColor::fromRgba(0xFFE040FB), QStringLiteral("Queue"),
      [tablet] {
        if (tablet) tablet->isPlaylistOpen.set(!tablet->isPlaylistOpen());
      },
      buttons);
  queue->setObjectName(QStringLiteral("queueButtonFloating"));
  column->addWidget(queue);
  column->addWidget(barDivider(Qt::Horizontal, buttons));
  auto* home = new ToolIconButton(
      icons::kHome, theme::accentColour(), QStringLiteral("Home"),
      [tablet] {
        if (tablet) tablet->setSelectedMenuIndex(PageId::Home);
      },
      buttons);
  home->setObjectName(QStringLiteral("homeButtonFloating"));
  column->addWidget(home);
  auto* bar = new GlassCard(buttons, std::nullopt, 8, 24, 0.05, 0.1, 1.0, this);
  bar->setObjectName(QStringLiteral("downloadFloatingBar"));
  // The bar is in no layout: resizeEvent() places it by hand, and it stays hidden until that finds
  // a mobile width.
  bar->hide();
  return bar;
}

DownloadListStage* YtDownloadScreen::stagePage(int index) const {
  // The cast holds because the constructor adds no other kind of page.
  return static_cast<DownloadListStage*>(m_pages->page(index));
}

int YtDownloadScreen::currentTab() const { return m_pages->currentIndex(); }

void YtDownloadScreen::selectTab(int index) {
  if (index < 0 || index >= m_pages->count()) return;
  m_pages->setCurrentIndex(index);
  showTabs();
}

void YtDownloadScreen::showTabs() {
  // Qt ignores setChecked(false) on the checked button of an exclusive group, so the old tab is
  // released only when the loop checks the new one. Going from tab 0 to 2, the call for 0 has no
  // effect and the call for 2 unchecks it.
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
      // Left on the first tab gives -1 and Right on the fourth gives 4; both change nothing. The
      // key is consumed all the same, as otherwise the button's own arrow handling could move the
      // focus without changing the page.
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
    // The size must be settled before the move, which is worked out from it: on a page of 400 x
    // 800 a bar of 56 x 200 goes to (328, 550), 16 px from the right edge and 50 px from the
    // bottom.
    m_floating->adjustSize();
    m_floating->move(width() - m_floating->width() - 16, height() - m_floating->height() - 50);
    m_floating->raise();
  }
}

}  // namespace korvane
