#include "features/player/video_screen.h"

#include "core/commands/library_commands.h"
#include "core/commands/player_commands.h"
#include "core/helpers/icons.h"
#include "core/helpers/timings.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "features/player/desktop_playback_controller.h"
#include "features/player/online_video_hosts.h"
#include "features/player/player_glyphs.h"
#include "features/player/tv_groups_panel.h"
#include "features/player/video_controller.h"
#include "features/remote/websocket_controller.h"
#include "features/tvshow/tevlora_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/desktop_video_view.h"
#include "shared/widgets/embedded_web_view.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/item_menu.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/popup_menu_icon_item.h"
#include "shell/tabletmain_controller.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int kTopBarHeight = 64;
constexpr int kSlideMs = 300;

QToolButton* barButton(char16_t glyph, const QString& name, QWidget* parent) {
  auto* b = new QToolButton(parent);
  b->setIcon(icons::icon(glyph, Qt::white, 24));
  b->setIconSize(QSize(24, 24));
  b->setAutoRaise(true);
  b->setAccessibleName(name);
  b->setToolTip(name);
  b->setFocusPolicy(Qt::StrongFocus);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet(
      QStringLiteral("QToolButton { border: none; padding: 6px; border-radius: 18px; }"
                     "QToolButton:focus, QToolButton:hover { background: rgba(255,255,255,0.15); }"));
  return b;
}

// The top bar's backdrop: 70 % black at the top fading to nothing.
class GradientBar final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0, 0, 0, 178));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(rect(), g);
  }
};

// The loading layer's ground: it hides whatever the main content shows until the load ends.
class DarkBackdrop final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0x12, 0x12, 0x12)); }
};

}  // namespace

