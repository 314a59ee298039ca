#include "features/vidlane/yt_video_player_screen.h"

#include "core/commands/player_commands.h"
#include "core/helpers/icons.h"
#include "core/routes/page_ids.h"
#include "data/my_storage_controller.h"
#include "features/player/online_video_hosts.h"
#include "features/player/playback_engine.h"
#include "features/player/player_glyphs.h"
#include "features/remote/websocket_controller.h"
#include "shared/theme/theme.h"
#include "shared/widgets/app_menu.h"
#include "shared/widgets/desktop_video_view.h"
#include "shared/widgets/display_control.h"
#include "shared/widgets/embedded_web_view.h"
#include "shared/widgets/glass_panel/small_spinner.h"
#include "shared/widgets/item_menu.h"
#include "shared/widgets/plain_text_label.h"
#include "shared/widgets/popup_menu_icon_item.h"
#include "shell/tabletmain_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

Q_LOGGING_CATEGORY(lcVidlanePlayer, "korvane.vidlane.player")

namespace korvane {

namespace {

// Keeps its one child centred at 16:9 inside itself.
class AspectBox final : public QWidget {
 public:
  explicit AspectBox(QWidget* parent) : QWidget(parent) {}
  void setChild(QWidget* child) {
    m_child = child;
    if (child->parentWidget() != this) child->setParent(this);
    place();
    child->show();
  }

 protected:
  void resizeEvent(QResizeEvent*) override { place(); }

 private:
  void place() {
    if (!m_child) return;
    const QSize fitted = QSize(16, 9).scaled(size(), Qt::KeepAspectRatio);
    m_child->setGeometry(
        QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted));
  }
  QPointer<QWidget> m_child;
};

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

int rank(VideoQuality q) { return static_cast<int>(q); }

}  // namespace

YtVideoPlayerScreen::YtVideoPlayerScreen(const QString& videoUrl, const QString& title,
                                         MyStorageController* storage, WebsocketController* link,
                                         TabletMainController* tablet, QWidget* parent)
    : QWidget(parent),
      m_videoUrl(videoUrl),
      m_title(title),
      m_storage(storage),
      m_link(link),
      m_tablet(tablet) {
  setObjectName(QStringLiteral("ytVideoPlayerScreen"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QStringLiteral("#ytVideoPlayerScreen { background: black; }"));
  m_currentVideoId = _convertUrlToId(videoUrl);
  m_client = new StreamResolver(this);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("ytPlayerBar"));
  bar->setAttribute(Qt::WA_StyledBackground);
  bar->setStyleSheet(QStringLiteral("#ytPlayerBar { background: rgba(0,0,0,0.6); }"));
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(16, 6, 8, 6);
  auto* heading = plainTextLabel(title, bar);
  heading->setStyleSheet(QStringLiteral("color: white; font-size: 16px; font-weight: bold;"));
  heading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  m_menuButton = barButton(player_glyphs::kTv, QStringLiteral("Queue on the player"), bar);
  connect(m_menuButton, &QToolButton::clicked, this, &YtVideoPlayerScreen::_showPopupMenu);
  auto* close = barButton(icons::kClose, QStringLiteral("Close"), bar);
  connect(close, &QToolButton::clicked, this, [this] {
    if (m_tablet) m_tablet->setSelectedMenuIndex(PageId::Vidlane);
  });
  row->addWidget(heading, 1);
  row->addWidget(m_menuButton);
  row->addWidget(close);
  column->addWidget(bar);
  m_bodyHost = new QWidget(this);
  auto* hostLayout = new QVBoxLayout(m_bodyHost);
  hostLayout->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_bodyHost, 1);
  rebuildBody();
  QTimer::singleShot(0, this, &YtVideoPlayerScreen::_resolveAndPlay);
}