VideoScreen::VideoScreen(const QString& address, VideoController* video, TabletMainController* tablet,
                         WebsocketController* link, TevloraController* tevlora, MyStorageController* storage,
                         QWidget* parent)
    : QWidget(parent),
      m_address(address),
      m_video(video),
      m_tablet(tablet),
      m_link(link),
      m_tevlora(tevlora) {
  setObjectName(QStringLiteral("videoScreen"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#videoScreen { background: black; }"));
  setFocusPolicy(Qt::StrongFocus);
  Q_UNUSED(storage);
  m_accent = theme::accentColour();
  m_contentHost = new QWidget(this);
  auto* hostLayout = new QVBoxLayout(m_contentHost);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  _buildCustomOverlay();
  m_panel = new TvGroupsPanel(tevlora, video, m_accent, this);
  m_panel->move(-TvGroupsPanel::kWidth, 0);
  m_panel->hide();
  connect(m_panel, &TvGroupsPanel::closeRequested, this, [this] { setGroupOverlayOpen(false); });
  connect(m_panel, &TvGroupsPanel::channelChosen, this, &VideoScreen::_playOverlayChannel);
  m_slide = new QPropertyAnimation(m_panel, "pos", this);
  m_slide->setDuration(kSlideMs);
  m_slide->setEasingCurve(QEasingCurve::OutCubic);
  connect(m_slide, &QPropertyAnimation::finished, this, [this] {
    if (!m_isGroupOverlayOpen) m_panel->hide();
  });
  _buildLoadingContent();

  if (m_video) {
    for (const auto* value :
         {&m_video->isLoading, &m_video->isPlaying, &m_video->isBuffering, &m_video->isToggling,
          &m_video->isYouTube, &m_video->useInAppWebView, &m_video->isFetchingTitle})
      value->onChange(this, [this](bool) { scheduleRefresh(); });
    for (const auto* value : {&m_video->errorMessage, &m_video->sourceLabel, &m_video->title,
                              &m_video->youTubeTitle, &m_video->embedUrl, &m_video->videoUrl})
      value->onChange(this, [this](const QString&) { scheduleRefresh(); });
    connect(m_video, &VideoController::stateChanged, this, &VideoScreen::scheduleRefresh);
  }
  _initTimer();
  refresh();
  // After the first frame, as the page is shown.
  QTimer::singleShot(0, this, [this] {
    if (m_video) m_video->initializePlayer(m_address);
  });
}

VideoScreen::~VideoScreen() {
  if (m_loadingTimer) m_loadingTimer->stop();
  if (m_video) {
    m_video->pauseVideo();
    m_video->setWebViewController(nullptr);
  }
}

bool VideoScreen::isHintTimerPending() const { return m_loadingTimer && m_loadingTimer->isActive(); }

void VideoScreen::_initTimer() {
  m_loadingTimer = new QTimer(this);
  m_loadingTimer->setSingleShot(true);
  m_loadingTimer->setInterval(Timings::current().slowLoadHintMs);
  connect(m_loadingTimer, &QTimer::timeout, this, [this] {
    if (m_video && m_video->isLoading()) {
      m_showSlowHint = true;
      scheduleRefresh();
    }
  });
  m_loadingTimer->start();
}

void VideoScreen::_buildCustomOverlay() {
  m_topBar = new GradientBar(this);
  auto* row = new QHBoxLayout(m_topBar);
  row->setContentsMargins(12, 8, 12, 8);
  row->setSpacing(6);
  auto* back = barButton(player_glyphs::kArrowBack, QStringLiteral("Back"), m_topBar);
  connect(back, &QToolButton::clicked, this, [this] { _handleBackNavigation(); });
  auto* home = barButton(icons::kHome, QStringLiteral("Home"), m_topBar);
  connect(home, &QToolButton::clicked, this, [this] {
    if (m_video) m_video->pauseVideo();
    if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Home);
  });
  auto* titles = new QVBoxLayout;
  titles->setSpacing(0);
  auto* titleLine = new QHBoxLayout;
  titleLine->setSpacing(6);
  m_sourceLabel = plainTextLabel(QString(), m_topBar);
  m_sourceLabel->setStyleSheet(QStringLiteral("color: #42A5F5; font-weight: bold;"));
  m_titleLabel = plainTextLabel(QString(), m_topBar);
  m_titleLabel->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  m_titleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  titleLine->addWidget(m_sourceLabel);
  titleLine->addWidget(m_titleLabel, 1);
  m_fetchingLabel = new QLabel(QStringLiteral("Loading title..."), m_topBar);
  m_fetchingLabel->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.6); font-size: 11px;"));
  titles->addLayout(titleLine);
  titles->addWidget(m_fetchingLabel);
  m_buffering = new SmallSpinner(Qt::white, 16, m_topBar);
  m_playPause = barButton(icons::kPause, QStringLiteral("Pause"), m_topBar);
  connect(m_playPause, &QToolButton::clicked, this, [this] {
    if (m_video) m_video->playPause();
  });
  m_toggling = new SmallSpinner(Qt::white, 16, m_topBar);
  m_groupsButton = barButton(player_glyphs::kFolder, QStringLiteral("TV Groups"), m_topBar);
  connect(m_groupsButton, &QToolButton::clicked, this,
          [this] { setGroupOverlayOpen(!m_isGroupOverlayOpen); });
  m_menuButton = barButton(player_glyphs::kTv, QStringLiteral("Queue on the player"), m_topBar);
  connect(m_menuButton, &QToolButton::clicked, this, &VideoScreen::_showPopupMenu);
  row->addWidget(back);
  row->addWidget(home);
  row->addLayout(titles, 1);
  row->addWidget(m_buffering);
  row->addWidget(m_toggling);
  row->addWidget(m_playPause);
  row->addWidget(m_groupsButton);
  row->addWidget(m_menuButton);
}

void VideoScreen::_buildLoadingContent() {
  m_loadingLayer = new DarkBackdrop(this);
  m_loadingLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* column = new QVBoxLayout(m_loadingLayer);
  column->addStretch(1);
  auto* spinner = new SmallSpinner(Qt::white, 36, m_loadingLayer);
  column->addWidget(spinner, 0, Qt::AlignHCenter);
  auto* text = new QLabel(QStringLiteral("Loading video..."), m_loadingLayer);
  text->setAlignment(Qt::AlignCenter);
  text->setStyleSheet(QStringLiteral("color: white; font-size: 15px;"));
  column->addWidget(text);
  m_slowHint =
      new QLabel(QStringLiteral("This is taking longer than usual.\nPlease check your network connection."),
                 m_loadingLayer);
  m_slowHint->setAlignment(Qt::AlignCenter);
  m_slowHint->setStyleSheet(QStringLiteral("color: #FFA726; font-size: 13px;"));
  column->addWidget(m_slowHint);
  column->addStretch(1);
}

void VideoScreen::_buildMainVideoContent() {
  QString kind = QStringLiteral("none");
  if (m_video) {
    if (!m_video->errorMessage().isEmpty())
      kind = QStringLiteral("error:") + m_video->errorMessage();
    else if (m_video->isYouTubeReady())
      kind = QStringLiteral("web:") + m_video->embedUrl();
    else if (m_video->isVideoReady() && m_video->desktopController())
      kind = QStringLiteral("video:%1").arg(m_video->desktopController()->videoController());
    else if (m_video->isLoading())
      kind = QStringLiteral("loading");  // the loading layer alone speaks
  }
  if (kind == m_contentKind && m_content) return;  // never rebuild what shows the same thing
  m_contentKind = kind;
  if (m_content) {
    m_content->hide();
    m_content->deleteLater();
  }
  QWidget* content = nullptr;
  if (kind.startsWith(QLatin1String("error:"))) {
    content = new QWidget(m_contentHost);
    auto* column = new QVBoxLayout(content);
    column->addStretch(1);
    auto* icon = new QLabel(content);
    icon->setPixmap(
        icons::icon(player_glyphs::kError, QColor::fromRgba(theme::kRedAccent), 48).pixmap(48, 48));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* text = plainTextLabel(m_video->errorMessage(), content);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: #FF5252; font-size: 14px;"));
    column->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* retry = new QPushButton(QStringLiteral("Retry"), content);
    auto* goBack = new QPushButton(QStringLiteral("Go Back"), content);
    for (QPushButton* b : {retry, goBack}) {
      b->setFocusPolicy(Qt::StrongFocus);
      b->setCursor(Qt::PointingHandCursor);
      b->setStyleSheet(
          QStringLiteral("QPushButton { color: white; background: rgba(255,255,255,0.12); border: none;"
                         " border-radius: 8px; padding: 8px 18px; }"
                         "QPushButton:focus { border: 1px solid white; }"));
      buttons->addWidget(b);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
    connect(retry, &QPushButton::clicked, this, [this] { m_video->reloadVideo(); });
    connect(goBack, &QPushButton::clicked, this, [this] { _handleBackNavigation(); });
  } else if (kind.startsWith(QLatin1String("web:"))) {
    const QUrl embed(m_video->embedUrl());
    EmbeddedWebView::Options options;
    options.origins = {
        embed.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString()};
    options.autoplay = true;
    options.accessibleName = QStringLiteral("Online video");
    auto* web = new EmbeddedWebView(options, m_contentHost);
    m_video->setWebViewController(web);
    connect(web, &EmbeddedWebView::loadFinished, this, [this](bool) {
      if (m_video) m_video->onInAppYouTubePageLoaded();
    });
    web->load(embed);
    content = web;
  } else if (kind.startsWith(QLatin1String("video:"))) {
    content = new DesktopVideoView(m_video->desktopController()->videoController(), m_contentHost);
  } else if (kind == QLatin1String("loading")) {
    content = new QWidget(m_contentHost);
  } else {
    auto* text = new QLabel(QStringLiteral("No Video"), m_contentHost);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: white; font-size: 16px;"));
    content = text;
  }
  m_contentHost->layout()->addWidget(content);
  m_content = content;
}

void VideoScreen::scheduleRefresh() {
  if (m_refreshQueued) return;
  m_refreshQueued = true;
  QTimer::singleShot(0, this, [this] {
    m_refreshQueued = false;
    refresh();
  });
}

void VideoScreen::refresh() {
  _buildMainVideoContent();
  if (m_video) {
    const bool online = m_video->isYouTube();
    m_sourceLabel->setText(m_video->sourceLabel());
    m_titleLabel->setText(m_video->displayTitle());
    m_fetchingLabel->setVisible(m_video->isFetchingTitle());
    m_buffering->setVisible(m_video->isBuffering() && !online);
    m_playPause->setVisible(!online && !m_video->isToggling());
    m_toggling->setVisible(!online && m_video->isToggling());
    const bool playing = m_video->isPlaying();
    m_playPause->setIcon(icons::icon(playing ? icons::kPause : icons::kPlayArrow, Qt::white, 24));
    m_playPause->setAccessibleName(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    m_menuUrl = m_video->videoUrl();
    m_menuName = m_video->sourceLabel() + QLatin1Char(' ') + m_video->title();
    m_loadingLayer->setVisible(m_video->isLoading());
  }
  m_slowHint->setVisible(m_showSlowHint);
  m_groupsButton->setIcon(
      icons::icon(m_isGroupOverlayOpen ? player_glyphs::kFolderOpen : player_glyphs::kFolder, Qt::white, 24));
  placeLayers();
}

void VideoScreen::placeLayers() {
  m_contentHost->setGeometry(rect());
  m_topBar->setGeometry(0, 0, width(), kTopBarHeight);
  m_panel->resize(TvGroupsPanel::kWidth, height());
  m_loadingLayer->setGeometry(rect());
  // The loading layer covers the picture, not the controls: back, home and the panel stay usable.
  m_contentHost->lower();
  m_loadingLayer->raise();
  m_topBar->raise();
  m_panel->raise();
}

void VideoScreen::resizeEvent(QResizeEvent*) {
  placeLayers();
  if (m_slide->state() != QAbstractAnimation::Running)
    m_panel->move(m_isGroupOverlayOpen ? 0 : -TvGroupsPanel::kWidth, 0);
}

void VideoScreen::setGroupOverlayOpen(bool open) {
  if (!open) m_panel->clearSelectedGroup();
  if (open == m_isGroupOverlayOpen) return;
  m_isGroupOverlayOpen = open;
  m_panel->show();
  m_slide->stop();
  m_slide->setStartValue(m_panel->pos());
  m_slide->setEndValue(QPoint(open ? 0 : -TvGroupsPanel::kWidth, 0));
  m_slide->start();
  refresh();
  if (open) m_panel->setFocus();
}

void VideoScreen::_handleBackNavigation() {
  if (m_video) m_video->pauseVideo();
  if (m_tablet && m_video) m_tablet->setSelectedMenuIndex(m_video->returnIndex());
}

void VideoScreen::handleBackRequest() {
  if (m_isGroupOverlayOpen) {
    // Only the panel closes; its chosen group stays.
    m_isGroupOverlayOpen = false;
    m_slide->stop();
    m_slide->setStartValue(m_panel->pos());
    m_slide->setEndValue(QPoint(-TvGroupsPanel::kWidth, 0));
    m_slide->start();
    refresh();
    return;
  }
  _handleBackNavigation();
}

void VideoScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
    handleBackRequest();
    return;
  }
  QWidget::keyPressEvent(event);
}