YtVideoPlayerScreen::~YtVideoPlayerScreen() {
  m_isDisposed = true;
  if (m_player) m_player->dispose();
  m_client->close();
  DisplayControl::instance().setPreferredOrientations(DisplayControl::allOrientations());
}

QString YtVideoPlayerScreen::_convertUrlToId(const QString& s) {
  const QString shortMarker = OnlineVideoHosts::current().shortDomain + QLatin1Char('/');
  if (s.contains(shortMarker))
    return s.mid(s.lastIndexOf(shortMarker) + shortMarker.size()).section(QLatin1Char('?'), 0, 0);
  if (s.contains(QLatin1String("v=")))
    return s.mid(s.lastIndexOf(QLatin1String("v=")) + 2).section(QLatin1Char('&'), 0, 0);
  if (s.contains(QLatin1String("embed/")))
    return s.mid(s.lastIndexOf(QLatin1String("embed/")) + 6).section(QLatin1Char('?'), 0, 0);
  return s;
}

std::optional<MuxedStream> YtVideoPlayerScreen::_pickBestMuxed(const StreamManifest& manifest) {
  QList<MuxedStream> streams = manifest.muxed;
  if (streams.isEmpty()) return std::nullopt;
  QList<MuxedStream> mp4;
  for (const MuxedStream& s : streams)
    if (s.container == QLatin1String("mp4")) mp4.append(s);
  if (!mp4.isEmpty()) streams = mp4;
  std::stable_sort(streams.begin(), streams.end(),
                   [](const MuxedStream& a, const MuxedStream& b) { return a.bitrate > b.bitrate; });
  for (const MuxedStream& s : streams)
    if (rank(s.quality) <= rank(VideoQuality::Q1080)) return s;
  return streams.first();
}

QString YtVideoPlayerScreen::embedHtml(const QString& id) {
  // Only a checked id goes into the page; the address is built by QUrl and escaped for the attribute.
  const QString safeId = isVideoId(id) ? id : QString();
  const QString src = OnlineVideoHosts::current()
                          .embedUrl(safeId, QStringLiteral("autoplay=1&mute=0&rel=0&showinfo=0"))
                          .toString(QUrl::FullyEncoded)
                          .toHtmlEscaped();
  return QStringLiteral(
             "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"
             "<style>html,body{margin:0;padding:0;width:100%;height:100%;background:#000;overflow:hidden;}"
             ".frame{position:relative;width:100%;height:0;padding-bottom:56.25%;}"
             ".frame iframe{position:absolute;top:0;left:0;width:100%;height:100%;border:0;}</style></head>"
             "<body><div class=\"frame\"><iframe src=\"%1\" allow=\"autoplay; encrypted-media; fullscreen\">"
             "</iframe></div></body></html>")
      .arg(src);
}

QString YtVideoPlayerScreen::fallbackHtml() const { return embedHtml(m_currentVideoId); }

void YtVideoPlayerScreen::_resolveAndPlay() {
  QPointer<YtVideoPlayerScreen> self(this);
  m_client->getManifest(
      m_currentVideoId, [self](std::optional<StreamManifest> manifest, const QString& error) {
        if (!self || self->m_isDisposed) return;
        if (!manifest) {
          self->fallBack(error);
          return;
        }
        const auto stream = _pickBestMuxed(*manifest);
        if (!stream) {
          self->fallBack(QStringLiteral("No muxed stream available for ") + self->m_currentVideoId);
          return;
        }
        const QString url = stream->url;
        PlaybackEngines::create([self, url](PlaybackEngine* engine, const QString& failure) {
          if (!engine) {
            if (self && !self->m_isDisposed) self->fallBack(failure);
            return;
          }
          if (!self || self->m_isDisposed) {
            engine->dispose();
            return;
          }
          QPointer<PlaybackEngine> guard(engine);
          engine->open(url, [self, guard](const QString& openError) {
            if (!guard) return;
            if (!self || self->m_isDisposed) {
              guard->dispose();  // finished opening after the page was left
              return;
            }
            if (!openError.isEmpty()) {
              guard->dispose();
              self->fallBack(openError);
              return;
            }
            self->m_player = guard;
            if (self->isVisible()) self->setMode(_YtPlaybackMode::native);
          });
        });
      });
}

void YtVideoPlayerScreen::fallBack(const QString& error) {
  qCInfo(lcVidlanePlayer).noquote() << "Vidlane native playback failed, falling back: " + error;
  if (m_isDisposed) return;
  setMode(_YtPlaybackMode::webview);
}

void YtVideoPlayerScreen::setMode(_YtPlaybackMode mode) {
  if (m_mode != _YtPlaybackMode::resolving) return;  // the mode only moves forward, once
  m_mode = mode;
  rebuildBody();
}

void YtVideoPlayerScreen::rebuildBody() {
  if (m_body) {
    m_body->hide();
    m_body->deleteLater();
  }
  if (m_mode == _YtPlaybackMode::resolving) {
    m_body = new QWidget(m_bodyHost);
    auto* column = new QVBoxLayout(m_body);
    column->addStretch(1);
    column->addWidget(new SmallSpinner(Qt::white, 36, m_body), 0, Qt::AlignHCenter);
    auto* title = plainTextLabel(m_title, m_body);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setMaximumHeight(title->fontMetrics().lineSpacing() * 2 + 4);
    title->setStyleSheet(QStringLiteral("color: white; font-size: 16px;"));
    column->addWidget(title);
    auto* loading = new QLabel(QStringLiteral("Loading video..."), m_body);
    loading->setAlignment(Qt::AlignCenter);
    loading->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.7);"));
    column->addWidget(loading);
    column->addStretch(1);
  } else {
    auto* box = new AspectBox(m_bodyHost);
    if (m_mode == _YtPlaybackMode::native) {
      box->setChild(new DesktopVideoView(m_player ? m_player->videoOutputId() : 0, box));
    } else {
      EmbeddedWebView::Options options;
      const QUrl base = OnlineVideoHosts::current().pageBase;
      options.origins = {base.toString()};
      options.autoplay = true;
      options.accessibleName = QStringLiteral("Online video");
      auto* web = new EmbeddedWebView(options, box);
      web->loadHtml(fallbackHtml(), base);
      box->setChild(web);
    }
    m_body = box;
  }
  m_bodyHost->layout()->addWidget(m_body);
}

void YtVideoPlayerScreen::_showPopupMenu() {
  AppMenu* menu = ItemMenu::create(this);
  menu->setAccessibleName(QStringLiteral("Queue menu"));
  const QString watch = OnlineVideoHosts::current().watchUrl(m_currentVideoId).toString(QUrl::FullyEncoded);
  const QString title = m_title;
  const QColor accent = theme::accentColour();
  const auto send = [this](const QString& command) {
    if (m_link) m_link->sendCommandToPlayer(command);
  };
  buildPopupMenuIconItem(
      menu, player_glyphs::kPlaylistAdd, QStringLiteral("Add to Playlist"),
      {.iconColor = accent,
       .onTap = [send, watch, title] { send(cmd::urlTitleObject("ytaddtolist", watch, title)); },
       .value = {}});
  buildPopupMenuIconItem(
      menu, player_glyphs::kQueuePlayNext, QStringLiteral("Add to Next"),
      {.iconColor = accent,
       .onTap = [send, watch, title] { send(cmd::urlTitleObject("ytaddtonext", watch, title)); },
       .value = {}});
  buildPopupMenuIconItem(
      menu, player_glyphs::kPlayCircle, QStringLiteral("Play Now"),
      {.iconColor = accent,
       .onTap = [send, watch, title] { send(cmd::urlTitleObject("ytplaynow", watch, title)); },
       .value = {}});
  ItemMenu::showBelow(menu, m_menuButton);
}

}  // namespace korvane