void VideoScreen::_playOverlayChannel(const QString& url, const QString& name) {
  if (url.isEmpty() || !m_video) return;
  m_video->videoUrl.set(url);
  m_video->title.set(name);
  m_video->returnIndex.set(toIndex(PageId::TvShow));
  setGroupOverlayOpen(false);
  m_video->initializePlayer(url);
}

void VideoScreen::_showPopupMenu() {
  AppMenu* menu = ItemMenu::create(this);
  menu->setAccessibleName(QStringLiteral("Queue menu"));
  const QString url = m_menuUrl, name = m_menuName;
  const auto send = [this](const QString& command) {
    if (m_link) m_link->sendCommandToPlayer(command);
  };
  const QColor dim(255, 255, 255, 180);
  buildPopupMenuIconItem(menu, player_glyphs::kPlaylistAdd, QStringLiteral("Add to Playlist"),
                         {.iconColor = dim,
                          .onTap = [send, url, name] { send(cmd::getUrlTitle("pcaddtolist", url, name)); },
                          .value = {}});
  buildPopupMenuIconItem(menu, player_glyphs::kQueuePlayNext, QStringLiteral("Add to Next"),
                         {.iconColor = dim,
                          .onTap = [send, url, name] { send(cmd::getUrlTitle("pcaddtonext", url, name)); },
                          .value = {}});
  buildPopupMenuIconItem(
      menu, player_glyphs::kPlayCircle, QStringLiteral("Play Now"),
      {.iconColor = m_accent, .onTap = [send, url, name] { send(cmd::pcPlayNow(url, name)); }, .value = {}});
  ItemMenu::showBelow(menu, m_menuButton);
}

}  // namespace korvane
